// The debug-log upload: which entries each filter keeps, the texts that it builds, and the call that carries them.

#include <nlohmann/json.hpp>

#include "../ServicesTest.h"
#include "core/DebugLog.h"
#include "core/Log.h"
#include "services/debug/SlackLogsUploader.h"

namespace {

// Month, day, hour and second have one digit each, so the header and the file name also show that
// zeros are filled in: 20270301-070509.
const QDateTime kUploaded = QDateTime::fromString("2027-03-01T07:05:09Z", Qt::ISODate).toUTC();

// A complete description of a run with fixed values, so that the header can be compared letter by
// letter. The PlayFab id is left empty on purpose to bring out the "Unknown" that replaces it.
SlackLogsSource Source() {
    return {.utc = kUploaded,
            .appVersion = "1.0.01",
            .platform = "Linux",
            .deviceModel = "Desk",
            .deviceName = "studio",
            .operatingSystem = "Debian 12",
            .systemMemoryMegabytes = 16000,
            .playFabId = "",
            .uuid = "u-1",
            .script = "Not playing"};
}

}  // namespace

TEST(SlackLogs, EachFilterKeepsItsTypes) {
    using enum LogType;
    // Inside this test Log means the entry type, as the enumerators hide the Log whose functions
    // write lines.
    const struct {
        SlackLogFilter filter;
        std::vector<LogType> kept;
    } cases[] = {
        {SlackLogFilter::OnlyErrors, {Error, Assert, Exception}},
        {SlackLogFilter::OnlyWarnings, {Warning}},
        {SlackLogFilter::AllLogs, {Error, Assert, Warning, Log, Exception}},
    };
    for (const auto& [filter, kept] : cases) {
        for (const LogType type : {Error, Assert, Warning, Log, Exception}) {
            // Every type is tried with every filter, and the expected answer is whether the type
            // is listed. A type that slips through a filter fails as surely as one that is lost.
            EXPECT_EQ(MatchesSlackLogFilter(type, filter), std::ranges::count(kept, type) == 1)
                << EnumName(filter).toStdString() << " " << NameOf(type).toStdString();
        }
    }
}

TEST(SlackLogs, AnEntryShowsItsCountFromTwoAndItsStackWhenItHasOne) {
    // Message and stack are trimmed, and a stack of white space counts as none. The stack "\n  at
    // Home.qml:4\n" thus becomes one line under the message. An empty line closes each entry, and
    // a blank message still leaves its type.
    const struct {
        DebugLogEntry entry;
        QString text;
    } cases[] = {
        {{LogType::Warning, "Low on keys", "", 1}, "[Warning] Low on keys\n\n"},
        {{LogType::Warning, "Low on keys", "", 3}, "[Warning] x3 Low on keys\n\n"},
        {{LogType::Error, "  padded \n", " \n\t", 2}, "[Error] x2 padded\n\n"},
        {{LogType::Exception, "Lost", "\n  at Home.qml:4\n", 1}, "[Exception] Lost\nat Home.qml:4\n\n"},
        {{LogType::Log, " ", "", 1}, "[Log] \n\n"},
    };
    for (const auto& [entry, text] : cases) EXPECT_EQ(FormatSlackLogEntry(entry), text) << text.toStdString();
}

TEST(SlackLogs, TheHeaderNamesTheRunAndTheFileFollowsIt) {
    // The number of entries is given by the caller and not counted here, so it has to match the
    // entries that go into the file.
    const QString header = BuildSlackLogsHeader(SlackLogFilter::OnlyErrors, 2, Source());
    EXPECT_EQ(header,
              "*Vantorel Devezuz logs*\n"
              "*Filter:* OnlyErrors | *Entries:* 2\n"
              "*UTC:* 2027-03-01 07:05:09\n"
              "*App version:* 1.0.01 | *Platform:* Linux\n"
              "*Device:* Desk (studio)\n"
              "*OS:* Debian 12 | *System memory:* 16000 MB\n"
              "*PlayFab ID:* Unknown\n"
              "*UUID:* u-1\n"
              "*Script:* Not playing");
    // White space alone is unknown, but any other value comes back as it was, with its outer
    // spaces.
    EXPECT_EQ(ValueOrUnknown(" \t"), "Unknown");
    EXPECT_EQ(ValueOrUnknown(" A1 "), " A1 ");

    const std::vector<DebugLogEntry> entries = {{LogType::Error, "one", "", 1}, {LogType::Assert, "two", "at x", 1}};
    // The file is the header, an empty line and then the entries in the order given. Each entry
    // brings its own closing empty line, so nothing is put between them.
    EXPECT_EQ(BuildSlackLogFile(header, entries), header + "\n\n[Error] one\n\n[Assert] two\nat x\n\n");
    EXPECT_EQ(SlackLogsFileName(kUploaded), "qvr-logs-20270301-070509.txt");
    EXPECT_EQ(SlackLogsTitle(SlackLogFilter::AllLogs), "Vantorel Devezuz logs - AllLogs");
}

