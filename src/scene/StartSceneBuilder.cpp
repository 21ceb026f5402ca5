/*
 * Assembles the start scene from a config. A persistent group of manager objects is made first,
 * and only when the scene does not hold one yet; the board and the idle screen are then built on
 * every call. The managers therefore exist before the board and screen code runs. Config values
 * for the managers are read only while that group is being made, so a later build with a different
 * config leaves the running managers as they are.
 */
#include "scene/StartSceneBuilder.h"

#include "battle/Skill.h"
#include "board/CameraMovement.h"
#include "board/TouchManager.h"
#include "core/CEventManager.h"
#include "core/CGameManager.h"
#include "core/GameInstance.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "platform/Scene.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "scene/BoardBuilder.h"
#include "scene/IdleScreenBuilder.h"
#include "services/GameServiceManager.h"

namespace wyrm
{

void StartSceneBuilder::Build(Scene& scene, const SceneConfig& config)
{
    // The managers root outlives scene loads, so a repeated build finds it here; without the test
    // a second event bus, player data and camera would be created beside the first.
    if (scene.Find(kManagersPath) == nullptr)
    {
        BuildManagers(scene, config);
    }
    BoardBuilder::Build(scene, config.m_StatIncreasePerLevelData);
    IdleScreenBuilder::Build(scene, config);
}

void StartSceneBuilder::BuildManagers(Scene& scene, const SceneConfig& config)
{
    GameObject& managers = scene.CreateObject(kManagersPath);
    managers.DontDestroyOnLoad();

    // The event system is the first component of all, so pointer events are routed before any
    // other component updates in a frame.
    auto& events = scene.CreateObject("EventSystem", &managers).AddComponent<EventSystem>();
    // The lambda runs on a back-key press, not here, so it may name the event bus that is added
    // just below.
    events.m_OnBackKey = [] { CEventManager::Queue<CEventPlayer_PlayerQuiting>(); };

    // The bus comes next so that it exists before anyone registers a handler.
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
    scene.CreateObject("TouchManager", &managers).AddComponent<TouchManager>();
    scene.CreateObject("Skill", &managers).AddComponent<Skill>().m_SkillSO = config.m_SkillTable;

    GameObject& camera = scene.CreateObject("MainCamera", &managers);
    auto& cameraMovement = camera.AddComponent<CameraMovement>();
    // The camera component is added after its mover, so the mover's pointer is filled in here;
    // both sit on one object.
    cameraMovement.m_Camera = &camera.AddComponent<Camera>();
}

}  // namespace wyrm
