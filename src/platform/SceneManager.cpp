/*
 * Passes scene requests to the running engine; without one, LoadScene only logs a warning and
 * ActiveSceneName returns an empty string.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace wyrm
{

void SceneManager::LoadScene(std::string_view name)
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        Log::Warning("No engine is running; the scene " + std::string(name) + " was not loaded");
        return;
    }
    engine->RequestSceneLoad(name);
}

std::string SceneManager::ActiveSceneName()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->GetScene().Name() : std::string();
}

}  // namespace wyrm
