// One network that the game can be followed on, with its one-time diamond reward: shown until that reward is paid.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "services/foundation/Socials.h"

class SocialRewardView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Social links belong to the events tab.")
    Q_PROPERTY(QString social READ SocialName CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(bool view MEMBER _view NOTIFY changed)
public:
    SocialRewardView(Socials social, QString page, QObject* parent)
        : QObject(parent), _social(social), _page(std::move(page)) {}

    Socials Social() const { return _social; }
    // The network's page of the game.
    const QString& Page() const { return _page; }
    bool View() const { return _view; }
    void SetView(bool shown) {
        if (std::exchange(_view, shown) != shown) emit changed();
    }

signals:
    void changed();

private:
    QString SocialName() const { return EnumName(_social); }
    QString Icon() const;

    const Socials _social;
    const QString _page;
    bool _view = false;
};
