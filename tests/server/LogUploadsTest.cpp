// The debug logs that the cheat menu uploads, and the operator who reads them.

#include <nlohmann/json.hpp>

#include "Clients.h"
#include "server/topics/LogUploads.h"
#include "support/cloud/TestBackend.h"

namespace {

using server::LogUploads;

class LogUploadsTest : public testing::Test {
protected:
    // The function's result, or its error's status.
    Json Upload(const std::string& filename, const std::string& content) {
        const Json data = {{"filename", filename},
                           {"title", "Vantorel Devezuz logs - AllLogs"},
                           {"initialComment", "*Vantorel Devezuz logs*"},
                           {"content", content}};
        const auto [status, body] = client.Send("POST", "/p/r/uploadSlackLogs", Json{{"data", data}}.dump());
        const Json answer = Json::parse(body);
        // Success gives an object and failure a plain string, so a test can compare the outcome
        // with either directly.
        return status == 200 ? answer["result"] : answer["error"]["status"];
    }

    // The status and the answer of an operator's GET, with that token.
    std::pair<int, Json> Operate(const std::string& path, const std::string& token = TestBackend::kOperatorToken) {
        // A client of its own, because the operator is known by a bearer token and not by a
        // player's session.
        httplib::Client http(backend.Url().toString().toStdString());
        const auto answer = http.Get("/operator/" + path, {{"Authorization", "Bearer " + token}});
        return {answer->status, Json::parse(answer->body)};
    }

    // The names in the order the backend lists them, which is oldest first.
    Json Names() {
        const Json uploads = Operate("log-uploads").second["uploads"];
        Json names = Json::array();
        for (const Json& upload : uploads) names.push_back(upload["name"]);
        return names;
    }

    // Must come before `client`, whose initialiser asks it for the URL.
    TestBackend backend;
    RawClient client{backend.Url()};
};

}  // namespace

TEST_F(LogUploadsTest, AnUploadIsKeptUnderTheBackendsOwnNameWithTheClientsNameAsAField) {
    const std::string content = "*Vantorel Devezuz logs*\n\n[Error] x2 Nöt found\nat Home\n\n";
    // Two of the names look like paths. They must come back unchanged as plain text, while the
    // name that finds the upload is the backend's own.
    for (const std::string filename : {"qvr-logs-20270301-090000.txt", "../../backend.sqlite", "/etc/passwd"}) {
        SCOPED_TRACE(filename);
        const Json answer = Upload(filename, content);
        ASSERT_EQ(answer["success"], true);
        const std::string name = answer["name"];
        EXPECT_THAT(name, testing::MatchesRegex("log-[0-9]+"));

        const auto [status, upload] = Operate("log-uploads/" + name);
        EXPECT_EQ(status, 200);
        EXPECT_EQ(upload["filename"], filename);
        EXPECT_EQ(upload["title"], "Vantorel Devezuz logs - AllLogs");
        EXPECT_EQ(upload["initialComment"], "*Vantorel Devezuz logs*");
        EXPECT_EQ(upload["content"], content);
        // The size is in bytes of UTF-8, not characters: the "ö" in the content counts as two.
        EXPECT_EQ(upload["bytes"], content.size());
    }
    const Json listed = Operate("log-uploads").second["uploads"];
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[1]["filename"], "../../backend.sqlite");
    EXPECT_FALSE(listed[1].contains("content")) << "the list names the uploads; reading one gives its text";
}

TEST_F(LogUploadsTest, ContentBeyondTheLimitIsRefusedAndOnlyTheNewestAreKept) {
    // The limit itself is still allowed: one byte more is refused, and exactly `kMaxContentBytes`
    // is accepted below. Refused uploads use up no number, so "full.txt" becomes log-1.
    EXPECT_EQ(Upload("big.txt", std::string(LogUploads::kMaxContentBytes + 1, 'x')), "INVALID_ARGUMENT");
    EXPECT_EQ(Upload("empty.txt", ""), "INVALID_ARGUMENT");
    EXPECT_EQ(Names(), Json::array());
    EXPECT_EQ(Upload("full.txt", std::string(LogUploads::kMaxContentBytes, 'x'))["success"], true);

    // These become log-2 up to log-(`kMaxKept` + 1). Together with log-1 that is one too many, so
    // the oldest goes and the list starts at log-2.
    for (int more = 0; more < LogUploads::kMaxKept; ++more) Upload("more.txt", "line");
    const Json names = Names();
    ASSERT_EQ(names.size(), LogUploads::kMaxKept);
    EXPECT_EQ(names[0], "log-2") << "the first upload made room";
    EXPECT_EQ(Operate("log-uploads/log-1").first, 404);
}

TEST_F(LogUploadsTest, OnlyTheOperatorListsAndReadsThem) {
    const std::string name = Upload("mine.txt", "secret line")["name"];
    for (const std::string& path : {std::string("log-uploads"), "log-uploads/" + name}) {
        EXPECT_EQ(Operate(path, "wrong").first, 401) << path;
        EXPECT_EQ(Operate(path, "").first, 401) << path;
    }
    // The upload above is log-1, so "log-1x" and "../log-1" show that a name has to match whole.
    // "mine.txt" shows that the client's filename finds nothing.
    for (const std::string unknown : {"log-99", "log-", "log-1x", "mine.txt", "../log-1"}) {
        EXPECT_EQ(Operate("log-uploads/" + unknown).first, 404) << unknown;
    }
}
