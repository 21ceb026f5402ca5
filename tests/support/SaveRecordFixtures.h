#pragma once

#include "data/CGameData.h"

namespace wyrm
{

// A late-game record: every area full, every list at the game's own size, values all different
// so a field read into the wrong place shows. Shared by the save record tests and the save
// benchmarks, so both work on the same file.
CGameData LateGameRecord();

}  // namespace wyrm
