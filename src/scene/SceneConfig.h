#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

    EventManagerValues m_EventManager;
    GameManagerSwitches m_GameManager;

    static constexpr const char* kCoreFile = "config/core.json";

    // Reads every config file; each fault adds "<file>: <field>: <problem>" to `errors` and
    // leaves that value at its default.
    static SceneConfig Load(const std::filesystem::path& assetsFolder, bool developerMode,
                            std::vector<std::string>& errors);
};

}  // namespace wyrm
