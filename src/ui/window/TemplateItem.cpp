/*
 * Makes an item from a QML template and puts it into a host, or tells why it could not. Compiled
 * components are kept by address in an object that belongs to the QML engine, so making the same
 * template again needs no new compile. Creation is split in two: the caller's check and the
 * initial values come after the root exists, but before its bindings are evaluated.
 */
#include "ui/window/TemplateItem.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace ui {
namespace {

// Kept by the QML engine, so that it goes with it.
class CompiledTemplates : public QObject {
public:
    explicit CompiledTemplates(QQmlEngine& engine) : QObject(&engine), _engine(engine) { setObjectName(kName); }

    static CompiledTemplates& Of(QQmlEngine& engine) {
        // Found by name and cast dynamically, because the class has no Q_OBJECT for Qt's own typed
        // search.
        auto* kept = dynamic_cast<CompiledTemplates*>(engine.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return kept ? *kept : *new CompiledTemplates(engine);
    }

    QQmlComponent& Component(const QByteArray& source, const QUrl& url) {
        Entry& entry = _entries[url];
        // New source under a known address replaces the component, and references handed out for
        // it earlier become invalid.
        if (!entry.component || entry.source != source) {
            delete entry.component;
            entry.source = source;
            entry.component = new QQmlComponent(&_engine, this);
            // Without source the address is the file to load; with source it only names the text
            // and resolves its relative imports.
            if (source.isEmpty()) {
                entry.component->loadUrl(url);
            } else {
                entry.component->setData(source, url);
            }
        }
        return *entry.component;
    }

    void Forget(const QUrl& url) {
        // An unknown address yields an empty entry and nothing happens. Deletion is put off
        // because the caller still holds a reference to the component.
        if (const Entry entry = _entries.take(url); entry.component) entry.component->deleteLater();
    }

private:
    static constexpr auto kName = "compiledTemplates";
    struct Entry {
        QByteArray source;
        QQmlComponent* component = nullptr;
    };
    QQmlEngine& _engine;
    QHash<QUrl, Entry> _entries;
};

}  // namespace

MadeItem MakeFromTemplate(QQuickItem& host, const QByteArray& source, const QUrl& url,
                          const std::function<QString(QQuickItem& root)>& prepare, const QVariantMap& initial) {
    QQmlEngine* engine = qmlEngine(&host);
    if (!engine) return {nullptr, "there is no QML engine"};
    CompiledTemplates& compiled = CompiledTemplates::Of(*engine);
    QQmlComponent& component = compiled.Component(source, url);
    // A template whose file loads in the background has no error to give until it is there.
    if (component.isLoading()) return {nullptr, "it has not loaded yet"};
    if (!component.isReady()) return {nullptr, component.errorString().trimmed()};
    QObject* created = component.beginCreate(engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    const QString refused = item ? prepare(*item) : QString("its root is no item");
    if (!refused.isEmpty()) {
        // A creation once begun has to be completed, even for an item that is thrown away. With no
        // root at all, the delete does nothing.
        component.completeCreate();
        delete created;
        return {nullptr, refused};
    }
    if (!initial.isEmpty()) component.setInitialProperties(item, initial);
    // Keeps QML's garbage collector from taking the item; it is deleted with its host instead.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(&host);
    // The object parent above owns the item, while this one places it in the scene. Both are set
    // before completion, so that bindings to the parent find the host.
    item->setParentItem(&host);
    component.completeCreate();
    // The component was ready before, so an error here arose during creation, such as a required
    // property left without a value.
    if (component.isError()) {
        delete item;
        const QString why = component.errorString().trimmed();
        // What failed in the making stays with the component; the next item starts from a fresh compile.
        compiled.Forget(url);
        return {nullptr, why};
    }
    return {item, {}};
}

}  // namespace ui
