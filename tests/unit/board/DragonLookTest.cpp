#include <gtest/gtest.h>

#include "board/DragonLook.h"
#include "platform/render/Camera.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
// A look stands on its slot: within its square of m_WorldSize world units, centred across its
// point, its feet a little below the point.
TEST(DragonLookTest, PaintsTheDragonAtItsWorldPoint)
{
    Camera::ResetStatics();
    UiTestScene ui;
    ui.GetScene().CreateObject("Camera").AddComponent<Camera>();
    GameObject& variant = ui.GetScene().CreateObject("Variant");
    variant.GetTransform().SetWorldPosition({1.0f, -1.0f, -10.0f});
    auto& look = variant.AddComponent<DragonLook>();
    look.m_WorldSize = 1.5f;
    EXPECT_TRUE(ui.Draw().Vertices().empty()) << "no dragon before its kind is set";

    look.SetMaterial(0, 12);
    ui.Frames(1);
    ui.Draw();
    const Camera& camera = *Camera::Main();
    const Vector2 point = camera.WorldToScreen(variant.GetTransform().WorldPosition());
    const float side = 1.5f * camera.PixelsPerWorldUnit();
    const Rect bounds = ui.VertexBounds();
    ASSERT_GT(bounds.w, 0.0f);
    EXPECT_GE(bounds.x, point.x - side * 0.5f);
    EXPECT_LE(bounds.x + bounds.w, point.x + side * 0.5f);
    EXPECT_GE(bounds.y, point.y - side * 0.6f);
    EXPECT_LE(bounds.y + bounds.h, point.y + side * 0.4f + 1.0f);
    EXPECT_LT(bounds.y, point.y) << "the body stands above its point";
    EXPECT_FALSE(look.m_RaycastTarget);
}

}  // namespace
}  // namespace wyrm
