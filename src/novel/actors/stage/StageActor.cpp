/*
 * Stores the final value of a change at once, then tells the view how long it may take to get
 * there. The task that a change returns only measures that time, so the state is right even when a
 * caller drops it. Saving writes appearance, visibility and pose; loading puts them back with no
 * duration.
 */
#include "novel/actors/stage/StageActor.h"

#include "core/Clock.h"

namespace novel {
namespace {

struct Record {
    QString appearance;
    bool visible = false;
    Pose pose;
    JSON_MEMBERS(appearance, visible, pose)
};

}  // namespace

Task<> StageActor::ChangeVisibilityAsync(bool visible, double seconds) {
    if (std::exchange(_visible, visible) == visible) return {};
    return AnnounceChangeAsync(seconds);
}

Task<> StageActor::ChangePoseAsync(Pose pose, double seconds) {
    _pose = std::move(pose);
    return AnnounceChangeAsync(seconds);
}

Task<> StageActor::ChangePicturesAsync(QStringList pictures, double seconds) {
    if (pictures == _pictures) return {};
    _pictures = std::move(pictures);
    return AnnounceChangeAsync(seconds);
}

Task<> StageActor::ChangeToPictureAsync(const Content& content, const QString& folder, const QString& appearance,
                                        double seconds) {
    QStringList pictures;
    if (!appearance.isEmpty()) {
        pictures.append(folder + '/' + appearance);
        // A picture that is set already is not looked up again. The check comes before anything is
        // stored, so an unknown name leaves the actor as it was.
        const bool exists = pictures == _pictures || !content.Find(pictures[0], Content::kPictureEndings).isEmpty();
        if (!exists) throw Error(Format("unknown picture '{0}'", pictures[0]));
    }
    Actor::ChangeAppearanceAsync(appearance, seconds);
    return ChangePicturesAsync(pictures, seconds);
}

Task<> StageActor::AnnounceChangeAsync(double seconds) {
    // The duration goes out first, so that the view has it when the new values arrive.
    if (std::exchange(_changeTime, seconds) != seconds) emit OnChangeTimeChanged();
    emit changed();
    return seconds > 0 ? Delay(seconds) : Task<>();
}

void StageActor::SaveState(StateMap& state, const QString& record) const {
    state.Set(record, Record{Appearance(), _visible, _pose});
}

Task<> StageActor::LoadStateAsync(StateMap state, QString record) {
    const auto saved = state.Get<Record>(record);
    if (!saved) return {};
    // Set without a signal of its own, as the pose change below announces both.
    _visible = saved->visible;
    ChangePoseAsync(saved->pose, 0);
    return RestoreAppearanceAsync(saved->appearance);
}

}  // namespace novel
