/*
 * Gives a trope its title from the translations or else from its English name, and derives the
 * analytics title from the English one alone.
 */
#include "services/catalogue/TropeLocalization.h"

#include "device/Device.h"
#include "services/foundation/StringExtensions.h"

namespace TropeLocalization {

namespace {

QString EnglishTitle(Trope trope) {
    // Holds the titles that need signs or spacing of their own; the others are made from the enum
    // name. A change here also changes what GetAnalyticsTitle returns.
    static const QMap<Trope, QString> irregular = {
        {Trope::GrumpySunshine, "Grumpy × Sunshine"},
        {Trope::WerewolfShifter, "Werewolf / Shifter"},
        {Trope::AIRomance, "AI Romance"},
        {Trope::DemonFallen, "Demon / Fallen"},
        {Trope::CEOBillionaire, "CEO / Billionaire"},
        {Trope::BossEmployee, "Boss × Employee"},
        {Trope::CelebrityRockstar, "Celebrity / Rockstar"},
    };
    return irregular.value(trope, StringExtensions::SpaceWords(EnumName(trope)));
}

}  // namespace

QString GetTitle(Trope trope) {
    const QString translated = device::Current().terms.Translate("Tropes/" + EnumName(trope));
    return translated.isEmpty() ? EnglishTitle(trope) : translated;
}

// The same in every language, so not through the player's language's capitals.
QString GetAnalyticsTitle(Trope trope) {
    // "Grumpy × Sunshine" becomes "Grumpy x sunshine", and "AI Romance" becomes "Ai romance",
    // since all but the first letter is lowered.
    const QString title = EnglishTitle(trope).replace("×", "x").toLower();
    return title.left(1).toUpper() + title.mid(1);
}

}  // namespace TropeLocalization
