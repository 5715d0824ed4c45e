#include "core/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/JsonSource.h"
#include "core/Text.h"

namespace {

constexpr int kDeepestNesting = 64;

QString Prefixed(const QString& prefix, const QString& text) {
    return prefix.isEmpty() ? text : prefix + ": " + text;
}

// Builds a document from the bottom up, and refuses one nested too deeply as soon as it gets there, so that the
// text is read once. The library's own builder grows each object member by member, and since a
// member's key is const, every growth copies the members so far with all that they hold: a large record is copied
// over and over. Here an object or array is made once its members are all known, by moving them in.
class DocumentBuilder {
public:
    static constexpr size_t kMostMembersSearched = 16;

    explicit DocumentBuilder(const QString& origin) : _origin(origin) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& key) {
        _keys.push_back(std::move(key));
        return true;
    }
    bool end_object();
    bool start_array(std::size_t) { return Open(false); }
    bool end_array();
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

    Json Take() { return std::move(_values.back()); }

private:
    // An object or array whose members are still being read.
    struct Frame {
        size_t firstValue;
        size_t firstKey;
    };

    bool Add(Json value) {
        _values.push_back(std::move(value));
        return true;
    }
    bool Open(bool object) {
        if (_open.size() == size_t(kDeepestNesting)) throw JsonError(Prefixed(_origin, "nested too deeply"));
        _open.push_back({_values.size(), object ? _keys.size() : 0});
        return true;
    }

    const QString& _origin;
    std::vector<Json> _values;
    std::vector<std::string> _keys;
    std::vector<Frame> _open;
};

bool DocumentBuilder::end_object() {
    const Frame open = _open.back();
    _open.pop_back();
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    const size_t count = _values.size() - open.firstValue;
    members.reserve(count);
    // A key given twice keeps its first place and its last value, as the library's builder has it. A large object
    // finds its keys by hash: one by one, a map of all the story's variables would take a while.
    const bool large = count > kMostMembersSearched;
    std::unordered_map<std::string_view, size_t> places;
    for (size_t index = 0; index < count; ++index) {
        std::string& key = _keys[open.firstKey + index];
        Json& value = _values[open.firstValue + index];
        auto earlier = members.end();
        if (large) {
            if (const auto found = places.find(key); found != places.end()) earlier = members.begin() + found->second;
        } else {
            earlier =
                std::ranges::find(members, key, [](const auto& member) -> const std::string& { return member.first; });
        }
        if (earlier != members.end()) {
            earlier->second = std::move(value);
            continue;
        }
        members.Container::emplace_back(std::move(key), std::move(value));
        // The members were reserved, so the key stays where it is.
        if (large) places.emplace(members.back().first, members.size() - 1);
    }
    _keys.resize(open.firstKey);
    _values.resize(open.firstValue);
    return Add(std::move(object));
}

bool DocumentBuilder::end_array() {
    const Frame open = _open.back();
    _open.pop_back();
    Json array = Json::array();
    auto& elements = array.get_ref<Json::array_t&>();
    elements.assign(std::make_move_iterator(_values.begin() + std::ptrdiff_t(open.firstValue)),
                    std::make_move_iterator(_values.end()));
    _values.resize(open.firstValue);
    return Add(std::move(array));
}

const Json::object_t::value_type& MemberOf(const Json& object, size_t index) {
    return object.get_ref<const Json::object_t&>().data()[index];
}

}  // namespace

Json ParseJson(const QByteArray& utf8, const QString& origin) {
    try {
        DocumentBuilder builder(origin);
        Json::sax_parse(utf8.begin(), utf8.end(), &builder);
        return builder.Take();
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        const auto line = utf8.left(qsizetype(error.byte) - 1).count('\n') + 1;
        throw JsonError(Prefixed(origin, Format("not valid JSON at line {0}", line)));
    } catch (const Json::exception&) {
        throw JsonError(Prefixed(origin, "a number is out of range"));
    }
}

