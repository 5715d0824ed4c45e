/*
 * Runs random actions one by one and checks the game after each. Signals from the variable manager
 * and the profile keep a count of charges that no purchase has settled yet, and this count, the
 * log and the look of the screen decide whether the action passed. A failure is thrown again with
 * the number of its action.
 */
#include "drive/Monkey.h"

#include "core/Text.h"
#include "services/foundation/Constants.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace drive {
namespace {

constexpr int kMostActionsWithoutEffect = 300;
// What the game rightly logs during the outages that the monkey causes.
constexpr auto kOutage = "The server cannot be reached";

}  // namespace

QString Monkey::Play(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            // Comes before the action, so that a charge made by it is already counted.
            WatchBalances();
            Act();
            _play.Stepped().clock.Advance(0.05 * Below(10));
            CheckScreen();
            if (_chargesWithoutPurchase > 0) throw Error("a balance was charged, and nothing new was bought");
            for (const QString& error : _log.Lines(Log::Level::Error)) {
                if (!error.contains(kOutage)) throw Error(error);
            }
            // Emptied after each action, so an error is reported under the action during which it
            // was logged.
            _log.Clear();
        } catch (const std::exception& error) {
            throw Error(Format("action {0}: {1}", action, error));
        }
    }
    // The run may end during an outage; the game is left online for whatever follows.
    _play.Stepped().SetOnline(true);
    return Format("{0} actions, {1} different screens, {2} charges", actions, _screens.size(), _charges);
}

void Monkey::Act() {
    SteppedGame& game = _play.Stepped();
    // During an outage, one action in eight ends it on average; the others go on to the table
    // below and play offline.
    if (!game.Device().reachability.IsReachable() && Below(8) == 0) return game.SetOnline(true);

    // In thousandths: 560 tap a control, 220 any point, 80 tap twice, 70 drag, 30 type, 25 let
    // time pass, 9 pause, 4 cut the connection and 2 relaunch. Of those two, 998 quits first and
    // 999 does not.
    const int roll = Below(1000);
    if (roll < 560) {
        _play.TapAt(AnyControl());
    } else if (roll < 780) {
        _play.TapAt(AnyPoint());
    } else if (roll < 860) {
        const QPoint at = AnyControl();
        _play.TapAt(at);
        _play.TapAt(at);
    } else if (roll < 930) {
        const QPoint from = AnyPoint();
        _play.DragFrom(from, AnyPoint() - from);
    } else if (roll < 960) {
        if (_play.CanType()) _play.Type("<b>{A}</b>\n");
    } else if (roll < 985) {
        game.clock.Advance(Below(12));
    } else if (roll < 994) {
        game.Device().lifecycle.Pause();
        game.clock.Advance(Below(3));
        game.Device().lifecycle.Resume();
    } else if (roll < 998) {
        game.SetOnline(false);
    } else {
        _play.Relaunch(roll % 2 == 0);
    }
}

QPoint Monkey::AnyPoint() {
    const QSize window = _play.Window().size();
    return {Below(window.width()), Below(window.height())};
}

QPoint Monkey::AnyControl() {
    const QList<QRectF> controls = Controls(_play.Window());
    return controls.isEmpty() ? AnyPoint() : controls[Below(controls.size())].center().toPoint();
}

// Every launch has a variable manager of its own.
void Monkey::WatchBalances() {
    // The pointer clears itself when its manager is destroyed, so a relaunch connects anew, while
    // a living manager is never connected twice, which would count its charges double.
    if (_variables) return;
    _variables = _play.Stepped().Find<novel::VariableManager>();
    if (!_variables) return;
    connect(_variables, &novel::VariableManager::OnVariableUpdated, this, &Monkey::Note);
    // Avatars and frames are kept in the profile's own record, not in variables.
    if (auto* profile = _play.Stepped().Find<PlayerProfileService>())
        connect(profile, &PlayerProfileService::OnLookUnlocked, this, &Monkey::NotePurchase);
}

void Monkey::NotePurchase() {
    // Stops at zero, so a purchase without a charge before it is not saved up to settle a later
    // one.
    if (_chargesWithoutPurchase > 0) --_chargesWithoutPurchase;
}

void Monkey::Note(const novel::VariableUpdate& update) {
    const bool isBalance = update.name == Constants::DiamondsAlias || update.name == Constants::KeysAlias;
    const bool isPurchase = update.name.endsWith("_IsBought") || update.name.endsWith("_Unlocked");
    // Only a fall is a charge: 50 to 30 counts once, 30 to 50 not at all.
    if (isBalance && update.value.toInt() < update.initialValue.value_or("").toInt()) {
        ++_charges;
        ++_chargesWithoutPurchase;
    } else if (isPurchase && update.value == "1") {
        NotePurchase();
    }
}

void Monkey::CheckScreen() {
    size_t screen = 0;
    // Positions and opacity stay out of the hash, so movement alone does not make a different
    // screen.
    for (const Seen& seen : _play.Look()) screen = qHashMulti(screen, seen.name, seen.text);
    _screens.insert(screen);
    // Counts the looks in a row that equal the one before; any change starts again from 0, and the
    // 301st repeat fails.
    _actionsWithoutEffect = std::exchange(_lastScreen, screen) == screen ? _actionsWithoutEffect + 1 : 0;
    if (_actionsWithoutEffect > kMostActionsWithoutEffect) throw Error("the screen no longer reacts");
}

}  // namespace drive
