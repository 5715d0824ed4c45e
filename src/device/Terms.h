// The texts of the interface in the player's language. The first source with a text in that language wins; failing
// that, the first with an English one. The chosen language is remembered across runs.
#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "core/Content.h"
#include "device/NumberFormat.h"
#include "device/Preferences.h"

namespace device {

// Term, then language code, then text. As a file: {"Group/key": {"en": "...", "es": "..."}}.
using TermSource = QMap<QString, QMap<QString, QString>>;
// Values for the placeholders of a text: {"COUNT", "3"} fills "{COUNT}".
using TermParameters = QHash<QString, QString>;

// Throws an error naming the file when it is not a term source.
TermSource ReadTermSource(const QString& file);

class Terms : public QObject {
    Q_OBJECT
public:
    // Every file in the content's folder "Terms" becomes a source; one that is not is logged and left out.
    Terms(const Content& content, Preferences& store);

    static QStringList Languages() { return {"en", "es", "fr", "pt", "de", "tr"}; }
    QString Language() const { return _language; }
    // A code that is not one of Languages() changes nothing.
    void SetLanguage(const QString& code);
    // How the language writes numbers.
    NumberFormat Numbers() const { return NumberFormat(_language); }
    // Capitals and small letters as the language writes them: a Turkish i is upper-cased to İ, an I lower-cased to ı.
    QString Upper(const QString& text) const;
    QString Lower(const QString& text) const;

    // Empty for an unknown term, which is logged the first time it is asked for.
    QString Translate(const QString& term, const TermParameters& parameters = {}) const;
    // The label of that term and its value, as the language writes them: "Version: 1.2", "Version : 1.2" in French.
    QString LabelValue(const QString& labelTerm, const QString& value) const;
    bool Has(const QString& term) const { return Find(term) != nullptr; }

    void PrependSource(TermSource source);

signals:
    void OnLanguageChanged();
    // Any text may read differently now: the language or the sources have changed.
    void OnChanged();

private:
    const QString* Find(const QString& term) const;

    Preferences& _store;
    QString _language;
    QList<TermSource> _sources;
    mutable QSet<QString> _reportedMissing;
};

}  // namespace device
