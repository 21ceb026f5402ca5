/*
 * Fills one SceneConfig from three config files and three asset tables. Load starts from a config
 * that already holds working defaults and passes it through ReadCore, ReadBoard and ReadEconomy,
 * each of which opens its own file and overwrites what it can read. Faults do not stop loading:
 * they collect in the shared error list while the affected value, growth entry or rank table falls
 * back. Where a group of values only makes sense together, the readers check it as a whole and
 * drop all of it if one part is bad.
 */
#include "scene/SceneConfig.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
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

// Builds dotted field paths from the section, for example
// "developerOverrides.gameManager.forceFinishTutorial". Each switch falls back to false, not to
// its value in the other set, so a switch that is on only in the normal set is off in developer
// mode.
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
    // Without the file the config keeps its defaults. Open was given the error list, so nothing is
    // added here.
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
    // Looks at the chosen set only, so a clash within the other set goes unmentioned in this run.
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
    // Lies below the accepted minimum of 0, so it can't be confused with an authored figure, and 0
    // stays a valid growth.
    constexpr int kFaulty = -1;
    MonsterStat growth;
    bool sound = true;
    // The loop goes on after a fault, so one run reports every bad stat of the entry. If only
    // "str" is bad, the good figures are dropped as well and the kind gets 3 in each stat.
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
        // The list maps a kind to the position of its entry in the file, negative when it has
        // none. If entries[2] is 5, kind 2 reads "statIncreasePerLevel[5]". Kinds without an entry
        // keep the fallback growth that the config was created with.
        if (entries[kind] >= 0)
        {
            config.m_StatIncreasePerLevelData[kind] =
                ReadStatIncrease(*board, std::string(kStatIncreaseField) + "[" +
                                             std::to_string(entries[kind]) + "]");
        }
    }
}

// The idle mode's rank tables: both whole or not at all.
std::vector<int> ReadRankWins(ConfigFile& file)
{
    constexpr const char* kField = "rankUpWinAmountRequired";
    constexpr int kFaulty = -1;
    const std::optional<std::size_t> count = file.ReadListSize(kField);
    if (!count)
    {
        return {};
    }
    // The table is matched to ranks by position, so a shorter or longer list is refused before any
    // entry is read.
    if (*count != SceneConfig::kRankWinEntries)
    {
        file.Report(kField,
                    "expected " + std::to_string(SceneConfig::kRankWinEntries) + " entries");
        return {};
    }
    std::vector<int> wins;
    // Reads all entries even after a bad one, so each fault is reported in the same run.
    for (std::size_t rank = 0; rank < *count; ++rank)
    {
        wins.push_back(file.ReadInt(std::string(kField) + "[" + std::to_string(rank) + "]", kFaulty,
                                    1, 100000));
    }
    // One faulty entry empties the whole table. The marker -1 is outside the accepted 1 to 100000,
    // so finding it means a read failed.
    return std::find(wins.begin(), wins.end(), kFaulty) == wins.end() ? wins : std::vector<int>{};
}

std::vector<ERankUpRewardType> ReadRankRewards(ConfigFile& file)
{
    constexpr const char* kField = "rankUpRewardList";
    // The order has to match ERankUpRewardType, because a name's position is cast straight to the
    // enum: "Gold" is at index 3 and becomes the type with value 3. A new type needs its name here
    // and in the message below.
    constexpr std::array<std::string_view, kRankUpRewardTypeCount> kNames = {
        "None", "UnlockNewElement", "UnlockNewArea", "Gold", "Gem", "Treasure", "RareTreasure"};
    const std::optional<std::size_t> count = file.ReadListSize(kField);
    if (!count)
    {
        return {};
    }
    if (*count != SceneConfig::kRankRewardEntries)
    {
        file.Report(kField,
                    "expected " + std::to_string(SceneConfig::kRankRewardEntries) + " entries");
        return {};
    }
    std::vector<ERankUpRewardType> rewards;
    bool sound = true;
    for (std::size_t entry = 0; entry < *count; ++entry)
    {
        const std::string field = std::string(kField) + "[" + std::to_string(entry) + "]";
        const std::optional<std::string> name = file.ReadString(field);
        // An entry that can't be read as a string is handled like an unknown name.
        const auto found = name ? std::find(kNames.begin(), kNames.end(), *name) : kNames.end();
        if (found == kNames.end())
        {
            file.Report(field,
                        "expected one of None, UnlockNewElement, UnlockNewArea, Gold, Gem, "
                        "Treasure, RareTreasure");
            sound = false;
            // Skipping leaves the list one short, which would shift later rewards to the wrong
            // rank. That never gets out, because the cleared flag makes the function return an
            // empty list.
            continue;
        }
        rewards.push_back(static_cast<ERankUpRewardType>(found - kNames.begin()));
    }
    return sound ? rewards : std::vector<ERankUpRewardType>{};
}

