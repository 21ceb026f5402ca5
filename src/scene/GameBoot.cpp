/*
 * Prepares the state shared by a run and tells the engine how to build the start scene. Prepare
 * works in a fixed order: reset, data folder, log and preferences, boot options, then scene values
 * and language tables. Its answer depends on the error list alone, apart from the early exit when
 * the data folder cannot be used.
 */
#include "scene/GameBoot.h"

#include "battle/Skill.h"
#include "board/MonsterManager.h"
#include "core/CEventManager.h"
#include "core/CGameManager.h"
#include "core/GameInstance.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/ports/GamePorts.h"
#include "data/BigNumberValue.h"
#include "data/CGameData.h"
#include "data/CPlayerData.h"
#include "data/CSaveLoad.h"
#include "economy/CGameMode.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/RandomStream.h"
#include "platform/SingletonRegistry.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/LocalAdService.h"
#include "scene/StartSceneBuilder.h"
#include "services/AdManager.h"
#include "services/GameServiceManager.h"

namespace wyrm
{

bool GameBoot::Prepare(const BootOptions& options, SceneConfig& config,
                       std::vector<std::string>& errors)
{
    // Must come first: the steps below fill the same statics, so a later reset would throw away
    // the loaded preferences and the seed.
    ResetAllStatics();
    Log::SetEchoToStderr(options.m_LogToStderr);
    if (!FileStore::UseDataFolder(options.m_DataFolder))
    {
        errors.push_back("the data folder cannot be used");
        return false;
    }
    // The log path is built from the data folder, so that folder has to be chosen before this.
    Log::SetFile(FileStore::DataFolder() / kLogFileName);
    Application::SetVersion(WYRM_VERSION);
    Prefs::Load();
    Random::Seed(options.m_Seed);
    Clock::SetOffsetSeconds(options.m_ClockOffsetSeconds);
    LocalAdService::SetScriptedFill(options.m_AdFill);
    config = SceneConfig::Load(options.m_AssetsFolder, options.m_DeveloperMode, errors);
    // A faulty language table is no reason to refuse the run: its texts fall back to English.
    std::vector<std::string> localisationFaults;
    Localisation::LoadTables(options.m_AssetsFolder, localisationFaults);
    for (const std::string& fault : localisationFaults)
    {
        Log::Warning(fault);
    }
    // The list is not cleared on entry, so a fault the caller put there earlier also makes this
    // false.
    return errors.empty();
}

void GameBoot::RegisterScenes(Engine& engine, const SceneConfig& config)
{
    // The config is captured by value, so the builder has its own copy whenever the engine runs
    // it.
    engine.RegisterScene(StartSceneBuilder::kSceneName,
                         [config](Scene& scene) { StartSceneBuilder::Build(scene, config); });
}

// A class that gains static state needs its reset here, or values from one run leak into the next
// run of the same process.
void GameBoot::ResetAllStatics()
{
    Time::ResetStatics();
    Input::ResetStatics();
    Camera::ResetStatics();
    Application::ResetStatics();
    Prefs::ResetStatics();
    Random::ResetStatics();
    SingletonRegistry::ResetAll();
    GamePorts::ResetStatics();
    GameInstance::ResetStatics();
    CEventManager::ResetStatics();
    CGameManager::ResetStatics();
    CPlayerData::ResetStatics();
    GameServiceManager::ResetStatics();
    SoundManager::ResetStatics();
    PoolingManager::ResetStatics();
    Localisation::ResetStatics();
    CGameData::ResetStatics();
    CSaveLoad::ResetStatics();
    BigNumberValue::ResetStatics();
    Skill::ResetStatics();
    MonsterManager::ResetStatics();
    CGameMode::ResetStatics();
    AdManager::ResetStatics();
    LocalAdService::ResetStatics();
}

}  // namespace wyrm
