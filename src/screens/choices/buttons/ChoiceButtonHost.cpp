#include "screens/choices/buttons/ChoiceButtonHost.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

const QUrl kBuiltInLook("qrc:/qt/qml/Vantorel/Choices/buttons/ChoiceButton.qml");

// The root of a template holds its button in a property `button`, as `CostButton` does.
bool HoldsCostButton(const QObject& root) {
    const QMetaObject& type = *root.metaObject();
    const int index = type.indexOfProperty("button");
    if (index < 0) return false;
    const QMetaObject* held = type.property(index).metaType().metaObject();
    return held && held->inherits(&ChoiceHandlerButtonWithCost::staticMetaObject);
}

}  // namespace

void ChoiceButtonHost::SetButton(ChoiceHandlerButtonWithCost* button) {
    if (button == _button) return;
    _button = button;
    emit buttonChanged();
    if (isComponentComplete()) Remake();
}

void ChoiceButtonHost::componentComplete() {
    QQuickItem::componentComplete();
    Remake();
}

void ChoiceButtonHost::Remake() {
    if (_look) {
        _look->setVisible(false);
        _look->deleteLater();
        _look.clear();
    }
    if (!_button) return;
    if (const QString why = Make(); !why.isEmpty()) _button->TemplateFailed(why);
    FollowImplicitSize();
}

QString ChoiceButtonHost::Make() {
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) return "there is no QML engine";
    const novel::Template& custom = _button->Look().custom;
    QQmlComponent component(engine);
    if (custom) {
        component.setData(custom.source, custom.url);
    } else {
        component.loadUrl(kBuiltInLook);
    }
    if (!component.isReady()) return component.errorString().trimmed();
    QObject* created = component.beginCreate(engine->rootContext());
    auto* look = qobject_cast<QQuickItem*>(created);
    if (!look || !HoldsCostButton(*look)) {
        component.completeCreate();
        delete created;
        return "its root is no CostButton";
    }
    component.setInitialProperties(look, {{"button", QVariant::fromValue(_button.data())}});
    QQmlEngine::setObjectOwnership(look, QQmlEngine::CppOwnership);
    look->setParent(this);
    look->setParentItem(this);
    look->setSize(size());
    component.completeCreate();
    if (component.isError()) {
        delete look;
        return component.errorString().trimmed();
    }
    _look = look;
    connect(look, &QQuickItem::implicitWidthChanged, this, &ChoiceButtonHost::FollowImplicitSize);
    connect(look, &QQuickItem::implicitHeightChanged, this, &ChoiceButtonHost::FollowImplicitSize);
    return {};
}

void ChoiceButtonHost::FollowImplicitSize() {
    setImplicitSize(_look ? _look->implicitWidth() : 0, _look ? _look->implicitHeight() : 0);
}

void ChoiceButtonHost::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_look) _look->setSize(now.size());
}
