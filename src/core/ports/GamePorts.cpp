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

void GamePorts::Use(BoardPort* port)
{
    s_Board = port ? port : &s_DefaultBoard;
}
void GamePorts::Use(IdleModePort* port)
{
    s_IdleMode = port ? port : &s_DefaultIdleMode;
}
void GamePorts::Use(BackendPort* port)
{
    s_Backend = port ? port : &s_DefaultBackend;
}
void GamePorts::Use(CloudSavePort* port)
{
    s_CloudSave = port ? port : &s_DefaultCloudSave;
}
void GamePorts::Use(NotificationPort* port)
{
    s_Notifications = port ? port : &s_DefaultNotifications;
}
void GamePorts::Use(AnalyticsPort* port)
{
    s_Analytics = port ? port : &s_DefaultAnalytics;
}

void GamePorts::Use(BoardScreensPort* port)
{
    s_BoardScreens = port ? port : &s_DefaultBoardScreens;
}
void GamePorts::Use(BattleTeamPort* port)
{
    s_BattleTeam = port ? port : &s_DefaultBattleTeam;
}
void GamePorts::Use(RankScreensPort* port)
{
    s_RankScreens = port ? port : &s_DefaultRankScreens;
}
void GamePorts::Use(BattleModePort* port)
{
    s_BattleMode = port ? port : &s_DefaultBattleMode;
}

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
