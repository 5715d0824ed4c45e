/*
 * Carries each HTTP request to the protocol that claims it and brings the answer back, or keeps
 * the connection open as a stream of events. Dispatch runs on the connection's own thread: it
 * translates the request, picks the protocol, reads the body and lets that protocol word any
 * refusal. Streams sleep on the shared ChangeSignal, which also wakes them when the server closes.
 */
#include "server/http/HttpServer.h"

#include <algorithm>

#include "core/Log.h"
#include "server/http/ClientAddress.h"
#include "server/http/ConnectionServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// The longest that a stream sleeps before it looks at its sink again, so a client that has left is
// noticed even when nothing changes.
constexpr auto kHangUpCheckInterval = 1s;
constexpr auto kKeepAliveInterval = 20s;

Request Translate(const httplib::Request& raw) {
    // A HEAD request takes the route of a GET; httplib itself leaves the body out of the answer.
    Request request{
        .method = raw.method == "HEAD" ? "GET" : raw.method, .path = raw.path, .client = ClientOf(raw.remote_addr)};
    request.query.insert(raw.params.begin(), raw.params.end());
    for (auto [name, value] : raw.headers) {
        std::string lowerCase = name;
        // Header names do not depend on case in HTTP, so code that looks one up must ask for it in
        // lower case.
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers.emplace(std::move(lowerCase), std::move(value));
    }
    return request;
}

// An oversized body is read to its end and dropped, so that the client gets to hear the refusal.
std::string ReadBody(const httplib::Request& raw, const httplib::ContentReader& reader) {
    if (raw.is_multipart_form_data()) throw Refusal(status::kBadRequest, "The body is not valid JSON.");
    // Such a request has no body; the library would wait for one until the client hangs up.
    if (!raw.has_header("Content-Length") && !raw.has_header("Transfer-Encoding")) return {};
    std::string body;
    size_t total = 0;
    const bool complete = reader([&](const char* data, size_t size) {
        // Counts on beyond the bound while the text stops growing, so a huge body takes time but
        // not memory.
        total += size;
        if (total <= HttpServer::kMaxBodyBytes) body.append(data, size);
        return true;
    });
    // Comes before the check for completeness, so that a body which is both too large and cut off
    // is refused for its size.
    if (total > HttpServer::kMaxBodyBytes) throw Refusal(status::kTooLarge, "The body is too large.");
    if (!complete) throw Refusal(status::kBadRequest, "The body is incomplete.");
    return body;
}

}  // namespace

// Takes every path for the methods it registers, so that an unknown path also gets its answer from
// a protocol. It only borrows the protocols and the change signal, which must outlive it.
class HttpServer::Dispatcher : public ConnectionServer {
public:
    Dispatcher(const Limits& limits, std::vector<const Protocol*> protocols, ChangeSignal& changes, WallClock clock)
        : ConnectionServer(limits), _protocols(std::move(protocols)), _changes(changes), _clock(std::move(clock)) {
        const Handler bare = [this](const auto& raw, auto& out) { Dispatch(raw, out, nullptr); };
        const HandlerWithContentReader withBody = [this](const auto& raw, auto& out, const auto& reader) {
            Dispatch(raw, out, &reader);
        };
        // A dot would not match a line break, which a decoded path can contain.
        const std::string anyPath = R"([\s\S]*)";
        Get(anyPath, bare).Post(anyPath, withBody).Put(anyPath, withBody);
        Patch(anyPath, withBody).Delete(anyPath, withBody);
    }

    ~Dispatcher() override {
        // Set before the signal is raised, so that a woken stream sees it. Stop must then be
        // called here and not be left to the base class, whose destructor runs when the members
        // that the handlers use are gone.
        _closing = true;
        _changes.Raise();
        Stop();
    }

private:
    void Dispatch(const httplib::Request& raw, httplib::Response& out, const httplib::ContentReader* reader) {
        Request request = Translate(raw);
        // Chosen before the body is read, so that a refusal of the body already has its wording.
        // Claims therefore sees a request without its body.
        const Protocol& protocol = ProtocolOf(request);
        Response response;
        try {
            if (reader) request.body = ReadBody(raw, *reader);
            response = protocol.Answer(request);
        } catch (const Refusal& refusal) {
            response = protocol.Refuse(refusal);
        } catch (const std::exception& error) {
            // The details go to the log alone; the client hears a general sentence.
            Log::Error(QString("Backend: a request failed: ") + error.what());
            response = protocol.Refuse(Refusal(status::kInternal, "The backend failed."));
        }

        out.status = response.status;
        out.set_header("Date", FormatHttpDate(_clock()));
        if (response.events) {
            // The provider runs after this method has returned, so it holds its own copy of the
            // event source.
            out.set_chunked_content_provider("text/event-stream", [this, events = response.events](size_t, auto& sink) {
                return Stream(events, sink);
            });
        } else {
            // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw, and
            // this is outside the try block.
            out.set_content(response.body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
        }
    }

    const Protocol& ProtocolOf(const Request& request) const {
        // The first claim wins, so the order of the list matters. Without a claim the last one
        // answers, so the list must not be empty.
        const auto found = std::ranges::find_if(_protocols, [&](const Protocol* one) { return one->Claims(request); });
        return found == _protocols.end() ? *_protocols.back() : **found;
    }

    // Runs until either side hangs up.
    bool Stream(const EventSource& events, httplib::DataSink& sink) try {
        uint64_t seen = 0;
        auto lastWrite = std::chrono::steady_clock::now();
        while (true) {
            const uint64_t changes = _changes.Wait(seen, kHangUpCheckInterval);
            if (_closing || !sink.is_writable()) return false;
            // The exchange stores the new count and gives the old one. At first 0 meets at least
            // 1, so events() is asked at once; after a mere time-out both are equal and the text
            // stays empty. The count is taken before events() runs, so a change during that call
            // ends the next wait.
            std::string text = std::exchange(seen, changes) == changes ? std::string() : events();

            const auto now = std::chrono::steady_clock::now();
            // Only silence counts: any event that is written puts the next keep-alive off by
            // another 20 seconds.
            if (text.empty() && now - lastWrite >= kKeepAliveInterval) text = FormatEvent("keep-alive", nullptr);
            if (text.empty()) continue;
            if (!sink.write(text.data(), text.size())) return false;
            lastWrite = now;
        }
    } catch (const std::exception& error) {
        Log::Error(QString("Backend: an event stream failed: ") + error.what());
        return false;
    }

    std::vector<const Protocol*> _protocols;
    ChangeSignal& _changes;
    WallClock _clock;
    // Atomic because the destructor sets it while the streams' threads read it.
    std::atomic<bool> _closing = false;
};

// The port comes from the started dispatcher, so _dispatcher must be declared before _port.
HttpServer::HttpServer(const BackendOptions& options, std::vector<const Protocol*> protocols, ChangeSignal& changes)
    : _dispatcher(std::make_unique<Dispatcher>(options.limits, std::move(protocols), changes, options.clock)),
      _port(_dispatcher->Start(options.host, options.port)) {}

HttpServer::~HttpServer() = default;

}  // namespace server
