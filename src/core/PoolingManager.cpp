/*
 * Fills three effect pools in timed steps and lends their objects by switching them on. Nothing
 * leaves a list when lent; being inactive is what marks an effect as free. The lists hold plain
 * pointers to children of the group, so they are valid only while that group lives. For this
 * reason FillPools, TopUpPool and ActivateObject check the live group before they use a pool.
 */
#include "core/PoolingManager.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace wyrm
{

void PoolingManager::Start()
{
    // Copied before the filling starts, since FillPools reads these members; later changes to
    // m_PoolFXAsset do not reach this manager.
    m_ExplosionFXTemplate = m_PoolFXAsset.m_ExplosionFXTemplate;
    m_SpawnFXTemplate = m_PoolFXAsset.m_SpawnFXTemplate;
    m_MergeFXTemplate = m_PoolFXAsset.m_MergeFXTemplate;
    m_DefaultPos = Vector3{9999.0f, 9999.0f, 0.0f};
    StartRoutine(FillPools());
}

Routine PoolingManager::FillPools()
{
    m_PoolingObjectGroup = LiveGroup();
    if (m_PoolingObjectGroup == nullptr)
    {
        // The lists may still point at objects of a lost group, so they are emptied first.
        // ForgetPools also zeroes the id, which is why the new id is stored after it.
        ForgetPools();
        m_PoolingObjectGroup = &Object().GetScene().CreateObject(kGroupName);
        m_PoolingObjectGroup->DontDestroyOnLoad();
        m_PoolingObjectGroupId = m_PoolingObjectGroup->Id();
    }
    co_await WaitForSeconds{kFillStepSeconds};
    TopUpPool(m_ExplosionFXList, m_ExplosionFXTemplate, m_ExplosionFXInitCount, "ExplosionFX");
    co_await WaitForSeconds{kFillStepSeconds};
    TopUpPool(m_SpawnFXList, m_SpawnFXTemplate, m_SpawnFXInitCount, "SpawnFX");
    co_await WaitForSeconds{kFillStepSeconds};
    TopUpPool(m_MergeFXList, m_MergeFXTemplate, m_MergeFXInitCount, "MergeFX");
}

// Builds only what the pool still lacks, so an adopted pool is never filled a second time.
void PoolingManager::TopUpPool(std::vector<GameObject*>& pool,
                               const PoolFXAsset::FXTemplate& fxTemplate, int count,
                               const char* baseName)
{
    // The group may have gone during the waits; its pools went with it.
    if (m_PoolingObjectGroup == nullptr || LiveGroup() != m_PoolingObjectGroup)
    {
        return;
    }
    if (!fxTemplate)
    {
        Log::Warning(std::string("PoolingManager: no template for ") + baseName +
                     "; those effects are not shown");
        return;
    }
    // Clamped while still signed: -5 becomes 0, whereas converted directly it would become a huge
    // count.
    const auto wanted = static_cast<std::size_t>(std::clamp(count, 0, kMaxPoolSize));
    Scene& scene = Object().GetScene();
    const float rotation = GetTransform().WorldRotation();
    // With 10 wanted and 4 present, this builds six, numbered 4 to 9.
    while (pool.size() < wanted)
    {
        GameObject& effect =
            fxTemplate(scene, baseName + std::string("_") + std::to_string(pool.size()));
        effect.SetActive(false);
        ParentObjectToGroup(effect);
        effect.GetTransform().SetWorldPosition(m_DefaultPos);
        effect.GetTransform().SetLocalRotation(rotation);
        pool.push_back(&effect);
    }
}

GameObject* PoolingManager::ActivateObject(PoolObjectType objectType, const Vector3& position,
                                           float rotation)
{
    std::vector<GameObject*>* pool = PoolOf(objectType);
    if (pool == nullptr)
    {
        return nullptr;
    }
    GameObject* group = LiveGroup();
    if (group == nullptr)
    {
        ForgetPools();
        return nullptr;
    }
    for (GameObject* effect : *pool)
    {
        if (effect->ActiveSelf() || effect->IsDestroyed())
        {
            continue;
        }
        Transform& transform = effect->GetTransform();
        transform.SetWorldPosition(position);
        // The effect is a child of the group, so the group's own turn is taken off: 90 wanted
        // under a group at 30 gives a local 60.
        transform.SetLocalRotation(rotation - group->GetTransform().WorldRotation());
        // Activated last, so the effect starts playing at its new place and not at the parking
        // position.
        effect->SetActive(true);
        return effect;
    }
    return nullptr;
}

void PoolingManager::DeactivateObject(GameObject* object)
{
    if (object == nullptr)
    {
        return;
    }
    object->GetTransform().SetWorldPosition(m_DefaultPos);
    object->SetActive(false);
}

void PoolingManager::ParentObjectToGroup(GameObject& object)
{
    if (m_PoolingObjectGroup != nullptr)
    {
        object.SetParent(m_PoolingObjectGroup);
    }
}

void PoolingManager::OnDestroy()
{
    // If the group is still alive, the lists stay for the next manager to adopt.
    if (m_PoolingObjectGroup != nullptr && LiveGroup() == nullptr)
    {
        ForgetPools();
    }
}

std::vector<GameObject*>* PoolingManager::PoolOf(PoolObjectType objectType)
{
    switch (objectType)
    {
        case PoolObjectType::explosionFX:
            return &m_ExplosionFXList;
        case PoolObjectType::spawnFX:
            return &m_SpawnFXList;
        case PoolObjectType::mergeFX:
            return &m_MergeFXList;
        default:
            return nullptr;
    }
}

GameObject* PoolingManager::LiveGroup()
{
    Scene* scene = Scene::Current();
    if (scene == nullptr || m_PoolingObjectGroupId == 0)
    {
        return nullptr;
    }
    // Find skips objects being destroyed, so a group on its way out no longer counts.
    GameObject* group = scene->Find(kGroupName);
    // The id check keeps another object of the same name from passing as this run's group.
    return group != nullptr && group->Id() == m_PoolingObjectGroupId ? group : nullptr;
}

void PoolingManager::ForgetPools()
{
    // Only the pointers are dropped; no effect object is destroyed here.
    m_ExplosionFXList.clear();
    m_SpawnFXList.clear();
    m_MergeFXList.clear();
    m_PoolingObjectGroupId = 0;
}

void PoolingManager::ResetStatics()
{
    CSingleton<PoolingManager>::ResetStatics();
    ForgetPools();
    m_DefaultPos = Vector3{9999.0f, 9999.0f, 0.0f};
}

}  // namespace wyrm
