#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/SkillListAsset.h"
#include "data/BoardLimits.h"
#include "data/MonsterStat.h"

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

    EventManagerValues m_EventManager;
    GameManagerSwitches m_GameManager;
    // Per dragon kind (index = kind), the stats gained per level.
    std::vector<MonsterStat> m_StatIncreasePerLevelData =
        std::vector<MonsterStat>(BoardLimits::kKindCount, FallbackStatIncrease());
    SkillListAsset m_SkillTable;

    static constexpr const char* kCoreFile = "config/core.json";
    static constexpr const char* kBoardFile = "config/board.json";

    // Reads every config file and the skill table; each fault adds "<file>: <field>: <problem>"
    // to `errors` and leaves that value at its default.
    static SceneConfig Load(const std::filesystem::path& assetsFolder, bool developerMode,
                            std::vector<std::string>& errors);
};

}  // namespace wyrm
