#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/SkillListAsset.h"
#include "data/BoardLimits.h"
#include "data/MonsterStat.h"
#include "economy/ERankUpRewardType.h"
#include "economy/UpgradeRowTable.h"
#include "treasure/CrateImageAsset.h"

namespace wyrm
{

// The Start scene's tuning values and switches, as an editor would have set them on the
// scene's objects, read from assets/config. With the developer switch (--dev) the developer
// overrides of each file apply.
struct SceneConfig
{
    struct EventManagerValues
    {
        bool m_LimitQueueProcessing = false;
        float m_QueueProcessTime = 0.0f;
    };

    struct GameManagerSwitches
    {
        bool m_DeveloperModeEnabled = false;
        bool m_ForceFinishTutorial = false;
        bool m_ForceNotFinishTutorial = false;
    };

    // A level-30 dragon's stat (30 x growth) must stay within the scale battles measure it by.
    static constexpr int kMaxStatIncrease = MonsterStat::MaxStatAmount() / BoardLimits::kMaxLevel;
    // The growth a kind gets when its entry is missing or faulty: the same modest gain in every
    // stat, so the board still works while the fault is reported.
    static constexpr int kFallbackStatIncrease = 3;
    static MonsterStat FallbackStatIncrease();

    // The idle game mode's tuning (economy.json). Rank tables are kept only when the whole
    // table is sound: a faulty one is reported and left empty, so every rank asks the fallback
    // number of wins and brings no reward.
    struct IdleModeValues
    {
        bool m_UpgradeIsUniversal = true;
        float m_BaseSpawnTime = 10.0f;
        int m_UpgradeSpawnLevelPercent = 5;
        float m_UpgradeRateOfChange = 1.07f;
        float m_CoinValueEachLevel = 18.0f;
        int m_TimePerBattleEnergy = 300;
        std::vector<int> m_RankUpWinAmountRequired;
        std::vector<ERankUpRewardType> m_RankUpRewardList;
        float m_AtkPowerScaling = 2.0f;
        bool m_IsEnergyShared = false;
        float m_PowerupSpawnTimerMax = 30.0f;
        float m_MainMenuButtonLinkingUISelectedScaleUpAmount = 1.3f;
        int m_DebugGameMode = 0;
        bool m_IsMainMenuScreen = true;
    };
    // Entries of the rank tables: wins for ranks 1 to 50, rewards for ranks 2 to 50.
    static constexpr int kRankWinEntries = 50;
    static constexpr int kRankRewardEntries = 49;

    EventManagerValues m_EventManager;
    GameManagerSwitches m_GameManager;
    // Per dragon kind (index = kind), the stats gained per level.
    std::vector<MonsterStat> m_StatIncreasePerLevelData =
        std::vector<MonsterStat>(BoardLimits::kKindCount, FallbackStatIncrease());
    SkillListAsset m_SkillTable;
    IdleModeValues m_IdleMode;
    // The upgrade screen's rows and the item table.
    UpgradeRowTable m_UpgradeRows = UpgradeRowTable::Fallback();
    CrateImageAsset m_CrateImageAsset;

    static constexpr const char* kCoreFile = "config/core.json";
    static constexpr const char* kBoardFile = "config/board.json";
    static constexpr const char* kEconomyFile = "config/economy.json";

    // Reads every config file and the skill table; each fault adds "<file>: <field>: <problem>"
    // to `errors` and leaves that value at its default.
    static SceneConfig Load(const std::filesystem::path& assetsFolder, bool developerMode,
                            std::vector<std::string>& errors);
};

}  // namespace wyrm
