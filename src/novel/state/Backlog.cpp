#include "novel/state/Backlog.h"

#include "novel/actors/stage/CharacterManager.h"

namespace novel {
namespace {

const QString kRecord = "Backlog.GameState";

struct Record {
    BacklogEntries Entries;
    JSON_MEMBERS(Entries)
};

}  // namespace

void Backlog::AddMessage(const QString& authorId, const QString& text) {
    // Named as the dialogue box names them now, so that a name changed later leaves what was read as it was.
    const QString displayName = authorId.isEmpty() ? QString() : _characters.GetDisplayName(authorId);
    Add({.speaker = displayName.isEmpty() ? authorId : displayName, .text = text});
}

void Backlog::AddChoice(QList<BacklogOption> options) {
    if (options.isEmpty()) return;
    Add({.options = std::move(options)});
}

void Backlog::Add(BacklogEntry entry) {
    _entries.Append(std::move(entry));
    emit OnAdded();
    if (_entries.size() <= kMostEntries) return;
    const qsizetype dropped = _entries.size() - kMostEntries;
    _entries.DropOldest(dropped);
    emit OnDropped(dropped);
}

void Backlog::Replace(BacklogEntries entries) {
    if (entries.size() > kMostEntries) entries.DropOldest(entries.size() - kMostEntries);
    _entries = std::move(entries);
    emit OnReplaced();
}

void Backlog::ResetService() {
    Replace({});
}

void Backlog::SaveServiceState(StateMap& state) const {
    // The record shares the entries' blocks, and later entries leave it as it was: a snapshot at every stop costs next
    // to nothing.
    state.Set(kRecord, Record{_entries});
}

Task<> Backlog::LoadServiceStateAsync(StateMap state) {
    Replace(state.Get<Record>(kRecord).value_or(Record()).Entries);
    return {};
}

}  // namespace novel
