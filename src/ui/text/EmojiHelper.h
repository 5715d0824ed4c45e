// Converts between emoji as players type and store them, plain Unicode, and the sprite tags of our markup (see
// core/Markup.h) that draw them, since colour emoji do not come by font fallback. A sprite of the emoji sheet is named
// by its code points in hexadecimal joined by "-", such as 1F600 or 2764-FE0F; names are compared without regard to
// case.
//
// Static: `Init` sets the sheet up once, before the first conversion (AddWidgets does). Stored texts never hold tags:
// a conversion is for what is shown, and while the engine plays an automated test it gives empty text.
#pragma once

#include <QStringList>

#include "core/JsonRecord.h"

namespace ui {

// The sprites that the emoji images can draw.
struct EmojiSheet {
    static constexpr auto kName = "EmojiSheet";
    QStringList sprites;
    JSON_MEMBERS(sprites)
};

class EmojiHelper {
public:
    // Names that are not code points are left out, with a warning.
    static void Init(const EmojiSheet& sheet);

    // Each emoji (a character beyond the first 65536 with an optional U+FE0F after it, or any other character with one)
    // becomes the tag of the sprite named by the most of its code points, from the first, that the sheet has; an emoji
    // that the sheet lacks stays as written. Throws Error before Init.
    static QString ReplaceEmojisWithSpriteTags(const QString& text);
    // Each tag of a sprite of the sheet becomes its emoji; other tags stay. Throws Error before Init.
    static QString ReplaceSpriteTagsWithEmojis(const QString& text);

    // A player's text as markup that shows it exactly as written: escaped first, so that nothing in it is read as a
    // tag, then with our own sprite tags for its emoji.
    static QString PlayerMarkup(const QString& text);
};

}  // namespace ui
