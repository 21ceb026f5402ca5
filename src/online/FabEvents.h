#pragma once

// The backend's events: raised by the login, cloud and news code, carried by the same bus.

#include <optional>
#include <string>

#include "core/events/CEvent.h"
#include "online/BackendReplies.h"
#include "online/EGameEvent.h"

namespace wyrm
{

// The backend part of start-up is over.
class CFabEvent_FinishBackendDataLoading : public CEvent
{
};

// Away time to apply, measured by the server (true) or by the device clock (false).
class CFabEvent_EvaluateTimePassed : public CEvent
{
public:
    CFabEvent_EvaluateTimePassed(int timePassed, bool isServer)
        : m_TimePassed(timePassed), m_IsServer(isServer)
    {
    }
    const int m_TimePassed;
    const bool m_IsServer;
};

class CFabEvent_LoginSuccess : public CEvent
{
public:
    explicit CFabEvent_LoginSuccess(BackendLoginResult result) : m_Result(std::move(result)) {}
    const BackendLoginResult m_Result;
};

class CFabEvent_LoginFailed : public CEvent
{
public:
    explicit CFabEvent_LoginFailed(BackendError error) : m_Error(std::move(error)) {}
    const BackendError m_Error;
};

// Reconnect: the player pressed reconnect (false), or the connection is gone (true).
class CFabEvent_ReconnectLogin : public CEvent
{
public:
    explicit CFabEvent_ReconnectLogin(bool promptNoConnectionScreen)
        : m_PromptNoConnectionScreen(promptNoConnectionScreen)
    {
    }
    const bool m_PromptNoConnectionScreen;
};

class CFabEvent_ReconnectSuccess : public CEvent
{
};

class CFabEvent_UpdateDisplayNameStatus : public CEvent
{
public:
    CFabEvent_UpdateDisplayNameStatus(bool isSuccess, std::optional<BackendError> error)
        : m_IsSuccess(isSuccess), m_Error(std::move(error))
    {
    }
    const bool m_IsSuccess;
    const std::optional<BackendError> m_Error;
};

class CFabEvent_GetAccountInfoSuccess : public CEvent
{
};

class CFabEvent_GetNewsUpdate : public CEvent
{
public:
    explicit CFabEvent_GetNewsUpdate(TitleNewsResult newsResult) : result(std::move(newsResult)) {}
    const TitleNewsResult result;
};

// An operator's message to show the player.
class CFabEvent_SendCustomMessage : public CEvent
{
public:
    explicit CFabEvent_SendCustomMessage(std::string message) : m_Message(std::move(message)) {}
    const std::string m_Message;
};

class CFabEvent_GameEventUpdate : public CEvent
{
public:
    explicit CFabEvent_GameEventUpdate(EGameEvent gameEvent) : m_GameEvent(gameEvent) {}
    const EGameEvent m_GameEvent;
};

}  // namespace wyrm
