// One story of the story quiz as a card to swipe: right for a story the player likes, left for one they do not. It
// follows a drag across the screen, tells the quiz where the drag is heading, and flies out once answered.
//
// Callers may rely on this: only an interactive card follows a drag or answers, and it answers once. A card that
// flies out stops being interactive at once, announces `Swipe` at the start of its flight and `Hide` at its end, when
// it is back in its resting pose and ready to be dealt again.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPointF>

#include "core/Cancellation.h"
#include "core/Tween.h"
#include "services/catalogue/Story.h"

class NovelCoversService;

// How a quiz card moves. Distances are layout units, times seconds.
struct QuizStoryTuning {
    // Tenths of the screen's width that the card travels for a drag across the screen: 10 follows the finger.
    double moveSpeed = 10;
    double maxRotation = 30;
    // How far an answered card flies out.
    double fadeOffset = 400;
    // The share of the screen's width beyond which a drag answers.
    double threshold = 0.5;
    double swipeDuration = 0.5;
    double resetDuration = 0.3;
};

class QuizStory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quiz deals its cards.")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString genres READ Genres NOTIFY changed)
    Q_PROPERTY(QString cover MEMBER _cover NOTIFY changed)
    // The cover is on its way.
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY changed)
    Q_PROPERTY(QColor gradientFrom READ GradientFrom NOTIFY changed)
    Q_PROPERTY(QColor gradientTo READ GradientTo NOTIFY changed)
    // Degrees, clockwise from a gradient that runs upward.
    Q_PROPERTY(int gradientAngle MEMBER _gradientAngle NOTIFY changed)
    // The resting pose in the deck, in layout units from the deck's place, y downward; `depth` grows to the front.
    Q_PROPERTY(QPointF position MEMBER _position NOTIFY changed)
    Q_PROPERTY(int depth MEMBER _depth NOTIFY changed)
    // Dealt and not yet hidden.
    Q_PROPERTY(bool dealt MEMBER _dealt NOTIFY changed)
    Q_PROPERTY(bool interactive MEMBER _interactive NOTIFY changed)
    // How far the card has left its resting pose: sideways in layout units, turned in degrees clockwise.
    Q_PROPERTY(double shift MEMBER _shift NOTIFY moved)
    Q_PROPERTY(double turn MEMBER _turn NOTIFY moved)
    // The opacity of the grey veil that a dislike lays over the card.
    Q_PROPERTY(double grey MEMBER _grey NOTIFY moved)
public:
    enum class Direction { Left, Right, Up, Down };
    Q_ENUM(Direction)

    QuizStory(NovelCoversService& covers, QObject* parent);

    // Deals the card for a story, resting at `position`, not interactive yet, with a gradient of its own.
    void Init(const Story& story, QPointF position, int depth);
    const Story& ShownStory() const { return _story; }
    bool IsDealt() const { return _dealt; }
    void SetInteractive(bool interactive);

    QString Title() const;
    QString Genres() const;
    QColor GradientFrom() const;
    QColor GradientTo() const;

    // The pointer, in layout units across a screen `width` wide.
    void BeginDrag(double x);
    void DragTo(double x, double width);
    void EndDrag(double x, double width);
    // Flies out to the right (`direction` 1) or to the left (-1), the grey veil going to `grey` on the way.
    void SwipeTo(int direction, double grey);

    static const QuizStoryTuning& Tuned() { return kTuning; }

signals:
    void changed();
    void moved();
    // Where the running drag would answer: `Up` while it would not.
    void Drag(QuizStory::Direction direction);
    // A released drag has answered.
    void LikeAction();
    void DislikeAction();
    // The card has been answered and flies out.
    void Swipe();
    // The flight is over.
    void Hide();

private:
    static constexpr QuizStoryTuning kTuning{};

    Task<> LoadCoverAsync(CancellationToken dealt);
    Task<> FlyAsync(int direction, double grey);
    Task<> ReturnAsync();
    void Place(double shift, double turn);
    void SetGrey(double grey);
    double Share(double x, double width) const { return width > 0 ? (x - *_startX) / width : 0; }

    NovelCoversService& _covers;
    Story _story;
    CancellationSource _dealing;
    Tween _pose;
    Tween _veil;
    QString _cover;
    QPointF _position;
    std::optional<double> _startX;
    double _shift = 0;
    double _turn = 0;
    double _grey = 0;
    int _gradient = 0;
    int _gradientAngle = 0;
    int _depth = 0;
    bool _loading = false;
    bool _dealt = false;
    bool _interactive = false;
    bool _swiping = false;
    bool _returning = false;
};
