// What the phone's soft keyboard does, for the screens that keep their input above it: it opens with a height in
// pixels of the screen, and closes. Qt's input method reports it where the platform has a soft keyboard; on a desktop
// none opens, and the driver's `keyboard` line plays one through the calls a platform's listener makes.
//
// The window keeps one for the whole run, and QML finds the same one as `NativeKeyboardManager`.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QInputMethod;

namespace ui {

class NativeKeyboardManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Listens to the application's input method, when there is an application.
    NativeKeyboardManager();
    explicit NativeKeyboardManager(QInputMethod* input);

    bool IsShown() const { return _shown; }

    // A listener's report, the height as text ("320", " 1.2e2 "): one that does not read as a number raises nothing.
    Q_INVOKABLE void OnKeyboardShow(const QString& height);
    // The text is not read.
    Q_INVOKABLE void OnKeyboardHide(const QString& text = {});

signals:
    // In pixels of the screen.
    void OnShow(double height);
    void OnHide();

private:
    void Listen(QInputMethod* input);
    void Show(double height);
    void Hide();

    bool _shown = false;
};

}  // namespace ui
