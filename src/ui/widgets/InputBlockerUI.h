// Keeps every touch and the back key from the screens while some flow holds it, such as the start popups deciding
// which to show. It draws nothing. Holders nest: it lifts when the last one lets go.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "novel/uis/ManagedUI.h"

class InputBlockerUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    InputBlockerUI();

    // Lets go when it is destroyed, on whatever way its holder leaves, a thrown error or an unwound task included.
    class Hold {
    public:
        explicit Hold(InputBlockerUI* blocker);
        ~Hold();
        Q_DISABLE_COPY_MOVE(Hold)

    private:
        QPointer<InputBlockerUI> _blocker;
    };

    int Holders() const { return _holders; }

private:
    void Take();
    void Release();

    int _holders = 0;
};
