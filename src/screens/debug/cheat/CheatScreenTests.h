// The cheat menu's screen tests: a button for each test action of the leaderboards and of the week's results, each of
// which opens its screen and runs it, and the short counts' test of the log. Hide the menu to look at the screen.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/Navigator.h"
#include "screens/debug/cheat/CheatSection.h"

class CheatScreenTests : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The cheat menu makes it.")
    // The sizes of the made-up league groups that the board can show.
    Q_PROPERTY(QList<int> playerCounts READ PlayerCounts CONSTANT)
public:
    explicit CheatScreenTests(const novel::Navigator& navigator);

    static QList<int> PlayerCounts();

    // The board's own test action for a group of that many, when it has one.
    Q_INVOKABLE void TestPlayers(int count);
    Q_INVOKABLE void TestEternalLeague();
    Q_INVOKABLE void TestAllTimeTop100();
    Q_INVOKABLE void TestFriends9Players();
    Q_INVOKABLE void TestNextWeekResult();
    Q_INVOKABLE void TestNextEternalResult();
    Q_INVOKABLE void TestLikesFormat();

private:
    // On the screen, when the game has it.
    template <class Screen>
    void Run(void (Screen::*action)()) const {
        if (auto* screen = _navigator.Find<Screen>()) (screen->*action)();
    }

    const novel::Navigator& _navigator;
};
