// The small popup with which a story shows that a choice has added to an insight.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class InsightProgressUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(int heartsCount MEMBER _heartsCount NOTIFY changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
    // From 0 to 1 while the bar moves, for the sparks that go with it.
    Q_PROPERTY(double movement MEMBER _movement NOTIFY changed)
public:
    InsightProgressUI() : ManagedUI({.layer = novel::UILayer::StoryBar, .role = novel::StoryRole::HiddenOnLoad}) {}

    // The bar moves from the one value to the other when the popup becomes visible.
    void Init(const QString& title, double currentValue, double newValue, int heartsCount);

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    QString _title;
    int _heartsCount = 0;
    double _progress = 0;
    double _newValue = 0;
    double _movement = 0;
    Tween _slide;
};
