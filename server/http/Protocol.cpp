#include "server/http/Protocol.h"

#include <vector>

namespace server {
namespace {

// Reading an ordered object takes time by the square of its members, so one wide body could hold a thread for minutes.
class WidthCheck : public nlohmann::detail::json_sax_acceptor<Json> {
public:
    bool start_object(size_t /*members*/) {
        _members.push_back(0);
        return true;
    }

    bool key(std::string& /*name*/) {
        if (++_members.back() > kMaxMembers) throw Refusal(status::kTooLarge, "An object has too many members.");
        return true;
    }

    bool end_object() {
        _members.pop_back();
        return true;
    }

private:
    static constexpr int kMaxMembers = 1000;
    std::vector<int> _members;  // of each object that is open
};

std::string ValueOrEmpty(const std::map<std::string, std::string>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

}  // namespace

std::string Request::Header(const std::string& lowerCaseName) const {
    return ValueOrEmpty(headers, lowerCaseName);
}

std::string Request::Query(const std::string& name) const {
    return ValueOrEmpty(query, name);
}

Json Request::BodyJson() const {
    WidthCheck width;
    Json::sax_parse(body, &width);
    try {
        return ParseJson(QByteArray::fromStdString(body), "The body");
    } catch (const JsonError& error) {
        throw Refusal(status::kBadRequest, error.what());
    }
}

std::string FormatEvent(const std::string& name, const Json& data) {
    return "event: " + name + "\ndata: " + data.dump() + "\n\n";
}

}  // namespace server
