#include "ui/text/RichText.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/Content.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Markup.h"
#include "ui/text/EmojiHelper.h"

namespace ui {

namespace {

// Qt's line breaker looks for the end of the word on every line that it fills, so a run of thousands of characters
// without a blank takes it time that grows with the square of the run. A run longer than any word gets an invisible
// place to break every few characters, which keeps that linear and still fills the lines; words are left as they are.
constexpr qsizetype kLongestWord = 64;
constexpr qsizetype kPiece = 4;
constexpr QChar kZeroWidthSpace(0x200B);

// Appends text, counting the characters since the last blank across calls.
class Runs {
public:
    explicit Runs(QString& styled) : _styled(styled) {}

    void Append(QStringView text) {
        const auto isSpace = [](QChar character) { return character.isSpace(); };
        for (auto at = text.begin(); at != text.end();) {
            const auto blanks = std::find_if_not(at, text.end(), isSpace);
            if (blanks != at) _run = 0;
            const auto end = std::find_if(blanks, text.end(), isSpace);
            _styled += QStringView(at, blanks);
            AppendRun(QStringView(blanks, end));
            at = end;
        }
    }

    // A tag or an escaped character, which is one character of the run or none.
    void AppendToken(const QString& converted, qsizetype characters) {
        if (characters > 0 && ++_run > kLongestWord) {
            _styled += kZeroWidthSpace;
            _run = 1;
        }
        _styled += converted;
    }

    void Break() { _run = 0; }

private:
    void AppendRun(QStringView run) {
        _run += run.size();
        if (_run <= kLongestWord) {
            _styled += run;
            return;
        }
        for (qsizetype piece = 0; piece < run.size(); piece += kPiece) {
            if (piece > 0) _styled += kZeroWidthSpace;
            _styled += run.sliced(piece, std::min(kPiece, run.size() - piece));
        }
    }

    QString& _styled;
    qsizetype _run = 0;
};

QString ColorTag(const QString& color) {
    return "<font color=\"" + OpacityFirst(color) + "\">";
}

QString SpriteTag(const QString& name, int size) {
    static const QRegularExpression codePoints("^[0-9A-Fa-f]{2,6}(-[0-9A-Fa-f]{2,6})*$");
    // A name with a folder is a path in the content.
    const QString source = codePoints.match(name).hasMatch()
                               ? "image://emoji/" + name
                               : Content::PictureAddress(name.contains('/') ? name : "Sprites/" + name);
    return QString(R"(<img src="%1" width="%2" height="%2" align="middle">)").arg(source).arg(size);
}

QString Convert(const QRegularExpressionMatch& token, int spriteSize) {
    if (token.hasCaptured("color")) return ColorTag(token.captured("color"));
    if (token.hasCaptured("sprite")) return SpriteTag(token.captured("sprite"), spriteSize);
    if (token.hasCaptured("same")) return token.captured();

    const QString text = token.captured();
    if (text == "</color>") return "</font>";
    if (text.endsWith('\n')) return "<br>";
    // Styled text reads every other blank as a place to break, so a French guillemet would leave its word.
    if (text == " " || text == QChar(0x00A0) || text == QChar(0x202F)) return "&nbsp;";
    return EscapeMarkup(text);
}

}  // namespace

QString RichText::ToStyled(const QString& markup, int spriteSize) {
    static const QRegularExpression tokens(R"re(<color[= ]"?(?<color>#?\w+)"?>|</color>)re"
                                           R"re(|<sprite\s+name="(?<sprite>[\w/-]+)"\s*>)re"
                                           R"re(|(?<same></?[biu]>|<br>|&(?:lt|gt|amp);))re"
                                           R"re(|\r?\n|(?<= ) |[<>&]|[\x{00A0}\x{202F}])re");
    QString styled;
    Runs runs(styled);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(markup)) {
        runs.Append(QStringView(markup).sliced(done, token.capturedStart() - done));
        const QString converted = Convert(token, spriteSize);
        const bool lineBreak = converted == "<br>";
        const bool shown = token.capturedLength() == 1 || token.hasCaptured("sprite") || converted.startsWith('&');
        runs.AppendToken(converted, shown && !lineBreak ? 1 : 0);
        if (lineBreak) runs.Break();
        done = token.capturedEnd();
    }
    runs.Append(QStringView(markup).sliced(done));
    return styled;
}

QString RichText::Escape(const QString& text) {
    return EscapeMarkup(text);
}

QString RichText::FromPlayer(const QString& text, int spriteSize) {
    try {
        return ToStyled(EmojiHelper::PlayerMarkup(text), spriteSize);
    } catch (const Error& error) {
        // A view cannot take an exception: it shows the text without sprites.
        Log::Error(error.Message());
        return ToStyled(EscapeMarkup(text), spriteSize);
    }
}

}  // namespace ui
