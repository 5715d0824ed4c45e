/*
 * Works out the font and size anew on every read and stores no result. Every input shares the one
 * `changed` signal, so any change makes bindings read both again.
 */
#include "ui/story/FontChanger.h"

#include "core/Log.h"
#include "novel/uis/FontSettings.h"

namespace ui {

void FontChanger::SetSettings(novel::FontSettings* settings) {
    if (settings == _settings) return;
    // Otherwise the former settings would go on signalling changes here.
    if (_settings) _settings->disconnect(this);
    _settings = settings;
    if (_settings) {
        connect(_settings, &novel::FontSettings::OnFontNameChanged, this, &FontChanger::changed);
        connect(_settings, &novel::FontSettings::OnFontSizeChanged, this, &FontChanger::changed);
    }
    emit changed();
}

QString FontChanger::Font() const {
    const QString picked = _settings ? _settings->FontFamily() : QString();
    return _allowFontChange && !picked.isEmpty() ? picked : _defaultFont;
}

int FontChanger::Size() const {
    const int index = _settings ? _settings->FontSize() : novel::FontSettings::kOwnSize;
    // Checked before the range, so that having no pick or no list is not logged as an error.
    if (index == novel::FontSettings::kOwnSize || _fontSizes.isEmpty()) return _defaultSize;
    // With sizes 14, 18, 22 and 28, index 2 gives 22, while index 4 is logged and gives the
    // default.
    if (index >= 0 && index < _fontSizes.size()) return _fontSizes[index];
    Log::Error(
        Format("Failed to apply selected font size dropdown index (`{0}`) to `{1}` UI: index is not available in "
               "`Font Sizes` list.",
               index, parent() ? parent()->objectName() : objectName()));
    return _defaultSize;
}

}  // namespace ui
