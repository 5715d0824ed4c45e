// One button of the cost panel: its text, price and stat icon, its fades, and the highlight by which a trailer presses
// it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QVariantMap>

#include "core/Tween.h"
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

class ChoiceHandlerButtonWithCost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString summary READ Summary CONSTANT)
    Q_PROPERTY(QVariantMap price MEMBER _price CONSTANT)
    Q_PROPERTY(QString statIcon MEMBER _statIcon CONSTANT)
    Q_PROPERTY(bool isReply MEMBER _isReply CONSTANT)
    // A point, measured up and right from the panel's middle, when the script places the button.
    Q_PROPERTY(QVariant position READ Position CONSTANT)
    Q_PROPERTY(double alpha MEMBER _alpha NOTIFY changed)
    Q_PROPERTY(double highlight MEMBER _highlight NOTIFY changed)
    Q_PROPERTY(bool highlightPressed MEMBER _highlightPressed NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
public:
    static constexpr double RevealingChoicesDuration = 0.25;

    // Throws when `buttonTemplate` is neither "Card" nor "Reply".
    ChoiceHandlerButtonWithCost(const novel::ChoiceState& choice, int index, const QString& buttonTemplate,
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

    // The view has made this item for the button. The first one ever priced in diamonds is explained by the tutorial,
    // whose reward in diamonds pays for it.
    Q_INVOKABLE void Appeared(QQuickItem* item) const;
    // Starts the highlight that the choice's record asks for.
    void UpdateChoice(const novel::ChoiceState& choice);
    // Another button, or this one, has been taken.
    void Close(bool taken);

signals:
    void OnClick();
    void changed();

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
    bool _isReply;
    bool _isPaidChoice = false;

    double _alpha = 0;
    double _highlight = 0;
    bool _highlightPressed = false;
    bool _interactable = false;
    Tween _fade;
    Tween _highlightFade;
};
