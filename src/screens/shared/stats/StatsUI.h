// The popup with one bar for each of a story's stats.
#pragma once

#include <QVariantList>

#include "core/Timer.h"
#include "novel/uis/ManagedUI.h"
#include "screens/shared/play/TitleStartStoryButton.h"
#include "services/catalogue/Story.h"

class NovelsStatsService;

class StatsUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString storyTitle MEMBER _storyTitle NOTIFY filled)
    Q_PROPERTY(QVariantList stats READ Stats NOTIFY filled)
    Q_PROPERTY(TitleStartStoryButton* startButton MEMBER _startButton NOTIFY filled)
    // The buttons wait while the bars fill.
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY lockedChanged)
public:
    explicit StatsUI(NovelsStatsService& settings);

    // Fills and shows it. It has a play button only where the caller has an episode to offer.
    void Initialize(const Story& story, const EpisodePtr& episode, TitleStartStoryButton* startButton = nullptr);
    QVariantList Stats() const { return _stats; }

signals:
    void filled();
    void lockedChanged();

private:
    void SetLocked(bool locked);

    NovelsStatsService& _settings;
    QString _storyTitle;
    QVariantList _stats;
    TitleStartStoryButton* _startButton = nullptr;
    Timer _lock;
    bool _locked = false;
};
