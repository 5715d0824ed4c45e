/*
 * Builds the icon's picture address by appending the network's name to a common prefix.
 */
#include "screens/rewards/SocialRewardView.h"

#include "core/Content.h"

QString SocialRewardView::Icon() const {
    return Content::PictureAddress("Interface/Social" + SocialName());
}
