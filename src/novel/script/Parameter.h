#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace novel {

class Command;
class Expressions;

// The name of a command's main value, which scripts write without a key.
inline constexpr const char* Nameless = "";

enum ParameterFlags : std::uint8_t { Optional = 0, Required = 1, Localizable = 2 };
constexpr ParameterFlags operator|(ParameterFlags first, ParameterFlags second) {
    return ParameterFlags(int(first) | int(second));
}

// "50,,3": an item that is left out has no value.
using NumberList = std::vector<std::optional<double>>;

// Where a jump leads: "label", "Script#label" or "Script#". An empty script is the played one, an empty label its top.
struct Place {
    QString script;
    QString label;
};

// The part of a parameter that does not depend on its type. It points into its script's text, so that it costs next to
// nothing until it is read.
class ParameterBase {
public:
    enum class Kind : std::uint8_t {
        Text,
        Integer,
        Decimal,
        Bool,
        TextList,
        Numbers,
        Place,
        Condition,
        Statements,
        Lines
    };

    Q_DISABLE_COPY_MOVE(ParameterBase)

    // Whether the script gives it.
    bool HasValue() const { return !_written.isNull(); }
    // Whether it holds a {value}, and so cannot be known while preloading.
    bool IsDynamic() const { return _written.contains(u'{'); }
    // As the script has it: not translated, not worked out, and without quotes around the whole. Empty when not given.
    QString Raw() const;
    // What a translation is looked up for, as written: the value, or each item of a list. None unless it is
    // localizable and given.
    std::vector<QStringView> Originals() const;

protected:
    ParameterBase(Command* owner, const char* name, Kind kind, ParameterFlags flags);
    ~ParameterBase() = default;

    const Expressions& Evaluator() const;
    QStringView Written() const { return _written; }

    void Read(QString& value) const;
    void Read(int& value) const;
    void Read(double& value) const;
    void Read(bool& value) const;
    void Read(QStringList& value) const;
    void Read(NumberList& value) const;
    void Read(Place& value) const;
    QStringList ReadLines() const;

private:
    friend class Command;
    friend class ScriptParser;

    QStringView Unquoted() const;
    // A list's items, each without quotes around it.
    std::vector<QStringView> Items() const;
    // Throws a ScriptError for whatever can be told to be wrong without playing.
    void Check() const;

    QStringView _written;
    Command* _owner;
    ParameterBase* _next;
    const char* _name;
    Kind _kind;
    ParameterFlags _flags;
};

// A parameter of a command, declared as its member:
//
//     Parameter<QString> Text{this, Nameless, Required | Localizable};
//     Parameter<double> HideAfter{this, "hideAfter"};
//
// T is QString, int, double, bool, QStringList, NumberList or Place. Reading translates the value and works out its
// {values}, once for each run of the command; it throws a ScriptError when that fails.
template <typename T>
class Parameter : public ParameterBase {
public:
    Parameter(Command* owner, const char* name, ParameterFlags flags = Optional)
        : ParameterBase(owner, name, KindOfValue(), flags) {}

    // 0, false or empty when the script leaves it out.
    T Get() const { return Or(T{}); }
    T Or(T value) const {
        if (HasValue()) Read(value);
        return value;
    }
    std::optional<T> Maybe() const { return HasValue() ? std::optional<T>(Get()) : std::nullopt; }

private:
    static constexpr Kind KindOfValue() {
        if (std::is_same_v<T, int>) return Kind::Integer;
        if (std::is_same_v<T, double>) return Kind::Decimal;
        if (std::is_same_v<T, bool>) return Kind::Bool;
        if (std::is_same_v<T, QStringList>) return Kind::TextList;
        if (std::is_same_v<T, NumberList>) return Kind::Numbers;
        if (std::is_same_v<T, Place>) return Kind::Place;
        return Kind::Text;
    }
};

// "trust > 2"
class ConditionParameter : public ParameterBase {
public:
    ConditionParameter(Command* owner, const char* name, ParameterFlags flags = Optional)
        : ParameterBase(owner, name, Kind::Condition, flags) {}
    // True when the script leaves it out.
    bool Holds() const;
};

// "trust += 1; met = true"
class StatementsParameter : public ParameterBase {
public:
    StatementsParameter(Command* owner, const char* name, ParameterFlags flags = Optional)
        : ParameterBase(owner, name, Kind::Statements, flags) {}
    void Execute() const;
};

// "[@sound steps] [@hide Mira]": lines of a script to be played later.
class LinesParameter : public ParameterBase {
public:
    LinesParameter(Command* owner, const char* name, ParameterFlags flags = Optional)
        : ParameterBase(owner, name, Kind::Lines, flags) {}
    QStringList Get() const { return ReadLines(); }
};

}  // namespace novel
