// The debug console's sections "Stat Increase Test Stat1" and "Stat2": two stats of our stories, each with its value
// before the episode (a device preference) and now (its global variable), and the end screen that shows both in its
// test mode. The end screen finds the stats through the preferences "StatToShow1" and "StatToShow2".
#pragma once

#include "novel/Later.h"
#include "services/debug/StatName.h"
#include "ui/debug/DebugConsole.h"

namespace device {
class Preferences;
}
namespace novel {
class Navigator;
class VariableManager;
}  // namespace novel

class StatOptions {
public:
    StatOptions(ui::DebugConsole& console, device::Preferences& preferences,
                novel::Later<novel::VariableManager> variables, novel::Later<novel::Navigator> navigator);

    void Declare(std::vector<ui::DebugOption>& options);

private:
    struct TestStat {
        StatName stat = StatName::Hesitancy;
        const char* preference;
    };

    // Also names the stat's variable in the stat's preference.
    void SetStatName(TestStat& test, StatName stat);
    // 0 for a stat without a variable.
    int Before(const TestStat& test) const;
    void SetBefore(const TestStat& test, int value);
    // 0 also for a variable that does not exist or holds no whole number.
    int After(const TestStat& test) const;
    void SetAfter(const TestStat& test, int value);

    void DeclareStat(std::vector<ui::DebugOption>& options, TestStat& test, const QString& category, int sort,
                     const QString& suffix);
    // The end screen in its test mode, as after an ordinary episode or as at the end of a story; the panel hides.
    void ShowTest(bool isFinalEpisode);

    ui::DebugConsole& _console;
    device::Preferences& _preferences;
    novel::Later<novel::VariableManager> _variables;
    novel::Later<novel::Navigator> _navigator;
    TestStat _statName{.preference = "StatToShow1"};
    TestStat _statName2{.preference = "StatToShow2"};
};
