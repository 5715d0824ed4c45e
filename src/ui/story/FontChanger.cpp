#include "ui/story/FontChanger.h"

#include "core/Log.h"
#include "novel/Engine.h"
#include "novel/uis/FontSettings.h"

namespace ui {

FontChanger::FontChanger() : _settings(novel::Get<novel::FontSettings>()) {
    connect(&_settings, &novel::FontSettings::OnFontNameChanged, this, &FontChanger::changed);
    connect(&_settings, &novel::FontSettings::OnFontSizeChanged, this, &FontChanger::changed);
}

QString FontChanger::Font() const {
    const QString picked = _settings.FontFamily();
    return _allowFontChange && !picked.isEmpty() ? picked : _defaultFont;
}

int FontChanger::Size() const {
    const int index = _settings.FontSize();
    if (index == novel::FontSettings::kOwnSize || _fontSizes.isEmpty()) return _defaultSize;
    if (index >= 0 && index < _fontSizes.size()) return _fontSizes[index];
    Log::Error(
        Format("Failed to apply selected font size dropdown index (`{0}`) to `{1}` UI: index is not available in "
               "`Font Sizes` list.",
               index, parent() ? parent()->objectName() : objectName()));
    return _defaultSize;
}

}  // namespace ui
