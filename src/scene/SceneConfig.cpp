#include "scene/SceneConfig.h"

#include "scene/ConfigFile.h"

namespace wyrm
{
namespace
{
SceneConfig::GameManagerSwitches ReadSwitches(ConfigFile& file, const std::string& section)
{
    SceneConfig::GameManagerSwitches switches;
    switches.m_DeveloperModeEnabled = file.ReadBool(section + ".developerModeEnabled", false);
    switches.m_ForceFinishTutorial = file.ReadBool(section + ".forceFinishTutorial", false);
    switches.m_ForceNotFinishTutorial = file.ReadBool(section + ".forceNotFinishTutorial", false);
    return switches;
}
}  // namespace

SceneConfig SceneConfig::Load(const std::filesystem::path& assetsFolder, bool developerMode,
                              std::vector<std::string>& errors)
{
    SceneConfig config;
    auto core = ConfigFile::Open(assetsFolder / kCoreFile, errors);
    if (!core)
    {
        return config;
    }
    config.m_EventManager.m_LimitQueueProcessing =
        core->ReadBool("eventManager.limitQueueProcessing", false);
    config.m_EventManager.m_QueueProcessTime =
        core->ReadFloat("eventManager.queueProcessTime", 0.0f, 0.0f, 1.0f);
    // Both sets are always read, so a fault in the developer set is reported in normal runs too.
    const GameManagerSwitches normal = ReadSwitches(*core, "gameManager");
    const GameManagerSwitches developer = ReadSwitches(*core, "developerOverrides.gameManager");
    config.m_GameManager = developerMode ? developer : normal;
    if (config.m_GameManager.m_ForceFinishTutorial && config.m_GameManager.m_ForceNotFinishTutorial)
    {
        errors.push_back(core->FileName() +
                         ": forceFinishTutorial and forceNotFinishTutorial are both on");
    }
    return config;
}

}  // namespace wyrm