void ReadEconomy(SceneConfig& config, const std::filesystem::path& assetsFolder,
                 std::vector<std::string>& errors)
{
    auto economy = ConfigFile::Open(assetsFolder / SceneConfig::kEconomyFile, errors);
    if (!economy)
    {
        return;
    }
    SceneConfig::IdleModeValues& mode = config.m_IdleMode;
    // An untouched copy supplies the fallbacks, so the default figures are written only once, in
    // the struct's initialisers.
    const SceneConfig::IdleModeValues defaults;
    mode.m_UpgradeIsUniversal =
        economy->ReadBool("upgradeIsUniversal", defaults.m_UpgradeIsUniversal);
    // Never below the spawn-time floor: upgrades could not make such an area any faster.
    mode.m_BaseSpawnTime =
        economy->ReadFloat("baseSpawnTime", defaults.m_BaseSpawnTime, 0.5f, 3600.0f);
    mode.m_UpgradeSpawnLevelPercent =
        economy->ReadInt("upgradeSpawnLevelPercent", defaults.m_UpgradeSpawnLevelPercent, 1, 100);
    mode.m_UpgradeRateOfChange =
        economy->ReadFloat("upgradeRateOfChange", defaults.m_UpgradeRateOfChange, 1.0f, 10.0f);
    mode.m_CoinValueEachLevel =
        economy->ReadFloat("coinValueEachLevel", defaults.m_CoinValueEachLevel, 0.001f, 1.0e6f);
    mode.m_TimePerBattleEnergy =
        economy->ReadInt("timePerBattleEnergy", defaults.m_TimePerBattleEnergy, 1, 86400);
    // The two rank tables are checked separately, so a fault in one leaves the other in use.
    mode.m_RankUpWinAmountRequired = ReadRankWins(*economy);
    mode.m_RankUpRewardList = ReadRankRewards(*economy);
    mode.m_AtkPowerScaling =
        economy->ReadFloat("atkPowerScaling", defaults.m_AtkPowerScaling, 0.01f, 100.0f);
    mode.m_IsEnergyShared = economy->ReadBool("isEnergyShared", defaults.m_IsEnergyShared);
    mode.m_PowerupSpawnTimerMax =
        economy->ReadFloat("powerupSpawnTimerMax", defaults.m_PowerupSpawnTimerMax, 1.0f, 3600.0f);
    mode.m_MainMenuButtonLinkingUISelectedScaleUpAmount =
        economy->ReadFloat("mainMenuButtonLinkingUISelectedScaleUpAmount",
                           defaults.m_MainMenuButtonLinkingUISelectedScaleUpAmount, 1.0f, 3.0f);
    mode.m_DebugGameMode = economy->ReadInt("debugGameMode", defaults.m_DebugGameMode, 0, 100);
    mode.m_IsMainMenuScreen = economy->ReadBool("isMainMenuScreen", defaults.m_IsMainMenuScreen);
}
}  // namespace

// Walks the same field table as ReadStatIncrease, so both cover the same stats. It also runs for
// each new SceneConfig, whose growth list is preset with its result.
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
    // Already usable as it stands, so a reader that returns early leaves sensible values behind.
    SceneConfig config;
    // The developer switch reaches only this reader; the board and economy values are the same in
    // both modes.
    ReadCore(config, assetsFolder, developerMode, errors);
    ReadBoard(config, assetsFolder, errors);
    ReadEconomy(config, assetsFolder, errors);
    // These three members are replaced by whatever their loaders return, including the preset
    // fallback upgrade rows. A config comes back in every case, so the caller learns of faults
    // only from the error list, which is appended to and not cleared here.
    config.m_SkillTable = SkillListAsset::Load(assetsFolder, errors);
    config.m_UpgradeRows = UpgradeRowTable::Load(assetsFolder, errors);
    config.m_CrateImageAsset = CrateImageAsset::Load(assetsFolder, errors);
    return config;
}

}  // namespace wyrm
