// The row in which a comment or a reply is written: the text as typed, its count against the limit, and a send button
// that waits for some text. The comments section opens it, fills it, empties it and gives it the focus.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class EnterCommentView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comments section has one for comments and one for replies.")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    // "12/500".
    Q_PROPERTY(QString counter READ Counter NOTIFY changed)
    Q_PROPERTY(bool canSend READ CanSend NOTIFY changed)
    Q_PROPERTY(int maxLength MEMBER kMaxLength CONSTANT)
    // The row shows in place of its placeholder.
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
public:
    // In UTF-16 units, as the counter counts.
    static constexpr int kMaxLength = 500;

    const QString& Text() const { return _text; }
    QString Counter() const;
    bool CanSend() const { return !_text.isEmpty(); }
    bool IsOpen() const { return _open; }

    // What the field holds after each change.
    Q_INVOKABLE void UpdateView(const QString& value);
    // Writes into the field.
    void SetText(const QString& text);
    // Shows the row and gives its field the focus, with the caret at the end.
    void Open();
    Q_INVOKABLE void Close();

signals:
    void changed();
    // The field is to show `text`.
    void textSet();
    void focusRequested();

private:
    QString _text;
    bool _open = false;
};
