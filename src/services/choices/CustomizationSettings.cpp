/*
 * Each number is stored as the text of a global variable; a comma counts as a decimal point, so
 * "0,2" reads as 0.2, and text that does not parse gives the default.
 */
#include "services/choices/CustomizationSettings.h"

#include "core/Text.h"
#include "services/player/GlobalValues.h"

double CustomizationSettings::Number::Read() const {
    return ParseDouble(GlobalValues::ReadText(variable).replace(',', '.')).value_or(byDefault);
}

void CustomizationSettings::Number::Write(double value) const {
    GlobalValues::WriteText(variable, ToText(value));
}
