/*
 * Opens and closes pop-up roots; the two virtual methods add a sound before handing their group to
 * the static helpers.
 */
#include "board/GeneralScreen.h"

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/ui/PopupPanel.h"

namespace wyrm
{

void GeneralScreen::OpenScreen()
{
    SoundManager::PlayAudio("SFX_UIChime4");
    ShowGroup(m_ScreenGroup);
}

void GeneralScreen::CloseScreen()
{
    SoundManager::PlayAudio("SFX_Collect");
    HideGroup(m_ScreenGroup);
}

void GeneralScreen::ShowGroup(GameObject* group)
{
    if (group == nullptr)
    {
        return;
    }
    // The panel is given the whole job of showing; switching the object on directly would bypass
    // its pop-in.
    if (auto* panel = group->GetComponent<PopupPanel>())
    {
        panel->Show();
        return;
    }
    group->SetActive(true);
}

void GeneralScreen::HideGroup(GameObject* group)
{
    if (group == nullptr)
    {
        return;
    }
    if (auto* panel = group->GetComponent<PopupPanel>())
    {
        panel->Hide();
        return;
    }
    group->SetActive(false);
}

// A missing group counts as closed.
bool GeneralScreen::IsGroupShown(const GameObject* group)
{
    return group != nullptr && group->ActiveSelf();
}

}  // namespace wyrm
