/*
 * Finds a presenter's QML file by class name and makes the view from it. SetPresenter drops the
 * old view before it makes the new one; a presenter whose view is missing or fails to load leaves
 * the host empty, with a warning.
 */
#include "ui/window/ViewHost.h"

#include <QDirIterator>
#include <QQmlEngine>

#include "ui/window/TemplateItem.h"

namespace ui {

namespace {

QHash<QString, QUrl> IndexViews() {
    QHash<QString, QUrl> views;
    for (QDirIterator files(":/qt/qml/Vantorel", {"*View.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        // ":/a/FooView.qml" becomes "qrc:/a/FooView.qml", the form a URL needs; of two files with
        // one name, the later found wins.
        views.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
    return views;
}

QUrl FindView(const QObject& presenter) {
    static const QHash<QString, QUrl> views = IndexViews();
    for (const QMetaObject* type = presenter.metaObject(); type; type = type->superClass()) {
        // "ui::Foo" is looked up as "FooView", so classes that differ only in namespace share a
        // view.
        const QString name = QString(type->className()).section("::", -1) + "View";
        if (views.contains(name)) return views.value(name);
    }
    return {};
}

}  // namespace

void ViewHost::SetPresenter(QObject* presenter) {
    if (presenter == _presenter) return;
    DropView();
    _presenter = presenter;
    if (presenter) CreateView();
    emit presenterChanged();
}

// One of the view's own handlers may be what changed the presenter, so it cannot be deleted on the spot.
void ViewHost::DropView() {
    if (!_view) return;
    _view->setVisible(false);
    _view->deleteLater();
    _view.clear();
}

void ViewHost::CreateView() {
    const QUrl url = FindView(*_presenter);
    if (url.isEmpty()) {
        qWarning("%s has no view.", _presenter->metaObject()->className());
        return;
    }

    // Keeps QML's garbage collector from ever deleting the presenter.
    QQmlEngine::setObjectOwnership(_presenter, QQmlEngine::CppOwnership);
    const auto stretch = [this](QQuickItem& root) {
        root.setSize(size());
        return QString();
    };
    const MadeItem made =
        MakeFromTemplate(*this, {}, url, stretch, {{"presenter", QVariant::fromValue(_presenter.data())}});
    if (!made.item) {
        qWarning("Cannot show %s: %s", qUtf8Printable(url.fileName()), qUtf8Printable(made.why));
        return;
    }
    _view = made.item;
    // The view is also the connection's context, so one already deleted is not deleted again. A
    // dropped view still waiting for deleteLater goes at once with its presenter.
    connect(_presenter, &QObject::destroyed, _view, [view = _view.data()] { delete view; });
}

void ViewHost::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_view) _view->setSize(now.size());
}

}  // namespace ui
