#include "novel/state/BacklogEntries.h"

namespace novel {

// Finds the place from the first block's start, dropped entries included: with _first 5 and _count
// 10, end is 15, which is slot 3 of block 1.
void BacklogEntries::Append(BacklogEntry entry) {
    const qsizetype end = _first + _count;
    const qsizetype blockIndex = end / kBlockSize;
    const qsizetype slot = end % kBlockSize;
    if (blockIndex == _blocks.size()) {
        _blocks.append(std::make_shared<Block>());
    } else if (_blocks[blockIndex]->filled != slot) {
        // Another copy has gone on from here: this one takes what they share into a block of its own.
        auto own = std::make_shared<Block>();
        // Copies the slots before the new one, even those already dropped, so that positions stay
        // the same.
        std::copy_n(_blocks[blockIndex]->entries.begin(), slot, own->entries.begin());
        own->filled = slot;
        _blocks[blockIndex] = std::move(own);
    }
    Block& block = *_blocks[blockIndex];
    block.entries[slot] = std::move(entry);
    block.filled = slot + 1;
    ++_count;
}

// Moves the start forward and lets go of blocks that lie wholly before it; other copies keep
// theirs alive. With _first 10, dropping 5 gives 15: one block goes and _first becomes 3. A count
// beyond the size empties the list.
void BacklogEntries::DropOldest(qsizetype count) {
    count = std::min(count, _count);
    _first += count;
    _count -= count;
    if (_count == 0) {
        Clear();
        return;
    }
    const qsizetype spentBlocks = _first / kBlockSize;
    if (spentBlocks == 0) return;
    _blocks.remove(0, spentBlocks);
    _first %= kBlockSize;
}

}  // namespace novel

// Replaces what the list held, appending the elements in their stored order.
void JsonCodec<novel::BacklogEntries>::Read(const JsonIn& in, novel::BacklogEntries& entries) {
    entries.Clear();
    const size_t count = in.ArraySize();
    entries.Reserve(qsizetype(count));
    for (size_t index = 0; index < count; ++index) {
        novel::BacklogEntry entry;
        ReadJson(in.Element(index), entry);
        entries.Append(std::move(entry));
    }
}

void JsonCodec<novel::BacklogEntries>::Write(JsonOut out, const novel::BacklogEntries& entries) {
    out.SetArray();
    for (const novel::BacklogEntry& entry : entries) WriteJson(out.AddElement(), entry);
}
