// The reader's "go on". It completes a line that is being revealed, and otherwise lets the story go on from it.
#pragma once

#include "novel/Service.h"

namespace novel {

class ContinueInput : public Service {
    Q_OBJECT
public:
    void Trigger() { emit OnTriggered(); }

signals:
    void OnTriggered();
};

}  // namespace novel
