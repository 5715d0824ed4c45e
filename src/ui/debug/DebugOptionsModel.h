// The debug console's options as rows of its panel: each category under a header row, the categories in the order
// their first options were declared, and within one the options with a sort first, lower first, then the rest as
// declared. A row reads its option's value each time it is drawn, and again when the console announces a change of it.
// A collapsed category keeps only its header. Whatever a row writes is first made fit: an integer is kept inside the
// option's range, a choice among its values; an option that fails is logged and leaves the panel as it was.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QSet>
#include <functional>
#include <optional>

namespace ui {

class DebugConsole;
struct DebugOption;

class DebugOptionsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    enum Role { Kind = Qt::UserRole, Name, Label, Category, Value, Minimum, Maximum, Choices, Collapsed };

    explicit DebugOptionsModel(DebugConsole& console);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Each takes the row of an option; others are left alone.
    Q_INVOKABLE void Run(int row);
    Q_INVOKABLE void Write(int row, const QVariant& value);
    Q_INVOKABLE void ToggleCategory(const QString& category);
    // Every row is read again.
    void Refresh();

    // What writing `value` into the option gives, or nothing when it cannot be written.
    static std::optional<QVariant> Fitted(const DebugOption& option, const QVariant& value);

private:
    struct Row {
        QString category;
        // -1 for the category's header.
        int option = -1;
    };

    void Rebuild();
    // The rows of a category's options, in their order.
    std::vector<Row> OptionRows(const QString& category) const;
    void ReadAgain(const QString& name);
    const DebugOption* OptionAt(int row) const;
    void Attempt(const QString& name, std::function<void()> work);

    DebugConsole& _console;
    // The options' indices, category by category, as of the last change of the options.
    std::vector<std::pair<QString, std::vector<int>>> _arranged;
    std::vector<Row> _rows;
    QSet<QString> _collapsed;
};

}  // namespace ui
