// Lets the player drag the character who is being dressed. A swipe slides them out to one side, turns the page, and
// slides them back in from the other. All motion is made of `@char` lines, played beside the story.
#pragma once

#include <QPointF>

#include "screens/choices/looks/ChoiceHandlerList.h"

namespace novel {
class ScriptPlayer;
}

// Plays one line beside the story, without waiting for it.
void PlayGeneratedLine(novel::ScriptPlayer& player, const novel::ManagedUI& source, const QString& line);

class RelativeCharacterMovement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Ready waits meanwhile.
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
public:
    enum class Direction { None, Left, Right };

    // It becomes a child of the list.
    RelativeCharacterMovement(ChoiceHandlerList& list, novel::ScriptPlayer& player);

    bool IsBusy() const { return _pressX || _animation.IsRunning(); }
    // The look-picker has appeared.
    void Enable();
    // To the left shows the next look, to the right the one before.
    void Swipe(Direction direction);

    Q_INVOKABLE void PointerDown(double x);
    Q_INVOKABLE void Drag(double x);
    Q_INVOKABLE void PointerUp(double x);
    Q_INVOKABLE void PointerLost() { PointerUp(_pressX.value_or(0)); }

signals:
    void changed();

private:
    Task<> AnimateAsync(Direction direction);
    void MoveTo(const QString& position, double seconds) const;

    ChoiceHandlerList& _list;
    novel::ScriptPlayer& _player;
    // While a finger is down.
    std::optional<double> _pressX;
    Flow _animation{[this] { emit changed(); }};
};
