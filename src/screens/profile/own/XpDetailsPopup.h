// The level information that the profile opens: what levels are, and how much experience each kind of reading earns.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "novel/uis/ManagedUI.h"

class PlayerProfileService;

class XpDetailsPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // Each with the term that names a way to earn experience and the points it brings, the richest first.
    Q_PROPERTY(QVariantList rewards READ Rewards CONSTANT)
    Q_PROPERTY(int maxLevel READ MaxLevel CONSTANT)
public:
    explicit XpDetailsPopup(const PlayerProfileService& profile);

    void Show() override;
    Q_INVOKABLE void Close();

private:
    QVariantList Rewards() const;
    int MaxLevel() const;

    const PlayerProfileService& _profile;
};
