/*
 * Deals a stack of cards and keeps moving its top one to the bottom, in a coroutine that waits
 * between moves. StartDeck clears the old deck, makes the cards, jumps them to their places and
 * starts Loop with a fresh token; StopDeck cancels the loop and lets the cards go. Two lists hold
 * the same cards: each flip turns `_stack`, while `_cards` keeps the data's order for the view.
 */
#include "screens/onboarding/views/DeckAnimator.h"

#include <cmath>

#include "core/Clock.h"

namespace {

std::vector<DeckCardData> CardData(const QVariantList& entries) {
    std::vector<DeckCardData> data;
    for (const QVariant& entry : entries) {
        const QVariantMap fields = entry.toMap();
        data.push_back({.cover = fields.value("cover").toString(),
                        .title = fields.value("title").toString(),
                        .firstTag = fields.value("firstTag").toString()});
    }
    return data;
}

}  // namespace

DeckAnimator::DeckAnimator(QObject* parent) : QObject(parent) {}

void DeckAnimator::SetRunning(bool running) {
    // Setting the value it already has must not deal the deck again.
    if (running == _running) return;
    running ? StartDeck(CardData(_entries)) : StopDeck();
}

void DeckAnimator::SetEntries(const QVariantList& entries) {
    if (entries == _entries) return;
    _entries = entries;
    emit entriesChanged();
    // While stopped the entries are only kept; SetRunning deals them later.
    if (_running) StartDeck(CardData(_entries));
}

void DeckAnimator::StartDeck(const std::vector<DeckCardData>& data) {
    // Without this, Spawn would put the new cards in front of the old ones. A deck already running
    // therefore reports runningChanged twice, for false and then true.
    StopDeck();
    Spawn(data);
    const int count = int(_stack.size());
    for (int depth = 0; depth < count; ++depth) _stack[depth]->MoveTo(StackPlace(depth, count), DeckCard::Jump, 0);
    _running = true;
    emit runningChanged();
    Loop(_loop.Renew());
}

void DeckAnimator::StopDeck() {
    if (std::exchange(_running, false)) emit runningChanged();
    _loop.Cancel();
    if (_cards.isEmpty()) return;
    // Both lists are emptied and the view told before the cards go, so that no binding reads a
    // list of dying objects.
    const QList<QObject*> gone = std::exchange(_cards, {});
    _stack.clear();
    emit cardsChanged();
    for (QObject* card : gone) card->deleteLater();
}

DeckCard::Place DeckAnimator::StackPlace(int depth, int count) const {
    // The offsets go upward; the view's y goes downward.
    return {.x = offsetX * depth,
            .y = -offsetY * depth,
            .rotation = Tilt(depth),
            .scale = ScaleAt(depth),
            .z = count - 1 - depth};
}

double DeckAnimator::Tilt(int depth) const {
    if (depth == 0) return 0;
    double whole = 0;
    // The fraction spreads the tilts over 40 to 100 percent of rotationRange, and a depth keeps
    // its tilt from one flip to the next. With a range of 4, depth 1 gets 1.6 + 0.37 * 2.4 = 2.488
    // degrees and depth 2 gets -3.376.
    const double share = std::modf(depth * 0.37, &whole);
    const double degrees = rotationRange * 0.4 + share * rotationRange * 0.6;
    return depth % 2 == 1 ? degrees : -degrees;
}

double DeckAnimator::ScaleAt(int depth) const {
    // With the default falloff the lower limit takes over from depth 13, where 0.675 becomes 0.7.
    return std::max(kMinimumScale, 1 - scaleFalloff * depth);
}

// Made from the last entry to the first, each in front of those before, so that the stack follows the data.
void DeckAnimator::Spawn(const std::vector<DeckCardData>& data) {
    for (int index = int(data.size()) - 1; index >= 0; --index) {
        auto* card = new DeckCard(data[index], this);
        card->SetPicked(index == 0);
        _stack.insert(_stack.begin(), card);
        _cards.prepend(card);
    }
    emit cardsChanged();
}

Task<> DeckAnimator::Loop(CancellationToken running) {
    while (true) {
        co_await Delay(holdDuration, running);
        // Flip reads `_stack[1]`, so it needs two cards at least.
        if (_stack.size() < 2) co_return;
        co_await Flip(running);
    }
}

Task<> DeckAnimator::Flip(CancellationToken running) {
    DeckCard* leaving = _stack.front();
    leaving->SetPicked(false);
    _stack[1]->SetPicked(true);
    DeckCard::Place away = leaving->GetPlace();
    away.x += exitDistance;
    away.y -= kExitRise;
    away.rotation = kExitTilt;
    leaving->MoveTo(away, DeckCard::Exit, exitDuration);
    co_await Delay(exitDuration, running);

    // Turned only after the exit, so that the leaving card keeps its front `z` while it flies: A B
    // C becomes B C A.
    std::ranges::rotate(_stack, _stack.begin() + 1);
    const int count = int(_stack.size());
    away.scale = ScaleAt(count - 1);
    away.z = 0;
    // Size and `z` change in one jump while the card is off to the side, so that it comes back
    // behind the others.
    leaving->MoveTo(away, DeckCard::Jump, 0);
    for (int depth = 0; depth < count - 1; ++depth) {
        _stack[depth]->MoveTo(StackPlace(depth, count), DeckCard::Enter, enterDuration);
    }
    DeckCard::Place bottom = StackPlace(count - 1, count);
    // The bottom card keeps the exit tilt until the next flip moves it up and gives it the tilt of
    // its new depth.
    bottom.rotation = kExitTilt;
    leaving->MoveTo(bottom, DeckCard::Enter, enterDuration);
    co_await Delay(enterDuration, running);
}
