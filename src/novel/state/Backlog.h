// What the reader has read and chosen in the running episode, oldest first, so that they can look back on it.
//
// It is part of the story's state: slots and rollback snapshots hold it, and a reset, with which an episode starts
// anew, clears it. Only the newest `kMostEntries` are kept, so that a long episode costs its saves no more.
#pragma once

#include <QList>

#include "novel/Service.h"

namespace novel {

class CharacterManager;

struct BacklogOption {
    QString summary;
    bool chosen = false;
    JSON_MEMBERS(summary, chosen)
};

// A printed line, or a branch point when it has options.
struct BacklogEntry {
    // As the reader saw the name; empty for narration.
    QString speaker;
    // With its markup.
    QString text;
    // In the order shown.
    QList<BacklogOption> options;
    JSON_MEMBERS(speaker, text, options)

    bool IsChoice() const { return !options.isEmpty(); }
};

class Backlog : public Service {
    Q_OBJECT
public:
    static constexpr qsizetype kMostEntries = 300;

    explicit Backlog(const CharacterManager& characters) : _characters(characters) {}

    const QList<BacklogEntry>& Entries() const { return _entries; }

    // The author by the character's id; none for narration.
    void AddMessage(const QString& authorId, const QString& text);
    void AddChoice(QList<BacklogOption> options);

    void ResetService() override;
    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;

signals:
    // One entry at the end, and then, when the backlog was full, `OnDropped(1)`.
    void OnAdded();
    void OnDropped(qsizetype oldest);
    // Cleared, or all of it taken from a saved state.
    void OnReplaced();

private:
    void Add(BacklogEntry entry);
    void Replace(QList<BacklogEntry> entries);

    const CharacterManager& _characters;
    QList<BacklogEntry> _entries;
};

}  // namespace novel
