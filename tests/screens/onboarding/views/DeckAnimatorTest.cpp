// The preparing screen's deck: where each card of the stack stands, and the order in which they come to the top.
#include "screens/onboarding/views/DeckAnimator.h"
#include "support/Testing.h"

namespace {

std::vector<DeckCardData> Cards(const QString& titles) {
    std::vector<DeckCardData> cards;
    for (const QChar title : titles) cards.push_back({.cover = "", .title = title, .firstTag = ""});
    return cards;
}

// Top first.
QString Order(const DeckAnimator& deck) {
    QString order;
    for (const DeckCard* card : deck.Stack()) order += card->Title();
    return order;
}

QString Picked(const DeckAnimator& deck) {
    QString picked;
    for (const DeckCard* card : deck.Stack()) picked += card->IsPicked() ? card->Title() : "";
    return picked;
}

struct Depth {
    int depth;
    double x;
    double y;
    double tilt;  // clockwise
    double scale;
};

// Down and to the right, each tilted the other way by an amount of its own, and smaller down to a floor.
const Depth kDepths[] = {
    {0, 0, 0, 0, 1},
    {1, 10, 8, 1.6 + 0.37 * 2.4, 0.975},
    {2, 20, 16, -(1.6 + 0.74 * 2.4), 0.95},
    {3, 30, 24, 1.6 + 0.11 * 2.4, 0.925},
    {12, 120, 96, -(1.6 + 0.44 * 2.4), 0.7},
    {13, 130, 104, 1.6 + 0.81 * 2.4, 0.7},
};

TEST(DeckAnimator, StacksTheCardsDownAndToTheRightTiltedInTurnAndSmallerToAFloor) {
    DeckAnimator deck;
    for (const Depth& row : kDepths) {
        const DeckCard::Place place = deck.StackPlace(row.depth, 14);
        EXPECT_DOUBLE_EQ(place.x, row.x) << row.depth;
        EXPECT_DOUBLE_EQ(place.y, row.y) << row.depth;
        EXPECT_NEAR(place.rotation, row.tilt, 1e-9) << row.depth;
        EXPECT_NEAR(place.scale, row.scale, 1e-9) << row.depth;
        EXPECT_EQ(place.z, 13 - row.depth) << row.depth;
    }
}

TEST(DeckAnimator, SendsTheTopCardOffAndUnderTheStackAfterEachHold) {
    Clock clock{Clock::Stepped};
    DeckAnimator deck;
    deck.StartDeck(Cards("ABC"));
    const DeckCard& a = *deck.Stack()[0];
    EXPECT_EQ(Order(deck), "ABC");
    EXPECT_EQ(Picked(deck), "A");

    clock.Advance(0.95);
    EXPECT_EQ(a.GetMotion(), DeckCard::Jump);
    clock.Advance(0.1);  // the hold is over: A flies off to the right and up, and B's border shows
    EXPECT_EQ(a.GetMotion(), DeckCard::Exit);
    EXPECT_EQ(a.GetPlace(), (DeckCard::Place{.x = 600, .y = -80, .rotation = 12, .scale = 1, .z = 2}));
    EXPECT_EQ(Order(deck), "ABC");
    EXPECT_EQ(Picked(deck), "B");

    clock.Advance(0.35);  // A has left: it settles at the bottom, drawn first and still tilted as it left
    EXPECT_EQ(Order(deck), "BCA");
    EXPECT_EQ(a.GetMotion(), DeckCard::Enter);
    DeckCard::Place bottom = deck.StackPlace(2, 3);
    bottom.rotation = DeckAnimator::kExitTilt;
    EXPECT_EQ(a.GetPlace(), bottom);
    EXPECT_EQ(deck.Stack()[0]->GetPlace(), deck.StackPlace(0, 3));
    EXPECT_EQ(deck.Stack()[1]->GetPlace(), deck.StackPlace(1, 3));

    clock.Advance(1.65);  // the next round moves A up and straightens it
    EXPECT_EQ(Order(deck), "CAB");
    EXPECT_EQ(Picked(deck), "C");
    EXPECT_EQ(a.GetPlace(), deck.StackPlace(1, 3));
}

TEST(DeckAnimator, ALoneCardStaysAndTwoTakeTurnsAtTheTopWhileGameTimeRuns) {
    Clock clock{Clock::Stepped};
    DeckAnimator lone;
    DeckAnimator pair;
    lone.StartDeck(Cards("A"));
    pair.StartDeck(Cards("AB"));
    const QString expected[] = {"AB", "BA", "AB", "BA"};
    for (const QString& order : expected) {
        EXPECT_EQ(Order(pair), order);
        clock.Advance(1 + 0.35 + 0.3);
    }
    EXPECT_EQ(Order(lone), "A");
    EXPECT_EQ(lone.Stack()[0]->GetMotion(), DeckCard::Jump);

    clock.SetTimeScale(0);  // a frozen game holds the deck
    clock.Advance(10);
    EXPECT_EQ(Order(pair), "AB");
}

TEST(DeckAnimator, DealsItsEntriesWhenRunningAndAgainOnlyForOtherEntries) {
    Clock clock{Clock::Stepped};
    DeckAnimator deck;
    const QVariantList entries = {QVariantMap{{"cover", "image://content/Covers/a"}, {"title", "A"}, {"firstTag", "x"}},
                                  QVariantMap{{"title", "B"}}};
    deck.SetEntries(entries);
    EXPECT_TRUE(deck.Stack().empty());
    deck.SetRunning(true);
    ASSERT_EQ(Order(deck), "AB");
    EXPECT_EQ(deck.Stack()[0]->Cover(), "image://content/Covers/a");
    EXPECT_EQ(deck.Stack()[0]->FirstTag(), "x");

    const DeckCard* top = deck.Stack()[0];
    deck.SetEntries(QVariantList(entries));
    EXPECT_EQ(deck.Stack()[0], top);
    deck.SetEntries({QVariantMap{{"title", "C"}}});
    EXPECT_EQ(Order(deck), "C");

    deck.SetRunning(false);
    EXPECT_TRUE(deck.Stack().empty());
    EXPECT_TRUE(deck.property("cards").value<QList<QObject*>>().isEmpty());
    clock.Advance(5);
    EXPECT_TRUE(deck.Stack().empty());
}

}  // namespace
