// Opens the address meant for this kind of phone with the player's own programs: a store page, say, which differs
// between the two stores. A view may place one beside its button; a presenter may keep one.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class LoadPlatformSpecificUrl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iosURL MEMBER _iosUrl NOTIFY changed)
    Q_PROPERTY(QString androidURL MEMBER _androidUrl NOTIFY changed)
public:
    void SetAndroidUrl(const QString& url) { _androidUrl = url; }

    // The game is built as the Android app, so the other address waits for a build of its own.
    Q_INVOKABLE void LoadURL() const;

signals:
    void changed();

private:
    QString _iosUrl;
    QString _androidUrl;
};
