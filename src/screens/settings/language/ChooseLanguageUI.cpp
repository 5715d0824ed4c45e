/*
 * Offers the configured languages and switches the game to the one picked. ChooseLanguage ignores
 * the language in use, raises OnLanguageChanged and hands over to SwitchAsync, which changes the
 * texts' language and then the stories', saves and reports. The two languages are held by
 * different objects, the terms and the localization, and the toggles follow the terms.
 */
#include "screens/settings/language/ChooseLanguageUI.h"

#include <QLocale>

#include "core/Log.h"
#include "device/Terms.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/uis/Navigator.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"
#include "services/analytics/MenuSenders.h"
#include "services/player/ICustomSaves.h"
#include "ui/widgets/InputBlockerUI.h"

using namespace CommonEventsData;

QString ChooseLanguageConfiguration::NameOf(const QString& locale) const {
    const auto found = std::ranges::find(languageToggles, locale, &LanguageToggle::locale);
    return found != languageToggles.end() ? found->name : locale;
}

ChooseLanguageUI::ChooseLanguageUI(const ChooseLanguageConfiguration& configuration, device::Terms& terms,
                                   novel::LocalizationManager& localization, ICustomSaves& saves,
                                   const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Popup,
                 .role = novel::StoryRole::Independent,
                 .modal = true,
                 .inputOnceShown = true}),
      _configuration(configuration),
      _terms(terms),
      _localization(localization),
      _saves(saves),
      _navigator(navigator) {
    // The terms are the source of the current language, so a change made elsewhere moves the
    // toggles too.
    connect(&terms, &device::Terms::OnLanguageChanged, this, &ChooseLanguageUI::changed);
}

QVariantList ChooseLanguageUI::LanguageToggles() const {
    QVariantList toggles;
    for (const LanguageToggle& toggle : _configuration.languageToggles)
        toggles.append(QVariantMap{{"locale", toggle.locale}, {"name", toggle.name}});
    return toggles;
}

QString ChooseLanguageUI::Current() const {
    return _terms.Language();
}

void ChooseLanguageUI::Open(const QString& from) {
    // Set before the event, which carries the opener's name.
    SetFrom(from);
    SendEvent(LangChangeShownEvent);
    Show();
}

void ChooseLanguageUI::SendEvent(const QString& eventName) const {
    EventParameters parameters{{FromProp, _from}};
    if (EventValues::IsOneOf(eventName, {LangChangeConfirmedEvent})) {
        // The event names the language in English and in lower case: "de" is sent as "german".
        const QString language = QLocale::languageToString(QLocale(_terms.Language()).language());
        parameters.Set(ConfirmedLanguageProp, language.toLower());
    }
    TitleAnalytics::SendEvent(eventName, 0, parameters);
}

void ChooseLanguageUI::ChooseLanguage(const QString& locale) {
    if (locale == Current()) return;
    emit OnLanguageChanged();
    SwitchAsync(locale);
}

// The locale is taken by value, so the coroutine owns its copy and does not depend on the caller's
// string.
Task<> ChooseLanguageUI::SwitchAsync(QString locale) {
    _terms.SetLanguage(locale);
    // The stories may already be in this language while the texts were not. Then the switch ends
    // here, with no save and no confirmation.
    if (_localization.SelectedLocale() == locale) co_return;
    // A local, so the hold ends on every way out of the function, an exception included.
    const InputBlockerUI::Hold blocker(_navigator.Find<InputBlockerUI>());
    _localization.SelectLocale(locale);
    _saves.SaveAsync();
    // Relies on SetLanguage having run, as SendEvent reads the confirmed language from the terms.
    SendEvent(LangChangeConfirmedEvent);
    Log::Info("Select Locale: " + locale);
}
