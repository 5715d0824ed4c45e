/*
 * Shows the insights of a story in a main popup with the text of the selected one, and announces
 * single insights in a preview. On becoming visible it previews the first insight that is ready
 * but not viewed; failing that, it opens the main popup if one is ready, and otherwise the
 * preview. Opening an insight records the view, selects it and renews the text. ShowInsightsOf has
 * to fill the list first, because the selection and the preview are indexes into it.
 */
#include "screens/insights/InsightsUI.h"

#include "novel/uis/Navigator.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/CheatOverrides.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerState.h"
#include "services/progress/insights/ZodiacInsightsExtensions.h"

using namespace CommonEventsData;

InsightsUI::InsightsUI(ZodiacInsightsService& service, const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::HiddenOnLoad, .modal = true}),
      _service(service),
      _navigator(navigator) {}

void InsightsUI::ShowInsightsOf(int storyId) {
    const auto insights = ZodiacInsightsExtensions::GetAllInsightsForNovel(storyId);
    // A call while the popup is visible is ignored, so the list is not exchanged under the indexes
    // in use.
    if (insights.isEmpty() || Visible()) return;
    _insights = insights;
    _previewed = 0;
    Select(0);
    Show();
}

void InsightsUI::Select(int index) {
    const CheatOverrides cheats = CheatOverrides::Current();
    // An index from the cheats, where there is one, wins over the index asked for.
    _selected = cheats.TestIndex(cheats.SelectedInsight(), _insights.size()).value_or(index);
}

void InsightsUI::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    UpdateMainView();
    // UpdateMainView is called for its text, but it may also raise the main popup. That is taken
    // back here, because an unseen insight is previewed first.
    _mainPopup = false;
    const auto unseen = std::ranges::find_if(_insights, [this](const ZodiacInsight& insight) {
        return _service.IsInsightReady(insight) && !_service.IsInsightViewed(insight);
    });
    if (unseen != _insights.end()) return OpenPreview(int(unseen - _insights.begin()));

    _mainPopup = !OpenedInsights().isEmpty();
    // Just one of the two popups is up. With no insight ready, the preview shows the one at the
    // previewed index, which ShowInsightsOf has set to the first.
    _previewPopup = !_mainPopup;
    if (_mainPopup) SendMenuEvent(InsightMenuShownEvent);
    emit changed();
}

void InsightsUI::UpdateMainView() {
    // Insights that were viewed count here even if they are not ready, unlike in OpenedInsights.
    // If there are none of either kind, the flag and the text stay as they were.
    const bool anyToRead = std::ranges::any_of(_insights, [this](const ZodiacInsight& insight) {
        return _service.IsInsightReady(insight) || _service.IsInsightViewed(insight);
    });
    if (!anyToRead) return;
    _mainPopup = true;
    _predictionText = _service.GenerateInsight(Selected());
}

void InsightsUI::PageClicked(int index) {
    if (index < 0 || index >= _insights.size()) return;
    // The event counts pages from one, so index 0 is sent as "1".
    SendMenuEvent(InsightSwitchEvent, ToText(index + 1));
    _service.IsInsightReady(_insights[index]) ? OpenInsight(index) : OpenPreview(index);
}

void InsightsUI::OpenInsight(int index) {
    PlayerState::ViewInsight(_insights[index].novelId, _insights[index].episodeIdToComplete, true);
    // The selection must change before the main view is updated, since the text is generated for
    // the selected insight. The view above is recorded for the given index, even if a cheat
    // selects another.
    Select(index);
    UpdateMainView();
    emit changed();
    SendMenuEvent(InsightMenuShownEvent);
}

void InsightsUI::OpenPreview(int index) {
    _previewed = index;
    _previewPopup = true;
    emit changed();
    SendPreviewEvent(SelectedPreviewInsightReady() ? CompleteInsightShownEvent : IncompleteInsightShownEvent);
}

void InsightsUI::ViewButtonPressed() {
    // The exchange closes the preview and tells whether it was open, so a second press in a row
    // sends no second event.
    if (!std::exchange(_previewPopup, false)) return;
    SendPreviewEvent(CompleteInsightViewEvent);
    OpenInsight(_previewed);
}

void InsightsUI::ClosePreview() {
    if (!std::exchange(_previewPopup, false)) return;
    UpdateMainView();
    // Over the end screen the whole popup closes, even when the main view has something to show.
    if (_mainPopup && !OverEndScreen()) {
        emit changed();
        SendMenuEvent(InsightMenuShownEvent);
    } else {
        Hide();  // with the view as it is, so that the preview is what fades away
    }
    SendPreviewEvent(SelectedPreviewInsightReady() ? CompleteInsightCloseEvent : IncompleteInsightCloseEvent);
}

void InsightsUI::Back() {
    SendMenuEvent(InsightMenuBackEvent);
    Hide();
}

QVariantList InsightsUI::Pages() const {
    QVariantList pages;
    for (const ZodiacInsight& insight : _insights) {
        pages.append(QVariantMap{{"title", insight.PredictionTitle()},
                                 {"locked", !_service.IsInsightReady(insight)},
                                 {"selected", pages.size() == _selected}});
    }
    return pages;
}

TitleStartStoryButton* InsightsUI::PlayButton() const {
    // The result can be null: a ready insight needs no episode started for it, and none is offered
    // while one is being played.
    return SelectedPreviewInsightReady() || PlayerState::IsPlayingEpisode() ? nullptr : _playButton.data();
}

QStringList InsightsUI::OpenedInsights() const {
    QStringList titles;
    for (const ZodiacInsight& insight : _insights) {
        if (_service.IsInsightReady(insight)) titles.append(insight.PredictionTitle());
    }
    return titles;
}

bool InsightsUI::OverEndScreen() const {
    return _navigator.IsShowing<IEndScreen>();
}

const char* InsightsUI::OpenedFrom() const {
    return OverEndScreen() ? Constants::FinalStory : Constants::EpisodeScreen;
}

void InsightsUI::SendPreviewEvent(const char* eventName) const {
    TitleAnalytics::SendEvent(eventName, 0, {{InsightStageProp, PreviewTitle()}, {FromProp, OpenedFrom()}});
}

void InsightsUI::SendMenuEvent(const char* eventName, const QString& switchType) const {
    EventParameters parameters;
    // Only PageClicked passes a switch type; for the other menu events the property is left out
    // instead of being sent empty.
    if (!switchType.isEmpty()) parameters.Set(SwitchTypeProp, switchType);
    parameters.Set(FromProp, OpenedFrom());
    parameters.Set(OpenedInsightsProp, OpenedInsights().join(", "));
    TitleAnalytics::SendEvent(eventName, 0, parameters);
}
