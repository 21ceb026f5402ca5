/*
 * Covers the pools of ready-made effects and the particle bursts inside them. The first fixture
 * boots a scene whose builder adds a PoolingManager, runs frames until its pools are filled and
 * then requests effects, returns them and reloads the scene; the pools are static lists, so they
 * outlive the manager that filled them and must be reset between tests. One test repeats this in
 * the full game across two runs. The second fixture plays bursts alone and checks how long they
 * last, how they move and which random stream they use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PoolingManager.h"
#include "platform/Engine.h"
#include "platform/ParticleBurst.h"
#include "platform/RandomStream.h"
#include "platform/Time.h"
#include "scene/GameBoot.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;
constexpr int kPoolSize = 10;
const Vector3 kParked{9999.0f, 9999.0f, 0.0f};

// A scene whose manager sits on an ordinary object, so every scene load destroys it and the
// builder makes a new one: the case in which the pools must not be built again.
class PoolingManagerTest : public ::testing::Test
{
protected:
    // The statics are cleared first: pools left by an earlier test would otherwise look already
    // filled to the new manager.
    void SetUp() override
    {
        GameBoot::ResetAllStatics();
        m_Engine.RegisterScene(
            "Board", [](Scene& scene)
            { scene.CreateObject("PoolingManager").AddComponent<PoolingManager>(); });
        m_Engine.Boot("Board");
    }

    void StepSeconds(double seconds)
    {
        // Rounding rather than cutting off keeps the frame count right when the division lands
        // just below a whole number: 0.2 s is meant to be 12 frames.
        for (int i = 0; i < std::lround(seconds / kFrame); ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }

    void StepFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }

    // 12 frames are enough: one to start and two for each of the three kinds make 7.
    void StepUntilFilled() { StepSeconds(0.2); }

    int CountObjectsNamed(const std::string& name)
    {
        int count = 0;
        for (const auto& object : m_Engine.GetScene().Objects())
        {
            // An object already destroyed but still listed must not be taken for a second copy
            // after a scene load.
            count += object->Name() == name && !object->IsDestroyed() ? 1 : 0;
        }
        return count;
    }

    int CountEffects()
    {
        int count = 0;
        for (const auto& object : m_Engine.GetScene().Objects())
        {
            count += object->GetComponent<ParticleBurst>() != nullptr ? 1 : 0;
        }
        return count;
    }

    Engine m_Engine;
};

TEST_F(PoolingManagerTest, FillsOneKindEveryStepAndParksTheEffectsInactiveUnderTheGroup)
{
    m_Engine.RunFrame(kFrame);
    ASSERT_NE(m_Engine.GetScene().Find(PoolingManager::kGroupName), nullptr);
    EXPECT_TRUE(PoolingManager::m_ExplosionFXList.empty());
    // One kind per wait of 0.02 s: two frames of 1/60 s each.
    StepFrames(2);
    EXPECT_EQ(PoolingManager::m_ExplosionFXList.size(), 10u);
    // An empty next list after each step shows that the kinds are filled one at a time: explosion,
    // spawn, merge.
    EXPECT_TRUE(PoolingManager::m_SpawnFXList.empty());
    StepFrames(2);
    EXPECT_EQ(PoolingManager::m_SpawnFXList.size(), 10u);
    EXPECT_TRUE(PoolingManager::m_MergeFXList.empty());
    StepUntilFilled();

    struct Case
    {
        const char* name;
        const std::vector<GameObject*>& pool;
        const char* firstPath;
    };
    const std::vector<Case> cases = {
        {"explosion", PoolingManager::m_ExplosionFXList, "PoolingObject_Grp/ExplosionFX_0"},
        {"spawn", PoolingManager::m_SpawnFXList, "PoolingObject_Grp/SpawnFX_0"},
        {"merge", PoolingManager::m_MergeFXList, "PoolingObject_Grp/MergeFX_0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.pool.size(), static_cast<std::size_t>(kPoolSize));
        EXPECT_EQ(m_Engine.GetScene().Find(c.firstPath), c.pool.front());
        for (const GameObject* effect : c.pool)
        {
            EXPECT_FALSE(effect->ActiveSelf());
            EXPECT_EQ(effect->GetTransform().WorldPosition(), kParked);
            // The static lists hold plain pointers, so effects destroyed by a scene load would
            // leave them dangling.
            EXPECT_TRUE(effect->SurvivesSceneLoad());
        }
    }
}

TEST_F(PoolingManagerTest, RequestsBeforeTheFillOrForNoKindShowNothing)
{
    m_Engine.RunFrame(kFrame);
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::spawnFX, {}, 0.0f), nullptr);
    StepFrames(2);  // explosions are ready, spawns not yet
    EXPECT_NE(PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, 0.0f), nullptr);
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::spawnFX, {}, 0.0f), nullptr);
    StepUntilFilled();
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::none, {}, 0.0f), nullptr);
    EXPECT_EQ(PoolingManager::ActivateObject(static_cast<PoolObjectType>(7), {}, 0.0f), nullptr);
}

TEST_F(PoolingManagerTest, AnEleventhSpawnEffectWhileTenPlayIsNotShown)
{
    StepUntilFilled();
    for (int i = 0; i < kPoolSize; ++i)
    {
        const Vector3 slot{static_cast<float>(i), 2.0f, 0.0f};
        GameObject* effect = PoolingManager::ActivateObject(PoolObjectType::spawnFX, slot, 30.0f);
        // No frame runs inside the loop, so no effect finishes and each request has to give the
        // next inactive one from the front: request i gives entry i.
        ASSERT_EQ(effect, PoolingManager::m_SpawnFXList[i]) << "pool order";
        EXPECT_TRUE(effect->ActiveInHierarchy());
        EXPECT_EQ(effect->GetTransform().WorldPosition(), slot);
        EXPECT_FLOAT_EQ(effect->GetTransform().WorldRotation(), 30.0f);
    }
    // All ten are still playing. The extra request gets null; no playing effect is taken back for
    // it.
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::spawnFX, {}, 0.0f), nullptr);
    EXPECT_NE(PoolingManager::ActivateObject(PoolObjectType::mergeFX, {}, 0.0f), nullptr)
        << "each kind has its own pool";
}

TEST_F(PoolingManagerTest, AnEffectIsHandedOutAgainOnceInactiveByWhateverMeans)
{
    StepUntilFilled();
    const auto& pool = PoolingManager::m_MergeFXList;
    // Uses up the pool, so that the entry freed next is the only one that can be handed out.
    for (int i = 0; i < kPoolSize; ++i)
    {
        PoolingManager::ActivateObject(PoolObjectType::mergeFX, {}, 0.0f);
    }
    PoolingManager::DeactivateObject(pool[3]);
    EXPECT_EQ(pool[3]->GetTransform().WorldPosition(), kParked);
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::mergeFX, {}, 0.0f), pool[3]);
    PoolingManager::DeactivateObject(nullptr);

    // The bursts switch themselves off when they have played; the pool sees them free.
    StepSeconds(1.0);
    // The second just run is longer than the merge burst's 0.8 s, so all ten have ended and the
    // search starts again at entry 0.
    for (const GameObject* effect : pool)
    {
        EXPECT_FALSE(effect->ActiveSelf());
    }
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::mergeFX, {}, 0.0f), pool[0]);
}

TEST_F(PoolingManagerTest, TheEffectsAreBuiltOncePerRunThoughEachSceneLoadMakesANewManager)
{
    StepUntilFilled();
    // A copy, so that a rebuilt list with new objects would differ from it.
    const std::vector<GameObject*> spawnsBefore = PoolingManager::m_SpawnFXList;
    GameObject* playing = PoolingManager::ActivateObject(PoolObjectType::spawnFX, {}, 0.0f);
    for (int load = 1; load <= 2; ++load)
    {
        SCOPED_TRACE("load " + std::to_string(load));
        m_Engine.RequestSceneLoad("Board");
        // 30 frames leave time for the load and for a complete second fill, which a manager that
        // ignored the existing pools would have carried out.
        StepSeconds(0.5);
        EXPECT_EQ(CountObjectsNamed("PoolingManager"), 1);
        EXPECT_EQ(CountObjectsNamed(PoolingManager::kGroupName), 1);
        EXPECT_EQ(CountEffects(), 3 * kPoolSize);
        EXPECT_EQ(PoolingManager::m_SpawnFXList, spawnsBefore);
    }
    auto managers = m_Engine.GetScene().FindComponents<PoolingManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0]->m_PoolingObjectGroup,
              m_Engine.GetScene().Find(PoolingManager::kGroupName));
    // Two loads of 0.5 s add up to 1 s, more than the spawn burst's 0.6 s.
    EXPECT_FALSE(playing->ActiveSelf()) << "it finished playing during the loads";
    EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::spawnFX, {}, 0.0f), playing);
}

TEST(PoolingInTheStartScene, EveryBootGetsFreshPoolsAndQuittingForgetsThem)
{
    // The second run would show anything the first left behind in the static pools.
    for (int run = 1; run <= 2; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        GameHarness game;
        game.Boot();
        ASSERT_NE(game.Find("Managers/PoolingManager"), nullptr);
        game.StepSeconds(0.2);
        GameObject* group = game.Find(PoolingManager::kGroupName);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Children().size(), static_cast<std::size_t>(3 * kPoolSize));
        GameObject* effect =
            PoolingManager::ActivateObject(PoolObjectType::explosionFX, {1.0f, 1.0f, 0.0f}, 0.0f);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Parent(), group);
        game.Quit();
        // The quit destroys the effects, so the lists must be emptied with them; otherwise this
        // call would work on dead objects.
        EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, 0.0f), nullptr);
        EXPECT_TRUE(PoolingManager::m_ExplosionFXList.empty());
    }
}

// Bursts on their own: lifetimes, motion and randomness.
class ParticleBurstTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameBoot::ResetAllStatics();
        Random::Seed(5);
    }

    ParticleBurst& AddBurst(ParticleBurst::Settings settings, Vector3 at = {})
    {
        GameObject& object = m_Engine.GetScene().CreateObject("Burst" + std::to_string(++m_Made));
        // Inactive while it is set up: the burst starts on SetActive(true), when position and
        // settings are in place. Callers read the particles straight after this, before a frame
        // has run.
        object.SetActive(false);
        object.GetTransform().SetWorldPosition(at);
        auto& burst = object.AddComponent<ParticleBurst>(std::move(settings));
        object.SetActive(true);
        return burst;
    }

    void StepSeconds(double seconds)
    {
        for (int i = 0; i < std::lround(seconds / kFrame); ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }

    Engine m_Engine;
    int m_Made = 0;
};

TEST_F(ParticleBurstTest, EachPresetPlaysForItsLengthThenSwitchesItsObjectOff)
{
    struct Case
    {
        const char* name;
        ParticleBurst::Settings settings;
        double length;
    };
    const std::vector<Case> cases = {
        {"spawn", ParticleBurst::SpawnPreset(), 0.6},
        {"merge", ParticleBurst::MergePreset(), 0.8},
        {"explosion", ParticleBurst::ExplosionPreset(), 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Vector3 at{3.0f, 4.0f, 0.0f};
        ParticleBurst& burst = AddBurst(c.settings, at);
        ASSERT_FALSE(burst.Particles().empty());
        for (const ParticleBurst::Particle& p : burst.Particles())
        {
            EXPECT_LT((p.m_Position - at).Length(), 0.5f) << "emitted at the object";
        }
        // A third of the length in, the burst must still be playing; the rest plus two spare
        // frames must end it. For spawn that is 12 frames, then 26, against a length of 36.
        StepSeconds(c.length / 3.0);
        EXPECT_TRUE(burst.Object().ActiveSelf());
        EXPECT_FALSE(burst.Particles().empty());
        StepSeconds(c.length * 2.0 / 3.0 + 2.0 * kFrame);
        EXPECT_FALSE(burst.Object().ActiveSelf());
        EXPECT_TRUE(burst.Particles().empty());
    }
}

TEST_F(ParticleBurstTest, SparklesRiseExplosionsFallAndColoursFade)
{
    ParticleBurst& spawn = AddBurst(ParticleBurst::SpawnPreset());
    ParticleBurst::Settings fireOnly = ParticleBurst::ExplosionPreset();
    // Keeps only the first emission, so that the others cannot blur the sum of velocities below.
    fireOnly.m_Emissions.resize(1);
    ParticleBurst& fire = AddBurst(fireOnly);
    // Equal minimum and maximum leave speed and lifetime nothing random, and gravity 2 over the
    // 0.3 s run below changes the vertical velocity by 2 * 0.3 = 0.6, the figure checked at the
    // end.
    ParticleBurst::Emission ring;
    ring.m_Count = 8;
    ring.m_Ring = true;
    ring.m_SpeedMin = ring.m_SpeedMax = 1.0f;
    ring.m_Gravity = 2.0f;
    ring.m_LifetimeMin = ring.m_LifetimeMax = 1.0f;
    ParticleBurst& falling = AddBurst(ParticleBurst::Settings{{ring}});
    const std::vector<ParticleBurst::Particle> ringAtStart = falling.Particles();
    const std::uint8_t startAlpha = spawn.Particles().front().m_Color.a;

    StepSeconds(0.3);
    float spawnHeight = 0.0f;
    for (const auto& p : spawn.Particles())
    {
        spawnHeight += p.m_Position.y;
        EXPECT_LT(p.m_Color.a, startAlpha);
    }
    EXPECT_GT(spawnHeight, 0.0f);
    float fireFall = 0.0f;
    for (const auto& p : fire.Particles())
    {
        fireFall += p.m_Velocity.y;
    }
    EXPECT_LT(fireFall, 0.0f);
    // The ring lives 1 s, so none of its particles has gone after 0.3 s and index i still means
    // the same particle.
    ASSERT_EQ(falling.Particles().size(), ringAtStart.size());
    for (std::size_t i = 0; i < ringAtStart.size(); ++i)
    {
        EXPECT_NEAR(falling.Particles()[i].m_Velocity.y, ringAtStart[i].m_Velocity.y - 0.6f, 1e-4f);
        EXPECT_NEAR(falling.Particles()[i].m_Velocity.x, ringAtStart[i].m_Velocity.x, 1e-6f);
    }
}

TEST_F(ParticleBurstTest, BurstsDrawOnlyFromTheCosmeticStream)
{
    Random::Seed(11);
    const std::uint64_t gameplay = Random::Gameplay().NextBits();
    const std::uint64_t battle = Random::Battle().NextBits();
    // Seeding again rewinds the streams. If the burst took even one number from gameplay or
    // battle, the next value there would no longer equal the one noted above.
    Random::Seed(11);
    const ParticleBurst& first = AddBurst(ParticleBurst::ExplosionPreset());
    const std::vector<ParticleBurst::Particle> firstParticles = first.Particles();
    EXPECT_EQ(Random::Gameplay().NextBits(), gameplay);
    EXPECT_EQ(Random::Battle().NextBits(), battle);
    Random::Seed(11);
    const ParticleBurst& again = AddBurst(ParticleBurst::ExplosionPreset());
    ASSERT_EQ(again.Particles().size(), firstParticles.size());
    EXPECT_EQ(again.Particles().front().m_Velocity, firstParticles.front().m_Velocity);
}

TEST_F(ParticleBurstTest, FaultySettingsAreClampedSoEveryBurstEnds)
{
    const float nan = std::nanf("");
    struct Case
    {
        const char* name;
        ParticleBurst::Emission emission;
        // Counted per emission. Every burst gets the emission twice, so 4 means 8 particles, and
        // the limit applies to the burst as a whole.
        std::size_t expectedCount;
    };
    ParticleBurst::Emission base;
    base.m_Count = 4;
    std::vector<Case> cases = {
        {"no particles", base, 0},
        {"not-a-number lifetime", base, 4},
        {"endless lifetime", base, 4},
        {"too many particles", base, ParticleBurst::kMaxParticles},
        {"negative sizes and speeds", base, 4},
    };
    // The faults are filled in by index, so the order here must follow the rows above.
    cases[0].emission.m_Count = -3;
    cases[1].emission.m_LifetimeMin = cases[1].emission.m_LifetimeMax = nan;
    cases[2].emission.m_LifetimeMax = 1e9f;
    cases[3].emission.m_Count = 1'000'000;
    cases[4].emission.m_StartSize = -1.0f;
    cases[4].emission.m_SpeedMin = -5.0f;
    cases[4].emission.m_SpeedMax = nan;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ParticleBurst& burst = AddBurst(ParticleBurst::Settings{{c.emission, c.emission}});
        EXPECT_LE(burst.Particles().size(), ParticleBurst::kMaxParticles);
        EXPECT_EQ(burst.Particles().size(),
                  std::min(2 * c.expectedCount, ParticleBurst::kMaxParticles));
        for (const auto& p : burst.Particles())
        {
            // Also fails for a size that is not a number, as no ordered comparison with one is
            // true.
            EXPECT_GE(p.m_Size, 0.0f);
            EXPECT_TRUE(std::isfinite(p.m_Velocity.x) && std::isfinite(p.m_Velocity.y));
        }
        // No lifetime may exceed kMaxLifetime, so even the row asking for 1e9 s must be over by
        // then. The burst with no particles has to switch its object off too.
        StepSeconds(ParticleBurst::kMaxLifetime + 2.0 * kFrame);
        EXPECT_FALSE(burst.Object().ActiveSelf());
    }
}

}  // namespace
}  // namespace wyrm
