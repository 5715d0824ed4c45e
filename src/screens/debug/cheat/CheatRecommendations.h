// The cheat menu's recommendation overrides: a switch that fixes the stories recommended after a story, and the
// story of each recommendation slot, chosen by title from the whole catalogue.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "screens/debug/cheat/CheatSection.h"
#include "services/foundation/CheatOverrides.h"

class StoriesStateService;

class CheatRecommendations : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(bool enabled READ Enabled NOTIFY changed)
    // The titles of all stories, in the catalogue's order.
    Q_PROPERTY(QStringList titles READ Titles NOTIFY changed)
    // For each slot, the title it shows: that of its story, or the first for a story that the catalogue lacks.
    Q_PROPERTY(QList<int> chosen READ Chosen NOTIFY changed)
public:
    // As many as the most that a screen recommends at once.
    static constexpr int kSlots = 4;

    CheatRecommendations(const StoriesStateService& stories, device::Preferences& preferences);

    bool Enabled() const { return _overrides.TestRecommendationsEnabled(); }
    QStringList Titles() const;
    QList<int> Chosen() const;

    Q_INVOKABLE void SetEnabled(bool on);
    // Slot `slot` recommends the story of title `index`.
    Q_INVOKABLE void Select(int slot, int index);

signals:
    void changed();

private:
    const StoriesStateService& _stories;
    CheatOverrides _overrides;
};
