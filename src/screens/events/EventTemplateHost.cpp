#include "screens/events/EventTemplateHost.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "screens/events/EventPopupInstance.h"
#include "screens/events/EventsPopup.h"

void EventTemplateHost::SetPopup(EventsPopup* popup) {
    if (popup == _popup) return;
    if (_popup) disconnect(_popup, nullptr, this, nullptr);
    _popup = popup;
    if (_popup) connect(_popup, &EventsPopup::templateChanged, this, &EventTemplateHost::Remake);
    emit popupChanged();
    if (isComponentComplete()) Remake();
}

void EventTemplateHost::componentComplete() {
    QQuickItem::componentComplete();
    Remake();
}

void EventTemplateHost::Remake() {
    const bool wanted = _popup && _popup->CurrentTemplate();
    if (wanted && _popup->Serial() == _madeSerial && _instance) return;
    // The instance's own handler may be what asked for the next one.
    if (_instance) {
        _instance->setVisible(false);
        _instance->deleteLater();
        _instance.clear();
        setImplicitHeight(0);
    }
    if (!wanted) return;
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
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) return "there is no QML engine";
    QQmlComponent component(engine);
    component.setData(made.source, made.url);
    if (!component.isReady()) return component.errorString().trimmed();
    QObject* created = component.beginCreate(engine->rootContext());
    auto* instance = qobject_cast<EventPopupInstance*>(created);
    if (!instance) {
        component.completeCreate();
        delete created;
        return "its root is no EventPopupInstance";
    }
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    instance->setParent(this);
    instance->setParentItem(this);
    instance->SetPopup(_popup);
    instance->setWidth(width());
    component.completeCreate();
    if (component.isError()) {
        delete instance;
        return component.errorString().trimmed();
    }
    _instance = instance;
    setImplicitHeight(instance->implicitHeight());
    connect(instance, &QQuickItem::implicitHeightChanged, this, [this] {
        if (_instance) setImplicitHeight(_instance->implicitHeight());
    });
    return {};
}

void EventTemplateHost::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_instance) _instance->setWidth(now.width());
}
