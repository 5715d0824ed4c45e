// The language in which stories are played. Kept with the settings.
#pragma once

#include "novel/Service.h"

namespace novel {

class LocalizationManager : public Service {
    Q_OBJECT
public:
    // The language in which the scripts themselves are written.
    static inline const QString kSourceLocale = "en";

    const QString& SelectedLocale() const { return _locale; }
    void SelectLocale(const QString& locale);

    void SaveSettings(StateMap& settings) const override;
    void LoadSettings(const StateMap& settings) override;

signals:
    void OnLocaleChanged();

private:
    QString _locale = kSourceLocale;
};

}  // namespace novel
