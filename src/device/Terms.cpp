/*
 * Looks up interface texts in an ordered list of sources and fills in their placeholders. The
 * constructor loads the sources from the content folders, and PrependSource puts one ahead of them
 * all. Translate, LabelValue and Has all go through Find, which decides on language and source; a
 * change of either raises OnChanged so that views ask again.
 */
#include "device/Terms.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"

namespace device {

namespace {

const QString kLanguageKey = "Language";
const QString kFallbackLanguage = "en";

// In one pass, so that a value that looks like a placeholder stays as it is.
QString Fill(const QString& text, const TermParameters& parameters) {
    static const QRegularExpression placeholders(R"(\{(\w+)\})");
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& place : placeholders.globalMatch(text)) {
        // A name without a parameter falls back to the whole match: "{COUNT} of {MAX}" with only
        // COUNT as 3 gives "3 of {MAX}".
        filled += text.mid(done, place.capturedStart() - done) + parameters.value(place.captured(1), place.captured());
        done = place.capturedEnd();
    }
    return filled + text.mid(done);
}

}  // namespace

TermSource ReadTermSource(const QString& file) {
    return FromJsonText<TermSource>(ReadFile(file).value_or(""), file);
}

Terms::Terms(const Content& content, Preferences& store)
    : _store(store), _language(store.GetString(kLanguageKey, kFallbackLanguage)) {
    for (const QString& folder : content.Folders()) {
        // Sorting by name makes the order within a folder predictable, which matters because
        // earlier sources win.
        for (const QFileInfo& file : QDir(folder + "/Terms").entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
            try {
                _sources.append(ReadTermSource(file.filePath()));
            } catch (const JsonError& error) {
                Log::Error(error.Message());  // the sources after it, the built-in ones among them, still count
            }
        }
    }
}

void Terms::SetLanguage(const QString& code) {
    if (code == _language || !Languages().contains(code)) return;
    _language = code;
    _store.SetString(kLanguageKey, code);
    // The language is already set and stored here, so a receiver that translates at once gets the
    // new texts.
    emit OnChanged();
    emit OnLanguageChanged();
}

QString Terms::Upper(const QString& text) const {
    return QLocale(_language).toUpper(text);
}

QString Terms::Lower(const QString& text) const {
    return QLocale(_language).toLower(text);
}

QString Terms::LabelValue(const QString& labelTerm, const QString& value) const {
    // The label is translated first and goes in as a value, so braces in it or in the value are
    // not filled again.
    return Translate("Common/label_value", {{"LABEL", Translate(labelTerm)}, {"VALUE", value}});
}

const QString* Terms::Find(const QString& term) const {
    // Language is the outer loop: for a Spanish player, a Spanish text in the last source beats an
    // English one in the first. An empty text counts as absent. The pointer leads into _sources,
    // so use it before the sources change.
    for (const QString& language : {_language, kFallbackLanguage}) {
        for (const TermSource& source : _sources) {
            const auto texts = source.constFind(term);
            if (texts == source.cend()) continue;
            const auto text = texts->constFind(language);
            if (text != texts->cend() && !text->isEmpty()) return &*text;
        }
    }
    return nullptr;
}

QString Terms::Translate(const QString& term, const TermParameters& parameters) const {
    const QString* text = Find(term);
    if (!text) {
        // Once, since a view may ask again at every change.
        if (!_reportedMissing.contains(term)) {
            _reportedMissing.insert(term);
            Log::Warning(Format("There is no text for the term '{0}'", term));
        }
        return {};
    }
    // Without parameters the text is returned as written, with its placeholders still in it.
    return parameters.isEmpty() ? *text : Fill(*text, parameters);
}

void Terms::PrependSource(TermSource source) {
    // At the front it overrides the same term in the sources already there, language by language.
    _sources.prepend(std::move(source));
    emit OnChanged();
}

}  // namespace device
