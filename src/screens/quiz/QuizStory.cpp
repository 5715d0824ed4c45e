/*
 * Carries one quiz card from its deal to its answer. Init clears what the last deal left and
 * starts the cover load; a drag then runs through BeginDrag, DragTo and EndDrag, which either
 * sends the card back with ReturnAsync or flies it out with SwipeTo. Pose and veil run on separate
 * tweens, so a new drag can stop the one while the other goes on. Their steps and the drag itself
 * write through Place and SetGrey, which signal only real changes.
 */
#include "screens/quiz/QuizStory.h"

#include <QRandomGenerator>

#include "screens/shared/tile/StoryTexts.h"
#include "services/catalogue/CoverServices.h"
#include "services/foundation/StringExtensions.h"

namespace {

// The washes of colour that frame a card, one drawn at random for each.
struct Wash {
    const char* from;
    const char* to;
};
constexpr Wash kGradients[] = {
    {"#E18D9B", "#5B3F8C"}, {"#EB91D2", "#2F2A63"}, {"#9C8CF0", "#E18D9B"},
    {"#F5D08A", "#A4507A"}, {"#8FD9B6", "#3C4C8F"}, {"#F2A6A0", "#6B3A78"},
};

}  // namespace

QuizStory::QuizStory(NovelCoversService& covers, QObject* parent) : QObject(parent), _covers(covers) {}

void QuizStory::Init(const Story& story, QPointF position, int depth) {
    _pose.Stop();
    _veil.Stop();
    _story = story;
    _position = position;
    _depth = depth;
    _dealt = true;
    _interactive = _swiping = _returning = false;
    _startX.reset();
    _gradient = int(QRandomGenerator::global()->bounded(qsizetype(std::size(kGradients))));
    _gradientAngle = int(QRandomGenerator::global()->bounded(360));
    _cover.clear();
    _loading = true;
    Place(0, 0);
    SetGrey(0);
    emit changed();
    // Comes last because the load fills _cover and clears _loading; a cover that arrived at once
    // would otherwise be wiped by the lines above.
    LoadCoverAsync(_dealing.Renew());
}

void QuizStory::SetInteractive(bool interactive) {
    if (std::exchange(_interactive, interactive) != interactive) emit changed();
}

QString QuizStory::Title() const {
    return StringExtensions::OptimizedSizeTitle(_story.title);
}

QString QuizStory::Genres() const {
    return StoryTexts::Genres(_story);
}

QColor QuizStory::GradientFrom() const {
    return QColor(kGradients[_gradient].from);
}

QColor QuizStory::GradientTo() const {
    return QColor(kGradients[_gradient].to);
}

void QuizStory::BeginDrag(double x) {
    if (!_interactive || _swiping) return;
    // The finger takes the card back from its return; the veil goes on fading.
    _pose.Stop();
    // Also marks that a drag is running: without it DragTo and EndDrag do nothing.
    _startX = x;
}

void QuizStory::DragTo(double x, double width) {
    if (!_startX || !_interactive) return;
    const double share = Share(x, width);
    // On a screen 400 wide, a drag of 100 to the right is a share of 0.25: the card shifts by 100
    // and turns by 7.5 degrees.
    Place(share * width * kTuning.moveSpeed / 10,
          std::clamp(share * kTuning.maxRotation, -kTuning.maxRotation, kTuning.maxRotation));
    // Only a drag to the left greys the card: half at a share of -0.1, fully from -0.2 on. During
    // a return the veil's tween owns the value.
    if (!_returning) SetGrey(std::clamp(-5 * share, 0.0, 1.0));
    emit Drag(std::abs(share) <= kTuning.threshold ? Direction::Up : share > 0 ? Direction::Right : Direction::Left);
}

void QuizStory::EndDrag(double x, double width) {
    if (!_startX || !_interactive) return;
    const double share = Share(x, width);
    // Cleared only after Share, which reads it.
    _startX.reset();
    if (std::abs(share) <= kTuning.threshold) {
        ReturnAsync();
    } else if (share > 0) {
        emit LikeAction();
        SwipeTo(1, 0);
    } else {
        emit DislikeAction();
        SwipeTo(-1, 1);
    }
}

void QuizStory::SwipeTo(int direction, double grey) {
    if (_swiping || !_dealt) return;
    _swiping = true;
    _startX.reset();
    SetInteractive(false);
    FlyAsync(direction, grey);
    emit Swipe();
}

Task<> QuizStory::LoadCoverAsync(CancellationToken dealt) {
    const novel::Picture cover = co_await WithCancellation(_covers.GetCoverAsync(_story.coverAlias), dealt);
    _cover = cover.url;
    _loading = false;
    emit changed();
}

Task<> QuizStory::FlyAsync(int direction, double grey) {
    // A return's fade may still be running and would write the grey against the flight. Cut short,
    // it does not clear _returning itself, so that is done here.
    _veil.Stop();
    _returning = false;
    const double shift = _shift, turn = _turn, veil = _grey;
    const auto fly = [=, this](double done) {
        Place(std::lerp(shift, kTuning.fadeOffset * direction, done),
              std::lerp(turn, kTuning.maxRotation * direction, done));
        SetGrey(std::lerp(veil, grey, done));
    };
    if (!co_await _pose.Play({.seconds = kTuning.swipeDuration, .apply = fly})) co_return;
    _swiping = false;
    _dealt = false;
    Place(0, 0);
    SetGrey(0);
    emit changed();
    // Emitted last, so that a listener can deal the card again at once without the resets above
    // undoing it.
    emit Hide();
}

Task<> QuizStory::ReturnAsync() {
    const double shift = _shift, turn = _turn;
    _pose.Play({.seconds = kTuning.resetDuration,
                .apply = [=, this](double done) { Place(std::lerp(shift, 0.0, done), std::lerp(turn, 0.0, done)); }});
    _returning = true;
    const bool faded = co_await _veil.Play(
        {.from = _grey, .to = 0, .seconds = kTuning.resetDuration, .apply = [this](double grey) { SetGrey(grey); }});
    // Only a finished fade clears the flag; an interrupted one leaves it to whatever took the veil
    // over, be it a flight, a new deal or a newer return.
    if (faded) _returning = false;
}

void QuizStory::Place(double shift, double turn) {
    if (_shift == shift && _turn == turn) return;
    _shift = shift;
    _turn = turn;
    emit moved();
}

void QuizStory::SetGrey(double grey) {
    if (std::exchange(_grey, grey) != grey) emit moved();
}
