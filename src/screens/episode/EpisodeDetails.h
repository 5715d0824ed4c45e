// What the episode screen says about an episode, in the current language, and which of its optional buttons it has.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "services/catalogue/Story.h"

struct EpisodeDetails {
    Q_GADGET
    QML_VALUE_TYPE(episodeDetails)
    Q_PROPERTY(QString storyName MEMBER storyName)
    Q_PROPERTY(QString episodeName MEMBER episodeName)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString storyNum MEMBER storyNum)
    Q_PROPERTY(QString storyTime MEMBER storyTime)
    Q_PROPERTY(QString goalText MEMBER goalText)
    Q_PROPERTY(QString releaseDate MEMBER releaseDate)
    Q_PROPERTY(QStringList genres MEMBER genres)
    Q_PROPERTY(QStringList tropes MEMBER tropes)
    Q_PROPERTY(bool comingSoon MEMBER comingSoon)
    Q_PROPERTY(bool canRestart MEMBER canRestart)
    Q_PROPERTY(bool hasStats MEMBER hasStats)
    Q_PROPERTY(bool hasDisclaimer MEMBER hasDisclaimer)
    Q_PROPERTY(bool hasInsights MEMBER hasInsights)
    Q_PROPERTY(bool hasAlternativeStory MEMBER hasAlternativeStory)
public:
    // The insights button needs a game with an insights screen.
    static EpisodeDetails Of(const Story& story, const StoryPart& episode, bool hasInsightsScreen);
    bool operator==(const EpisodeDetails&) const = default;

    // Empty for a story of one episode.
    QString storyName;
    QString episodeName;
    QString description;
    QString storyNum;
    QString storyTime;
    // What opens an alternative story.
    QString goalText;
    // The announced date of a story still to come, as its tile shows it; empty without one.
    QString releaseDate;
    QStringList genres;
    QStringList tropes;
    bool comingSoon = false;
    // Only a story that has been played has something to restart.
    bool canRestart = false;
    bool hasStats = false;
    bool hasDisclaimer = false;
    bool hasInsights = false;
    bool hasAlternativeStory = false;
};
