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

signals:
    void changed();
};

}  // namespace ui
