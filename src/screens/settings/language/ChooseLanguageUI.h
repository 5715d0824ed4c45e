// The popup in which the player picks the game's language, opened from the settings and from the episode screen. A
// pick switches every text at once, then the language in which stories play, behind an input blocker, and saves. The
// toggle of the language in use cannot be pressed, and showing which one is on never counts as a press.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "core/JsonRecord.h"
#include "novel/uis/ManagedUI.h"

class ICustomSaves;
namespace device {
class Terms;
}
namespace novel {
class LocalizationManager;
class Navigator;
}  // namespace novel

// One language on offer: its code, as the texts and the stories know it, and its name as its speakers write it.
struct LanguageToggle {
    QString locale;
    QString name;
    JSON_MEMBERS(locale, name)
};

struct ChooseLanguageConfiguration {
    static constexpr auto kName = "ChooseLanguageConfiguration";
    QList<LanguageToggle> languageToggles = {{"en", "English"},   {"es", "Español"}, {"fr", "Français"},
                                             {"pt", "Português"}, {"de", "Deutsch"}, {"tr", "Türkçe"}};
    JSON_MEMBERS(languageToggles)

    // The locale itself for one that is not on offer.
    QString NameOf(const QString& locale) const;
};

class ChooseLanguageUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // One toggle a language on offer: {"locale": "de", "name": "Deutsch"}.
    Q_PROPERTY(QVariantList languageToggles READ LanguageToggles CONSTANT)
    // The language whose toggle is on.
    Q_PROPERTY(QString current READ Current NOTIFY changed)
public:
    ChooseLanguageUI(const ChooseLanguageConfiguration& configuration, device::Terms& terms,
                     novel::LocalizationManager& localization, ICustomSaves& saves, const novel::Navigator& navigator);

    QVariantList LanguageToggles() const;
    QString Current() const;

    // "settings" or "episode_screen": the popup's events name its opener.
    void SetFrom(const QString& from) { _from = from; }
    // The opener's way in: names it, reports the showing and shows.
    void Open(const QString& from);
    Q_INVOKABLE void SendEvent(const QString& eventName) const;
    // A toggle's press. Raises OnLanguageChanged before anything has switched.
    Q_INVOKABLE void ChooseLanguage(const QString& locale);

signals:
    void OnLanguageChanged();
    void changed();

private:
    // A failure of the stories' language leaves the texts switched and sends no confirmation.
    Task<> SwitchAsync(QString locale);

    const ChooseLanguageConfiguration& _configuration;
    device::Terms& _terms;
    novel::LocalizationManager& _localization;
    ICustomSaves& _saves;
    const novel::Navigator& _navigator;
    QString _from;
};
