// Keeps a panel above the soft keyboard. While the keyboard is open, `lift` is its height in layout units, and once it
// closes 0 again; the panel stands that much above its own place, and its view eases it there:
//
//     DockToKeyboard { id: dock }
//     anchors.bottomMargin: dock.lift
//     Behavior on anchors.bottomMargin { NumberAnimation { duration: Theme.keyboard } }
//
// It follows the window's NativeKeyboardManager from the moment it is made until it is destroyed.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

class NativeKeyboardManager;

class DockToKeyboard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double lift READ Lift NOTIFY liftChanged)
public:
    explicit DockToKeyboard(QQuickItem* parent = nullptr);

    double Lift() const { return _lift; }

signals:
    void liftChanged();

protected:
    void componentComplete() override;

private:
    void KeyboardShown(double pixels);
    void SetLift(double lift);

    double _lift = 0;
};

}  // namespace ui
