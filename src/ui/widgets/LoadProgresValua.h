// The percentage beside a loading bar, as the player's language writes it: two decimals while loading, none once full.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class LoadProgresValua : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY changed)
public:
    // A fraction: 0.5 reads "50.00%" in English and "%50,00" in Turkish, 1 "100%".
    Q_INVOKABLE void SetProgresValua(double value);
    QString Text() const { return _text; }

    static QString Format(double value);

signals:
    void changed();

private:
    QString _text = Format(0);
};
