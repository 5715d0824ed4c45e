// An actor whose only visual is a managed UI, named after it. The panel is with the UIManager for as long as the actor
// lives, and is saved like any other UI: its visibility by the manager, the rest by its own `SerializeState`.
#pragma once

#include <QPointer>

#include "novel/actors/Actor.h"
#include "novel/uis/ManagedUI.h"

namespace novel {

class PanelActor : public Actor {
    Q_OBJECT
public:
    using Actor::Actor;

    bool Visible() const override { return _ui && _ui->Visible(); }
    Task<> ChangeVisibilityAsync(bool visible, double seconds) override;
    void Dispose() override;

protected:
    void AdoptPanel(std::unique_ptr<ManagedUI> panel);
    // Throws once the actor is disposed of.
    ManagedUI& UI() const;

private:
    QPointer<ManagedUI> _ui;
};

}  // namespace novel
