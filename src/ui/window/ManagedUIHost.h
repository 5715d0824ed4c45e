// Shows one managed UI: loads its view when it is first shown, and follows its opacity, its place in the stack and
// whether it takes input. A modal UI keeps all input from what lies behind it, the back key included.
#pragma once

#include <QQuickItem>

#include "novel/uis/ManagedUI.h"
#include "ui/window/BackAction.h"

namespace ui {

class ViewHost;

// Makes the base class of the presenters known to QML.
struct ManagedUIType {
    Q_GADGET
    QML_FOREIGN(novel::ManagedUI)
    QML_NAMED_ELEMENT(ManagedUI)
    QML_UNCREATABLE("Presenters are made in C++.")
};

class ManagedUIHost : public QQuickItem {
    Q_OBJECT
public:
    // The host goes with its UI.
    // Made first, so that the view's own actions lie in front of it.
    explicit ManagedUIHost(novel::ManagedUI& ui) : _ui(ui), _back(new BackAction(this)) {}

    // Starts following the UI; `view` lies inside this item.
    void ShowIn(ViewHost& view);

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(Blocks()); }

private:
    bool Blocks() const { return acceptedMouseButtons() != Qt::NoButton; }
    void Follow();

    novel::ManagedUI& _ui;
    BackAction* _back;
    ViewHost* _view = nullptr;
};

}  // namespace ui
