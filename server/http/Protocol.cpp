#include "server/http/Protocol.h"

namespace server {
namespace {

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
