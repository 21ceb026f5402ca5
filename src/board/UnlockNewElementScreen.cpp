#include "board/UnlockNewElementScreen.h"

#include <string>

#include "board/GeneralScreen.h"
#include "core/SoundManager.h"
#include "data/CPlayerData.h"
#include "platform/Log.h"

namespace wyrm
{

void UnlockNewElementScreen::OpenScreen()
{
    m_HasChosen = false;
    // Owned elements carry the "taken" mark and cannot be chosen again.
    EvaluateLockedImages(true);
    EvaluateSelectedHighlight();
    SoundManager::PlayAudio("SFX_UIChime4");
    GeneralScreen::ShowGroup(m_ScreenGroup);
}

void UnlockNewElementScreen::OnPressUnlockMonsterElement(int index)
{
    if (index < 0 || index >= kElementCount || IsElementOwned(index))
    {
        Log::Warning("Ignored choosing element " + std::to_string(index) +
                     ": it is owned already or no element");
        return;
    }
    auto& owned = CPlayerData::m_UnlockedDragonElement;
    if (static_cast<int>(owned.size()) < kElementCount)
    {
        owned.resize(kElementCount, false);
    }
    CPlayerData::OnChooseNewElement(index);
    owned[index] = true;
    m_HasChosen = true;
    CloseScreen();
}

void UnlockNewElementScreen::CloseScreen()
{
    // The guide follows the first choice after the tutorial: the one that brings a second
    // element, the first moment there is anything to switch to.
    if (m_HasChosen && CPlayerData::GetUnlockedDragonElementCount() == 2 &&
        m_SwapElementGuideScreen != nullptr)
    {
        m_SwapElementGuideScreen->OpenScreen();
    }
    m_HasChosen = false;
    SoundManager::PlayAudio("SFX_Collect");
    GeneralScreen::HideGroup(m_ScreenGroup);
}

}  // namespace wyrm
