// A player is active on one device at a time: the one whose push token their user data hold.
#pragma once

#include "cloud/PlayFabClient.h"
#include "services/backend/FirebaseFunctionsService.h"
#include "services/messages/IMessageReceiver.h"

class ActiveDevice : public QObject {
    Q_OBJECT
public:
    ActiveDevice(cloud::PlayFabClient& playFab, IMessageReceiver& messages, IFirebaseFunctionsService& functions)
        : _playFab(playFab), _messages(messages), _functions(functions) {}

    // Signs out the device that was active before, and registers this one.
    Task<> CheckForActiveSession();
    Task<> RegisterFCMToken();

private:
    Task<> WaitForTokenAsync();

    cloud::PlayFabClient& _playFab;
    IMessageReceiver& _messages;
    IFirebaseFunctionsService& _functions;
};
