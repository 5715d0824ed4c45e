/*
 * Stores a panel's appearance and signals only when it differs.
 */
#include "novel/actors/printers/TextPrinterPanel.h"

namespace novel {

void TextPrinterPanel::SetAppearance(const QString& appearance) {
    if (std::exchange(_appearance, appearance) != appearance) emit OnAppearanceChanged();
}

}  // namespace novel
