/*
 * Reads and writes colours and gradients as JSON. A colour on its own is a hex text, but one
 * inside a gradient key is an object of four channels, so the key has its own codec here, which
 * goes through Channels.
 */
#include "services/foundation/Gradient.h"

#include <QRegularExpression>

namespace {

// Inside a gradient a colour is an object.
struct Channels {
    // An object without "a" is opaque, and a colour channel left out is 0.
    float r = 0, g = 0, b = 0, a = 1;
    JSON_MEMBERS(r, g, b, a)
};

Color ParseColor(const QString& text) {
    static const QRegularExpression form("^#?([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$");
    const QString digits = form.match(text).captured(1);
    // Five or seven digits, or other characters, do not match and leave nothing captured; the
    // default colour is white.
    if (digits.isEmpty()) return {};
    const qsizetype width = digits.size() > 4 ? 2 : 1;
    const auto channel = [&](int index) {
        const QString part = digits.mid(index * width, width);
        // "F80" has one digit per channel: 15/15 = 1, 8/15 = 0.53 and 0. There is no fourth digit,
        // so alpha is 1.
        return part.isEmpty() ? 1.0f : float(part.toInt(nullptr, 16)) / (width == 2 ? 255.0f : 15.0f);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

template <class Key>
QList<Key> ReadKeys(const JsonIn& gradient, std::string_view name) {
    QList<Key> keys;
    // A missing member and one that is not an array both give an empty list, which makes the
    // gradient keep its default keys.
    if (const auto list = gradient.Member(name); list && list->IsArray()) ReadJson(*list, keys);
    return keys;
}

}  // namespace

template <>
struct JsonCodec<Gradient::ColorKey> {
    static void Read(const JsonIn& in, Gradient::ColorKey& key) {
        if (const auto time = in.Member("time")) ReadJson(*time, key.time);
        // A colour in any other form, a hex text included, is passed over and the key stays white.
        if (const auto color = in.Member("color"); color && color->IsObject()) {
            Channels channels;
            ReadJson(*color, channels);
            key.color = {channels.r, channels.g, channels.b, channels.a};
        }
    }

    static void Write(JsonOut out, const Gradient::ColorKey& key) {
        out.SetObject();
        WriteJson(out.AddMember("time"), key.time);
        WriteJson(out.AddMember("color"), Channels{key.color.r, key.color.g, key.color.b, key.color.a});
    }
};

void JsonCodec<Color>::Read(const JsonIn& in, Color& color) {
    color = ParseColor(in.ToText());
}

void JsonCodec<Color>::Write(JsonOut out, const Color& color) {
    // QColor gives whole channels from 0 to 255, so fine differences are lost. "F80" is written
    // back as "FF8800FF".
    const QColor exact = color.ToQColor();
    out.SetText(QString::asprintf("%02X%02X%02X%02X", exact.red(), exact.green(), exact.blue(), exact.alpha()));
}

void JsonCodec<Gradient>::Read(const JsonIn& in, Gradient& gradient) {
    // Clears what the gradient held before, so that the early return below leaves the default keys
    // and not old ones; the mode that was read stays.
    gradient = {};
    if (const auto mode = in.Member("mode")) ReadJson(*mode, gradient.mode);
    const auto colorKeys = ReadKeys<Gradient::ColorKey>(in, "colorKeys");
    const auto alphaKeys = ReadKeys<Gradient::AlphaKey>(in, "alphaKeys");
    if (colorKeys.isEmpty() || alphaKeys.isEmpty()) return;
    gradient.colorKeys = colorKeys;
    gradient.alphaKeys = alphaKeys;
}

void JsonCodec<Gradient>::Write(JsonOut out, const Gradient& gradient) {
    out.SetObject();
    WriteJson(out.AddMember("mode"), gradient.mode);
    WriteJson(out.AddMember("colorKeys"), gradient.colorKeys);
    WriteJson(out.AddMember("alphaKeys"), gradient.alphaKeys);
}
