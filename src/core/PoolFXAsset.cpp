/*
 * Binds each effect kind to a builder that PoolingManager can call later without knowing the kind;
 * every builder ends in BuildEffect, which joins the burst with its view.
 */
#include "core/PoolFXAsset.h"

#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/render/ParticleView.h"

namespace wyrm
{
namespace
{
ParticleBurst::Settings SettingsOf(PoolObjectType type)
{
    switch (type)
    {
        case PoolObjectType::explosionFX:
            return ParticleBurst::ExplosionPreset();
        case PoolObjectType::spawnFX:
            return ParticleBurst::SpawnPreset();
        case PoolObjectType::mergeFX:
            return ParticleBurst::MergePreset();
        default:
            return {};
    }
}

PoolFXAsset::FXTemplate TemplateOf(PoolObjectType type)
{
    // The kind is captured by value because the closure outlives this call. The explicit reference
    // return type matters: a deduced one would drop the reference and try to return a copy of the
    // object.
    return [type](Scene& scene, const std::string& name) -> GameObject&
    { return PoolFXAsset::BuildEffect(scene, name, type); };
}
}  // namespace

PoolFXAsset PoolFXAsset::Default()
{
    return PoolFXAsset{TemplateOf(PoolObjectType::explosionFX), TemplateOf(PoolObjectType::spawnFX),
                       TemplateOf(PoolObjectType::mergeFX)};
}

GameObject& PoolFXAsset::BuildEffect(Scene& scene, const std::string& name, PoolObjectType type)
{
    GameObject& effect = scene.CreateObject(name);
    // Inactive before the burst is added, so building the effect does not fire it.
    effect.SetActive(false);
    effect.AddComponent<ParticleBurst>(SettingsOf(type));
    effect.AddComponent<ParticleView>();
    return effect;
}

}  // namespace wyrm
