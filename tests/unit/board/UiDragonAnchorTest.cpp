/*
 * Checks that a dragon display follows its UI element. The first case parents the display to a
 * frame element, moves the element or the camera, runs one frame and compares screen positions
 * through the camera; the second runs the anchor with its references left unset. Both reset the
 * camera's class-wide state before they build a scene, so that nothing carries over from an
 * earlier test.
 */
#include <gtest/gtest.h>

#include "board/DragonLook.h"
#include "board/MonsterMeshGroup.h"
#include "board/UiDragonAnchor.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
// A screen's dragon stays on its element while the element and the camera move, and is painted
// at its share of the element's height.
TEST(UiDragonAnchorTest, KeepsTheDisplayOnItsElement)
{
    Camera::ResetStatics();
    UiTestScene ui;
    Scene& scene = ui.GetScene();
    auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    GameObject& frameObject = ui.Element("Frame", {300.0f, 500.0f, 200.0f, 400.0f});
    auto& frame = *frameObject.GetComponent<RectTransform>();
    GameObject& displayObject = scene.CreateObject("Display", &frameObject);
    auto& display = displayObject.AddComponent<MonsterMeshGroup>();
    auto& look = scene.CreateObject("Mesh", &displayObject).AddComponent<DragonLook>();
    display.m_DragonLookList = {&look};
    auto& anchor = displayObject.AddComponent<UiDragonAnchor>();
    anchor.m_Frame = &frame;
    anchor.m_Display = &display;
    anchor.m_HeightShare = 0.5f;

    struct Step
    {
        const char* name;
        Vector2 m_FramePosition;
        Vector3 m_CameraPosition;
    };
    const Step steps[] = {{"where it was built", {300.0f, 500.0f}, {0.0f, 0.0f, 0.0f}},
                          {"the element moved", {100.0f, 900.0f}, {0.0f, 0.0f, 0.0f}},
                          {"the camera moved", {100.0f, 900.0f}, {0.5f, -1.5f, 2.0f}}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        frame.m_AnchoredPosition = step.m_FramePosition;
        camera.GetTransform().SetWorldPosition(step.m_CameraPosition);
        // One frame is all the anchor gets to catch up with a move, so a display that lagged a
        // frame behind would fail here.
        ui.Frames(1);
        const Vector2 at = camera.WorldToScreen(displayObject.GetTransform().WorldPosition());
        EXPECT_NEAR(at.x, frame.ScreenRect().Center().x, 0.5f);
        EXPECT_NEAR(at.y, frame.ScreenRect().Center().y, 0.5f);
        // The element is 400 high and the share is 0.5, so the dragon must cover 400 * 0.5 = 200
        // pixels at the camera's current scale.
        EXPECT_NEAR(look.m_WorldSize * camera.PixelsPerWorldUnit(), 200.0f, 0.5f);
    }
}

TEST(UiDragonAnchorTest, DoesNothingWithoutItsParts)
{
    Camera::ResetStatics();
    UiTestScene ui;
    GameObject& object = ui.GetScene().CreateObject("Display");
    object.GetTransform().SetWorldPosition({1.0f, 2.0f, 3.0f});
    object.AddComponent<UiDragonAnchor>();
    ui.Frames(1);
    EXPECT_FLOAT_EQ(object.GetTransform().WorldPosition().x, 1.0f);
}

}  // namespace
}  // namespace wyrm
