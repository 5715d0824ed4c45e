// What the reader has read and chosen in the running episode, oldest first, so that they can look back on it.
//
// It is part of the story's state: slots and rollback snapshots hold it, and a reset, with which an episode starts
// anew, clears it. Only the newest `kMostEntries` are kept, so that a long episode costs its saves no more.
#pragma once

#include "novel/Service.h"
#include "novel/state/BacklogEntries.h"

namespace novel {

class CharacterManager;

class Backlog : public Service {
    Q_OBJECT
public:
    static constexpr qsizetype kMostEntries = 300;

    explicit Backlog(const CharacterManager& characters) : _characters(characters) {}

    const BacklogEntries& Entries() const { return _entries; }

    // The author by the character's id; none for narration. The text is kept as given, shared with the printed line.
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
    void Replace(BacklogEntries entries);

    const CharacterManager& _characters;
    BacklogEntries _entries;
};

}  // namespace novel
