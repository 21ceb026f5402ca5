/*
 * Presents the newest area and moves the board there once the player closes the pop-up. Opening
 * fills in the picture and name and informs the game mode before the group is shown; closing uses
 * the area index remembered at opening.
 */
#include "board/UnlockNewAreaScreen.h"

#include <string>

#include "art/BackdropPainter.h"
#include "board/GeneralScreen.h"
#include "core/SoundManager.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/Localisation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wyrm
{

void UnlockNewAreaScreen::OpenScreen()
{
    m_UnlockedAreaIndex = CPlayerData::m_UnlockedSubgroupIndex;
    const int area = m_UnlockedAreaIndex;
    if (m_Image != nullptr)
    {
        // The painter runs after this method has returned, so it captures the area by value. It
        // ignores the image's colour.
        m_Image->m_Painter = [area](DrawList& draw, const Rect& rect, Color)
        { BackdropPainter::Landscape(draw, rect, area); };
    }
    if (m_AreaNameText != nullptr)
    {
        m_AreaNameText->SetText(Localisation::Translate("Area") + " " + std::to_string(area + 1));
    }
    if (CGameMode* mode = CGameMode::Instance())
    {
        mode->UnlockedNewArea(area);
    }
    SoundManager::PlayAudio("SFX_UIChime4");
    GeneralScreen::ShowGroup(m_ScreenGroup);
}

void UnlockNewAreaScreen::CloseScreen()
{
    SoundManager::PlayAudio("SFX_Collect");
    GeneralScreen::HideGroup(m_ScreenGroup);
    // The board moves only on closing, so the announcement is dismissed before the area changes.
    if (CGameMode* mode = CGameMode::Instance())
    {
        mode->GoToMonsterGroup(m_UnlockedAreaIndex);
    }
}

bool UnlockNewAreaScreen::IsOpen() const
{
    return GeneralScreen::IsGroupShown(m_ScreenGroup);
}

}  // namespace wyrm
