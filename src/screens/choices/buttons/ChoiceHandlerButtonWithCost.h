// One button of the cost panel: its text, price and stat icon, its fades, and the highlight by which a trailer presses
// it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QVariantMap>

#include "core/Tween.h"
#include "novel/resources/ResourceLoader.h"
#include "services/choices/ChoiceOffer.h"

class ICustomSaves;
class NovelsStatsService;
class PlayerProfileService;
namespace novel {
class Navigator;
}

// What a button works with. Its panel hands them on.
struct ChoiceButtonServices {
    ChoicesWithCost& records;
    const NovelsStatsService& stats;
    PlayerProfileService& profile;
    ICustomSaves& saves;
    const novel::Navigator& navigator;
};

// The look of a button: one of the view's own, or a template of the content's that a choice names by its path.
struct ChoiceButtonTemplate {
    static inline const QStringList kBuiltIn = {"Card", "Reply"};

    QString path;
    // Empty for a built-in look.
    novel::Template custom;
};

class ChoiceHandlerButtonWithCost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString summary READ Summary CONSTANT)
    Q_PROPERTY(QVariantMap price MEMBER _price CONSTANT)
    Q_PROPERTY(QString statIcon MEMBER _statIcon CONSTANT)
    Q_PROPERTY(bool isReply READ IsReply CONSTANT)
    // A point, measured up and right from the panel's middle, when the script places the button.
    Q_PROPERTY(QVariant position READ Position CONSTANT)
    Q_PROPERTY(double alpha MEMBER _alpha NOTIFY changed)
    Q_PROPERTY(double highlight MEMBER _highlight NOTIFY changed)
    Q_PROPERTY(bool highlightPressed MEMBER _highlightPressed NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
    // Where keys go: Enter and Space press the button, the arrows move to its neighbours.
    Q_PROPERTY(bool focused READ Focused NOTIFY focusedChanged)
public:
    static constexpr double RevealingChoicesDuration = 0.25;

    ChoiceHandlerButtonWithCost(const novel::ChoiceState& choice, int index, ChoiceButtonTemplate look,
                                const ChoiceButtonServices& services);

    // The choice that the button was made with, which is the one that a tap takes.
    const novel::ChoiceState& Choice() const { return _choice; }
    // Differs from it once a trailer has used the button again.
    const novel::ChoiceState& LatestChoice() const { return _latestChoice; }
    // As of now, not as of when the button was made.
    ChoiceOffer Offer() const { return ChoiceOffer::OfButton(_services.records, _choice, _index); }
    const AddChoiceData& GetChoiceData() const { return _choiceData; }
    // It has a price and was not bought when it appeared.
    bool IsPaidChoice() const { return _isPaidChoice; }

    QString Summary() const { return _choice.summary; }
    QVariant Position() const;
    const ChoiceButtonTemplate& Look() const { return _look; }
    bool IsReply() const { return !_look.custom && _look.path == "Reply"; }

    bool Focused() const { return _focused; }
    void SetFocused(bool focused);
    // An arrow key, with -1 for the one before and 1 for the one after.
    Q_INVOKABLE void MoveFocus(int step) { emit OnFocusMove(step); }
    // The view could not make the button from its template.
    void TemplateFailed(const QString& why) { emit OnTemplateFailed(why); }

    // The view has made this item for the button. The first one ever priced in diamonds is explained by the tutorial,
    // whose reward in diamonds pays for it.
    Q_INVOKABLE void Appeared(QQuickItem* item) const;
    // Starts the highlight that the choice's record asks for.
    void UpdateChoice(const novel::ChoiceState& choice);
    // Another button, or this one, has been taken.
    void Close(bool taken);

signals:
    void OnClick();
    void OnFocusMove(int step);
    void OnTemplateFailed(const QString& why);
    void changed();
    void focusedChanged();

private:
    Task<> FadeInAsync();
    Task<> HighlightAsync();
    Tween::Step Fade(double& value, double to, double seconds);

    ChoiceButtonServices _services;
    novel::ChoiceState _choice;
    novel::ChoiceState _latestChoice;
    int _index;
    AddChoiceData _choiceData;
    QVariantMap _price;
    QString _statIcon;
    ChoiceButtonTemplate _look;
    bool _isPaidChoice = false;
    bool _focused = false;

    double _alpha = 0;
    double _highlight = 0;
    bool _highlightPressed = false;
    bool _interactable = false;
    Tween _fade;
    Tween _highlightFade;
};
