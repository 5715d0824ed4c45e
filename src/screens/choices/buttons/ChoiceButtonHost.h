// Makes a choice's button in its look, the view's own or a template of the content's, and takes the size that the
// look asks for. A template that does not compile, or whose root holds no cost button, is reported to the button and
// never shown.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "screens/choices/buttons/ChoiceHandlerButtonWithCost.h"

class ChoiceButtonHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChoiceHandlerButtonWithCost* button READ Button WRITE SetButton NOTIFY buttonChanged)
public:
    using QQuickItem::QQuickItem;

    ChoiceHandlerButtonWithCost* Button() const { return _button; }
    void SetButton(ChoiceHandlerButtonWithCost* button);

signals:
    void buttonChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Remake();
    // Why the look could not be made; empty when it was.
    QString Make();
    void FollowImplicitSize();

    QPointer<ChoiceHandlerButtonWithCost> _button;
    QPointer<QQuickItem> _look;
};
