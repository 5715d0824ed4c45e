/*
 * Walks the window's item tree from back to front and notes what is on the screen: items with a
 * name or text, and the areas that can be operated. Look and Controls each make a fresh walk,
 * while Find only searches a list already taken, so its answer is as old as that list.
 */
#include "drive/Sight.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <functional>

#include "ui/window/ViewHost.h"

namespace drive {

namespace {

QString TextOf(const QQuickItem& item) {
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput") && !item.inherits("QQuickTextEdit"))
        return {};
    QString text = item.property("text").toString();
    const QVariant format = item.property("textFormat");
    // Markup is reduced to what is read: "<b>Buy</b> now" becomes "Buy now". A text input has no
    // textFormat, so its text is kept as typed.
    if (format.isValid() && format.toInt() != Qt::PlainText && (text.contains('<') || text.contains('&'))) {
        text = QTextDocumentFragment::fromHtml(text).toPlainText().remove(QChar::ObjectReplacementCharacter);
    }
    return text.simplified();
}

bool IsControl(const QQuickItem& item) {
    // A MouseArea has an `enabled` of its own.
    if (!item.isEnabled() || !item.property("enabled").toBool()) return false;
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickMouseArea") ||
           item.inherits("QQuickTextInput");
}

struct Survey {
    explicit Survey(QQuickWindow& window) : whole(QPointF(), window.size()) {
        Visit(*window.contentItem(), whole, 1, 0);
    }

    // Clip, opacity and depth are passed by value, so a branch cannot affect its siblings. Opacity
    // multiplies on the way down: 0.5 inside 0.5 is noted as 0.25. The view number is shared by
    // the whole walk and only grows.
    void Visit(const QQuickItem& item, QRectF clip, double opacity, int depth) {
        opacity *= item.opacity();
        if (!item.isVisible() || opacity < 0.01) return;
        if (qobject_cast<const ui::ViewHost*>(&item)) ++view;

        const QRectF area = item.mapRectToScene({0, 0, item.width(), item.height()}) & clip;
        const QString text = TextOf(item);
        // An item without an area is left out, but its children are still visited, since they may
        // reach beyond it.
        if (!area.isEmpty() && !(item.objectName().isEmpty() && text.isEmpty())) {
            // Depth grows only below listed items; a nameless container without text adds no
            // level.
            seen.append({item.objectName(), text, item.isEnabled(), area, opacity, depth++, view});
        }

        // The middle of a sliver at the edge would round to a point outside the window.
        if (area.width() >= 2 && area.height() >= 2 && IsControl(item)) {
            // Whatever was collected so far lies behind this control, which fills the window and
            // would take its taps.
            if (area == whole) controls.clear();
            controls.append(area);
        }

        if (item.clip()) clip = area;
        QList<QQuickItem*> children = item.childItems();
        // Stable, so siblings with the same z keep their child order, and the later one counts as
        // further in front.
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (const QQuickItem* child : children) Visit(*child, clip, opacity, depth);
    }

    QRectF whole;
    QList<Seen> seen;
    QList<QRectF> controls;
    int view = 0;
};

std::optional<Seen> Pick(QList<Seen> screen, const std::function<bool(const Seen&)>& matches, int index = 0) {
    screen.removeIf(std::not_fn(matches));
    // The top is rounded so that tiny offsets do not split a row: tops of 99.8 and 100.2 both
    // count as 100, and the left edge decides.
    std::ranges::stable_sort(
        screen, {}, [](const Seen& seen) { return std::tuple(-seen.view, qRound(seen.area.top()), seen.area.left()); });
    if (index < 0 || index >= screen.size()) return std::nullopt;
    return screen[index];
}

void Collect(QQuickItem* item, QList<QQuickItem*>& items) {
    items.append(item);
    for (QQuickItem* child : item->childItems()) Collect(child, items);
}

bool IsLoading(const QQuickItem* item) {
    constexpr int imageLoading = 2;
    // Hidden items are searched too, so a picture that is not visible also counts as loading.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == imageLoading) return true;
    return std::ranges::any_of(item->childItems(), IsLoading);
}

}  // namespace

QList<Seen> Look(QQuickWindow& window) {
    return Survey(window).seen;
}

QList<QRectF> Controls(QQuickWindow& window) {
    return Survey(window).controls;
}

std::optional<Seen> Find(const QList<Seen>& screen, const Word& target) {
    if (target.quoted) {
        const QString text = target.text.simplified();
        // A whole match goes first, so "Play" finds that button even when "Play again" stands
        // above it.
        if (auto whole = Pick(screen, [&](const Seen& seen) { return seen.text == text; })) return whole;
        return Pick(screen, [&](const Seen& seen) { return seen.text.contains(text); });
    }

    static const QRegularExpression numbered(R"(^(.+)\[(\d+)\]$)");
    const QRegularExpressionMatch match = numbered.match(target.text);
    const QString name = match.hasMatch() ? match.captured(1) : target.text;
    // choice[2] gives index 1; choice[0] gives -1, for which Pick finds nothing.
    const int index = match.hasMatch() ? match.captured(2).toInt() - 1 : 0;
    return Pick(screen, [&](const Seen& seen) { return seen.name == name; }, index);
}

bool IsLoadingPictures(QQuickWindow& window) {
    return IsLoading(window.contentItem());
}

QList<QQuickItem*> Items(QQuickWindow& window) {
    QList<QQuickItem*> items;
    Collect(window.contentItem(), items);
    return items;
}

}  // namespace drive
