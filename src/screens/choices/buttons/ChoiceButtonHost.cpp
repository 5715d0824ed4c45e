/*
 * Builds the visual item for a choice's button and replaces it when the button changes. Sizes flow
 * both ways: the look's implicit size becomes the host's own, and the size that the host is then
 * given is passed down to the look.
 */
#include "screens/choices/buttons/ChoiceButtonHost.h"

#include "ui/window/TemplateItem.h"

namespace {

const QUrl kBuiltInLook("qrc:/qt/qml/Vantorel/Choices/buttons/ChoiceButton.qml");

// The root of a template holds its button in a property `button`, as `CostButton` does.
bool HoldsCostButton(const QObject& root) {
    // Only the declared type of the property is examined, not its value, so the answer does not
    // depend on a button being set already. A property of a plain type such as int has no
    // meta-object and fails the check.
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
    // Before completion the button is only remembered; componentComplete then makes the look once.
    if (isComponentComplete()) Remake();
}

void ChoiceButtonHost::componentComplete() {
    QQuickItem::componentComplete();
    Remake();
}

void ChoiceButtonHost::Remake() {
    if (_look) {
        // deleteLater keeps the old look alive until control returns to the event loop, so it is
        // hidden now to avoid two looks on top of each other.
        _look->setVisible(false);
        _look->deleteLater();
        _look.clear();
    }
    if (!_button) return;
    if (const QString why = Make(); !why.isEmpty()) _button->TemplateFailed(why);
    // Needed after a failure too: `_look` is then null and the implicit size drops to 0 by 0.
    FollowImplicitSize();
}

QString ChoiceButtonHost::Make() {
    const novel::Template& custom = _button->Look().custom;
    // Turns down a root without a cost button by returning the reason; an empty string accepts it.
    // An accepted root gets the host's present size here, since geometryChange reports later
    // changes only.
    const auto prepare = [this](QQuickItem& root) {
        if (!HoldsCostButton(root)) return QString("its root is no CostButton");
        root.setSize(size());
        return QString();
    };
    const ui::MadeItem made = ui::MakeFromTemplate(*this, custom.source, custom ? custom.url : kBuiltInLook, prepare,
                                                   {{"button", QVariant::fromValue(_button.data())}});
    if (!made.item) return made.why;
    _look = made.item;
    connect(_look, &QQuickItem::implicitWidthChanged, this, &ChoiceButtonHost::FollowImplicitSize);
    connect(_look, &QQuickItem::implicitHeightChanged, this, &ChoiceButtonHost::FollowImplicitSize);
    return {};
}

void ChoiceButtonHost::FollowImplicitSize() {
    setImplicitSize(_look ? _look->implicitWidth() : 0, _look ? _look->implicitHeight() : 0);
}

void ChoiceButtonHost::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_look) _look->setSize(now.size());
}
