#pragma once

#include <functional>
#include <string>

#include "core/PoolObjectType.h"

namespace wyrm
{

class GameObject;
class Scene;

// The board's effect templates, as the scene hands them to PoolingManager. A template builds
// one effect object with the given name, inactive, so building a pool plays nothing; every
// effect must deactivate its own object when it has finished, which returns it to its pool.
struct PoolFXAsset
{
    using FXTemplate = std::function<GameObject&(Scene& scene, const std::string& name)>;

    FXTemplate m_ExplosionFXTemplate;
    FXTemplate m_SpawnFXTemplate;
    FXTemplate m_MergeFXTemplate;

    // The game's own effects: one particle burst each (ParticleBurst presets).
    static PoolFXAsset Default();
    // One inactive effect object of the kind (nothing useful for `none`: an empty burst that
    // switches itself off at once).
    static GameObject& BuildEffect(Scene& scene, const std::string& name, PoolObjectType type);
};

}  // namespace wyrm
