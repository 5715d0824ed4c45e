// Colours and gradients as configurations give them. All numbers are fractions from 0 to 1.
#pragma once

#include <QColor>

#include "core/JsonRecord.h"

// Written as "RRGGBBAA". Read also from "RGB", "RGBA" and "RRGGBB", with or without "#"; any other text is white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    QColor ToQColor() const { return QColor::fromRgbF(r, g, b, a); }
    bool operator==(const Color&) const = default;
};

// A configuration's gradient is an `std::optional<Gradient>` that starts as a default one: a document that leaves it
// out keeps that, and one that gives null means no gradient.
struct Gradient {
    enum class Mode { Blend, Fixed };
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
        JSON_MEMBERS(time, alpha)
    };

    Mode mode = Mode::Blend;
    // Never empty: both lists stay opaque white unless a document gives both.
    QList<ColorKey> colorKeys = {{0, {}}, {1, {}}};
    QList<AlphaKey> alphaKeys = {{0, 1}, {1, 1}};
};

template <>
struct JsonCodec<Color> {
    static void Read(const JsonIn& in, Color& color);
    static void Write(JsonOut out, const Color& color);
};

template <>
struct JsonCodec<Gradient> {
    static void Read(const JsonIn& in, Gradient& gradient);
    static void Write(JsonOut out, const Gradient& gradient);
};
