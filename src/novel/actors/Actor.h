// Something that a story shows, hides and changes by its id: a background, a character, an effect, a text printer or a
// choice handler.
//
// A change takes hold inside the call, and only what is seen takes time. So a state saved in the middle of a change
// holds its outcome.
#pragma once

#include <QObject>

#include "core/Task.h"
#include "novel/state/StateMap.h"

namespace novel {

// What content gives to an implementation or a view, beyond the metadata that all of its kind have.
using ActorData = QMap<QString, QString>;

class Actor : public QObject {
    Q_OBJECT
public:
    explicit Actor(QString id) : _id(std::move(id)) {}

    const QString& Id() const { return _id; }

    virtual QString Appearance() const { return _appearance; }
    virtual Task<> ChangeAppearanceAsync(QString appearance, double seconds);

    virtual bool Visible() const = 0;
    virtual Task<> ChangeVisibilityAsync(bool visible, double seconds) = 0;

    // `record` is a name in the map that is this actor's alone.
    virtual void SaveState(StateMap& state, const QString& record) const = 0;
    virtual Task<> LoadStateAsync(StateMap state, QString record) = 0;

    // The actor has left its manager, and is deleted once the running code has returned.
    virtual void Dispose() {}

private:
    QString _id;
    QString _appearance;
};

}  // namespace novel
