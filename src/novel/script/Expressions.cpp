/*
 * Works out the conditions, assignments and {values} of scripts directly from their text, without
 * building a tree first. A Reader is made for each call and moves one position through the text.
 * Its methods call each other from the loosest binding to the tightest: or, and, not, comparison,
 * sum, product, operand. Parentheses, arguments and braces lead back to the loosest. Variables and
 * functions are touched only while the variable manager is set, yet the syntax is checked either
 * way, and a mistake throws a ScriptError.
 */
#include "novel/script/Expressions.h"

#include <QScopedValueRollback>
#include <QVarLengthArray>
#include <cmath>

#include "core/Markup.h"
#include "core/Text.h"
#include "novel/script/ScriptError.h"
#include "novel/script/Syntax.h"
#include "novel/state/VariableManager.h"

namespace novel {
namespace {

Value Calculate(const Value& left, QChar operation, const Value& right) {
    // One text is enough to join instead of add: "a" + 1 gives "a1".
    if (operation == u'+' && (left.IsText() || right.IsText())) return QString(left.ToText() + right.ToText());
    const double first = left.ToNumber();
    const double second = right.ToNumber();
    if (operation == u'+') return first + second;
    if (operation == u'-') return first - second;
    if (operation == u'*') return first * second;
    // Only / and % get this far, and neither has a result for zero. The remainder takes the sign
    // of the left side: -7 % 3 is -1.
    if (second == 0) throw ScriptError("division by zero");
    return operation == u'/' ? first / second : std::fmod(first, second);
}

// Reads an expression and works it out in the same pass. While `_variables` is null it only reads: that serves both for
// checking a script and for the side of "and" and "or" that must not run.
class Reader {
public:
    Reader(QStringView text, VariableManager* variables, const ExpressionFunctions& functions)
        : _text(text), _variables(variables), _functions(functions) {}

    Value WholeExpression() {
        Value value = Or();
        // Whatever is left over is an error: "1 2" stops after the 1 and fails at the 2.
        if (!AtEnd()) Fail();
        return value;
    }

    void Statements() {
        do {
            Statement();
        } while (Take(u";") && !AtEnd());
        if (!AtEnd()) Fail();
    }

    // Reads to the end, or when `quoted` to the closing quote.
    QString Text(bool quoted, bool isMarkup = false) {
        QString text;
        while (_position < _text.size()) {
            const QChar character = _text[_position++];
            if (quoted && character == u'"') return text;
            if (character == u'{') {
                // Only the inserted value is escaped; markup written in the text itself keeps its
                // meaning. A quote inside the braces belongs to the inner expression and does not
                // close the outer text.
                text += isMarkup ? EscapeMarkup(Or().ToText()) : Or().ToText();
                Expect(u"}");
            } else if (character == u'\\' && _position < _text.size()) {
                // The character after a backslash can neither close the quote nor open a value. A
                // backslash at the very end of the text is kept as it is.
                text += syntax::Unescaped(_text[_position++]);
            } else {
                text += character;
            }
            // Checked after each step, so the text is given up at the first character or value
            // that takes it over the limit.
            if (text.size() > Value::kMaxTextLength) throw ScriptError("the text is too long");
        }
        if (quoted) throw ScriptError("'\"' is never closed");
        return text;
    }

private:
    void Statement() {
        const QStringView name = Name();
        if (Take(u"(")) {
            Call(name);
        } else if (Take(u"++")) {
            // "++" and "--" are tried before the single signs. Otherwise "x++" would be taken for
            // the start of "x+=" and fail.
            Update(name, u'+', 1);
        } else if (Take(u"--")) {
            Update(name, u'-', 1);
        } else if (Take(u"=")) {
            Write(name, Or());
        } else if (const QChar operation = TakeOneOf(u"+-*/"); !operation.isNull()) {
            Expect(u"=");
            // The whole right side is worked out first: with x at 10, "x -= 2 + 1" leaves 7.
            Update(name, operation, Or());
        } else {
            throw ScriptError("expected '=' after " + Quoted(name));
        }
    }

