#include "ui/story/FontChanger.h"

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
    return _fontSizes.value(_settings.FontSize(), _defaultSize);
}

}  // namespace ui
