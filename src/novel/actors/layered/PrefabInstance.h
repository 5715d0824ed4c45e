// Something made from a large template and placed in a scene, such as a part attached to a layered character. The
// template loader keeps a list of them, so that it can release those that nothing shows.
#pragma once

#include <QObject>

namespace novel {

class PrefabInstance : public QObject {
public:
    // `name` is that of the template it was made from.
    PrefabInstance(const QString& name, QObject* owner) : QObject(owner) { setObjectName(name); }

    // Whether anything of it is drawn.
    virtual bool IsShown() const = 0;
    // Takes it out of its scene at once; the object is deleted once the running code has returned. Calling it again
    // does nothing.
    virtual void Destroy() = 0;
};

}  // namespace novel
