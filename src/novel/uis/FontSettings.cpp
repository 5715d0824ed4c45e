/*
 * Keeps the picked font name and size as one settings record, with a signal for each that is
 * raised only on a real change.
 */
#include "novel/uis/FontSettings.h"

namespace novel {
namespace {

const QString kRecord = "FontSettings";

}  // namespace

void FontSettings::SetFontName(const QString& name) {
    if (std::exchange(_picked.fontName, name) != name) emit OnFontNameChanged();
}

void FontSettings::SetFontSize(int index) {
    if (std::exchange(_picked.fontSize, index) != index) emit OnFontSizeChanged();
}

void FontSettings::SaveSettings(StateMap& settings) const {
    settings.Set(kRecord, _picked);
}

void FontSettings::LoadSettings(const StateMap& settings) {
    // Without a record the defaults apply, and the setters tell listeners of any difference.
    const Picked saved = settings.Get<Picked>(kRecord).value_or(Picked());
    SetFontName(saved.fontName);
    SetFontSize(saved.fontSize);
}

}  // namespace novel
