// JSON documents, and cursors for reading and writing them without the full JSON header.
// Records are declared with core/JsonRecord.h; code that builds documents by hand includes <nlohmann/json.hpp>.
#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "core/Error.h"

using Json = nlohmann::ordered_json;

// Unreadable JSON or a bad value. The message names the origin and the member: "Shop.json: items[2].price: ...".
class JsonError : public Error {
public:
    using Error::Error;
};

// `origin` names the text in errors. Nesting is limited, so text from outside cannot exhaust the stack.
Json ParseJson(const QByteArray& utf8, const QString& origin = {});
bool IsJson(const QByteArray& utf8);
QByteArray DumpJson(const Json& json, bool indented = false);

// A place in a document that is being read. Its conversions throw JsonError. It must not outlive its parent.
class JsonIn {
public:
    // Given the text that the root was parsed from, an error also names the line, where the text has several.
    JsonIn(const Json& root, QString origin, const QByteArray* text = nullptr)
        : _node(&root), _origin(std::move(origin)), _text(text) {}

    const Json& Node() const { return *_node; }
    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool ToBool() const;
    // Numbers may also be written as text.
    qint64 ToInteger() const;
    double ToDouble() const;
    QString ToText() const;

    size_t ArraySize() const;
    JsonIn Element(size_t index) const;
    size_t MemberCount() const;
    std::pair<QString, JsonIn> MemberAt(size_t index) const;
    // Prefers the exact name, and otherwise ignores case.
    std::optional<JsonIn> Member(std::string_view name) const;

    [[noreturn]] void Fail(const QString& cause) const;

private:
    JsonIn(const Json& node, const JsonIn& parent, size_t index) : _node(&node), _parent(&parent), _index(index) {}
    const JsonIn& Root() const;
    QString Path() const;
    int Line() const;

    const Json* _node;
    const JsonIn* _parent = nullptr;
    size_t _index = 0;
    QString _origin;
    const QByteArray* _text = nullptr;
};

// A place in a document that is being written; null until it is set. Valid until its parent gets another child.
class JsonOut {
public:
    explicit JsonOut(Json& node) : _node(&node) {}

    void SetBool(bool value) const;
    void SetInteger(qint64 value) const;
    void SetDouble(double value) const;
    void SetText(const QString& value) const;
    void SetJson(const Json& value) const;
    void SetArray() const;
    void SetObject() const;
    JsonOut AddElement() const;
    // The name must be new to the object.
    JsonOut AddMember(std::string_view name) const;

private:
    Json* _node;
};

namespace detail {
std::shared_ptr<Json> NewJson();
std::shared_ptr<Json> ParseSharedJson(const QByteArray& utf8, const QString& origin);
void CopyJson(const Json& from, Json& to);
}  // namespace detail
