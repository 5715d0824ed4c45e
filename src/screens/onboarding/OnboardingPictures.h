// The quiz's own pictures, which come with the game: an icon for each answer (OnboardingContent/icons/<index>) and a
// cover for each story it shows (OnboardingContent/covers/<story id>, else OnboardingContent/covers/fallback).
#pragma once

#include "core/Content.h"

class OnboardingPictures {
public:
    explicit OnboardingPictures(const Content& content) : _content(content) {}

    // Addresses for the window; empty when there is no such icon.
    QString Icon(int index) const;
    QString Cover(int storyId) const;

private:
    QString AddressOf(const QString& name) const;

    const Content& _content;
};