// By the reading itself, so that the rule of what is too deep is written once.
bool IsJson(const QByteArray& utf8) {
    try {
        ParseJson(utf8);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

QByteArray DumpJson(const Json& json, bool indented) {
    return QByteArray::fromStdString(json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace));
}

bool JsonIn::IsNull() const {
    return _node->is_null();
}

bool JsonIn::IsText() const {
    return _node->is_string();
}

bool JsonIn::IsArray() const {
    return _node->is_array();
}

bool JsonIn::IsObject() const {
    return _node->is_object();
}

bool JsonIn::ToBool() const {
    if (!_node->is_boolean()) Fail("expected true or false");
    return _node->get<bool>();
}

qint64 JsonIn::ToInteger() const {
    constexpr double kLargestExact = 9e15;
    std::optional<qint64> integer;
    if (IsText()) {
        integer = ParseInt64(ToText());
    } else if (_node->is_number_float()) {
        const auto number = _node->get<double>();
        if (number == std::trunc(number) && std::abs(number) < kLargestExact) integer = qint64(number);
    } else if (_node->is_number_unsigned()) {
        if (const auto number = _node->get<quint64>(); std::in_range<qint64>(number)) integer = qint64(number);
    } else if (_node->is_number()) {
        integer = _node->get<qint64>();
    }
    if (!integer) Fail("expected a whole number");
    return *integer;
}

double JsonIn::ToDouble() const {
    if (_node->is_number()) return _node->get<double>();
    const auto number = IsText() ? ParseDouble(ToText()) : std::nullopt;
    if (!number) Fail("expected a number");
    return *number;
}

QString JsonIn::ToText() const {
    if (!IsText()) Fail("expected a text");
    return QString::fromStdString(_node->get_ref<const std::string&>());
}

size_t JsonIn::ArraySize() const {
    if (!IsArray()) Fail("expected a list");
    return _node->size();
}

JsonIn JsonIn::Element(size_t index) const {
    return {_node->at(index), *this, index};
}

size_t JsonIn::MemberCount() const {
    if (!IsObject()) Fail("expected an object");
    return _node->size();
}

std::pair<QString, JsonIn> JsonIn::MemberAt(size_t index) const {
    const auto& [name, value] = MemberOf(*_node, index);
    return {QString::fromStdString(name), JsonIn(value, *this, index)};
}

std::optional<JsonIn> JsonIn::Member(std::string_view name) const {
    std::optional<JsonIn> found;
    for (size_t i = 0, count = MemberCount(); i < count; ++i) {
        const auto& [key, value] = MemberOf(*_node, i);
        if (key == name) return JsonIn(value, *this, i);
        if (!found && key.size() == name.size() && qstrnicmp(key.data(), name.data(), name.size()) == 0) {
            found = JsonIn(value, *this, i);
        }
    }
    return found;
}

QString JsonIn::Path() const {
    if (!_parent) return {};
    const QString above = _parent->Path();
    if (_parent->IsArray()) return Format("{0}[{1}]", above, _index);
    return (above.isEmpty() ? above : above + '.') + _parent->MemberAt(_index).first;
}

const JsonIn& JsonIn::Root() const {
    const JsonIn* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

int JsonIn::Line() const {
    std::vector<size_t> path;
    for (const JsonIn* at = this; at->_parent; at = at->_parent) path.insert(path.begin(), at->_index);
    return LineOfValue(*Root()._text, path);
}

void JsonIn::Fail(const QString& cause) const {
    const JsonIn& root = Root();
    QString origin = root._origin;
    if (root._text && root._text->contains('\n')) {
        const QString line = "line " + QString::number(Line());
        origin = origin.isEmpty() ? line : origin + ", " + line;
    }
    throw JsonError(Prefixed(origin, Prefixed(Path(), cause)));
}

void JsonOut::SetBool(bool value) const {
    *_node = value;
}

void JsonOut::SetInteger(qint64 value) const {
    *_node = value;
}

void JsonOut::SetDouble(double value) const {
    *_node = value;
}

void JsonOut::SetText(const QString& value) const {
    *_node = value.toStdString();
}

void JsonOut::SetJson(const Json& value) const {
    *_node = value;
}

void JsonOut::SetArray() const {
    *_node = Json::array();
}

void JsonOut::SetObject() const {
    *_node = Json::object();
}

JsonOut JsonOut::AddElement() const {
    return JsonOut(_node->emplace_back());
}

JsonOut JsonOut::AddMember(std::string_view name) const {
    // Appended directly: the object's own insertion searches all members first, and a growing object copies them.
    auto& members = _node->get_ref<Json::object_t&>();
    if (members.size() == members.capacity()) {
        Json::object_t larger;
        larger.reserve(std::max<size_t>(8, members.size() * 2));
        for (auto& [key, value] : members) larger.emplace_back(key, std::move(value));
        members.swap(larger);
    }
    return JsonOut(members.emplace_back(std::string(name), nullptr).second);
}

std::shared_ptr<Json> detail::NewJson() {
    return std::make_shared<Json>();
}

std::shared_ptr<Json> detail::ParseSharedJson(const QByteArray& utf8, const QString& origin) {
    return std::make_shared<Json>(ParseJson(utf8, origin));
}

void detail::CopyJson(const Json& from, Json& to) {
    to = from;
}
