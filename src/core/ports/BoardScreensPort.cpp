/*
 * Formats the offered income as a coin string for the log without crediting it.
 */
#include "core/ports/BoardScreensPort.h"

#include "platform/Log.h"

namespace wyrm
{

void BoardScreensPort::OpenOfflineIncomeScreen(BigNumberValue income)
{
    Log::Info("Offline income offered: " +
              BigNumberValue::GetCoinValueString(income, false, "", ""));
}

}  // namespace wyrm
