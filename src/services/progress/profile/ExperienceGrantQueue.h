// Carries earned experience to the backend, whose answer alone sets the player's total and level.
//
// Grants are kept on the device until confirmed, and go out one at a time, in order. A failed one holds up those behind
// it, and is tried again when the next is queued or the game starts again.
#pragma once

#include "core/Flow.h"
#include "core/JsonRecord.h"
#include "core/Task.h"

class ICustomSaves;
namespace cloud {
struct Clients;
}
namespace device {
class Device;
}
namespace novel {
class Engine;
}

struct PendingExperienceGrant {
    QString eventType;
    // The backend pays each id once.
    QString eventId;
    // What the grant counts as in the weekly league, if anything.
    std::optional<QString> weeklyEventType;
    std::optional<QString> weeklyEventId;
    int expectedXp = 0;
    JSON_MEMBERS(eventType, eventId, weeklyEventType, weeklyEventId, expectedXp)
};

class ExperienceGrantQueue : public QObject {
    Q_OBJECT
public:
    static constexpr auto PendingExperienceGrantsKey = "PendingPlayerExperienceGrantsV1";

    // The engine's leagues, when it has them, hear of every confirmed grant that counts in the week's league.
    ExperienceGrantQueue(device::Device& device, cloud::Clients& cloud, ICustomSaves& saves, novel::Engine& engine);

    void QueueExperienceGrant(const PendingExperienceGrant& grant);
    // Takes over the backend's totals, then sends what is waiting. Nothing is sent before this has ended.
    Task<> SynchronizePlayerExperienceAsync();

signals:
    void OnExperienceStartRewarding(int addedXp);
    void OnExperienceRewarded(int addedXp);

private:
    struct PendingExperienceGrants {
        QList<PendingExperienceGrant> items;
        JSON_MEMBERS(items)
    };
    struct PlayerExperienceGrantResult;

    void LoadPendingExperienceGrants();
    void SavePendingExperienceGrants();
    Task<> ProcessPendingExperienceGrantsAsync();
    Json BuildExperienceAuthPayload() const;
    Json BuildExperienceGrantPayload(const PendingExperienceGrant& grant) const;
    Task<PlayerExperienceGrantResult> CallAsync(QString function, Json payload);
    Task<> ApplyExperienceGrantAsync(QString eventType, PlayerExperienceGrantResult result);
    Task<> SendExperienceAnalyticsWhenReadyAsync(QString eventType, PlayerExperienceGrantResult result);
    // Once only: a failure is logged, and the grant stays confirmed.
    Task<> ProcessLeaderboardExperienceAsync(const PendingExperienceGrant& grant);

    device::Device& _device;
    cloud::Clients& _cloud;
    ICustomSaves& _saves;
    novel::Engine& _engine;
    PendingExperienceGrants _pending;
    Flow _processing;
    bool _synchronized = false;
};
