// The device's terms for Terms.qml, which is what views use.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

namespace ui {

class TermLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A binding that reaches Translate through this property is evaluated again whenever the texts change.
    Q_PROPERTY(ui::TermLookup* current READ Current NOTIFY changed)
    Q_PROPERTY(QString language READ Language NOTIFY changed)
public:
    TermLookup();

    TermLookup* Current() { return this; }
    QString Language() const;
    Q_INVOKABLE QString Translate(const QString& term, const QVariantMap& parameters) const;
    // Upper case as the player's language writes it: a Turkish i becomes İ, where a font's capitals would give I.
    Q_INVOKABLE QString Upper(const QString& text) const;
    // A number with `decimals` decimals, grouped and signed as the player's language writes it.
    Q_INVOKABLE QString Number(double value, int decimals) const;

signals:
    void changed();
};

}  // namespace ui
