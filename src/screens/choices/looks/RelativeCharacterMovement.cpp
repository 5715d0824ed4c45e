/*
 * Turns drags and swipes into `@char` lines for the character being dressed, and turns the
 * picker's page between two slides. While dragged, the character follows the pointer; on release
 * AnimateAsync puts them back or runs the whole swipe. One flow covers that run, and presses,
 * drags and swipes that come meanwhile are ignored.
 */
#include "screens/choices/looks/RelativeCharacterMovement.h"

#include "novel/commands/StageCommands.h"
#include "novel/script/ScriptPlayer.h"
#include "services/choices/CustomizationSettings.h"
#include "services/player/PlayerState.h"

using namespace CustomizationSettings;

namespace {

constexpr double kSwipeDistance = 80;
// Percent of the scene for each unit dragged.
constexpr double kDragFactor = 0.02;
// For the page's script to change the look, before the character comes back.
constexpr int kDressingFrames = 3;

}  // namespace

void PlayGeneratedLine(novel::ScriptPlayer& player, const novel::ManagedUI& source, const QString& line) {
    player.PlayOneOffAsync(Format("`{0}` generated script", source.Name()), line);
}

RelativeCharacterMovement::RelativeCharacterMovement(ChoiceHandlerList& list, novel::ScriptPlayer& player)
    : QObject(&list), _list(list), _player(player) {
    // The session has heard of the command first.
    connect(&player, &novel::ScriptPlayer::OnCommandExecutionStart, this, [this](const novel::Command& command) {
        if (!dynamic_cast<const novel::ModifyCharacter*>(&command)) return;
        _list.CharacterId = PlayerState::Session().LastShownCharacterId;
    });
}

void RelativeCharacterMovement::Enable() {
    // An id already learned from a command is kept. The session's serves for a character shown
    // before this object began to listen.
    if (_list.CharacterId.isEmpty()) _list.CharacterId = PlayerState::Session().LastShownCharacterId;
}

void RelativeCharacterMovement::Swipe(Direction direction) {
    AnimateAsync(direction);
}

void RelativeCharacterMovement::PointerDown(double x) {
    if (_animation.IsRunning()) return;
    _pressX = x;
    emit changed();
}

void RelativeCharacterMovement::Drag(double x) {
    if (!_pressX || _animation.IsRunning()) return;
    // Measured from the press, not from the last drag, so steps do not add up. With a default x of
    // 50, a press at 100 and a drag to 200 give 50 + 100 * 0.02 = 52.
    MoveTo(ToText(PlayerState::GetCharacterDefaultPos().x() + (x - *_pressX) * kDragFactor), 0);
}

void RelativeCharacterMovement::PointerUp(double x) {
    if (!_pressX) return;
    // The press is cleared as it is read, so a second release returns above. PointerLost passes
    // the press position itself, which makes `moved` 0 and sends the character home.
    const double moved = x - *std::exchange(_pressX, std::nullopt);
    const Direction side = moved > 0 ? Direction::Right : Direction::Left;
    // A move of exactly 80 is still no swipe. At -81 the direction is Left, which turns to the
    // next page.
    Swipe(std::abs(moved) > kSwipeDistance ? side : Direction::None);
}

Task<> RelativeCharacterMovement::AnimateAsync(Direction direction) {
    // Held across the waits below, so a second swipe cannot turn another page before this one has
    // ended.
    const auto animating = _animation.TryEnter();
    if (!animating) co_return;
    const CancellationToken story = _list.StoryToken();
    const QPointF home = PlayerState::GetCharacterDefaultPos();
    if (direction == Direction::None) co_return MoveTo(ToText(home.x()), 0);

    const double seconds = SwipeDuration.Read();
    const bool forward = direction == Direction::Left;
    MoveTo(ToText((forward ? LeftOffset : RightOffset).Read()), seconds);
    // As long as the slide itself, so that the page's choice starts to play after the character
    // has moved out.
    co_await Delay(seconds, story);

    if (forward) {
        _list.OnForwardButtonClick();
    } else {
        _list.OnBackwardButtonClick();
    }
    // Not awaited: the arrows rest while the character is brought back.
    _list.ButtonInputDelay();
    for (int frame = 0; frame < kDressingFrames; ++frame) co_await NextFrame(story);

    // A jump in no time to the opposite side. Without it the character would return from the side
    // they left by.
    MoveTo(ToText((forward ? RightOffset : LeftOffset).Read()), 0);
    MoveTo(Format("{0},{1}", home.x(), home.y()), seconds);
    co_await Delay(seconds, story);
}

void RelativeCharacterMovement::MoveTo(const QString& position, double seconds) const {
    // With no character known nothing moves, but a swipe still turns the page.
    if (_list.CharacterId.isEmpty()) return;
    PlayGeneratedLine(_player, _list, Format("@char {0} pos:{1} time:{2}", _list.CharacterId, position, seconds));
}
