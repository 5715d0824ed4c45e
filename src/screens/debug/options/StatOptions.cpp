/*
 * Declares the rows for two test stats and the two buttons that open the end screen on them. Each
 * row works on one TestStat: choosing a stat redirects its "Before" to another preference and its
 * "After" to another global variable, as both are looked up from the stat at every access. No
 * value is cached here, so the panel shows what the preferences and the variable manager hold.
 */
#include "screens/debug/options/StatOptions.h"

#include "device/Preferences.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/Navigator.h"
#include "screens/debug/options/DebugOptions.h"
#include "screens/debug/options/OptionRows.h"
#include "screens/ending/FinalStoryUI.h"

namespace {

QString BeforeKey(const QString& variable) {
    // The key is built from the variable and not from the row, so two rows set to the same stat
    // share one "Before" value.
    return variable + "_before_episode";
}

}  // namespace

StatOptions::StatOptions(ui::DebugConsole& console, device::Preferences& preferences,
                         novel::Later<novel::VariableManager> variables, novel::Later<novel::Navigator> navigator)
    : _console(console),
      _preferences(preferences),
      _variables(std::move(variables)),
      _navigator(std::move(navigator)) {}

void StatOptions::Declare(std::vector<ui::DebugOption>& options) {
    using namespace OptionRows;
    // Each call takes three sort places from the given one: 1 to 3 for the first stat, 4 to 6 for
    // the second, which leaves 7 for the buttons. The suffix keeps option names apart, as in
    // "Before2".
    DeclareStat(options, _statName, DebugOptions::StatIncreaseTest, 1, "");
    DeclareStat(options, _statName2, DebugOptions::StatIncreaseTest2, 4, "2");
    const QString category = DebugOptions::StatIncreaseTest2;
    options.push_back(Action(category, 7, "ShowRegular", "Show Regular", [this] { ShowTest(false); }));
    options.push_back(Action(category, 7, "ShowFinal", "Show Final", [this] { ShowTest(true); }));
}

// The stat (its option name as label), then "Before" and "After".
void StatOptions::DeclareStat(std::vector<ui::DebugOption>& options, TestStat& test, const QString& category, int sort,
                              const QString& suffix) {
    using namespace OptionRows;
    // The callbacks hold the TestStat by reference and most also hold this object, so the options
    // must not be used after it is gone. The choice index is cast straight to StatName and back,
    // which relies on each name standing in the table at its enumerator's number.
    options.push_back({.name = "StatName" + suffix,
                       .category = category,
                       .sort = sort,
                       .kind = ui::DebugOption::Kind::Choice,
                       .read = [&test] { return QVariant(int(test.stat)); },
                       .write = [this, &test](const QVariant& index) { SetStatName(test, StatName(index.toInt())); },
                       .choices = TableOfEnum(StatName()).names});
    options.push_back(Integer(
        category, sort + 1, "Before" + suffix, "Before", [this, &test] { return Before(test); },
        [this, &test](int value) { SetBefore(test, value); }));
    options.push_back(Integer(
        category, sort + 2, "After" + suffix, "After", [this, &test] { return After(test); },
        [this, &test](int value) { SetAfter(test, value); }));
}

void StatOptions::SetStatName(TestStat& test, StatName stat) {
    // A stat without a variable stores an empty string, so the preference does not keep the
    // variable chosen before.
    _preferences.SetString(test.preference, GetVarName(stat).value_or(QString()));
    test.stat = stat;
}

int StatOptions::Before(const TestStat& test) const {
    const auto variable = GetVarName(test.stat);
    return variable ? _preferences.GetInt(BeforeKey(*variable)) : 0;
}

void StatOptions::SetBefore(const TestStat& test, int value) {
    if (const auto variable = GetVarName(test.stat)) _preferences.SetInt(BeforeKey(*variable), value);
}

int StatOptions::After(const TestStat& test) const {
    const auto variable = GetVarName(test.stat);
    return variable ? ParseInt(_variables->GetVariableValue(*variable)).value_or(0) : 0;
}

void StatOptions::SetAfter(const TestStat& test, int value) {
    // Variable values are text: 12 is stored as "12", which After parses back. For a stat without
    // a variable the input is dropped.
    if (const auto variable = GetVarName(test.stat)) _variables->SetVariableValue(*variable, QString::number(value));
}

void StatOptions::ShowTest(bool isFinalEpisode) {
    // Without an end screen to find, the panel still hides.
    if (auto* screen = _navigator->Find<FinalStoryUI>()) screen->ShowTest(isFinalEpisode);
    _console.HidePanel();
}
