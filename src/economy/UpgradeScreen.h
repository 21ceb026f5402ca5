#pragma once

#include <vector>

#include "core/CSingleton.h"
#include "data/BigNumberValue.h"
#include "platform/ui/Image.h"

namespace wyrm
{

class GameObject;
class PopupPanel;
class UpgradeFeatureItem;

// The upgrade screen: one row per upgrade kind for one element line, element tabs to switch
// lines (locked elements show a lock and cannot be chosen), and a background per element. It
// sells upgrades for coins: the levels bought belong to the shown element line of the upgrade
// group of the player's current area, and after every purchase the idle mode recomputes spawn
// level and spawn times. Opening it again while it is open closes it.
//
// The component sits on an object that stays active while m_ScreenGroup (the pop-up) hides,
// so the idle mode can reach it at any time: when the shown area changes it calls
// OnSwapMonsterGroup.
class UpgradeScreen : public CSingleton<UpgradeScreen>
{
public:
    // Scene values.
    GameObject* m_ScreenGroup = nullptr;
    PopupPanel* m_Panel = nullptr;
    std::vector<Image::Painter> m_BGSpriteList;
    std::vector<GameObject*> m_LockedImageList;
    std::vector<UpgradeFeatureItem*> m_UpgradeFeatureItemList;
    // One highlight per element tab; only the shown element's is on.
    std::vector<GameObject*> m_ElementTabHighlightList;
    Image* m_BackgroundImage = nullptr;
    // The bottom-menu button that opens the screen; it stands out while the screen is open.
    GameObject* m_MainMenuButtonLinking = nullptr;

    // Run state.
    int m_CurrentSpawnIndex = 0;
    bool m_IsScreenOpen = false;

    // Readies every row with its index (also done on first use, should that come first).
    void Start() override;

    void OpenScreen();
    void OnPressCloseScreen();
    void SilentCloseScreen();
    // Shows element line `index`: every row for its current level, the tab, the background.
    // Texts are translated here, so every opening shows the current language.
    void Init(int index);
    // An element tab: shows that element when it is unlocked.
    void OnPressSwapElement(int index);
    // The idle mode tells the screen that the shown area changed (its upgrade group may too).
    void OnSwapMonsterGroup();
    // Sells the next level of row `upgradeIndex` of the shown element line at `price`. A row at
    // its maximum or without a price, or a level the player state cannot hold, is refused with
    // a logged line and no coins are taken.
    void OnBuyUpgrade(bool hasEnoughCoin, BigNumberValue price, int upgradeIndex);

    // Levels bought of row `upgradeIndex` in the shown element line of the current area's
    // upgrade group; 0 where the player state has no such entry.
    int GetUpgradeLevel(int upgradeIndex) const;
    // Whether the player owns the spawnable element `index`.
    static bool IsElementUnlocked(int index);

private:
    void InitRows();
    void CloseScreen(bool playSound);
    void ScaleMenuButton(float scale);
    void ShowLocks();
    // The spawn kind of the player's current area, within the four spawnable elements.
    static int CurrentAreaSpawnIndex();
    // The stored level of a row, or nothing where the player state has no such entry.
    static int* UpgradeLevelSlot(int spawnIndex, int upgradeIndex);
    // Gives the spawn-rate row the level at which the spawn time reaches its floor.
    void ApplySpawnRateLimit();
    // Whether the row may be sold now; logs why not.
    bool MaySell(int upgradeIndex) const;

    bool m_RowsReady = false;
};

}  // namespace wyrm
