// The font and the text size that the player has picked. Kept with the settings.
#pragma once

#include "novel/Service.h"

namespace novel {

struct UIConfiguration {
    static constexpr auto kName = "UIConfiguration";
    // Font families, by the name under which they are offered.
    QMap<QString, QString> FontOptions;
    JSON_MEMBERS(FontOptions)
};

class FontSettings : public Service {
    Q_OBJECT
public:
    // Each text keeps its own size. The others are Small 0, Default 1, Large 2 and Extra Large 3.
    static constexpr int kOwnSize = -1;

    explicit FontSettings(const UIConfiguration& configuration) : _configuration(configuration) {}

    // The names under which fonts are offered, in the order of their names.
    QStringList FontNames() const { return _configuration.FontOptions.keys(); }
    const QString& FontName() const { return _picked.fontName; }
    // Empty when no option has the picked name.
    QString FontFamily() const { return _configuration.FontOptions.value(FontName()); }
    void SetFontName(const QString& name);

    int FontSize() const { return _picked.fontSize; }
    void SetFontSize(int index);

    void SaveSettings(StateMap& settings) const override;
    void LoadSettings(const StateMap& settings) override;

signals:
    void OnFontNameChanged();
    void OnFontSizeChanged();

private:
    struct Picked {
        QString fontName;
        int fontSize = kOwnSize;
        JSON_MEMBERS(fontName, fontSize)
    };

    const UIConfiguration& _configuration;
    Picked _picked;
};

}  // namespace novel
