// The advert that the device's advert library plays, full-screen over everything else: a trailer of one of our
// stories, its countdown, and the close control once the advert lets its viewer go. An overlay.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "device/RewardedVideo.h"

class AdvertPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY trailerChanged)
    Q_PROPERTY(QString cover READ Cover NOTIFY trailerChanged)
    // Picture addresses, the cover first.
    Q_PROPERTY(QStringList scenes READ Scenes NOTIFY trailerChanged)
    Q_PROPERTY(int seconds READ Seconds CONSTANT)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)
    Q_PROPERTY(bool closable READ IsClosable NOTIFY changed)
    Q_PROPERTY(bool finished READ IsFinished NOTIFY changed)
public:
    explicit AdvertPlayer(device::RewardedVideo& library);

    bool IsOpen() const { return _library.Current().has_value(); }
    QString Title() const { return IsOpen() ? _library.Current()->trailer.title : QString(); }
    QString Cover() const;
    QStringList Scenes() const;
    int Seconds() const { return _library.Settings().seconds; }
    int SecondsLeft() const { return IsOpen() ? _library.Current()->secondsLeft : 0; }
    bool IsClosable() const { return IsOpen() && _library.Current()->closable; }
    bool IsFinished() const { return IsOpen() && SecondsLeft() == 0; }

    Q_INVOKABLE void Close() { _library.Close(); }

signals:
    void changed();
    // Once an advert begins and once it ends, not at every second.
    void trailerChanged();

private:
    device::RewardedVideo& _library;
    bool _wasOpen = false;
};
