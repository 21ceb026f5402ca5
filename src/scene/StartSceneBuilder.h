#pragma once

#include "scene/SceneConfig.h"

namespace wyrm
{

class Scene;

// Builds the "Start" scene: what an editor's scene file would hold, written as code. The
// long-lived managers are made on the first build only and survive every later load.
class StartSceneBuilder
{
public:
    static constexpr const char* kSceneName = "Start";
    static constexpr const char* kManagersPath = "Managers";

    static void Build(Scene& scene, const SceneConfig& config);

private:
    static void BuildManagers(Scene& scene, const SceneConfig& config);
};

}  // namespace wyrm
