/*
 * Plays a particle burst through the engine and inspects the draw list built from the scene:
 * vertices near the canvas centre while it lasts, none once it has ended and its object has become
 * inactive.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ParticleBurst.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleView.h"
#include "platform/render/SceneRenderer.h"

namespace wyrm
{
namespace
{
TEST(ParticleView, ABurstShowsAroundItsPointOnTheCanvasUntilItEnds)
{
    Time::ResetStatics();
    Camera::ResetStatics();
    Engine engine;
    Scene& scene = engine.GetScene();
    scene.CreateObject("Camera").AddComponent<Camera>();
    GameObject& effect = scene.CreateObject("Spawn");
    effect.AddComponent<ParticleBurst>(ParticleBurst::SpawnPreset());
    effect.AddComponent<ParticleView>();
    engine.RunFrame(1.0 / 60.0);
    engine.RunFrame(1.0 / 60.0);

    DrawList frame;
    SceneRenderer::BuildDrawList(scene, frame);
    ASSERT_FALSE(frame.Vertices().empty());
    for (const DrawList::Vertex& vertex : frame.Vertices())
    {
        // The camera looks at the world origin, where the burst is: around the canvas centre.
        EXPECT_NEAR(vertex.m_Position.x, 540.0f, 400.0f);
        EXPECT_NEAR(vertex.m_Position.y, 960.0f, 400.0f);
    }
    // 180 frames of a sixtieth are three seconds, by which time the spawn preset must be over.
    for (int frameIndex = 0; frameIndex < 180; ++frameIndex)
    {
        engine.RunFrame(1.0 / 60.0);
    }
    // The list still holds the earlier vertices, so building has to replace its contents;
    // appending would fail the empty check.
    SceneRenderer::BuildDrawList(scene, frame);
    EXPECT_TRUE(frame.Vertices().empty());
    EXPECT_FALSE(effect.ActiveSelf());
}

}  // namespace
}  // namespace wyrm
