// One live event's banner in the reward menu: its cover, title, description and button, in the current language.
// The button opens the event's popup again, or its page (copied, with a notice, where no browser takes it).
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "services/progress/events/EventsService.h"

namespace device {
class Browser;
class Terms;
}  // namespace device
namespace novel {
class Navigator;
}

class EventBannerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Banners belong to the reward menu.")
    // Empty keeps the banner's own picture.
    Q_PROPERTY(QString bannerImage MEMBER _bannerImage NOTIFY changed)
    Q_PROPERTY(QString titleText MEMBER _titleText NOTIFY changed)
    Q_PROPERTY(QString bonusText MEMBER _bonusText NOTIFY changed)
    Q_PROPERTY(bool bonusShown MEMBER _bonusShown NOTIFY changed)
    Q_PROPERTY(QString buttonText MEMBER _buttonText NOTIFY changed)
    Q_PROPERTY(QString popupAlias READ PopupAlias CONSTANT)
public:
    EventBannerView(EventsService& events, device::Terms& terms, device::Browser& browser,
                    const novel::Navigator& navigator, QObject* parent);

    // Binds the event; the cover follows once it has loaded.
    void Initialize(EventDefinition banner);
    Q_INVOKABLE void OnButtonPressed();

    // Empty until a banner is bound.
    QString PopupAlias() const { return _banner ? _banner->popupPrefabAlias : QString(); }

signals:
    void changed();

private:
    Task<> LoadCover(QString name);
    void ApplyTexts();

    EventsService& _events;
    device::Terms& _terms;
    device::Browser& _browser;
    const novel::Navigator& _navigator;
    std::optional<EventDefinition> _banner;
    QString _bannerImage;
    QString _titleText;
    QString _bonusText;
    bool _bonusShown = false;
    QString _buttonText;
};
