// Whether the configured backend can be reached, which is all the game means by "online". True until told otherwise,
// by a BackendProbe or by a test.
#pragma once

#include <QObject>
#include <utility>

namespace device {

class Reachability : public QObject {
    Q_OBJECT
public:
    bool IsReachable() const { return _reachable; }

    void SetReachable(bool reachable) {
        if (std::exchange(_reachable, reachable) != reachable) emit OnChanged(reachable);
    }

signals:
    void OnChanged(bool reachable);

private:
    bool _reachable = true;
};

}  // namespace device