    Value Or() {
        Value value = And();
        while (TakeWord(u"or") || Take(u"||")) {
            const bool settled = value.ToBool();
            // Once the left side is true, the right side is read without variables: its syntax is
            // checked, but no function runs. The rollback restores the pointer at the end of each
            // round.
            const QScopedValueRollback skip(_variables, settled ? nullptr : _variables);
            // The call has to stand first. With "settled ||" in front, C++ would skip it and leave
            // the right side unread in the text.
            value = And().ToBool() || settled;
        }
        return value;
    }

    Value And() {
        Value value = Not();
        while (TakeWord(u"and") || Take(u"&&")) {
            const bool open = value.ToBool();
            const QScopedValueRollback skip(_variables, open ? _variables : nullptr);
            // Here too the right side is read before `open` is looked at. Since this level binds
            // tighter, "a or b and c" means "a or (b and c)".
            value = Not().ToBool() && open;
        }
        return value;
    }

    Value Not() {
        // Parentheses, arguments and braces all come through here again, so this one count limits
        // their depth along with that of repeated "not".
        const auto nested = Nest();
        // Takes in a whole comparison: "not a == b" means "not (a == b)".
        if (TakeWord(u"not") || Take(u"!")) return !Not().ToBool();
        return Comparison();
    }

    Value Comparison() {
        const Value left = Sum();
        if (Take(u"==")) return left.Equals(Sum());
        if (Take(u"!=")) return !left.Equals(Sum());
        // The two-character signs come before "<" and ">", which would otherwise match their first
        // half. There is no loop, so "1 < 2 < 3" fails at the second "<".
        if (Take(u"<=")) return Number(left) <= Number(Sum());
        if (Take(u">=")) return Number(left) >= Number(Sum());
        if (Take(u"<")) return Number(left) < Number(Sum());
        if (Take(u">")) return Number(left) > Number(Sum());
        if (Take(u"=")) throw ScriptError("write '==' to compare");
        return left;
    }

    Value Sum() {
        Value value = Product();
        // Works from left to right: 10 - 4 - 3 is 6 - 3, which gives 3.
        for (QChar operation; !(operation = TakeOneOf(u"+-")).isNull();) value = Apply(value, operation, Product());
        return value;
    }

    Value Product() {
        Value value = Operand();
        for (QChar operation; !(operation = TakeOneOf(u"*/%")).isNull();) value = Apply(value, operation, Operand());
        return value;
    }

    Value Operand() {
        if (Take(u"-")) {
            // A row of minus signs calls Operand again without passing through Not, so it needs a
            // count of its own.
            const auto nested = Nest();
            return -Number(Operand());
        }
        if (Take(u"\"")) return Text(true);
        if (Take(u"(")) {
            Value value = Or();
            Expect(u")");
            return value;
        }
        if (!AtEnd() && _text[_position].isDigit()) return NumberLiteral();

        const QStringView name = Name();
        // A name before a parenthesis is a function whatever it is called. After that the truth
        // words come before variables, so a variable named like one cannot be read here.
        if (Take(u"(")) return Call(name);
        if (const auto truth = ParseBool(name)) return *truth;
        return Read(name);
    }

    Value NumberLiteral() {
        const qsizetype start = _position;
        while (_position < _text.size() && (_text[_position].isDigit() || _text[_position] == u'.')) ++_position;
        // All digits and dots are taken together, so that the message shows "1.2.3" whole and not
        // just its first part.
        const QStringView digits = _text.sliced(start, _position - start);
        if (const auto number = ParseNumber(digits)) return *number;
        throw ScriptError(Quoted(digits) + " is not a number of up to 15 digits");
    }

    Value Call(QStringView name) {
        const auto* function = _functions.Find(name);
        if (!function) throw ScriptError("unknown function " + Quoted(name));
        QVarLengthArray<Value, 4> arguments;
        if (!Take(u")")) {
            do {
                arguments.append(Or());
            } while (Take(u","));
            Expect(u")");
        }
        const int wanted = function->argumentCount;
        // Name and count are checked even while only reading, so "true or Min(1)" is still
        // reported.
        if (wanted != ExpressionFunctions::kAnyCount && wanted != arguments.size()) {
            throw ScriptError(
                QString("%1 takes %2 value(s), not %3").arg(Quoted(name)).arg(wanted).arg(arguments.size()));
        }
        return _variables ? function->body({arguments.cbegin(), arguments.cend()}) : Value();
    }

