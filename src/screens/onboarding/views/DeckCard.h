// One card of the preparing screen's deck: a story's cover, title and first tag, where the deck has put it, and
// whether its border shows it as the one being looked at. Places are layout units from the deck's origin with y
// downward, rotations degrees clockwise, as drawn; `z` orders the cards, the top one in front.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// What a card shows.
struct DeckCardData {
    QString cover;  // a picture address
    QString title;
    QString firstTag;
};

class DeckCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the deck.")
    Q_PROPERTY(QString cover READ Cover CONSTANT)
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString firstTag READ FirstTag CONSTANT)
    Q_PROPERTY(double x READ X NOTIFY placeChanged)
    Q_PROPERTY(double y READ Y NOTIFY placeChanged)
    Q_PROPERTY(double rotation READ Rotation NOTIFY placeChanged)
    Q_PROPERTY(double scale READ Scale NOTIFY placeChanged)
    Q_PROPERTY(int z READ Z NOTIFY placeChanged)
    // How the view brings it to its place, and in how many seconds; it changes before the place does.
    Q_PROPERTY(Motion motion READ GetMotion NOTIFY motionChanged)
    Q_PROPERTY(double seconds READ Seconds NOTIFY motionChanged)
    Q_PROPERTY(bool picked READ IsPicked NOTIFY pickedChanged)
public:
    // At once; flying off with a start that gathers speed; settling with an end that slows.
    enum Motion { Jump, Exit, Enter };
    Q_ENUM(Motion)

    struct Place {
        double x = 0;
        double y = 0;
        double rotation = 0;
        double scale = 1;
        int z = 0;
        bool operator==(const Place&) const = default;
    };

    DeckCard(DeckCardData data, QObject* parent);

    void MoveTo(const Place& place, Motion motion, double seconds);
    void SetPicked(bool picked);

    const Place& GetPlace() const { return _place; }
    QString Cover() const { return _data.cover; }
    QString Title() const { return _data.title; }
    QString FirstTag() const { return _data.firstTag; }
    double X() const { return _place.x; }
    double Y() const { return _place.y; }
    double Rotation() const { return _place.rotation; }
    double Scale() const { return _place.scale; }
    int Z() const { return _place.z; }
    Motion GetMotion() const { return _motion; }
    double Seconds() const { return _seconds; }
    bool IsPicked() const { return _picked; }

signals:
    void placeChanged();
    void motionChanged();
    void pickedChanged();

private:
    const DeckCardData _data;
    Place _place;
    Motion _motion = Jump;
    double _seconds = 0;
    bool _picked = false;
};
