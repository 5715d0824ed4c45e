/*
 * Holds a card's place and motion, and signals only what really changed.
 */
#include "screens/onboarding/views/DeckCard.h"

DeckCard::DeckCard(DeckCardData data, QObject* parent) : QObject(parent), _data(std::move(data)) {}

void DeckCard::MoveTo(const Place& place, Motion motion, double seconds) {
    // A view animating on placeChanged would otherwise use the previous move's duration.
    if (_motion != motion || _seconds != seconds) {
        _motion = motion;
        _seconds = seconds;
        emit motionChanged();
    }
    if (std::exchange(_place, place) != place) emit placeChanged();
}

void DeckCard::SetPicked(bool picked) {
    if (std::exchange(_picked, picked) != picked) emit pickedChanged();
}
