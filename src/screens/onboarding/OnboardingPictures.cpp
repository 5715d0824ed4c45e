/*
 * Builds the content names of icons and covers, and gives an address only for a name that has a
 * picture.
 */
#include "screens/onboarding/OnboardingPictures.h"

namespace {

constexpr auto kFolder = "OnboardingContent/";

}  // namespace

QString OnboardingPictures::Icon(int index) const {
    return index < 0 ? QString() : AddressOf(kFolder + QString("icons/%1").arg(index));
}

QString OnboardingPictures::Cover(int storyId) const {
    const QString own = AddressOf(kFolder + QString("covers/%1").arg(storyId));
    // The fallback is looked up too, so the result is empty when neither exists.
    return own.isEmpty() ? AddressOf(kFolder + QString("covers/fallback")) : own;
}

QString OnboardingPictures::AddressOf(const QString& name) const {
    return _content.Find(name, Content::kPictureEndings).isEmpty() ? QString() : Content::PictureAddress(name);
}
