// The entries of a backlog, oldest first, stored in blocks that copies share.
//
// A copy costs a reference to each block, and what is added or dropped afterwards leaves it as it was: a snapshot at
// every stop and a view's own copy cost next to nothing, and an entry is moved in, never copied, unless a copy that was
// set back (by a rollback) goes on differently from the one that went further.
#pragma once

#include <QList>
#include <array>
#include <memory>

#include "core/JsonRecord.h"

namespace novel {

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

class BacklogEntries {
public:
    class Iterator {
    public:
        using value_type = BacklogEntry;
        using difference_type = qsizetype;
        const BacklogEntry& operator*() const { return (*_entries)[_index]; }
        const BacklogEntry* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) { return {_entries, _index++}; }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        friend class BacklogEntries;
        Iterator(const BacklogEntries* entries, qsizetype index) : _entries(entries), _index(index) {}
        const BacklogEntries* _entries;
        qsizetype _index;
    };

    qsizetype size() const { return _count; }
    bool isEmpty() const { return _count == 0; }
    bool empty() const { return isEmpty(); }
    const BacklogEntry& operator[](qsizetype index) const {
        const qsizetype at = _first + index;
        return _blocks[at / kBlockSize]->entries[at % kBlockSize];
    }
    const BacklogEntry& at(qsizetype index) const { return (*this)[index]; }
    const BacklogEntry& front() const { return (*this)[0]; }
    const BacklogEntry& back() const { return (*this)[_count - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _count}; }

    // Room for this many entries in all, so that appending them grows the list of blocks once.
    void Reserve(qsizetype count) { _blocks.reserve((_first + count + kBlockSize - 1) / kBlockSize); }
    void Append(BacklogEntry entry);
    void DropOldest(qsizetype count);
    void Clear() { *this = {}; }

private:
    // Small enough for the allocator to hand out at once: a larger block has it sort through what was freed first.
    static constexpr qsizetype kBlockSize = 12;

    struct Block {
        std::array<BacklogEntry, kBlockSize> entries;
        // Entries past this are unused. Only the copy whose last entry is the block's last may write the next one.
        qsizetype filled = 0;
    };

    QList<std::shared_ptr<Block>> _blocks;
    // Where the oldest entry stands in the first block.
    qsizetype _first = 0;
    qsizetype _count = 0;
};

}  // namespace novel

// As a plain list of entries.
template <>
struct JsonCodec<novel::BacklogEntries> {
    static void Read(const JsonIn& in, novel::BacklogEntries& entries);
    static void Write(JsonOut out, const novel::BacklogEntries& entries);
};
