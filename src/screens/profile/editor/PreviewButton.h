// One avatar or frame in a grid of the profile editor: its picture, its price, whether it is the choice being edited
// and whether it is locked. A tap tells the analytics and hands the item to the editor. Tiles are kept and bound again
// to other items, never made twice.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "screens/achievements/SpritePicture.h"
#include "services/progress/profile/PlayerProfileConfiguration.h"

class PlayerProfileService;

class PreviewButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made in C++.")
    Q_PROPERTY(int itemId READ ItemId NOTIFY changed)
    Q_PROPERTY(SpritePicture* icon READ Icon CONSTANT)
    Q_PROPERTY(bool selected READ Selected NOTIFY changed)
    Q_PROPERTY(bool locked READ Locked NOTIFY changed)
    Q_PROPERTY(QString priceText READ PriceText NOTIFY changed)
public:
    using Callback = std::function<void(const PlayerIcon&)>;

    PreviewButton(PlayerProfileService& profile, QObject* parent);

    void Init(const PlayerIcon& item, Callback onPressed);
    void UpdateState(int selectedId);
    // Loads the picture again.
    void UpdateCover();
    const PlayerIcon& Item() const { return _item; }

    Q_INVOKABLE void PressButton();

    // In the player's unlock list. A free item is worn without being in it.
    virtual bool Owned() const = 0;
    virtual bool Locked() const = 0;

signals:
    void changed();

protected:
    // "avatar" or "frame".
    virtual QString ItemType() const = 0;
    virtual QString PriceText() const { return QString::number(_item.price); }

    PlayerProfileService& _profile;

private:
    int ItemId() const { return _item.id; }
    SpritePicture* Icon() { return &_icon; }
    bool Selected() const { return _selected; }

    SpritePicture _icon;
    PlayerIcon _item;
    Callback _onPressed;
    bool _selected = false;
};
