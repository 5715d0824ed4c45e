/*
 * Holds requests until a test answers them, so the test decides when and in which order replies
 * come. Send records each request and returns a task; a fitting rule completes it through the
 * clock, otherwise it waits under its address until Answer finds it.
 */
#include "support/cloud/FakeTransport.h"

#include "core/Clock.h"

namespace {

cloud::Response ResponseOf(int status, const QByteArray& body, const cloud::Headers& headers) {
    return {status, headers, body, status == 0 ? "The server cannot be reached." : ""};
}

}  // namespace

Task<cloud::Response> FakeTransport::Send(cloud::Request request) {
    _sent.append(request);
    const QString address = request.url.toString();
    const CompletionSource<cloud::Response> answer;
    const auto rule = std::ranges::find_if(_rules, [&](const auto& one) { return address.contains(one.first); });
    if (rule == _rules.end()) {
        _waiting.emplace_back(address, answer);
    } else {
        // Posted rather than set at once, so the caller has its task before the answer arrives.
        Clock::Post([answer, response = rule->second] { answer.SetResult(response); });
    }
    return answer.GetTask();
}

std::unique_ptr<cloud::Connection> FakeTransport::Open(cloud::Request) {
    auto stream = std::make_unique<cloud::Connection>();
    _lastStream = stream.get();
    return stream;
}

void FakeTransport::Answer(const QString& part, int status, const QByteArray& body, const cloud::Headers& headers) {
    const auto found = std::ranges::find_if(_waiting, [&](const auto& one) { return one.first.contains(part); });
    if (found == _waiting.end()) throw Error("no request waits for " + part);
    // Copied, because the erase below invalidates the iterator.
    const auto answer = found->second;
    _waiting.erase(found);
    answer.SetResult(ResponseOf(status, body, headers));
    Clock::Current().Settle();
}

void FakeTransport::AlwaysAnswer(const QString& part, int status, const QByteArray& body,
                                 const cloud::Headers& headers) {
    // Put in front, where the search in Send starts. Requests already waiting are left to Answer.
    _rules.prepend({part, ResponseOf(status, body, headers)});
}
