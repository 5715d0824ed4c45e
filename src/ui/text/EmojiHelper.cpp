#include "ui/text/EmojiHelper.h"

#include <QHash>
#include <QRegularExpression>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Markup.h"
#include "novel/Engine.h"

namespace ui {

namespace {

constexpr char16_t kVariationSelector = 0xFE0F;

struct Tables {
    bool initialised = false;
    // By the name in upper case.
    QHash<QString, QString> emojiOfName;
};

Tables& Sheet() {
    static Tables tables;
    return tables;
}

// The emoji text of a name, or nothing for one that is not code points.
std::optional<QString> EmojiOf(const QString& name) {
    QString emoji;
    for (const QString& digits : name.split('-')) {
        bool isNumber = false;
        const uint codePoint = digits.toUInt(&isNumber, 16);
        if (!isNumber || codePoint > 0x10FFFF) return std::nullopt;
        const char32_t character = codePoint;
        emoji += QString::fromUcs4(&character, 1);
    }
    return emoji;
}

// The text is thrown away rather than converted while a test plays.
bool MayConvert() {
    if (novel::Engine::Exists() && novel::Engine::Current().IsPlayingTest) return false;
    if (!Sheet().initialised) throw Error("EmojiHelper.Init(asset) must be called first.");
    return true;
}

// The length of the emoji at `at`, 0 for none: a surrogate pair with an optional U+FE0F, or any other unit but a line
// break with U+FE0F after it.
qsizetype EmojiLength(QStringView text, qsizetype at) {
    const auto unit = [&](qsizetype index) { return index < text.size() ? text[index].unicode() : char16_t(0); };
    if (QChar::isHighSurrogate(unit(at)) && QChar::isLowSurrogate(unit(at + 1))) {
        return unit(at + 2) == kVariationSelector ? 3 : 2;
    }
    return unit(at) != '\n' && unit(at + 1) == kVariationSelector ? 2 : 0;
}

// Its code points in hexadecimal; a lone surrogate counts as one.
QStringList CodePoints(QStringView emoji) {
    QStringList codePoints;
    for (qsizetype at = 0; at < emoji.size(); ++at) {
        char32_t codePoint = emoji[at].unicode();
        if (emoji[at].isHighSurrogate() && at + 1 < emoji.size() && emoji[at + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(emoji[at], emoji[at + 1]);
            ++at;
        }
        codePoints << QString::number(codePoint, 16).toUpper();
    }
    return codePoints;
}

// The tag of the sprite named by the most leading code points, or the emoji itself when the sheet has none of them.
QString SpriteTag(QStringView emoji) {
    QStringList codePoints = CodePoints(emoji);
    for (; !codePoints.isEmpty(); codePoints.removeLast()) {
        const QString name = codePoints.join('-');
        if (Sheet().emojiOfName.contains(name)) return "<sprite name=\"" + name + "\">";
    }
    return emoji.toString();
}

}  // namespace

void EmojiHelper::Init(const EmojiSheet& sheet) {
    Tables tables{.initialised = true};
    for (const QString& name : sheet.sprites) {
        if (name.isEmpty()) continue;
        if (const auto emoji = EmojiOf(name)) {
            tables.emojiOfName.insert(name.toUpper(), *emoji);
        } else {
            Log::Warning("The emoji sheet's sprite '" + name + "' is not named by its code points; it is left out");
        }
    }
    Sheet() = std::move(tables);
}

QString EmojiHelper::ReplaceEmojisWithSpriteTags(const QString& text) {
    if (!MayConvert()) return {};
    QString converted;
    qsizetype plainFrom = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = EmojiLength(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        converted += QStringView(text).sliced(plainFrom, at - plainFrom);
        converted += SpriteTag(QStringView(text).sliced(at, length));
        at += length;
        plainFrom = at;
    }
    return converted += QStringView(text).sliced(plainFrom);
}

QString EmojiHelper::ReplaceSpriteTagsWithEmojis(const QString& text) {
    if (!MayConvert()) return {};
    static const QRegularExpression tag(R"re(<sprite\s+name="(?<name>[^"]+)"\s*>)re");
    QString converted;
    qsizetype plainFrom = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        const auto emoji = Sheet().emojiOfName.constFind(match.captured("name").toUpper());
        if (emoji == Sheet().emojiOfName.cend()) continue;
        converted += QStringView(text).sliced(plainFrom, match.capturedStart() - plainFrom);
        converted += *emoji;
        plainFrom = match.capturedEnd();
    }
    return converted += QStringView(text).sliced(plainFrom);
}

QString EmojiHelper::PlayerMarkup(const QString& text) {
    return ReplaceEmojisWithSpriteTags(EscapeMarkup(text));
}

}  // namespace ui
