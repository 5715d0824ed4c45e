// Plays at random: taps, double taps, drags, typing, pauses, outages and relaunches. The same seed picks the same
// actions. It fails on an error in the log, on a screen that no longer reacts, and on a charge that bought nothing new.
#pragma once

#include <QPointer>
#include <QSet>
#include <random>

#include "drive/Playthrough.h"
#include "novel/state/VariableManager.h"

namespace drive {

class Monkey : public QObject {
public:
    Monkey(Playthrough& play, unsigned seed) : _play(play), _random(seed) {}

    // Gives a line that sums up the run.
    QString Play(int actions);

private:
    void Act();
    int Below(qsizetype limit) { return int(_random() % limit); }
    QPoint AnyPoint();
    QPoint AnyControl();

    void WatchBalances();
    void Note(const novel::VariableUpdate& update);
    void NotePurchase();
    void CheckScreen();

    Playthrough& _play;
    std::mt19937 _random;
    Log::Collector _log;
    QPointer<novel::VariableManager> _variables;
    QSet<size_t> _screens;
    size_t _lastScreen = 0;
    int _actionsWithoutEffect = 0;
    int _charges = 0;
    int _chargesWithoutPurchase = 0;
};

}  // namespace drive
