#include "scene/StartSceneBuilder.h"

#include "core/CEventManager.h"
#include "core/CGameManager.h"
#include "core/GameInstance.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "data/CPlayerData.h"
#include "platform/Scene.h"
#include "services/GameServiceManager.h"

namespace wyrm
{

void StartSceneBuilder::Build(Scene& scene, const SceneConfig& config)
{
    if (scene.Find(kManagersPath) == nullptr)
    {
        BuildManagers(scene, config);
    }
}

void StartSceneBuilder::BuildManagers(Scene& scene, const SceneConfig& config)
{
    GameObject& managers = scene.CreateObject(kManagersPath);
    managers.DontDestroyOnLoad();

    // The bus comes first so that it exists before anyone registers a handler.
    auto& bus = scene.CreateObject("EventManager", &managers).AddComponent<CEventManager>();
    bus.m_limitQueueProcessing = config.m_EventManager.m_LimitQueueProcessing;
    bus.m_queueProcessTime = config.m_EventManager.m_QueueProcessTime;

    scene.CreateObject("GameInstance", &managers).AddComponent<GameInstance>();
    scene.CreateObject("PlayerData", &managers).AddComponent<CPlayerData>();

    GameObject& gameManagerObject = scene.CreateObject("GameManager", &managers);
    auto& gameManager = gameManagerObject.AddComponent<CGameManager>();
    gameManager.m_DeveloperModeEnabled = config.m_GameManager.m_DeveloperModeEnabled;
    gameManager.m_ForceFinishTutorial = config.m_GameManager.m_ForceFinishTutorial;
    gameManager.m_ForceNotFinishTutorial = config.m_GameManager.m_ForceNotFinishTutorial;

    scene.CreateObject("GameServiceManager", &managers).AddComponent<GameServiceManager>();
    // Keeps its default channels: eight for effects, two for music.
    scene.CreateObject("SoundManager", &managers).AddComponent<SoundManager>();
    scene.CreateObject("PoolingManager", &managers).AddComponent<PoolingManager>();
}

}  // namespace wyrm
