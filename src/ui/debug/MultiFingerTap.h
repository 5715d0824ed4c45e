// Hears a tap of several fingers at once anywhere in its window: all of them down together, then all lifted without
// moving. It only listens, so every touch still reaches what lies beneath, and a tap of one finger stays a tap.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

class MultiFingerTap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fingers MEMBER _fingers NOTIFY fingersChanged)
public:
    explicit MultiFingerTap(QQuickItem* parent = nullptr);

signals:
    void tapped();
    void fingersChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Listen(QQuickWindow* window);
    void Follow(const QTouchEvent& touch);

    QPointer<QQuickWindow> _window;
    int _fingers = 3;
    // Of the touch under way: the most fingers down at once, and whether one has moved.
    int _most = 0;
    bool _moved = false;
};

}  // namespace ui
