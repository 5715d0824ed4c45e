/*
 * Keeps the selected locale, announces when it changes, and carries it to and from the settings.
 */
#include "novel/resources/LocalizationManager.h"

namespace novel {
namespace {

const QString kRecord = "Locale";

}  // namespace

void LocalizationManager::SelectLocale(const QString& locale) {
    if (locale == _locale) return;
    _locale = locale;
    emit OnLocaleChanged();
}

void LocalizationManager::SaveSettings(StateMap& settings) const {
    settings.Set(kRecord, _locale);
}

void LocalizationManager::LoadSettings(const StateMap& settings) {
    // Without a record the current locale is selected again, which sends no signal.
    SelectLocale(settings.Get<QString>(kRecord).value_or(_locale));
}

}  // namespace novel
