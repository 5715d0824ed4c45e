// Listens for push messages from its construction on, joins the device's topics, and ends the session when a message
// says that another device has signed in.
#pragma once

#include "cloud/PushClient.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/foundation/FirebaseDependencies.h"
#include "services/messages/IMessageReceiver.h"

class FirebaseMessageReceiver : public IMessageReceiver, public IPushData {
    Q_OBJECT
public:
    FirebaseMessageReceiver(novel::Engine& engine, device::Device& device, cloud::PushClient& push,
                            FirebaseDependencies& dependencies);

    std::optional<QString> TryGetValue(const QString& key) const override;
    std::optional<QString> FindPushValue(const QString& key) const override { return TryGetValue(key); }
    QString Token() const override { return _push.Token(); }

    void ResetService() override { _receivedMessages.clear(); }

private:
    Task<> StartAsync();
    void JoinTopics();
    void Receive(const cloud::PushMessage& message);

    novel::Engine& _engine;
    device::Device& _device;
    cloud::PushClient& _push;
    FirebaseDependencies& _dependencies;
    QList<cloud::PushMessage> _receivedMessages;
    bool _startMessagesProceeded = false;
};
