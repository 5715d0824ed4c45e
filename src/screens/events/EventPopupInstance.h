// The root of every event popup's template. The template's own buttons close the popup through it; the frame
// around the template has a close button of its own, so that no popup can lack one.
#pragma once

#include <QPointer>
#include <QQuickItem>

class EventsPopup;

class EventPopupInstance : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using QQuickItem::QQuickItem;

    // Given by the host that makes the template.
    void SetPopup(EventsPopup* popup) { _popup = popup; }
    Q_INVOKABLE void OnClosePressed();

private:
    QPointer<EventsPopup> _popup;
};
