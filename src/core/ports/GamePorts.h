#pragma once

#include "core/ports/AnalyticsPort.h"
#include "core/ports/BackendPort.h"
#include "core/ports/BattleModePort.h"
#include "core/ports/BattleTeamPort.h"
#include "core/ports/BoardPort.h"
#include "core/ports/BoardScreensPort.h"
#include "core/ports/CloudSavePort.h"
#include "core/ports/IdleModePort.h"
#include "core/ports/NotificationPort.h"
#include "core/ports/RankScreensPort.h"

namespace wyrm
{

// The one seam through which the core and the player state reach the subsystems built on top
// of them (board, idle mode, backend, cloud save, reminders, analytics), and through which the
// board and the idle mode reach the screens and the battle built on top of them. Each subsystem
// registers its implementation when it comes up and withdraws it when it goes; until then a
// do-nothing default answers, so the core never depends on the subsystems above it.
class GamePorts
{
public:
    static BoardPort& Board() { return *s_Board; }
    static IdleModePort& IdleMode() { return *s_IdleMode; }
    static BackendPort& Backend() { return *s_Backend; }
    static CloudSavePort& CloudSave() { return *s_CloudSave; }
    static NotificationPort& Notifications() { return *s_Notifications; }
    static AnalyticsPort& Analytics() { return *s_Analytics; }
    static BoardScreensPort& BoardScreens() { return *s_BoardScreens; }
    static BattleTeamPort& BattleTeam() { return *s_BattleTeam; }
    static RankScreensPort& RankScreens() { return *s_RankScreens; }
    static BattleModePort& BattleMode() { return *s_BattleMode; }

    // Registers an implementation; nullptr restores the default.
    static void Use(BoardPort* port);
    static void Use(IdleModePort* port);
    static void Use(BackendPort* port);
    static void Use(CloudSavePort* port);
    static void Use(NotificationPort* port);
    static void Use(AnalyticsPort* port);
    static void Use(BoardScreensPort* port);
    static void Use(BattleTeamPort* port);
    static void Use(RankScreensPort* port);
    static void Use(BattleModePort* port);

    static void ResetStatics();

private:
    // A registered port, or the default when none is given.
    template <class Port>
    static void Assign(Port*& slot, Port* port, Port& fallback)
    {
        slot = port != nullptr ? port : &fallback;
    }

    static BoardPort s_DefaultBoard;
    static IdleModePort s_DefaultIdleMode;
    static BackendPort s_DefaultBackend;
    static CloudSavePort s_DefaultCloudSave;
    static NotificationPort s_DefaultNotifications;
    static AnalyticsPort s_DefaultAnalytics;
    static BoardScreensPort s_DefaultBoardScreens;
    static BattleTeamPort s_DefaultBattleTeam;
    static RankScreensPort s_DefaultRankScreens;
    static BattleModePort s_DefaultBattleMode;

    static inline BoardPort* s_Board = &s_DefaultBoard;
    static inline IdleModePort* s_IdleMode = &s_DefaultIdleMode;
    static inline BackendPort* s_Backend = &s_DefaultBackend;
    static inline CloudSavePort* s_CloudSave = &s_DefaultCloudSave;
    static inline NotificationPort* s_Notifications = &s_DefaultNotifications;
    static inline AnalyticsPort* s_Analytics = &s_DefaultAnalytics;
    static inline BoardScreensPort* s_BoardScreens = &s_DefaultBoardScreens;
    static inline BattleTeamPort* s_BattleTeam = &s_DefaultBattleTeam;
    static inline RankScreensPort* s_RankScreens = &s_DefaultRankScreens;
    static inline BattleModePort* s_BattleMode = &s_DefaultBattleMode;
};

}  // namespace wyrm
