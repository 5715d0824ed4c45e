// The zodiac insights of one story: a main page with a prediction, and over it the preview of one insight, which
// either announces it or shows how far it has come. Insights cost nothing, so there is no buying step.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/shared/play/TitleStartStoryButton.h"
#include "services/progress/insights/ZodiacInsightsService.h"

namespace novel {
class Navigator;
}

class InsightsUI : public novel::ManagedUI, public IInsightsUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool mainPopup MEMBER _mainPopup NOTIFY changed)
    Q_PROPERTY(QString insightTitle READ InsightTitle NOTIFY changed)
    Q_PROPERTY(QString predictionTitle READ PredictionTitle NOTIFY changed)
    Q_PROPERTY(QString predictionText MEMBER _predictionText NOTIFY changed)
    Q_PROPERTY(int hearts READ Hearts NOTIFY changed)
    // For each insight its `title`, and whether it is `locked` and `selected`.
    Q_PROPERTY(QVariantList pages READ Pages NOTIFY changed)

    Q_PROPERTY(bool previewPopup MEMBER _previewPopup NOTIFY changed)
    Q_PROPERTY(bool previewReady READ SelectedPreviewInsightReady NOTIFY changed)
    Q_PROPERTY(QString previewTitle READ PreviewTitle NOTIFY changed)
    Q_PROPERTY(QString previewDescription READ PreviewDescription NOTIFY changed)
    Q_PROPERTY(double previewProgress READ PreviewProgress NOTIFY changed)
    Q_PROPERTY(int previewHearts READ PreviewHearts NOTIFY changed)
    // Null where no episode can be started from here.
    Q_PROPERTY(TitleStartStoryButton* playButton READ PlayButton NOTIFY changed)
public:
    InsightsUI(ZodiacInsightsService& service, const novel::Navigator& navigator);

    // A story without insights shows nothing.
    void ShowInsightsOf(int storyId) override;
    void ProcessStartButton(TitleStartStoryButton* button) override { _playButton = button; }

    Q_INVOKABLE void PageClicked(int index);
    Q_INVOKABLE void ViewButtonPressed();
    Q_INVOKABLE void ClosePreview();
    Q_INVOKABLE void Back();

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    QString InsightTitle() const { return Selected().InsightTitle(); }
    QString PredictionTitle() const { return Selected().PredictionTitle(); }
    int Hearts() const { return Selected().heartsCount; }
    QVariantList Pages() const;
    bool SelectedPreviewInsightReady() const { return _service.IsInsightReady(Previewed()); }
    QString PreviewTitle() const { return Previewed().PredictionTitle(); }
    QString PreviewDescription() const { return Previewed().PreviewDescription(); }
    double PreviewProgress() const { return _service.GetInsightProgress(Previewed()); }
    int PreviewHearts() const { return Previewed().heartsCount; }
    TitleStartStoryButton* PlayButton() const;

    ZodiacInsight Selected() const { return _insights.value(_selected); }
    ZodiacInsight Previewed() const { return _insights.value(_previewed); }
    void Select(int index);
    void OpenInsight(int index);
    void OpenPreview(int index);
    void UpdateMainView();
    // The titles of those that are ready.
    QStringList OpenedInsights() const;
    // Over the end screen, or else over the episode screen.
    bool OverEndScreen() const;
    const char* OpenedFrom() const;
    void SendPreviewEvent(const char* eventName) const;
    void SendMenuEvent(const char* eventName, const QString& switchType = {}) const;

    ZodiacInsightsService& _service;
    const novel::Navigator& _navigator;
    QList<ZodiacInsight> _insights;
    int _selected = 0;
    int _previewed = 0;
    QString _predictionText;
    bool _mainPopup = false;
    bool _previewPopup = false;
    QPointer<TitleStartStoryButton> _playButton;
};
