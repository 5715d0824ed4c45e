// Makes items from QML, inside a host item: the views of the presenters, and the templates of the content. Each file or
// text is compiled once for the QML engine's life, however many items are made from it; one that does not compile
// keeps failing with the same reason.
#pragma once

#include <QQuickItem>
#include <functional>

namespace ui {

struct MadeItem {
    QQuickItem* item = nullptr;
    // Why it could not be made; empty when it was.
    QString why;
};

// `source` is the template's text, and `url` the file against which its own references resolve; without a text the
// file at `url` is loaded. `prepare` sees the root before its bindings run, and refuses it by giving a reason; an
// accepted root is given `initial` (its required properties among them). The made item belongs to `host`.
MadeItem MakeFromTemplate(QQuickItem& host, const QByteArray& source, const QUrl& url,
                          const std::function<QString(QQuickItem& root)>& prepare, const QVariantMap& initial = {});

}  // namespace ui
