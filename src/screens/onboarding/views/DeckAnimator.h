// The deck of story covers that shuffles on the preparing screen while the quiz picks its stories: a stack whose top
// card flies off to the right, comes back at the bottom and leaves the next one on top, over and over.
//
// The deck keeps the order of its cards and their stack layout; each card says where it stands and how the view is to
// bring it there, and the view animates. A deck of one card never moves. The loop counts game time.
//
// A view makes one and gives it `entries`, each {cover, title, firstTag} with the top card first, and `running`: the
// cards are dealt when it starts running, and dealt again when other entries come while it runs.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include "core/Cancellation.h"
#include "screens/onboarding/views/DeckCard.h"

class DeckAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entries READ Entries WRITE SetEntries NOTIFY entriesChanged)
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
    // In the order of the data they were made from, whatever their place in the stack.
    Q_PROPERTY(QList<QObject*> cards READ Cards NOTIFY cardsChanged)
public:
    // Offsets of one step down the stack, in layout units; y upward, as the offsets of a card's art are given.
    double offsetX = 10;
    double offsetY = -8;
    // The largest tilt of a card below the top, in degrees.
    double rotationRange = 4;
    double scaleFalloff = 0.025;
    double holdDuration = 1;
    double exitDuration = 0.35;
    double enterDuration = 0.3;
    double exitDistance = 600;

    static constexpr double kMinimumScale = 0.7;
    // How far the top card rises as it leaves, and its tilt until it moves up the stack again (clockwise, as drawn).
    static constexpr double kExitRise = 80;
    static constexpr double kExitTilt = 12;

    explicit DeckAnimator(QObject* parent = nullptr);

    // Replaces a running deck; the first entry is the top card.
    void StartDeck(const std::vector<DeckCardData>& data);
    // Stops the shuffle and removes the cards.
    void StopDeck();
    bool IsRunning() const { return _running; }
    void SetRunning(bool running);
    QVariantList Entries() const { return _entries; }
    void SetEntries(const QVariantList& entries);

    // The place of the card at this depth (0 the top) in a stack of `count` cards.
    DeckCard::Place StackPlace(int depth, int count) const;
    // Degrees clockwise: none at the top, then alternately to either side by amounts that look random.
    double Tilt(int depth) const;
    double ScaleAt(int depth) const;

    // Top first.
    const std::vector<DeckCard*>& Stack() const { return _stack; }

signals:
    void cardsChanged();
    void entriesChanged();
    void runningChanged();

private:
    QList<QObject*> Cards() const { return _cards; }
    void Spawn(const std::vector<DeckCardData>& data);
    Task<> Loop(CancellationToken running);
    Task<> Flip(CancellationToken running);

    QVariantList _entries;
    std::vector<DeckCard*> _stack;
    QList<QObject*> _cards;
    CancellationSource _loop;
    bool _running = false;
};
