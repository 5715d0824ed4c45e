/*
 * Checks the debug console through its two list models, one for the options and one for the log.
 * The fixture's options read and write its own fields, so a test can write through the model or
 * change a value behind its back. Rows and Shown turn the models into strings that the tests
 * compare. After logging, tests run the event loop before they look at the rows.
 */
#include <QCoreApplication>

#include "core/DebugLog.h"
#include "core/Log.h"
#include "support/Testing.h"
#include "ui/debug/DebugConsole.h"

using ui::DebugLogModel;
using ui::DebugOption;
using ui::DebugOptionsModel;
using Kind = DebugOption::Kind;

namespace {

// Three categories, declared in a mixed order, with sorted and unsorted options, and one value of each kind.
class DebugConsoleTest : public testing::Test {
protected:
    DebugConsoleTest() {
        // An option without a label shows its name in its row, as "Third" does.
        const auto action = [](QString name, QString category, std::optional<int> sort, QString label = {}) {
            return DebugOption{.name = name, .category = category, .sort = sort, .label = label, .run = [] {}};
        };
        std::vector<DebugOption> options = {
            action("Later", "Tools", std::nullopt, "Later one"),
            action("Third", "Tools", 3),
            {.name = "Episode",
             .category = "Episodes",
             .sort = 2,
             .kind = Kind::Integer,
             .read = [this] { return QVariant(episode); },
             .write = [this](const QVariant& value) { episode = value.toInt(); },
             .minimum = 1,
             .maximum = 12},
            action("First", "Tools", 1),
            action("Unsorted", "Tools", std::nullopt),
            {.name = "Title",
             .category = "Episodes",
             .sort = 1,
             .kind = Kind::Text,
             .read = [this] { return QVariant(title); },
             .write = [this](const QVariant& value) { title = value.toString(); }},
            action("AlsoFirst", "Tools", 1),
            {.name = "Stat",
             .category = "Stats",
             .kind = Kind::Choice,
             .read = [this] { return QVariant(stat); },
             .write = [this](const QVariant& value) { stat = value.toInt(); },
             .choices = {"Courage", "Light", "Darkness"}},
        };
        // The lambdas above capture this. The constructor's body runs after every member is
        // initialized, so even a read during this call finds the fields set.
        console.SetOptions(std::move(options));
    }

    DebugOptionsModel& Options() { return *console.OptionsModel(); }

    QStringList Rows() {
        QStringList rows;
        for (int row = 0; row < Options().rowCount(); ++row) {
            const QModelIndex at = Options().index(row);
            // This Kind is the model's data role, not the enum of option kinds aliased above.
            const QString kind = at.data(DebugOptionsModel::Kind).toString();
            const QString label = at.data(DebugOptionsModel::Label).toString();
            // The mark tells a header from an option with the same text, and lets RowOf find a
            // header as "# Tools".
            rows << (kind == "header" ? "# " + label : label);
        }
        return rows;
    }

    // Searched anew on each call, because folds shift the rows. Gives -1 for a label that is not
    // shown, also when its category is folded.
    int RowOf(const QString& label) { return int(Rows().indexOf(label)); }
    QVariant ValueOf(const QString& label) { return Options().index(RowOf(label)).data(DebugOptionsModel::Value); }

