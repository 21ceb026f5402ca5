/*
 * Fills and shows the pop-up for a newly bred dragon, and reports its opening and closing through
 * the event bus. The kind and level are checked before anything is written, so a refused call
 * leaves the previous dragon and the screen's state untouched.
 */
#include "board/UnlockNewDragonScreen.h"

#include <string>

#include "battle/ElementUIGroup.h"
#include "board/GeneralScreen.h"
#include "board/MonsterMeshGroup.h"
#include "core/CEventManager.h"
#include "core/SoundManager.h"
#include "core/events/PlayerEvents.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "platform/Localisation.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
// Indexed by kind, so the order must match the kind numbers: kind 2 is "Water Dragon".
constexpr const char* kKindNameTerms[BoardLimits::kKindCount] = {
    "Fire Dragon", "Earth Dragon", "Water Dragon", "Air Dragon", "Dark Dragon", "Light Dragon"};
}  // namespace

void UnlockNewDragonScreen::OpenScreen(int index, int level)
{
    // This check also guards the name table, which is read with the index further down.
    if (index < 0 || index >= BoardLimits::kKindCount || level < 1 ||
        level > BoardLimits::kMaxLevel)
    {
        Log::Warning("New dragon screen: kind " + std::to_string(index) + " level " +
                     std::to_string(level) + " is no dragon, nothing to present");
        return;
    }
    m_Index = index;
    m_Level = level;
    if (m_UnlockedMonsterMesh != nullptr)
    {
        m_UnlockedMonsterMesh->SetMonsterIndexLevel(index, level, true);
    }
    if (m_ElementUIGrp != nullptr)
    {
        m_ElementUIGrp->SetElementGroupUI(index, level, false);
    }
    if (m_NameText != nullptr)
    {
        m_NameText->SetTerm(kKindNameTerms[index]);
    }
    SoundManager::PlayAudio("SFX_UIChime4");
    GeneralScreen::ShowGroup(m_ScreenGroup);
    // The record is raised before the event is queued, so handlers already find the new level
    // counted.
    CPlayerData::EvaluateHighestMergeLevelReached(level);
    CEventManager::Queue<CEventPlayer_UnlockedNewDragon>(index, level);
}

void UnlockNewDragonScreen::CloseScreen()
{
    // Queuing only stores the event. Handlers hear of it in a later pass of the bus, after this
    // method has finished.
    CEventManager::Queue<CEventPlayer_CloseUnlockedNewDragonScreen>();
    SoundManager::PlayAudio("SFX_Collect");
    GeneralScreen::HideGroup(m_ScreenGroup);
}

bool UnlockNewDragonScreen::IsOpen() const
{
    return GeneralScreen::IsGroupShown(m_ScreenGroup);
}

}  // namespace wyrm
