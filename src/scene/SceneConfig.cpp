#include "scene/SceneConfig.h"

#include <array>
#include <utility>

#include "scene/ConfigFile.h"

namespace wyrm
{
namespace
{
constexpr const char* kStatIncreaseField = "statIncreasePerLevel";

// The field of each stat in a growth entry, in stat order.
constexpr std::array<std::pair<const char*, std::int32_t MonsterStat::*>, MonsterStat::kStatCount>
    kStatFields = {{{"hp", &MonsterStat::m_HP},
                    {"str", &MonsterStat::m_Str},
                    {"magic", &MonsterStat::m_Magic},
                    {"def", &MonsterStat::m_Def},
                    {"mind", &MonsterStat::m_Mind},
                    {"speed", &MonsterStat::m_Speed}}};

SceneConfig::GameManagerSwitches ReadSwitches(ConfigFile& file, const std::string& section)
{
    SceneConfig::GameManagerSwitches switches;
    switches.m_DeveloperModeEnabled = file.ReadBool(section + ".developerModeEnabled", false);
    switches.m_ForceFinishTutorial = file.ReadBool(section + ".forceFinishTutorial", false);
    switches.m_ForceNotFinishTutorial = file.ReadBool(section + ".forceNotFinishTutorial", false);
    return switches;
}

void ReadCore(SceneConfig& config, const std::filesystem::path& assetsFolder, bool developerMode,
              std::vector<std::string>& errors)
{
    auto core = ConfigFile::Open(assetsFolder / SceneConfig::kCoreFile, errors);
    if (!core)
    {
        return;
    }
    config.m_EventManager.m_LimitQueueProcessing =
        core->ReadBool("eventManager.limitQueueProcessing", false);
    config.m_EventManager.m_QueueProcessTime =
        core->ReadFloat("eventManager.queueProcessTime", 0.0f, 0.0f, 1.0f);
    // Both sets are always read, so a fault in the developer set is reported in normal runs too.
    const SceneConfig::GameManagerSwitches normal = ReadSwitches(*core, "gameManager");
    const SceneConfig::GameManagerSwitches developer =
        ReadSwitches(*core, "developerOverrides.gameManager");
    config.m_GameManager = developerMode ? developer : normal;
    if (config.m_GameManager.m_ForceFinishTutorial && config.m_GameManager.m_ForceNotFinishTutorial)
    {
        errors.push_back(core->FileName() +
                         ": forceFinishTutorial and forceNotFinishTutorial are both on");
    }
}

// One kind's growth; the fallback growth when any of its stats is faulty, so a kind never
// mixes authored and made-up figures.
MonsterStat ReadStatIncrease(ConfigFile& file, const std::string& entry)
{
    constexpr int kFaulty = -1;
    MonsterStat growth;
    bool sound = true;
    for (const auto& [name, stat] : kStatFields)
    {
        growth.*stat = file.ReadInt(entry + "." + name, kFaulty, 0, SceneConfig::kMaxStatIncrease);
        sound = sound && growth.*stat != kFaulty;
    }
    return sound ? growth : SceneConfig::FallbackStatIncrease();
}

void ReadBoard(SceneConfig& config, const std::filesystem::path& assetsFolder,
               std::vector<std::string>& errors)
{
    auto board = ConfigFile::Open(assetsFolder / SceneConfig::kBoardFile, errors);
    if (!board)
    {
        return;
    }
    const auto entries = board->ReadKindEntries(kStatIncreaseField);
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        if (entries[kind] >= 0)
        {
            config.m_StatIncreasePerLevelData[kind] =
                ReadStatIncrease(*board, std::string(kStatIncreaseField) + "[" +
                                             std::to_string(entries[kind]) + "]");
        }
    }
}
}  // namespace

MonsterStat SceneConfig::FallbackStatIncrease()
{
    MonsterStat growth;
    for (const auto& field : kStatFields)
    {
        growth.*field.second = kFallbackStatIncrease;
    }
    return growth;
}

SceneConfig SceneConfig::Load(const std::filesystem::path& assetsFolder, bool developerMode,
                              std::vector<std::string>& errors)
{
    SceneConfig config;
    ReadCore(config, assetsFolder, developerMode, errors);
    ReadBoard(config, assetsFolder, errors);
    config.m_SkillTable = SkillListAsset::Load(assetsFolder, errors);
    return config;
}

}  // namespace wyrm