    // Declared before the console, which is constructed with it.
    DebugLog log;
    ui::DebugConsole console{log};
    int episode = 3;
    QString title = "The Borrowed Moon";
    int stat = 0;
};

TEST_F(DebugConsoleTest, CategoriesComeAsFirstDeclaredAndTheSortedOptionsFirstInEach) {
    // Tools leads because "Later" is declared first of all. Inside it come the sort values 1, 1
    // and 3, equal ones as declared, then the two options without a value, also as declared.
    EXPECT_THAT(Rows(), testing::ElementsAre("# Tools", "First", "AlsoFirst", "Third", "Later one", "Unsorted",
                                             "# Episodes", "Title", "Episode", "# Stats", "Stat"));
}

// A fold takes out or puts back only its category's rows, so the rows of the others, and what is typed into them,
// stay; its header turns.
TEST_F(DebugConsoleTest, AFoldMovesOnlyTheRowsOfItsCategory) {
    QStringList changes;
    QObject::connect(&Options(), &QAbstractItemModel::modelReset, [&] { changes << "reset"; });
    // The sign is captured by value because the returned lambda outlives this call's parameter.
    const auto note = [&](QString sign) {
        return [&changes, sign](const QModelIndex&, int first, int last) {
            changes << QString("%1%2..%3").arg(sign).arg(first).arg(last);
        };
    };
    QObject::connect(&Options(), &QAbstractItemModel::rowsRemoved, note("-"));
    QObject::connect(&Options(), &QAbstractItemModel::rowsInserted, note("+"));
    const auto collapsed = [&](const QString& header) {
        return Options().index(RowOf("# " + header)).data(DebugOptionsModel::Collapsed).toBool();
    };

    Options().ToggleCategory("Episodes");
    EXPECT_THAT(Rows(), testing::ElementsAre("# Tools", "First", "AlsoFirst", "Third", "Later one", "Unsorted",
                                             "# Episodes", "# Stats", "Stat"));
    EXPECT_TRUE(collapsed("Episodes"));
    Options().ToggleCategory("Tools");
    EXPECT_THAT(Rows(), testing::ElementsAre("# Tools", "# Episodes", "# Stats", "Stat"));
    Options().ToggleCategory("Episodes");
    Options().ToggleCategory("Tools");
    Options().ToggleCategory("Nowhere");
    // Fully open, Tools has its header at row 0 and options at 1 to 5, Episodes its header at 6
    // and options at 7 and 8. Once both are folded, the Episodes header is at row 1, so its
    // options return at 2 and 3. The unknown category adds no entry.
    EXPECT_THAT(changes, testing::ElementsAre("-7..8", "-1..5", "+2..3", "+1..5"));
    EXPECT_FALSE(collapsed("Episodes"));
    EXPECT_EQ(Rows().size(), 11);
}

TEST_F(DebugConsoleTest, WhatARowWritesIsKeptInsideTheRangeOrAmongTheChoicesOrNotWrittenAtAll) {
    // The cases run in order on the same fields, so a refused write shows the value left by the
    // case before. " 40 " is trimmed and limited to 12, "-5" becomes 1, and a number too large for
    // an int still ends at 12; "seven" and the empty text then leave that 12. Stat has choices 0
    // to 2, so 3 and -1 leave the 2. Text keeps its spaces.
    const struct {
        QString label;
        QVariant written;
        QVariant read;
    } cases[] = {
        {"Episode", "7", 7},      {"Episode", " 40 ", 12},
        {"Episode", "-5", 1},     {"Episode", "99999999999", 12},
        {"Episode", "seven", 12}, {"Episode", "", 12},
        {"Stat", 2, 2},           {"Stat", 3, 2},
        {"Stat", -1, 2},          {"Title", " Two Hearts ", " Two Hearts "},
    };
    for (const auto& each : cases) {
        Options().Write(RowOf(each.label), each.written);
        EXPECT_EQ(ValueOf(each.label), each.read)
            << each.label.toStdString() << " " << each.written.toString().toStdString();
    }
}

TEST_F(DebugConsoleTest, AnAnnouncedChangeHasItsRowReadAgainAndOpeningThePanelEveryRow) {
    std::vector<std::pair<int, int>> changed;
    QObject::connect(
        &Options(), &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& first, const QModelIndex& last) { changed.emplace_back(first.row(), last.row()); });
    // Changed directly, not through the model, so the row hears of it only by the announcement.
    episode = 5;
    console.NotifyChanged("Episode");
    EXPECT_THAT(changed, testing::ElementsAre(std::pair(RowOf("Episode"), RowOf("Episode"))));
    EXPECT_EQ(ValueOf("Episode"), 5);

    console.ShowPanel();
    EXPECT_FALSE(console.PanelVisible()) << "nothing opens before the console is started";
    console.Start();
    console.ShowPanel();
    // Two in all: the announcement and the opening that worked, so the refused ShowPanel signalled
    // nothing. Asserted, because the next line reads the second entry.
    ASSERT_EQ(changed.size(), 2U);
    EXPECT_EQ(changed[1], std::pair(0, Options().rowCount() - 1));
}

