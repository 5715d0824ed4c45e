// An actor that stands on the stage. It holds the values that a change leads to; its view moves to them over
// `changeTime`.
#pragma once

#include <QColor>

#include "core/Content.h"
#include "novel/actors/Actor.h"

namespace novel {

struct Pose {
    // In percent of the screen, from its lower left corner.
    double x = 50;
    double y = 50;
    // Greater is further back.
    double depth = 0;
    double scale = 1;
    // Multiplies the colours of the pictures.
    QString tint = "white";
    JSON_MEMBERS(x, y, depth, scale, tint)
};

class StageActor : public Actor {
    Q_OBJECT
    Q_PROPERTY(QString actorId READ Id CONSTANT)
    Q_PROPERTY(double changeTime READ ChangeTime NOTIFY OnChangeTimeChanged)
    Q_PROPERTY(bool visible READ Visible NOTIFY changed)
    Q_PROPERTY(double x READ X NOTIFY changed)
    Q_PROPERTY(double y READ Y NOTIFY changed)
    Q_PROPERTY(double depth READ Depth NOTIFY changed)
    Q_PROPERTY(double scale READ Scale NOTIFY changed)
    Q_PROPERTY(QColor tint READ Tint NOTIFY changed)
    Q_PROPERTY(QStringList pictures READ Pictures NOTIFY changed)
public:
    StageActor(QString id, Pose pose) : Actor(std::move(id)), _pose(std::move(pose)) {}

    bool Visible() const override { return _visible; }
    Task<> ChangeVisibilityAsync(bool visible, double seconds) override;

    const Pose& GetPose() const { return _pose; }
    Task<> ChangePoseAsync(Pose pose, double seconds);

    // The content pictures that make up the appearance, from back to front.
    const QStringList& Pictures() const { return _pictures; }

    void SaveState(StateMap& state, const QString& record) const override;
    Task<> LoadStateAsync(StateMap state, QString record) override;

signals:
    void OnChangeTimeChanged();
    void changed();

protected:
    // Tells the view, and ends when it has had its time.
    Task<> AnnounceChangeAsync(double seconds);
    Task<> ChangePicturesAsync(QStringList pictures, double seconds);
    // For an appearance that names one picture in a content folder. Throws when there is no such picture.
    Task<> ChangeToPictureAsync(const Content& content, const QString& folder, const QString& appearance,
                                double seconds);
    virtual Task<> RestoreAppearanceAsync(QString appearance) {
        return ChangeAppearanceAsync(std::move(appearance), 0);
    }

private:
    double ChangeTime() const { return _changeTime; }
    double X() const { return _pose.x; }
    double Y() const { return _pose.y; }
    double Depth() const { return _pose.depth; }
    double Scale() const { return _pose.scale; }
    QColor Tint() const { return QColor::fromString(_pose.tint); }

    Pose _pose;
    QStringList _pictures;
    double _changeTime = 0;
    bool _visible = false;
};

}  // namespace novel
