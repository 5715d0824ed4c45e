// What an address of the content's pictures asks for: "<path>[|<path>...][?frame=<Framing>][&tint=RRGGBB]".
// Several paths are layers of one size, from back to front; the tint multiplies their colours.
#pragma once

#include <QColor>
#include <QStringList>

#include "core/Content.h"
#include "ui/images/Framing.h"

namespace ui {

struct PictureAddress {
    QStringList layers;
    Framing framing;
    QColor tint;

    static PictureAddress Parse(const QString& address);

    // Just large enough to cover the frame, or else `wanted`, and never enlarged. Usable on any thread. Throws Error.
    QImage Decode(const Content& content, QSize wanted) const;
};

}  // namespace ui
