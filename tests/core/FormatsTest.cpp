/*
 * Checks the text formats: records read from and written to JSON, the JSON parser, the repair of
 * trailing commas, and the filling and reading of plain text. Card and Album serve as sample
 * records with defaults, an enum, an optional and a map. The parser is measured against the
 * nlohmann library, the rest against fixed texts.
 */
#include <nlohmann/json.hpp>

#include "core/JsonRecord.h"
#include "core/JsonSource.h"
#include "core/Text.h"
#include "support/Testing.h"

namespace {

// Rare is 5 and not 1, so that writing the position in place of the value would show.
enum class Rarity { Common, Rare = 5 };
NAMED_ENUM(Rarity, Common, Rare)

struct Card {
    QString title = "untitled";
    int price = 10;
    Rarity rarity = Rarity::Common;
    std::optional<QString> note;
    JSON_MEMBERS(title, price, rarity, note)
};

struct Album {
    std::vector<Card> cards;
    QMap<int, bool> seen;
    JSON_MEMBERS(cards, seen)
};

// Member names and enum names match whatever their case, and unknown members are skipped. A null
// title keeps its default, while an empty note stays apart from a missing one. The output follows
// the declared order, cards before seen.
TEST(JsonRecord, KeepsDefaultsOrderAndNull) {
    const auto album = FromJsonText<Album>(
        R"({"seen": {"3": true}, "Cards": [{"note": "", "rarity": "rare", "other": 1}, {"title": null, "price": 2}]})");
    EXPECT_EQ(ToJsonText(album), R"({"cards":[{"title":"untitled","price":10,"rarity":5,"note":""},)"
                                 R"({"title":"untitled","price":2,"rarity":0,"note":null}],"seen":{"3":true}})");
}

TEST(JsonRecord, AnErrorNamesFileAndMember) {
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"cards": [{}, {"price": 1.5}]})", "Album.json: cards[1].price: expected a whole number"},
        {R"({"cards": [{"price": 3000000000}]})", "Album.json: cards[0].price: the number is out of range"},
        {R"({"cards": [{"rarity": "Odd"}]})", "Album.json: cards[0].rarity: unknown value 'Odd'"},
        {R"({"cards": {}})", "Album.json: cards: expected a list"},
        {"[]", "Album.json: expected an object"},
        {"{\n\"cards\": ]", "Album.json: not valid JSON at line 2"},
        {"{\"cards\": [{},\n {\"price\": 1.5}]}", "Album.json, line 2: cards[1].price: expected a whole number"},
        {"{\"seen\": {\"1\": [true,\n\n false]},\n \"cards\": [{\"title\": \"{[\\\"\"\n, \"rarity\": \"Odd\"}]}",
         "Album.json, line 5: cards[0].rarity: unknown value 'Odd'"},
        {QByteArray(100000, '['), "Album.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJsonText<Album>(text, "Album.json"); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(message)));
    }
}

TEST(Json, ParsesAsTheLibraryDoesKeepingOrderAndAKeyGivenTwiceInItsFirstPlace) {
    const char* const cases[] = {
        R"({"z": 1, "a": [true, null, -2, 18446744073709551615, 1.5e3, "t\u00e9"], "m": {}, "e": []})",
        R"({"k": 1, "j": {"x": [[], [{}], {"y": "long enough to leave the small string"}]}, "k": {"again": 2}})",
        R"([{"b": 1, "a": 2}, [3, [4]], "five"])",
        R"("only a text")",
        "  7  ",
    };
    for (const char* text : cases) EXPECT_EQ(ParseJson(text).dump(), Json::parse(text).dump()) << text;

    // Forty entries share thirty names, so v0 to v9 come twice and v3 three times. Each keeps its
    // first place with its latest value, which for v3 is "last".
    QByteArray large = "{";
    for (int key = 0; key < 40; ++key) large += Format(R"("v{0}": {1}, )", key % 30, key).toUtf8();
    large += R"("v3": "last"})";
    EXPECT_EQ(ParseJson(large).dump(), Json::parse(large.toStdString()).dump()) << "a large object";
}

TEST(JsonSource, BlanksTrailingCommasOutsideTextsAndKeepsTheLines) {
    QByteArray text = "{\"a\": [1, 2,\n], \"b\": \",]\\\",}\", \"c\": {\"d\": 1 ,\n\n}\n,}";
    const qsizetype size = text.size();
    // The result gives the line of each comma removed. Blanks take their place, so the length and
    // the positions in later error messages stay right.
    EXPECT_EQ(BlankTrailingCommas(text), std::vector({1, 2, 5}));
    EXPECT_EQ(text.size(), size);
    EXPECT_EQ(DumpJson(ParseJson(text)), R"({"a":[1,2],"b":",]\",}","c":{"d":1}})");
}

TEST(Text, FillsPatternsOnce) {
    // The inserted "{1}" is not filled again, so an argument may hold braces.
    EXPECT_EQ(Format("{1}_{0}_{1}", "{1}", 12), "12_{1}_12");
    // A number without an argument and a name both stay as written.
    EXPECT_EQ(Format("{{0}} {2} {name} {0}", true), "{0} {2} {name} True");
    // Places marked # vanish when empty, so 2.0 gives "2", and -0.125 is rounded away from zero.
    EXPECT_EQ(Format("{0:00}:{1:0.##}:{2:0.##}:{3:0.00}", 7, 1.5, 2.0, -0.125), "07:1.5:2:-0.13");
}

TEST(Text, ReadsBackDatesAndRefusesOtherText) {
    const QDateTime time(QDate(2026, 3, 4), QTime(17, 5, 9));
    EXPECT_EQ(ToText(time), "03/04/2026 17:05:09");
    EXPECT_EQ(ParseDate(ToText(time)), time);
    EXPECT_EQ(ParseDate(u"2026-03-04"), time.date().startOfDay());
    EXPECT_EQ(ParseInt(u" -12 "), -12);
    // Both readers must refuse each text. 3000000000 is beyond an int, and 13/40/2026 has the
    // right shape but no such month or day.
    for (const QString text : {"", "1.5", "1,000", "12x", "3000000000", "13/40/2026"}) {
        EXPECT_FALSE(ParseInt(text));
        EXPECT_FALSE(ParseDate(text));
    }
}

}  // namespace
