// Makes the current event popup from its template, inside the popup's frame, and tells the popup whether that
// worked. A template that does not compile, or whose root is not an `EventPopupInstance`, is reported, never shown.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "screens/events/EventsPopup.h"

class EventPopupInstance;

class EventTemplateHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EventsPopup* popup READ Popup WRITE SetPopup NOTIFY popupChanged)
public:
    using QQuickItem::QQuickItem;

    EventsPopup* Popup() const { return _popup; }
    void SetPopup(EventsPopup* popup);

signals:
    void popupChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Remake();
    // Why the instance could not be made; empty when it was.
    QString Make();

    QPointer<EventsPopup> _popup;
    QPointer<EventPopupInstance> _instance;
    int _madeSerial = -1;
};
