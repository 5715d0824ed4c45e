// What the reminders need from the features above them. It is looked up in the engine's registry.
#pragma once

struct IFreeDiamondsOffer {
    virtual ~IFreeDiamondsOffer() = default;
    virtual bool FreeDiamondsPopupShown() const = 0;
};
