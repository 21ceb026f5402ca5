/*
 * Holds one do-little default object per port type and switches the pointers that say which port
 * is in use. A Use overload, chosen by the pointer's type, passes its slot, the new port and the
 * matching default to Assign; ResetStatics points every slot back at its default.
 */
#include "core/ports/GamePorts.h"

namespace wyrm
{

BoardPort GamePorts::s_DefaultBoard;
IdleModePort GamePorts::s_DefaultIdleMode;
BackendPort GamePorts::s_DefaultBackend;
CloudSavePort GamePorts::s_DefaultCloudSave;
NotificationPort GamePorts::s_DefaultNotifications;
AnalyticsPort GamePorts::s_DefaultAnalytics;
BoardScreensPort GamePorts::s_DefaultBoardScreens;
BattleTeamPort GamePorts::s_DefaultBattleTeam;
RankScreensPort GamePorts::s_DefaultRankScreens;
BattleModePort GamePorts::s_DefaultBattleMode;

// A bare nullptr fits all the overloads equally and does not compile, so a null argument needs a
// typed pointer.
void GamePorts::Use(BoardPort* port)
{
    Assign(s_Board, port, s_DefaultBoard);
}
void GamePorts::Use(IdleModePort* port)
{
    Assign(s_IdleMode, port, s_DefaultIdleMode);
}
void GamePorts::Use(BackendPort* port)
{
    Assign(s_Backend, port, s_DefaultBackend);
}
void GamePorts::Use(CloudSavePort* port)
{
    Assign(s_CloudSave, port, s_DefaultCloudSave);
}
void GamePorts::Use(NotificationPort* port)
{
    Assign(s_Notifications, port, s_DefaultNotifications);
}
void GamePorts::Use(AnalyticsPort* port)
{
    Assign(s_Analytics, port, s_DefaultAnalytics);
}

void GamePorts::Use(BoardScreensPort* port)
{
    Assign(s_BoardScreens, port, s_DefaultBoardScreens);
}
void GamePorts::Use(BattleTeamPort* port)
{
    Assign(s_BattleTeam, port, s_DefaultBattleTeam);
}
void GamePorts::Use(RankScreensPort* port)
{
    Assign(s_RankScreens, port, s_DefaultRankScreens);
}
void GamePorts::Use(BattleModePort* port)
{
    Assign(s_BattleMode, port, s_DefaultBattleMode);
}

// A new port type needs its own line here as well as a default and an overload, or its slot would
// keep the previously registered port.
void GamePorts::ResetStatics()
{
    s_Board = &s_DefaultBoard;
    s_IdleMode = &s_DefaultIdleMode;
    s_Backend = &s_DefaultBackend;
    s_CloudSave = &s_DefaultCloudSave;
    s_Notifications = &s_DefaultNotifications;
    s_Analytics = &s_DefaultAnalytics;
    s_BoardScreens = &s_DefaultBoardScreens;
    s_BattleTeam = &s_DefaultBattleTeam;
    s_RankScreens = &s_DefaultRankScreens;
    s_BattleMode = &s_DefaultBattleMode;
}

}  // namespace wyrm