class SlackLogsUploadTest : public ServicesTest {
protected:
    SlackLogsUploadTest() {
        Launch();
        // Drops what the launch itself may have logged, so that the entries counted are those of
        // the test.
        game.Get<DebugLog>().Clear();
    }

    SlackLogsUpload Send(SlackLogFilter filter) {
        return Await(game.Get<SlackLogsUploader>().SendLogsToSlackAsync(filter));
    }
    // Finds the uploads among all recorded calls by the end of their path and gives the "data"
    // object of each body, which holds the arguments of the call.
    QList<Json> Uploads() {
        QList<Json> payloads;
        for (const auto& call : game.Network().Calls()) {
            if (call.request.url.path().endsWith("/uploadSlackLogs")) payloads << ParseJson(call.request.body)["data"];
        }
        return payloads;
    }
};

TEST_F(SlackLogsUploadTest, TheKeptEntriesGoInOneCallAndNothingGoesWithoutAny) {
    Log::Warning("The cover is late");
    Log::Info("Home shown");
    // A warning and a plain line are there, but no error, so the upload stops before the network
    // and says so in the log.
    EXPECT_EQ(Send(SlackLogFilter::OnlyErrors).outcome, SlackLogsUpload::Outcome::NothingToSend);
    EXPECT_TRUE(game.log.Contains("CheatMenu: The debug console holds no logs matching the filter 'OnlyErrors'."));
    EXPECT_TRUE(Uploads().isEmpty());

    // The warning above has the same text as the next two; left in place, it would add to the
    // count or stand as an entry of its own.
    game.Get<DebugLog>().Clear();
    Log::Warning("The cover is late");
    Log::Warning("The cover is late");
    const SlackLogsUpload sent = Send(SlackLogFilter::OnlyWarnings);
    EXPECT_EQ(sent.outcome, SlackLogsUpload::Outcome::Sent);
    // Two equal warnings are one entry with a count of 2, so the answer and the header say 1 while
    // the text shows x2.
    EXPECT_EQ(sent.entries, 1);
    ASSERT_EQ(Uploads().size(), 1);
    const Json payload = Uploads()[0];
    const QString header = QString::fromStdString(payload["initialComment"]);
    EXPECT_TRUE(header.startsWith("*Vantorel Devezuz logs*\n*Filter:* OnlyWarnings | *Entries:* 1\n"));
    EXPECT_TRUE(header.endsWith("\n*Script:* Not playing"));
    EXPECT_FALSE(header.contains(game.Device().info.deviceId)) << "the device's id signs the player in";
    EXPECT_EQ(payload["content"], (header + "\n\n[Warning] x2 The cover is late\n\n").toStdString());
    EXPECT_EQ(payload["title"], "Vantorel Devezuz logs - OnlyWarnings");
    // The time comes from the running game here, so just the shape of the name is checked.
    EXPECT_THAT(payload["filename"].get<std::string>(), testing::MatchesRegex(R"(qvr-logs-[0-9]{8}-[0-9]{6}\.txt)"));
    EXPECT_TRUE(game.log.Contains("CheatMenu: Sent 1 log entries to Slack with the filter 'OnlyWarnings'."));
}

TEST_F(SlackLogsUploadTest, AFailedCallIsLoggedAndAnswered) {
    Log::Error("Save failed");
    // One call fails. The failure comes back as an outcome with its error text and is not thrown,
    // so Send returns normally and the caller has to look at the outcome.
    game.Network().Fail("uploadSlackLogs", 1);
    const SlackLogsUpload failed = Send(SlackLogFilter::AllLogs);
    EXPECT_EQ(failed.outcome, SlackLogsUpload::Outcome::Failed);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(game.log.Contains("CheatMenu: Failed to upload logs to Slack: " + failed.error));
}
