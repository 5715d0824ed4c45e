// A tab of the reward menu. Its menu shows and hides it; it tells the menu when the menu's dots may have changed.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

class TabBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs belong to their menu.")
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
public:
    using QObject::QObject;

    bool Shown() const { return _shown; }
    virtual void Show() { SetShown(true); }
    virtual void Hide() { SetShown(false); }

signals:
    void StateUpdated();
    void shownChanged();

private:
    void SetShown(bool shown) {
        if (std::exchange(_shown, shown) != shown) emit shownChanged();
    }

    bool _shown = false;
};
