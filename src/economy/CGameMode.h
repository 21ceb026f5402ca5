#pragma once

#include <string>
#include <vector>

#include "core/CSingleton.h"
#include "data/ArtifactUpgradeMultiplier.h"
#include "data/BigNumberValue.h"

namespace wyrm
{

class GameObject;
class Text;

// The idle side of the game. So far it holds what the merge board reads of it: the tuning
// values that price a dragon's income, each area's spawn time and spawn kind, the item
// multipliers, the pickup flag, and the board's summed income per second with the text that
// shows it; it shows the shown area's background, switches areas, and in developer mode reads
// the developer keys. The timers, upgrades and screens of the idle mode build on these.
//
// Developer keys (developer mode only): F held holds the board (releases are ignored), R
// empties the board, T resets every upgrade, S spawns a level-1 dragon of the shown area's
// kind, G fills every empty slot with dragons of random kinds and levels, N or Tab shows the
// next area in play, Left and Right browse all five areas.
class CGameMode : public CSingleton<CGameMode>
{
public:
    // Room for every area the idle mode can ever run, beyond the board's five.
    static constexpr int kAreaListSize = 10;

    // Scene values.
    bool m_UpgradeIsUniversal = true;
    float m_BaseSpawnTime = 10.0f;
    int m_UpgradeSpawnLevelPercent = 5;
    // Coins per second of a level-1 dragon.
    float m_CoinValueEachLevel = 18.0f;

    // Per area: the spawn time after upgrades, and the kind the area spawns.
    std::vector<float> m_SpawnTime = std::vector<float>(kAreaListSize, m_BaseSpawnTime);
    std::vector<int> m_SpawnIndex = std::vector<int>(kAreaListSize, 0);
    // The board's income per second before multipliers.
    BigNumberValue m_CoinValuePerSecond;
    ArtifactUpgradeMultiplier m_ItemUpgradeMultiplierList;
    // The top bar's coins-per-second label.
    Text* m_CoinPerSecondText = nullptr;

    // Set while a powerup pickup lies on the board or its powerup runs; the pickup timer places
    // no other meanwhile.
    static inline bool m_IsPowerupSpawned = false;

    // One background per area, in area order.
    std::vector<GameObject*> m_AreaBackgroundList;

    // Takes the player's list of spawn kinds once the save data is in.
    void OnEnable() override;
    void OnDisable() override;
    void CPlayer_OnGameDataFinishLoaded(const class CEventPlayer_GameDataFinishLoaded& evt);
    // Picks up the board's total for a screen built after the board.
    void Start() override;
    void Update() override;

    // Shows area `index` when the board agrees.
    void GoToMonsterGroup(int index);
    // Shows the next area in play.
    void OnPressSwapMonsterGroup();
    // Shows only the shown area's background.
    void EvaluateBackground();

    // Developer actions; each does nothing unless developer mode is on.
    void Debug_RemoveAllMonsterPress();
    void DebugSpawnMonsterPress();
    void DebugFillBoardPress();

    // The board's total, then times the earning perk level + 1 and the earning item factor.
    BigNumberValue GetCoinValuePerSecond() const;
    void ResetCoinPerSecond();
    void UpdateCoinPerSecond(BigNumberValue value);
    // "+1.2 K/s": what the coins-per-second label shows.
    std::string GetCoinPerSecondText() const;
    // Rewrites the coins-per-second label (when the scene has one).
    void UpdateCoinPerSecondText();

    // The upgrade group of an area: 0 when all areas share one, else the area's own.
    static int GetUpgradeIsUniversal(int groupIndex);

    static void ResetStatics();

private:
    static bool IsDeveloperMode();
    void ReadDeveloperKeys();
};

}  // namespace wyrm
