/*
 * Turns the text a script gives for a parameter into a typed value. The QString overload of Read
 * translates and interpolates it, and the number, bool and place overloads convert what comes out.
 * Results are kept in the owning command, so that repeated reads agree. Conditions and statements
 * skip this path and go to the evaluator as written.
 */
#include "novel/script/Parameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Text.h"
#include "novel/script/Command.h"
#include "novel/script/Expressions.h"
#include "novel/script/Script.h"
#include "novel/script/ScriptError.h"
#include "novel/script/Syntax.h"

namespace novel {
namespace {

bool IsPlain(QStringView text) {
    return !text.contains(u'{') && !text.contains(u'\\');
}

double ToNumber(QStringView text) {
    if (const auto number = ParseNumber(text)) return *number;
    throw ScriptError(Quoted(text) + " is not a number");
}

}  // namespace

// Puts itself at the head of the owner's linked list, so the list runs from the last parameter
// built to the first. It holds bare pointers, so a parameter must stay where it was built.
ParameterBase::ParameterBase(Command* owner, const char* name, Kind kind, ParameterFlags flags)
    : _owner(owner), _next(std::exchange(owner->_parameters, this)), _name(name), _kind(kind), _flags(flags) {}

QString ParameterBase::Raw() const {
    return Unquoted().toString();
}

QStringView ParameterBase::Unquoted() const {
    // Here quotes are part of the content, so stripping an outer pair would change its meaning.
    const bool quotesAreItsOwn = _owner->_isPlainLine || _kind == Kind::Condition || _kind == Kind::Statements;
    return quotesAreItsOwn ? _written : syntax::WithoutQuotes(_written);
}

std::vector<QStringView> ParameterBase::Items() const {
    std::vector<QStringView> items = syntax::SplitList(_written);
    for (QStringView& item : items) item = syntax::WithoutQuotes(item);
    return items;
}

std::vector<QStringView> ParameterBase::Originals() const {
    if (!(_flags & Localizable) || !HasValue()) return {};
    return _kind == Kind::TextList ? Items() : std::vector{Unquoted()};
}

const Expressions& ParameterBase::Evaluator() const {
    return _owner->OwningScript().Evaluator();
}

void ParameterBase::Read(QString& value) const {
    const bool keepsPlain = _kind == Kind::Text;
    auto& plain = _owner->_plainTexts;
    if (keepsPlain) {
        const int translation = _owner->OwningScript().TranslationCount();
        // The list is shared by the command's text parameters, so a new translation count empties
        // it for all of them.
        if (_owner->_plainTextsTranslation != translation) {
            plain.clear();
            _owner->_plainTextsTranslation = translation;
        }
        const auto kept = std::ranges::find(plain, this, &Command::KnownValue::parameter);
        if (kept != plain.end()) {
            value = kept->text;
            return;
        }
    }
    QStringView text = Unquoted();
    // Translation comes before interpolation, because it is looked up by the text as written and
    // may hold {values} of its own.
    if (_flags & Localizable) text = _owner->OwningScript().Translate(text);
    if (IsPlain(text)) {
        value = text.toString();
        if (keepsPlain) plain.push_back({this, value});
        return;
    }
    // A text with braces or backslashes is worked out once a run: a second read neither calls its
    // functions again nor sees a variable changed since.
    auto& known = _owner->_valuesOfRun;
    const auto found = std::ranges::find(known, this, &Command::KnownValue::parameter);
    if (found != known.end()) {
        value = found->text;
        return;
    }
    value = Evaluator().Interpolate(text, _flags & Localizable);
    known.push_back({this, value});
}

void ParameterBase::Read(double& value) const {
    QString text;
    Read(text);
    // A variable that was never set stands for 0 here as everywhere.
    value = text.isEmpty() ? 0 : ToNumber(text);
}

void ParameterBase::Read(int& value) const {
    double number = 0;
    Read(number);
    if (number != std::trunc(number)) throw ScriptError(Quoted(Value(number).ToText()) + " is not a whole number");
    // Tested before the cast, which is undefined for a double beyond the range of int. Infinity
    // passes the test above and stops here.
    if (std::abs(number) > std::numeric_limits<int>::max()) throw ScriptError("the number is too large");
    value = static_cast<int>(number);
}

void ParameterBase::Read(bool& value) const {
    QString text;
    Read(text);
    if (IsDynamic()) {
        value = Value::FromStored(text).ToBool();
    } else if (const auto truth = ParseBool(text)) {
        value = *truth;
    } else {
        throw ScriptError(Quoted(text) + " is neither true nor false");
    }
}

void ParameterBase::Read(QStringList& value) const {
    value.clear();
    // Items are split before they are translated and interpolated, so a separator inside a value
    // cannot add an item.
    for (QStringView item : Items()) {
        if (_flags & Localizable) item = _owner->OwningScript().Translate(item);
        value.append(Evaluator().Interpolate(item, _flags & Localizable));
    }
}

void ParameterBase::Read(NumberList& value) const {
    QString text;
    Read(text);
    value.clear();
    // Split only after interpolation, so one {value} can supply several numbers.
    for (const QStringView item : QStringView(text).tokenize(u',')) {
        value.push_back(item.trimmed().isEmpty() ? std::nullopt : std::optional(ToNumber(item)));
    }
}

void ParameterBase::Read(Place& value) const {
    QString text;
    Read(text);
    const qsizetype mark = text.indexOf(u'#');
    // "Intro#start" has mark 5 and gives script "Intro" and label "start". Without '#', mark is -1
    // and mid(0) takes the whole text as the label.
    value = {.script = mark < 0 ? QString() : text.left(mark), .label = text.mid(mark + 1)};
    if (value.script.isEmpty() && value.label.isEmpty()) throw ScriptError("the place to go to is empty");
}

QStringList ParameterBase::ReadLines() const {
    QStringList lines;
    for (QStringView rest = _written; !rest.isEmpty();) {
        if (!rest.startsWith(u'[')) throw ScriptError("expected '[' before " + Quoted(rest));
        const qsizetype end = syntax::SkipUnit(rest, 0);
        // For "[@sound steps] [@hide Mira]" end is 14 at first, so sliced(1, 12) gives "@sound
        // steps".
        lines.append(rest.sliced(1, end - 2).trimmed().toString());
        rest = rest.sliced(end).trimmed();
    }
    return lines;
}

// Expressions and lines are tested before IsDynamic, since their braces are not {values} of a
// text. A dynamic value can only have its writing checked; a fixed one is really read, where the
// argument of tryReading just picks the overload.
void ParameterBase::Check() const {
    const auto tryReading = [this](auto value) { Read(value); };
    if (_kind == Kind::Condition) {
        Evaluator().Checker().Evaluate(_written);
    } else if (_kind == Kind::Statements) {
        Evaluator().Checker().Execute(_written);
    } else if (_kind == Kind::Lines) {
        ReadLines();
    } else if (IsDynamic()) {
        Evaluator().Checker().Interpolate(Unquoted());
    } else if (_kind == Kind::Integer) {
        tryReading(0);
    } else if (_kind == Kind::Decimal) {
        tryReading(0.0);
    } else if (_kind == Kind::Bool) {
        tryReading(false);
    } else if (_kind == Kind::Numbers) {
        tryReading(NumberList());
    } else if (_kind == Kind::Place) {
        tryReading(Place());
    }
}

bool ConditionParameter::Holds() const {
    return !HasValue() || Evaluator().Evaluate(Written()).ToBool();
}

void StatementsParameter::Execute() const {
    if (HasValue()) Evaluator().Execute(Written());
}

}  // namespace novel
