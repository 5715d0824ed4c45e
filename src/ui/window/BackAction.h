// What a phone's back key does where this item is, which on a desktop is Escape: the back control it sits in, or the
// popup or sheet it belongs to. A press goes to the one active action drawn in front of all others that are on the
// screen and enabled, and to no other: an action that does nothing, as in a popup that cannot be dismissed or a modal
// UI without a way back, still keeps the press from those behind it. Without any, a press does nothing.
//
//     IconButton {
//         id: back
//         onClicked: view.presenter.OnClose()
//         BackAction { onTriggered: back.clicked() }
//     }
#pragma once

#include <QQuickItem>

namespace ui {

class BackAction : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER _active NOTIFY activeChanged)
public:
    explicit BackAction(QQuickItem* parent = nullptr);
    ~BackAction() override;

    void SetActive(bool active);
    // Hands the press to the action in front, if there is one.
    static void Press(const QQuickWindow& window);

signals:
    void triggered();
    void activeChanged();

private:
    bool TakesPress(const QQuickWindow& window) const;

    bool _active = true;
};

}  // namespace ui
