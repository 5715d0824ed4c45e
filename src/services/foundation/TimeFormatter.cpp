/*
 * Turns timestamps and month-day pairs into texts from a table with one row per language, and
 * finds the next occurrence of a yearly date. GetLang picks the row anew at each call, so a change
 * of language shows in the next text. The relative forms go through FormatRelative, while older
 * timestamps are left to QLocale with the row's culture and pattern.
 */
#include "services/foundation/TimeFormatter.h"

#include <QLocale>
#include <array>

#include "core/Clock.h"
#include "core/Text.h"
#include "device/Device.h"

namespace TimeFormatter {
namespace {

// In the four patterns {0} is the count and {1} the plural suffix; in monthDay {0} is the month's name and {1} the day.
struct LangStrings {
    // Must equal what the device's terms report as the current language.
    const char* code;
    // The QLocale name that supplies the month names of the full date; `monthNames` serves only
    // the short form.
    const char* culture;
    const char* secondsAgo;
    const char* minutesAgo;
    const char* hoursAgo;
    const char* daysAgo;
    const char* pluralSuffix;
    // Separate because German needs it: "2 Stunden" takes "n", but "2 Tagen" takes "en". In
    // Turkish both are empty, as a noun after a number stays singular.
    const char* daysPluralSuffix;
    // A Qt date pattern: words in single quotes are copied as they stand.
    const char* dateFormat;
    const char* monthDay;
    std::array<const char*, 12> monthNames;
};

// clang-format off
constexpr LangStrings kLanguages[] = {
    {"en", "C", "{0} second{1} ago", "{0} minute{1} ago", "{0} hour{1} ago", "{0} day{1} ago", "s", "s",
     "MMM dd yyyy 'at' hh:mm AP", "{0} {1}",
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
    {"es", "es_ES", "hace {0} segundo{1}", "hace {0} minuto{1}", "hace {0} hora{1}", "hace {0} día{1}", "s", "s",
     "MMM dd yyyy 'en' hh:mm Ap", "{1} {0}",
     {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic."}},
    {"fr", "fr_FR", "il y a {0} seconde{1}", "il y a {0} minute{1}", "il y a {0} heure{1}", "il y a {0} jour{1}", "s", "s",
     "dd MMM yyyy 'à' HH:mm", "{1} {0}",
     {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
    {"pt", "pt_PT", "há {0} segundo{1}", "há {0} minuto{1}", "há {0} hora{1}", "há {0} dia{1}", "s", "s",
     "dd 'de' MMM 'de' yyyy 'às' HH:mm", "{1} de {0}",
     {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.", "jul.", "ago.", "set.", "out.", "nov.", "dez."}},
    {"de", "de_DE", "vor {0} Sekunde{1}", "vor {0} Minute{1}", "vor {0} Stunde{1}", "vor {0} Tag{1}", "n", "en",
     "dd. MMM yyyy 'um' HH:mm", "{1}. {0}",
     {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."}},
    {"tr", "tr_TR", "{0} saniye{1} önce", "{0} dakika{1} önce", "{0} saat{1} önce", "{0} gün{1} önce", "", "",
     "dd MMM yyyy HH:mm", "{1} {0}",
     {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"}},
};
// clang-format on

const LangStrings& GetLang() {
    const QString current = device::Current().terms.Language();
    for (const LangStrings& language : kLanguages) {
        if (current == language.code) return language;
    }
    // A language without a row is shown in English, so the English row has to stay first.
    return kLanguages[0];
}

QString FormatRelative(const char* pattern, double amount, const char* pluralSuffix) {
    // Fractions are dropped, so 1.9 counts as 1. Anything below 1 is raised to 1, which also makes
    // a moment slightly in the future read "1 second ago".
    const int count = int(std::max(amount, 1.0));
    return Format(pattern, count, count == 1 ? "" : pluralSuffix);
}

}  // namespace

QString FormatTimestamp(qint64 unixMilliseconds, const QTimeZone& timeZone) {
    const LangStrings& language = GetLang();
    const double seconds = (double(Clock::Current().WallTime().toMSecsSinceEpoch()) - double(unixMilliseconds)) / 1000;
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    const double days = hours / 24;
    if (seconds < 59) return FormatRelative(language.secondsAgo, seconds, language.pluralSuffix);
    // The limits of 59 pass to the next unit a little early, and the minimum of 1 covers the gap:
    // 59 seconds are 0.98 minutes and read "1 minute ago"; 59.5 minutes read "1 hour ago".
    if (minutes < 59) return FormatRelative(language.minutesAgo, minutes, language.pluralSuffix);
    if (hours < 24) return FormatRelative(language.hoursAgo, hours, language.pluralSuffix);
    if (days < 7) return FormatRelative(language.daysAgo, days, language.daysPluralSuffix);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(unixMilliseconds, timeZone);
    return QLocale(QString(language.culture)).toString(time, QString(language.dateFormat));
}

QString FormatShortMonthDay(int month, int day) {
    // Keeps the index into the twelve names in range; the day is printed unchecked.
    if (month < 1 || month > 12) return {};
    const LangStrings& language = GetLang();
    return Format(language.monthDay, language.monthNames[size_t(month - 1)], day);
}

std::optional<QDate> TryBuildNearestFutureDate(bool hasDate, int month, int day, const QDateTime& now) {
    if (!hasDate) return std::nullopt;
    const QDate today = now.date();
    // On 10 June 2025, 5 March has passed this year and gives 5 March 2026. 29 February is valid
    // in neither 2025 nor 2026 and gives nothing.
    for (const int year : {today.year(), today.year() + 1}) {
        const QDate date(year, month, day);
        if (date.isValid() && date >= today) return date;
    }
    return std::nullopt;
}

}  // namespace TimeFormatter
