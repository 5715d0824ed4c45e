// One place of a public profile's showcase of art cards. It is `occupied` while it stands for a card of the gallery,
// and shows the card's preview once that has loaded; a card without a preview leaves the place occupied and empty.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "screens/profile/public/PublicProfileData.h"

class PublicProfileArtView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Showcase places are made in C++.")
    Q_PROPERTY(int slot READ Slot CONSTANT)
    Q_PROPERTY(bool occupied MEMBER _occupied NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY changed)
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY changed)
    // The card's rarity by name, for the colour of its frame.
    Q_PROPERTY(QString rarity MEMBER _rarity NOTIFY changed)
public:
    PublicProfileArtView(PublicProfileSlot slot, QObject* parent) : QObject(parent), _slot(slot) {}

    PublicProfileSlot Place() const { return _slot; }

    void Clear() { Set(false, false, {}, {}); }
    void Load(const QString& rarity) { Set(true, true, {}, rarity); }
    void Loaded(const QString& picture) { Set(true, false, picture, _rarity); }

signals:
    void changed();

private:
    int Slot() const { return int(_slot); }
    void Set(bool occupied, bool loading, const QString& picture, const QString& rarity) {
        _occupied = occupied;
        _loading = loading;
        _picture = picture;
        _rarity = rarity;
        emit changed();
    }

    const PublicProfileSlot _slot;
    bool _occupied = false;
    bool _loading = false;
    QString _picture;
    QString _rarity;
};
