#include "ui/text/RichText.h"

#include <QRegularExpression>

#include "core/Content.h"
#include "core/Markup.h"

namespace ui {

namespace {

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
    if (text == " ") return "&nbsp;";
    return EscapeMarkup(text);
}

}  // namespace

QString RichText::ToStyled(const QString& markup, int spriteSize) {
    static const QRegularExpression tokens(R"re(<color[= ]"?(?<color>#?\w+)"?>|</color>)re"
                                           R"re(|<sprite\s+name="(?<sprite>[\w/-]+)"\s*>)re"
                                           R"re(|(?<same></?[biu]>|<br>|&(?:lt|gt|amp);))re"
                                           R"re(|\r?\n|(?<= ) |[<>&])re");
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(markup)) {
        styled += markup.mid(done, token.capturedStart() - done) + Convert(token, spriteSize);
        done = token.capturedEnd();
    }
    return styled + markup.mid(done);
}

QString RichText::Escape(const QString& text) {
    return EscapeMarkup(text);
}

}  // namespace ui
