#pragma once

namespace wyrm
{

class AreaLockedScreen;
class ElementUIGroup;
class GameObject;
class GeneralScreen;
class Scene;
class SwitchElementScreen;
class SwitchSpawnElement;
class UnlockNewAreaScreen;
class UnlockNewDragonScreen;
class UnlockNewElementScreen;

// Builds the screens of areas, elements and unlocks: the element choice, the element switch,
// the guide to switching elements, the new area, the new dragon and the area-locked note. Each
// is a pop-up root of its own ("UnlockNewElementScreen", "SwitchElementScreen",
// "SwapElementGuideScreen", "UnlockNewAreaScreen", "UnlockNewDragonScreen", "AreaLockedScreen");
// their components live on one active root, "UnlockScreens". Element buttons are
// "<Screen>/Card/Elements/<Fire|Earth|Water|Air>", the close buttons "<Screen>/Card/CloseButton",
// and the note screens' "<Screen>/Card/OkButton".
class UnlockScreensBuilder
{
public:
    static constexpr const char* kRootName = "UnlockScreens";

    struct Screens
    {
        UnlockNewElementScreen* m_UnlockNewElementScreen = nullptr;
        SwitchElementScreen* m_SwitchElementScreen = nullptr;
        GeneralScreen* m_SwapElementGuideScreen = nullptr;
        UnlockNewAreaScreen* m_UnlockNewAreaScreen = nullptr;
        UnlockNewDragonScreen* m_UnlockNewDragonScreen = nullptr;
        AreaLockedScreen* m_AreaLockedScreen = nullptr;
    };

    static Screens Build(Scene& scene);
    // The next-spawn widget, filling `parent` (the HUD's spawn-element area); tapping it calls
    // CGameMode::OnPressOpenSwitchElementScreen.
    static SwitchSpawnElement& BuildSwitchSpawnElement(Scene& scene, GameObject& parent);
    // An element badge filling `parent`: a disc of the kind's colour with its dragon, a ring as
    // highlight and a level label beneath.
    static ElementUIGroup& BuildElementBadge(Scene& scene, GameObject& parent);

private:
    static void BuildElementCards(Scene& scene, GameObject& card, class ElementChoiceScreen& screen,
                                  bool lockIsPadlock);
    static UnlockNewElementScreen& BuildUnlockNewElement(Scene& scene, GameObject& root);
    static SwitchElementScreen& BuildSwitchElement(Scene& scene, GameObject& root);
    static GeneralScreen& BuildGuide(Scene& scene, GameObject& root);
    static UnlockNewAreaScreen& BuildUnlockNewArea(Scene& scene, GameObject& root);
    static UnlockNewDragonScreen& BuildUnlockNewDragon(Scene& scene, GameObject& root);
    static AreaLockedScreen& BuildAreaLocked(Scene& scene, GameObject& root);
};

}  // namespace wyrm
