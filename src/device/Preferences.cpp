/*
 * Holds typed values in memory and mirrors them to one JSON file. The constructor loads the file,
 * and the getters then read only the map. Each change marks the map as unsaved and posts one
 * Save(), which writes the whole map.
 */
#include "device/Preferences.h"

#include <nlohmann/json.hpp>

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Text.h"

namespace device {

Preferences::Preferences(DataFolder& folder, QString file) : _folder(folder), _file(std::move(file)) {
    _folder.Read(_file, [this](const QByteArray& bytes) {
        Load(bytes);
        return true;
    });
}

void Preferences::Load(const QByteArray& bytes) {
    const Json json = ParseJson(bytes, _file);
    const JsonIn root(json, _file);
    // Filled aside and assigned at the end, so a throw halfway leaves _values untouched.
    QMap<QString, Value> values;
    for (size_t i = 0; i < root.MemberCount(); ++i) {
        const auto [key, value] = root.MemberAt(i);
        // Members of other kinds, such as true, null or a list, are skipped and so are missing
        // from the next save.
        if (value.Node().is_number_integer()) {
            values[key] = int(value.ToInteger());
        } else if (value.Node().is_number_float()) {
            values[key] = value.ToDouble();
        } else if (value.IsText()) {
            values[key] = value.ToText();
        }
    }
    _values = values;
}

template <class T>
T Preferences::Get(const QString& key, const T& fallback) const {
    const auto found = _values.constFind(key);
    // The type must match exactly: a key stored as the integer 5 gives GetFloat() its fallback,
    // not 5.0.
    return found != _values.cend() && std::holds_alternative<T>(*found) ? std::get<T>(*found) : fallback;
}

int Preferences::GetInt(const QString& key, int fallback) const {
    return Get(key, fallback);
}

double Preferences::GetFloat(const QString& key, double fallback) const {
    return Get(key, fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return Get(key, fallback);
}

QString Preferences::Describe(const QString& key) const {
    return std::visit([](const auto& value) { return ToText(value); }, _values.value(key, QString()));
}

void Preferences::Set(const QString& key, const Value& value) {
    // HasKey() comes first because [] would insert a missing key. Values of different types
    // differ, so a real 1.0 replaces an integer 1.
    if (HasKey(key) && _values[key] == value) return;
    _values[key] = value;
    SaveSoon();
}

void Preferences::DeleteKey(const QString& key) {
    if (_values.remove(key) > 0) SaveSoon();
}

void Preferences::DeleteAll() {
    _values.clear();
    SaveSoon();
}

void Preferences::SaveSoon() {
    // Several changes before the posted call share one write.
    if (std::exchange(_unsaved, true)) return;
    // The guarded pointer turns the call into nothing if the preferences are destroyed first.
    Clock::Post([self = QPointer(this)] {
        if (self) self->Save();
    });
}

void Preferences::Save() {
    // An earlier explicit Save() clears the mark, so the posted one then writes nothing.
    if (!std::exchange(_unsaved, false)) return;
    // Starts as an object, so an empty map is written as {} and not as null.
    Json json = Json::object();
    for (const auto& [key, value] : std::as_const(_values).asKeyValueRange()) {
        Json& member = json[key.toStdString()];
        if (const auto* whole = std::get_if<int>(&value)) member = *whole;
        if (const auto* real = std::get_if<double>(&value)) member = *real;
        if (const auto* text = std::get_if<QString>(&value)) member = text->toStdString();
    }
    _folder.Write(_file, DumpJson(json, true));
}

}  // namespace device
