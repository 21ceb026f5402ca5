#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IAudioOutput.h"
#include "platform/IInputSource.h"
#include "platform/IRenderer.h"
#include "platform/Scene.h"

namespace wyrm
{

// Drives the game one frame at a time, in one fixed order:
//   input → fixed steps (0.02 s of scaled time each) → Update of enabled components in creation
//   order → resumed routines in start order → LateUpdate → render → audio → end of frame
//   (destroyed objects freed, a requested scene load carried out, preferences flushed).
// A scene load destroys every object not kept across loads, runs the scene's builder again and
// then tells every component that the scene has loaded.
class Engine
{
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* Current();

    void SetRenderer(IRenderer* renderer);
    void SetAudioOutput(IAudioOutput* audio);
    void SetInputSource(IInputSource* input);

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;

    // Builds the first scene; the game is playing from here on.
    void Boot(std::string_view firstScene);
    void RunFrame(double realSeconds);
    // Carried out at the end of the current frame.
    void RequestSceneLoad(std::string_view name);
    // Background (true) and foreground (false). The first frame back counts no time.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }
    // The quit path: OnApplicationQuit everywhere, singletons refuse new instances, then every
    // object is destroyed. The engine runs no frames afterwards.
    void Quit();
    bool HasQuit() const { return m_HasQuit; }

    Scene& GetScene() { return *m_Scene; }

private:
    void BuildScene(const std::string& name);
    void EndFrame();

    std::unique_ptr<Scene> m_Scene;
    std::map<std::string, SceneBuilder, std::less<>> m_Builders;
    std::optional<std::string> m_PendingScene;
    NullRenderer m_NullRenderer;
    NullAudioOutput m_NullAudio;
    NullInputSource m_NullInput;
    IRenderer* m_Renderer = &m_NullRenderer;
    IAudioOutput* m_Audio = &m_NullAudio;
    IInputSource* m_Input = &m_NullInput;
    double m_FixedAccumulator = 0.0;
    bool m_Paused = false;
    bool m_HasQuit = false;
};

}  // namespace wyrm
