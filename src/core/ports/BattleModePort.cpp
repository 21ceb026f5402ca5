/*
 * Gives callers a harmless battle start that just logs the request.
 */
#include "core/ports/BattleModePort.h"

#include "platform/Log.h"

namespace wyrm
{

void BattleModePort::StartBattleMode()
{
    Log::Info("Battle mode start requested; no battle mode in this build");
}

}  // namespace wyrm
