// The play button of the episode shown. The episode screen, the stats popup and the insights screen all show this one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

// `Locked` is a story that opens once another is read far enough: a press says how. `ComingSoon` takes no press.
enum class PlayButtonNames { Start, Resume, Restart, StartKeyLocked, Continue, Play, ComingSoon, Locked };

class TitleStartStoryButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool waiting READ Waiting NOTIFY changed)
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(bool accented MEMBER _accented NOTIFY changed)
    Q_PROPERTY(bool pressable READ Pressable NOTIFY changed)
    Q_PROPERTY(QString iconName READ IconName NOTIFY changed)
    Q_PROPERTY(QString captionTerm READ CaptionTerm NOTIFY changed)
    // In keys; 0 unless the episode is locked.
    Q_PROPERTY(int price MEMBER _price NOTIFY changed)
public:
    // Until one of the next two calls says what the button is, it takes no press.
    void Wait();
    void InitButtonText(PlayButtonNames mode, int price, const QString& startScript);
    void Hide();

    PlayButtonNames PlayButtonName() const { return _mode; }
    bool Waiting() const { return _state == State::Waiting; }
    bool Shown() const { return _state != State::Hidden; }
    QString CaptionTerm() const;
    bool Pressable() const { return _mode != PlayButtonNames::ComingSoon; }
    QString IconName() const;

    Q_INVOKABLE void Click();

signals:
    void changed();
    void OnClicked();

private:
    enum class State { Waiting, Ready, Hidden };

    State _state = State::Waiting;
    PlayButtonNames _mode = PlayButtonNames::Start;
    int _price = 0;
    bool _accented = true;
};
