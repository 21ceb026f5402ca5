/*
 * Runs the element-switching pop-up. Opening refreshes the highlight and the locks before the
 * group is shown; pressing an owned element passes its index to the game mode and then closes the
 * pop-up.
 */
#include "board/SwitchElementScreen.h"

#include <string>

#include "board/GeneralScreen.h"
#include "core/SoundManager.h"
#include "economy/CGameMode.h"
#include "platform/Log.h"

namespace wyrm
{

void SwitchElementScreen::OpenScreen()
{
    EvaluateSelectedHighlight();
    // Elements not owned carry the padlock and cannot be pressed.
    EvaluateLockedImages(false);
    SoundManager::PlayAudio("SFX_UIChime4");
    GeneralScreen::ShowGroup(m_ScreenGroup);
}

void SwitchElementScreen::OnPressSwitchSpawnMonsterElement(int index)
{
    if (!IsElementOwned(index))
    {
        Log::Warning("Ignored switching to element " + std::to_string(index) + ": it is not owned");
        return;
    }
    // Without a game mode nothing is switched, but the screen still closes as after a normal
    // choice.
    if (CGameMode* mode = CGameMode::Instance())
    {
        mode->SwitchSpawnMonsterElement(index);
    }
    EvaluateSelectedHighlight();
    CloseScreen();
}

void SwitchElementScreen::CloseScreen()
{
    SoundManager::PlayAudio("SFX_Collect");
    GeneralScreen::HideGroup(m_ScreenGroup);
}

}  // namespace wyrm
