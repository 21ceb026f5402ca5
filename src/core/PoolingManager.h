#pragma once

#include <cstdint>
#include <vector>

#include "core/CSingleton.h"
#include "core/PoolFXAsset.h"
#include "core/PoolObjectType.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace wyrm
{

class GameObject;

// Keeps a fixed number of each board effect (explosion, spawn, merge) ready, inactive and
// parked far off screen under "PoolingObject_Grp", and hands out an inactive one on request
// instead of creating objects many times a minute. The pools are filled shortly after start,
// one kind every 0.02 s, and never grow: when every effect of a kind is playing, a further
// request shows nothing. An effect is free again as soon as it is inactive; the effects switch
// themselves off when they finish.
//
// The pools belong to the run, not to the manager: the group survives scene loads, and a
// manager created again by a scene load adopts the existing group and pools instead of building
// another set of effect objects.
class PoolingManager : public CSingleton<PoolingManager>
{
public:
    static constexpr const char* kGroupName = "PoolingObject_Grp";
    static constexpr float kFillStepSeconds = 0.02f;
    static constexpr int kMaxPoolSize = 256;

    // Scene values. Pool sizes are clamped to [0, kMaxPoolSize].
    PoolFXAsset m_PoolFXAsset = PoolFXAsset::Default();
    int m_ExplosionFXInitCount = 10;
    int m_SpawnFXInitCount = 10;
    int m_MergeFXInitCount = 10;

    // Taken from m_PoolFXAsset when the manager starts.
    PoolFXAsset::FXTemplate m_ExplosionFXTemplate;
    PoolFXAsset::FXTemplate m_SpawnFXTemplate;
    PoolFXAsset::FXTemplate m_MergeFXTemplate;
    GameObject* m_PoolingObjectGroup = nullptr;

    // The pools, in creation order; requests take the first inactive object.
    static inline std::vector<GameObject*> m_ExplosionFXList;
    static inline std::vector<GameObject*> m_SpawnFXList;
    static inline std::vector<GameObject*> m_MergeFXList;
    // Where idle effects wait, far off screen.
    static inline Vector3 m_DefaultPos{9999.0f, 9999.0f, 0.0f};

    // Places the first inactive effect of the kind at `position`, turned `rotation` degrees
    // about the view axis, and activates it. Nothing for `none`, before the pools are filled,
    // or when all of the kind are playing.
    static GameObject* ActivateObject(PoolObjectType objectType, const Vector3& position,
                                      float rotation);
    // Parks the effect at m_DefaultPos and deactivates it (nothing for no object).
    static void DeactivateObject(GameObject* object);
    void ParentObjectToGroup(GameObject& object);

    // Takes the templates and starts the filling routine (or adopts this run's pools).
    void Start() override;
    // When the group goes too (the quit), the pools are forgotten with it.
    void OnDestroy() override;

    static void ResetStatics();

private:
    Routine FillPools();
    void TopUpPool(std::vector<GameObject*>& pool, const PoolFXAsset::FXTemplate& fxTemplate,
                   int count, const char* baseName);
    static std::vector<GameObject*>* PoolOf(PoolObjectType objectType);
    // This run's group, if it is still alive in the running scene.
    static GameObject* LiveGroup();
    static void ForgetPools();

    // Identifies this run's group object; 0 while there is none.
    static inline std::uint64_t m_PoolingObjectGroupId = 0;
};

}  // namespace wyrm
