// The form of an account's deletion: the player's reason, which must be of a length that support can act on, with a
// counter of its length. It keeps the reason as typed until it is reset, so the request is written from it first.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class AccountDeletionPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen makes it.")
    Q_PROPERTY(QString symbolCounter READ SymbolCounter NOTIFY changed)
    Q_PROPERTY(bool valid READ Valid NOTIFY changed)
public:
    AccountDeletionPanel(int minSymbols, int maxSymbols);

    // On every change of the reason. Its length counts in UTF-16 units.
    Q_INVOKABLE void ValidateInput(const QString& text);
    // An empty reason, and a submit that cannot be pressed.
    void Reset();

    const QString& Message() const { return _message; }
    // "(n/max)".
    QString SymbolCounter() const;
    // The submit button can be pressed.
    bool Valid() const;

signals:
    void changed();
    // The view empties its field.
    void cleared();

private:
    const int _minSymbols;
    const int _maxSymbols;
    QString _message;
};
