/*
 * Keeps one instance in step with the popup's current template. The popup's `templateChanged`
 * leads to Remake, which drops the old instance, makes the new one and reports the outcome to the
 * popup. That report can bring on the next template, so Remake may be entered again before it
 * returns.
 */
#include "screens/events/EventTemplateHost.h"

#include "screens/events/EventPopupInstance.h"
#include "screens/events/EventsPopup.h"
#include "ui/window/TemplateItem.h"

void EventTemplateHost::SetPopup(EventsPopup* popup) {
    if (popup == _popup) return;
    if (_popup) disconnect(_popup, nullptr, this, nullptr);
    _popup = popup;
    if (_popup) connect(_popup, &EventsPopup::templateChanged, this, &EventTemplateHost::Remake);
    emit popupChanged();
    // Before completion the other properties may not be set yet; componentComplete then makes the
    // first instance.
    if (isComponentComplete()) Remake();
}

void EventTemplateHost::componentComplete() {
    QQuickItem::componentComplete();
    Remake();
}

void EventTemplateHost::Remake() {
    const bool wanted = _popup && _popup->CurrentTemplate();
    // The serial, not the template, tells whether the instance is current, so a repeated signal
    // does not rebuild it.
    if (wanted && _popup->Serial() == _madeSerial && _instance) return;
    // The instance's own handler may be what asked for the next one.
    if (_instance) {
        // Hidden at once, because deleteLater leaves it alive until control is back in the event
        // loop. Clearing the pointer and the height makes the host empty from now on.
        _instance->setVisible(false);
        _instance->deleteLater();
        _instance.clear();
        setImplicitHeight(0);
    }
    if (!wanted) return;
    // Set before the report below, which may enter this method again for a later serial.
    _madeSerial = _popup->Serial();
    const QString why = Make();
    if (why.isEmpty()) {
        _popup->OnInstanceCreated();
    } else {
        _popup->OnTemplateFailed(why);
    }
}

QString EventTemplateHost::Make() {
    const EventTemplate& made = *_popup->CurrentTemplate();
    // The root is checked and given its popup and width here; a text returned instead is the
    // reason for refusing it.
    const ui::MadeItem instance = ui::MakeFromTemplate(*this, made.source, made.url, [this](QQuickItem& root) {
        auto* popupInstance = qobject_cast<EventPopupInstance*>(&root);
        if (!popupInstance) return QString("its root is no EventPopupInstance");
        popupInstance->SetPopup(_popup);
        popupInstance->setWidth(width());
        return QString();
    });
    if (!instance.item) return instance.why;
    _instance = static_cast<EventPopupInstance*>(instance.item);
    setImplicitHeight(_instance->implicitHeight());
    // The template decides its height and the host follows, while the width goes the other way,
    // from host to instance. An old instance awaiting deletion may still signal, so the height is
    // read through `_instance`.
    connect(_instance, &QQuickItem::implicitHeightChanged, this, [this] {
        if (_instance) setImplicitHeight(_instance->implicitHeight());
    });
    return {};
}

void EventTemplateHost::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_instance) _instance->setWidth(now.width());
}
