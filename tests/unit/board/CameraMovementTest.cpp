/*
 * Checks how the camera mover adapts to the screen shape and eases to its resting place, and how
 * the camera maps between canvas and world points. Place builds a camera with a mover and runs one
 * frame, so the values read afterwards are those of a mover that has started and updated once. The
 * screen size is class-wide state, so a test sets it before calling Place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/CameraMovement.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

class CameraMovementTest : public ::testing::Test
{
protected:
    // The screen size outlives a test. Without the reset, a landscape size left by one test would
    // change the shape the next one starts with; the bad-size test counts on getting 1080 x 1920
    // back.
    void SetUp() override
    {
        Time::ResetStatics();
        Camera::ResetStatics();
    }
    void TearDown() override { Camera::ResetStatics(); }

    // A camera placed at `start` with the mover on it, after its first frame.
    CameraMovement& Place(const Vector3& start, const Vector3& offset = {})
    {
        GameObject& object = m_Engine.GetScene().CreateObject("MainCamera");
        object.GetTransform().SetLocalPosition(start);
        m_Camera = &object.AddComponent<Camera>();
        auto& mover = object.AddComponent<CameraMovement>();
        // The offset is set before the first frame, so the mover already has it when it starts.
        mover.m_PosOffset = offset;
        m_Engine.RunFrame(kFrame);
        return mover;
    }

    Engine m_Engine;
    Camera* m_Camera = nullptr;
};

TEST_F(CameraMovementTest, TheFieldOfViewWidensOnlyOnScreensNotMuchWiderThanTall)
{
    struct Case
    {
        const char* name;
        float width;
        float height;
        float fovAdd;
    };
    // The expected widening fits (aspect - 1) * 15: 1.2 gives 3 and 4:3 gives 5. At 3:2 it is 0
    // and not 7.5, so the widening stops somewhere between those two shapes.
    const std::vector<Case> cases = {
        {"portrait phone", 1080, 1920, 0.0f},
        {"square", 1000, 1000, 0.0f},
        {"aspect 1.2", 1200, 1000, 3.0f},
        {"4:3 tablet", 1440, 1080, 5.0f},
        {"3:2", 1620, 1080, 0.0f},
        {"16:9 landscape", 1920, 1080, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Camera::SetScreenSize(c.width, c.height);
        CameraMovement& mover = Place({0, 0, -10});
        EXPECT_NEAR(mover.m_FOVAdd, c.fovAdd, 1e-4f);
        EXPECT_NEAR(m_Camera->m_FieldOfView, Camera::kBaseFieldOfView + c.fovAdd, 1e-4f);
        m_Engine.GetScene().Destroy(mover.Object());
        // The frame lets the deferred destruction happen, so the next case starts without the old
        // camera.
        m_Engine.RunFrame(kFrame);
    }
}

TEST_F(CameraMovementTest, TheHorizontalBoundsFollowTheScreenShape)
{
    Camera::SetScreenSize(1778, 1000);
    CameraMovement& wide = Place({0, 0, 0});
    EXPECT_NEAR(wide.m_CamBoundMaxX, 1.5f, 1e-4f);
    EXPECT_EQ(wide.m_DefaultCamBoundMinX, wide.m_CamBoundMinX);
    Camera::SetScreenSize(1080, 1920);
    CameraMovement& tall = Place({0, 0, 0});
    // For the portrait screen the aspect is 0.5625 and the multiplier about 0.316, so the bound
    // grows from 1.5 to about 2.53: a narrower screen lets the camera travel further sideways.
    const float multiplier = (1080.0f / 1920.0f) / CameraMovement::kReferenceAspect;
    EXPECT_FLOAT_EQ(tall.m_CamBoundMaxX, 1.5f * (2.0f - multiplier));
    EXPECT_FLOAT_EQ(tall.m_DefaultCamBoundMaxX, tall.m_CamBoundMaxX);
}

TEST_F(CameraMovementTest, TheCameraEasesToItsStartShiftedByTheOffsetsYAndZ)
{
    CameraMovement& mover = Place({1, 2, -10}, {5, 3, 4});
    const Vector3 afterOne = mover.GetTransform().WorldPosition();
    EXPECT_FLOAT_EQ(afterOne.x, 1.0f);
    // One step covers 2.5 / 60 of the remaining distance: 3 * 0.0417 = 0.125, so y is 2.125 after
    // the first frame. The offset's x of 5 is ignored.
    EXPECT_FLOAT_EQ(afterOne.y, 2.0f + 3.0f * (static_cast<float>(kFrame) * 2.5f));
    for (int i = 0; i < 600; ++i)
    {
        m_Engine.RunFrame(kFrame);
    }
    const Vector3 settled = mover.GetTransform().WorldPosition();
    EXPECT_NEAR(settled.x, 1.0f, 1e-4f);
    EXPECT_NEAR(settled.y, 5.0f, 1e-4f);
    EXPECT_NEAR(settled.z, -6.0f, 1e-4f);
}

TEST_F(CameraMovementTest, ScreenAndWorldPointsMapBothWays)
{
    CameraMovement& mover = Place({2, 3, 10});
    // The mover may have changed the field of view during Place, and the half-height check below
    // holds at the base value.
    m_Camera->m_FieldOfView = Camera::kBaseFieldOfView;
    mover.SetEnabled(false);
    // The canvas centre looks at the camera; its top edge is half the view height above.
    EXPECT_EQ(m_Camera->ScreenToWorld({540, 960}, 100), (Vector3{2, 3, -90}));
    EXPECT_NEAR(m_Camera->ScreenToWorld({540, 0}, 0).y, 3.0f + m_Camera->m_OrthographicSize, 1e-4f);
    const Vector2 corner = m_Camera->WorldToScreen(m_Camera->ScreenToWorld({0, 0}, 100));
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 0.0f, 1e-3f);
    // A wider field of view shows more of the world at the same screen point.
    const float before = m_Camera->ScreenToWorld({1080, 960}, 0).x;
    m_Camera->m_FieldOfView += 15.0f;
    EXPECT_GT(m_Camera->ScreenToWorld({1080, 960}, 0).x, before);
}

TEST_F(CameraMovementTest, ABadScreenSizeIsIgnored)
{
    Camera::SetScreenSize(0, 1080);
    Camera::SetScreenSize(1080, -5);
    EXPECT_EQ(Camera::ScreenAspect(), 1080.0f / 1920.0f);
}

}  // namespace
}  // namespace wyrm
