// A trailer's preview of a story's choices: a list that scrolls by itself, and of which nothing can be picked.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/playback/popups/TimedPopup.h"

class ChoiceScrollPopup : public TimedPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QStringList choices MEMBER _choices NOTIFY changed)
    // 0 at the top and 1 at the bottom.
    Q_PROPERTY(double scrolled MEMBER _scrolled NOTIFY scrolledChanged)
public:
    using TimedPopup::Show;
    void Show(const QString& title, const QStringList& choiceItems, int hideAfter);

signals:
    void scrolledChanged();

private:
    void SetScrolled(double scrolled);

    QString _title;
    QStringList _choices;
    double _scrolled = 0;
    Tween _scroll;
};
