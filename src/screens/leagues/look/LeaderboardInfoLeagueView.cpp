/*
 * Turns a league's configuration and its optional visual into the texts, colours and icon that QML
 * binds to. Initialize runs InitializeVisuals for the look and title and then adds the reward
 * texts, while InitializeVisuals alone leaves those texts as they were. Each fill overwrites what
 * it covers, so one view can be filled again for another league or language.
 */
#include "screens/leagues/look/LeaderboardInfoLeagueView.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsConfiguration.h"

namespace {

// A gradient that a look leaves out reads as the built-in opaque white, which no league is drawn in.
bool IsSet(const Gradient& gradient) {
    // A default gradient supplies the reference colour. One key that differs is enough: white keys
    // with alphas 1 and 0 count as set.
    const Gradient unset;
    const auto white = [&](const Gradient::ColorKey& key) { return key.color == unset.colorKeys.first().color; };
    const auto opaque = [](const Gradient::AlphaKey& key) { return key.alpha == 1; };
    return !std::ranges::all_of(gradient.colorKeys, white) || !std::ranges::all_of(gradient.alphaKeys, opaque);
}

// The two alphas multiply: a colour of alpha 0.5 under a key of 0.5 comes out at 0.25.
QColor WithAlpha(const Color& color, float alpha) {
    QColor result = color.ToQColor();
    result.setAlphaF(color.a * alpha);
    return result;
}

}  // namespace

LeaderboardInfoLeagueView::LeaderboardInfoLeagueView(QString leagueId, QObject* parent)
    : QObject(parent), _leagueId(std::move(leagueId)) {}

void LeaderboardInfoLeagueView::SetVisible(bool visible) {
    if (_shown == visible) return;
    _shown = visible;
    emit changed();
}

void LeaderboardInfoLeagueView::Initialize(const LeaderboardLeagueConfig* league, const LeaderboardLeagueVisual* visual,
                                           bool isCurrentLeague) {
    if (!league) return;
    // This already emits changed, before the reward texts are written, hence the second emit
    // below.
    InitializeVisuals(league, visual, isCurrentLeague);
    _rankOneRewardText = Format(Translate("Leaderboards/first_place_reward"), "+" + ToText(league->RankOneDiamonds));
    _topRewardText = "+" + ToText(league->RankTwoToSevenDiamonds);
    emit changed();
}

void LeaderboardInfoLeagueView::InitializeVisuals(const LeaderboardLeagueConfig* league,
                                                  const LeaderboardLeagueVisual* visual, bool isCurrentLeague,
                                                  const QString& titleSuffix) {
    if (!league) return;
    ApplyLook(visual);
    _current = isCurrentLeague;
    _titleText = LeagueTitle(*league, visual) + titleSuffix;
    _titleColor = visual ? visual->titleColor.ToQColor() : QColor(Qt::white);
    emit changed();
}

QString LeaderboardInfoLeagueView::LeagueTitle(const LeaderboardLeagueConfig& league,
                                               const LeaderboardLeagueVisual* visual) {
    if (visual && !visual->localizationKey.isEmpty()) return Translate(visual->localizationKey);
    return Format(Translate("Leaderboards/league_fallback"), league.DisplayName);
}

void LeaderboardInfoLeagueView::ApplyLook(const LeaderboardLeagueVisual* visual) {
    _icon = visual ? visual->largeIcon : QString();
    // Cleared first, so that a refill with a look without a gradient does not keep the colours of
    // the last one.
    _gradientStart = _gradientEnd = Qt::transparent;
    if (visual && visual->blockGradient && IsSet(*visual->blockGradient)) {
        const Gradient& gradient = *visual->blockGradient;
        // Colour and alpha keys are separate lists, so the first of each are paired here and the
        // last of each below. Keys in between are not drawn.
        _gradientStart = WithAlpha(gradient.colorKeys.first().color, gradient.alphaKeys.first().alpha);
        _gradientEnd = WithAlpha(gradient.colorKeys.last().color, gradient.alphaKeys.last().alpha);
    }
    _outlineColor = visual ? visual->outlineColor.ToQColor() : QColor(Qt::transparent);
}
