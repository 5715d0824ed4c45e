// Shows a presenter's view, stretched over the host. The view of class Foo is FooView.qml, in any of our QML modules,
// with a `required property Foo presenter`; a class without one uses its base class's. A view never outlives its
// presenter.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

class ViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* presenter READ Presenter WRITE SetPresenter NOTIFY presenterChanged)
public:
    using QQuickItem::QQuickItem;

    QObject* Presenter() const { return _presenter; }
    void SetPresenter(QObject* presenter);

signals:
    void presenterChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void DropView();
    void CreateView();

    QPointer<QObject> _presenter;
    QPointer<QQuickItem> _view;
};

}  // namespace ui