TEST_F(DebugConsoleTest, AnOptionThatFailsIsLoggedAsAnExceptionAndTheRowStays) {
    console.SetOptions({{.name = "Break", .category = "Tools", .run = [] { throw Error("no script is playing"); }}});
    // The new list replaced the fixture's options, so row 0 is the Tools header and row 1 the
    // option. The error must not leave Run, or it would end the test here.
    Options().Run(1);
    QCoreApplication::processEvents();
    // Asserted, because back() on an empty list is undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().type, LogType::Exception);
    EXPECT_THAT(log.Entries().back().message.toStdString(), testing::HasSubstr("no script is playing"));
    EXPECT_THAT(Rows(), testing::ElementsAre("# Tools", "Break"));
}

// Declared ahead for the next test, which uses it before its definition.
QStringList Shown(const DebugLogModel& model);

// A closed panel costs the game nothing for its log, and catches up when it opens.
TEST_F(DebugConsoleTest, TheLogIsFollowedOnlyWhileThePanelIsOpen) {
    DebugLogModel& rows = *console.LogModel();
    int changes = 0;
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, [&] { ++changes; });
    console.Start();
    Log::Warning("while closed");
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 0);

    console.ShowPanel();
    // No events are processed after ShowPanel, so opening itself must bring in what was logged
    // before.
    EXPECT_THAT(Shown(rows), testing::Contains("while closed x1"));
    Log::Warning("while open");
    QCoreApplication::processEvents();
    EXPECT_THAT(Shown(rows), testing::Contains("while open x1"));
    console.HidePanel();
    Log::Warning("closed again");
    QCoreApplication::processEvents();
    // Events have been processed by now, so the entry is absent because the model no longer
    // follows, not because it is still on its way.
    EXPECT_THAT(Shown(rows), testing::Not(testing::Contains("closed again x1")));
}

QStringList Shown(const DebugLogModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        rows << at.data(DebugLogModel::Message).toString() + " x" + at.data(DebugLogModel::Count).toString();
    }
    return rows;
}

// The model follows row by row, without a reset that would lose the reader's place.
TEST(DebugLogModel, FollowsTheLogAsItGrowsCountsUpAndDropsItsOldest) {
    // Room for three entries, so the fourth different message pushes out the oldest.
    DebugLog log(3);
    DebugLogModel model(log);
    model.SetFollowing(true);
    int resets = 0;
    int removals = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
    log.Add(LogType::Log, "one", "");
    log.Add(LogType::Error, "two", "");
    QCoreApplication::processEvents();
    EXPECT_THAT(Shown(model), testing::ElementsAre("one x1", "two x1"));

    // The repeated error raises the count of "two" instead of taking a place. "three" then fills
    // the log, and "four" drops "one", the single removal expected below.
    log.Add(LogType::Error, "two", "");
    log.Add(LogType::Warning, "three", "");
    log.Add(LogType::Log, "four", "");
    QCoreApplication::processEvents();
    EXPECT_THAT(Shown(model), testing::ElementsAre("two x2", "three x1", "four x1"));
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(resets, 0);

    // Hides the type's rows in the model only; the log still holds "four".
    model.ToggleType(int(LogType::Log));
    EXPECT_THAT(Shown(model), testing::ElementsAre("two x2", "three x1"));
    log.Add(LogType::Error, "two", "");
    QCoreApplication::processEvents();
    EXPECT_THAT(Shown(model), testing::ElementsAre("two x3", "three x1"));
    // Counts occurrences, not rows: the single "two" entry stands for three errors.
    EXPECT_EQ(model.property("types").toList()[int(LogType::Error)].toMap()["count"], 3);
    EXPECT_EQ(model.property("types").toList()[int(LogType::Log)].toMap()["shown"], false);
    // The log holds "two", "three" and "four", so "five" drops "two". Its recent repeat did not
    // make it any younger.
    log.Add(LogType::Log, "five", "");
    QCoreApplication::processEvents();
    EXPECT_THAT(Shown(model), testing::ElementsAre("three x1")) << "a hidden type still takes the oldest's place";

    // Empties the log behind the model as well as the rows.
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
