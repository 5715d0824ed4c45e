/*
 * Holds a copy of one item with its press handler, and signals every change of either the item or
 * the selection through changed.
 */
#include "screens/profile/editor/PreviewButton.h"

#include "screens/profile/editor/CustomizeEvents.h"
#include "services/progress/profile/PlayerProfileService.h"

PreviewButton::PreviewButton(PlayerProfileService& profile, QObject* parent)
    : QObject(parent), _profile(profile), _icon(profile, this) {}

// The selected mark of the previous item survives this call, so UpdateState must follow.
void PreviewButton::Init(const PlayerIcon& item, Callback onPressed) {
    _item = item;
    _onPressed = std::move(onPressed);
    UpdateCover();
    emit changed();
}

void PreviewButton::UpdateState(int selectedId) {
    _selected = selectedId == _item.id;
    emit changed();
}

void PreviewButton::UpdateCover() {
    _icon.LoadAsync(_item.iconAlias);
}

void PreviewButton::PressButton() {
    CustomizeEvents::SendItemTapped(ItemType(), _item, Owned());
    if (_onPressed) _onPressed(_item);
}
