// The cloud functions behind the top charts and the sign-out of another device. A call that fails throws, and nothing
// is retried.
#pragma once

#include "cloud/FunctionsClient.h"
#include "services/catalogue/TopCharts.h"
#include "services/foundation/FirebaseDependencies.h"
#include "services/player/PlayerLinks.h"

struct IFirebaseFunctionsService {
    virtual ~IFirebaseFunctionsService() = default;
    // Has the backend tell the device with that push token that it is signed out. The outcome is only logged.
    virtual void NotifyActiveSession(const QString& fcmToken) = 0;
};

class FirebaseFunctionsService : public novel::Service,
                                 public IFirebaseFunctionsService,
                                 public ITopCharts,
                                 public IStoryOpenCounter {
    Q_OBJECT
public:
    FirebaseFunctionsService(cloud::FunctionsClient& functions, FirebaseDependencies& dependencies)
        : _functions(functions), _dependencies(dependencies) {}

    Task<> InitializeServiceAsync() override;

    // A period's first answer with rows serves the rest of the run, whatever the limit.
    Task<QList<TopChartsNovelData>> GetTopCharts(TopChartsPeriod period, int limit) override;
    Task<> IncrementTopChartsNovel(int novelId) override;
    void NotifyActiveSession(const QString& fcmToken) override { NotifyActiveSessionAsync(fcmToken); }

private:
    Task<> StartAsync();
    Task<> NotifyActiveSessionAsync(QString fcmToken);
    Task<Json> Call(QString name, Json payload);

    cloud::FunctionsClient& _functions;
    FirebaseDependencies& _dependencies;
    bool _started = false;
    QMap<TopChartsPeriod, QList<TopChartsNovelData>> _topCharts;
};
