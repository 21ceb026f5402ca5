/*
 * Owns the scene and steps it through frames, from Boot to Quit. Missing renderers, audio outputs
 * and input sources are replaced by do-nothing members, so RunFrame calls them without null
 * checks. Scene loads are only noted when requested and carried out in EndFrame, when no component
 * pass is running. The latest engine constructed is the one Current() returns.
 */
#include "platform/Engine.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SingletonRegistry.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
Engine*& CurrentEngine()
{
    static Engine* engine = nullptr;
    return engine;
}
}  // namespace

Engine::Engine() : m_Scene(std::make_unique<Scene>())
{
    CurrentEngine() = this;
    Scene::SetCurrent(m_Scene.get());
}

Engine::~Engine()
{
    // Quitting needs the scene, so it comes before the scene is released. Current() still returns
    // this engine while that happens.
    if (!m_HasQuit)
    {
        Quit();
    }
    m_Scene.reset();
    if (CurrentEngine() == this)
    {
        CurrentEngine() = nullptr;
    }
}

Engine* Engine::Current()
{
    return CurrentEngine();
}

void Engine::SetRenderer(IRenderer* renderer)
{
    m_Renderer = renderer ? renderer : &m_NullRenderer;
}
void Engine::SetAudioOutput(IAudioOutput* audio)
{
    m_Audio = audio ? audio : &m_NullAudio;
}
void Engine::SetInputSource(IInputSource* input)
{
    m_Input = input ? input : &m_NullInput;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder)
{
    m_Builders[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const
{
    return m_Builders.contains(name);
}

void Engine::Boot(std::string_view firstScene)
{
    // Set before the build, so components that wake up while the scene is being built already see
    // the game as playing.
    Application::SetPlaying(true);
    BuildScene(std::string(firstScene));
}

void Engine::BuildScene(const std::string& name)
{
    const auto builder = m_Builders.find(name);
    if (builder == m_Builders.end())
    {
        Log::Error("There is no scene named " + name);
        return;
    }
    m_Scene->SetName(name);
    builder->second(*m_Scene);
    m_Scene->BroadcastSceneLoaded();
}

void Engine::RunFrame(double realSeconds)
{
    if (m_HasQuit)
    {
        return;
    }
    Time::BeginFrame(realSeconds);
    m_Input->PollFrame();
    // Scaled time left over is carried to the next frame: 0.05 s runs two steps of 0.02 s and
    // keeps 0.01 s. A short frame may run none.
    m_FixedAccumulator += Time::DeltaTime();
    while (m_FixedAccumulator >= Time::kFixedDeltaTime)
    {
        m_FixedAccumulator -= Time::kFixedDeltaTime;
        m_Scene->FixedUpdatePass();
    }
    m_Scene->UpdatePass();
    m_Scene->Routines().ResumeReady();
    m_Scene->LateUpdatePass();
    m_Renderer->RenderFrame(*m_Scene);
    m_Audio->EndFrame();
    EndFrame();
}

void Engine::EndFrame()
{
    m_Scene->FlushDestroyed();
    if (m_PendingScene)
    {
        // The name is copied and the request cleared before building, so a load requested during
        // the build stays pending for the next frame's end.
        const std::string name = *m_PendingScene;
        m_PendingScene.reset();
        m_Scene->DestroyUnkeptObjects();
        BuildScene(name);
    }
    Prefs::Flush();
}

void Engine::RequestSceneLoad(std::string_view name)
{
    // A second request in the same frame replaces the first.
    m_PendingScene = std::string(name);
}

void Engine::SetPaused(bool paused)
{
    if (m_Paused == paused || m_HasQuit)
    {
        return;
    }
    m_Paused = paused;
    m_Scene->BroadcastPause(paused);
    if (!paused)
    {
        Time::SkipNextFrameTime();
    }
    Prefs::Flush();
}

void Engine::Quit()
{
    if (m_HasQuit)
    {
        return;
    }
    m_Scene->BroadcastQuit();
    // Marked after the quit hooks but before destruction, so the hooks can still use singletons
    // while OnDestroy code cannot bring new ones to life.
    SingletonRegistry::MarkAllQuitting();
    m_Scene->DestroyAllObjects();
    // Flushed after destruction so that preferences written by the objects' last hooks are
    // included.
    Prefs::Flush();
    Application::SetPlaying(false);
    m_HasQuit = true;
}

}  // namespace wyrm