    Value Read(QStringView name) const {
        return _variables ? Value::FromStored(_variables->GetVariableValue(name.toString())) : Value();
    }
    void Write(QStringView name, const Value& value) const {
        // Variables are stored as text; Read turns them back into values.
        if (_variables) _variables->SetVariableValue(name.toString(), value.ToText());
    }
    void Update(QStringView name, QChar operation, const Value& operand) const {
        Write(name, Apply(Read(name), operation, operand));
    }
    Value Apply(const Value& left, QChar operation, const Value& right) const {
        return _variables ? Calculate(left, operation, right) : Value();
    }
    // While only reading, the operands may be empty values, so they are not converted at all.
    double Number(const Value& value) const { return _variables ? value.ToNumber() : 0; }

    QScopedValueRollback<int> Nest() {
        if (_depth >= syntax::kMaxNesting) throw ScriptError("nested too deeply");
        // The depth falls again when the returned object is destroyed, so the caller has to keep
        // it in a variable while it reads on.
        return QScopedValueRollback(_depth, _depth + 1);
    }

    // Also moves past white space.
    bool AtEnd() {
        while (_position < _text.size() && _text[_position].isSpace()) ++_position;
        return _position == _text.size();
    }

    bool Take(QStringView token) {
        // Matches a mere beginning, as "=" does in "==", so callers have to try the longer token
        // first.
        if (AtEnd() || _text[_position] != token.front() || !_text.sliced(_position).startsWith(token)) return false;
        _position += token.size();
        return true;
    }

    QChar TakeOneOf(std::u16string_view characters) {
        if (AtEnd() || characters.find(_text[_position].unicode()) == characters.npos) return {};
        // A null character is the answer when none of them comes next, and then nothing but white
        // space has been passed.
        return _text[_position++];
    }

    bool TakeWord(QStringView word) {
        if (AtEnd()) return false;
        const qsizetype end = syntax::SkipName(_text, _position);
        // The whole name has to match: "order" is not taken for "or" followed by "der". On a
        // mismatch the name stays unread.
        if (!syntax::SameName(word, _text.sliced(_position, end - _position))) return false;
        _position = end;
        return true;
    }

    QStringView Name() {
        if (AtEnd() || _text[_position].isDigit()) Fail();
        // SkipName gets the old position, since arguments are worked out before the exchange. The
        // name is a view into the text, not a copy.
        const qsizetype start = std::exchange(_position, syntax::SkipName(_text, _position));
        // Nothing was skipped, so a sign stands where a name should.
        if (_position == start) Fail();
        return _text.sliced(start, _position - start);
    }

    void Expect(QStringView token) {
        if (Take(token)) return;
        // Tells a token missing at the end from a wrong one in its place, which Fail quotes.
        if (AtEnd()) throw ScriptError(Quoted(token) + " is missing");
        Fail();
    }

    [[noreturn]] void Fail() {
        if (AtEnd()) throw ScriptError("the expression ends too soon");
        throw ScriptError("unexpected " + Quoted(_text.sliced(_position)));
    }

    QStringView _text;
    qsizetype _position = 0;
    int _depth = 0;
    VariableManager* _variables;
    const ExpressionFunctions& _functions;
};

}  // namespace

Value Expressions::Evaluate(QStringView expression) const {
    return Reader(expression, _variables, _functions).WholeExpression();
}

void Expressions::Execute(QStringView statements) const {
    Reader(statements, _variables, _functions).Statements();
}

QString Expressions::Interpolate(QStringView text, bool isMarkup) const {
    // The text is not in quotes here, so a '"' is an ordinary character and only the end of the
    // input ends it.
    return Reader(text, _variables, _functions).Text(false, isMarkup);
}

}  // namespace novel
