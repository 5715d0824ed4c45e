/*
 * Turns the engine's font settings into indexes for the view, and the view's picks back into
 * settings. Both of the engine's signals are passed on as one, so the view reads both indexes
 * again whichever changed.
 */
#include "screens/settings/controls/ReadingControl.h"

#include "novel/state/StateManager.h"
#include "novel/uis/FontSettings.h"

namespace {

constexpr int kDefaultSize = 1;

}  // namespace

ReadingControl::ReadingControl(novel::FontSettings& fonts, novel::StateManager& state, QObject* parent)
    : QObject(parent), _fonts(fonts), _state(state), _fontNames(QStringList{QString()} + fonts.FontNames()) {
    connect(&_fonts, &novel::FontSettings::OnFontSizeChanged, this, &ReadingControl::changed);
    connect(&_fonts, &novel::FontSettings::OnFontNameChanged, this, &ReadingControl::changed);
}

int ReadingControl::SizeIndex() const {
    const int index = _fonts.FontSize();
    // A size outside 0 to 3, such as -1, shows as 1.
    return index >= 0 && index < kSizeCount ? index : kDefaultSize;
}

int ReadingControl::FontIndex() const {
    // A name that is not on offer gives -1, which becomes 0, the text's own font.
    return std::max(0, int(FontNames().indexOf(_fonts.FontName())));
}

void ReadingControl::PickSize(int index) {
    // Compared with the raw size, not the shown one: with -1 stored, picking 1 still stores 1.
    if (index < 0 || index >= kSizeCount || index == _fonts.FontSize()) return;
    _fonts.SetFontSize(index);
    _state.SaveSettingsAsync();
}

void ReadingControl::PickFont(int index) {
    if (index < 0 || index >= _fontNames.size() || _fontNames[index] == _fonts.FontName()) return;
    _fonts.SetFontName(_fontNames[index]);
    _state.SaveSettingsAsync();
}
