/*
 * Checks how scripted input becomes press, drag and finger state in TouchManager, and touch events
 * with a swipe in CRaycastTouch. TouchManagerTest boots a small engine, queues input events with
 * frame offsets and steps the engine one frame at a time, because several results are judged on
 * the previous frame's position. RaycastTouchTest builds on that fixture, adding a touch area over
 * the whole screen and two probes that record the events sent. The platform kind selects between
 * real touches and the mouse, so the phone tests set it before they queue any input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CRaycastTouch.h"
#include "board/TouchManager.h"
#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SingletonRegistry.h"
#include "platform/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/EventProbe.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;
// The point leaves room on the 1080 by 1920 screen for the moves added to it below, the longest of
// which goes 410 pixels down.
constexpr Vector2 kStart{500.0f, 800.0f};

// It draws nothing; it is there to give the touch object in RaycastTouchTest a graphic that covers
// its rectangle.
class Box : public Graphic
{
public:
    void Draw(DrawList&) const override {}
};

// A booted game whose scene has the event system, the bus and the touch manager, in that
// order, fed by scripted touches.
class TouchManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drag state and the event bus are reached through statics, which outlive a single test.
        // They are reset before the engine boots so that a drag left by one test cannot show up in
        // the next.
        SingletonRegistry::ResetAll();
        CEventManager::ResetStatics();
        Time::ResetStatics();
        Input::ResetStatics();
        Application::ResetStatics();
        // The platform kind outlives a reset (it is the device's); the phone cases set it.
        Application::SetPlatform(EPlatform::Desktop);
        Log::StartCapture();
        // The lambda runs when the scene is built, so m_Touch is null until Boot has returned. It
        // captures this, which is valid for as long as the fixture owns the engine.
        m_Engine.RegisterScene("Start",
                               [this](Scene& scene)
                               {
                                   scene.CreateObject("EventSystem").AddComponent<EventSystem>();
                                   scene.CreateObject("Bus").AddComponent<CEventManager>();
                                   m_Touch =
                                       &scene.CreateObject("Touch").AddComponent<TouchManager>();
                               });
        m_Engine.SetInputSource(&m_Input);
        m_Engine.Boot("Start");
    }

    void TearDown() override
    {
        // The engine quits first, while the input source and the log capture it may still use are
        // in place; the platform kind is set back by hand since a reset leaves it alone.
        m_Engine.Quit();
        Application::ResetStatics();
        Application::SetPlatform(EPlatform::Desktop);
        Log::StopCapture();
    }

    void Frame() { m_Engine.RunFrame(kFrame); }

    Engine m_Engine;
    ScriptedInputSource m_Input;
    TouchManager* m_Touch = nullptr;
};

TEST_F(TouchManagerTest, APressBecomesADragOnlyPast150PixelsAndFromTheNextFrame)
{
    struct Case
    {
        const char* name;
        Vector2 move;
        bool vertical;
        bool horizontal;
    };
    // The limit is strict, 150 is still a press and 151 a drag, and it is applied to each axis by
    // itself. A diagonal move can therefore set both flags at once.
    const std::vector<Case> cases = {
        {"150 down is no drag", {0, 150}, false, false},
        {"151 down is a vertical drag", {0, 151}, true, false},
        {"151 up is a vertical drag", {0, -151}, true, false},
        {"150 across is no drag", {150, 0}, false, false},
        {"151 across is a horizontal drag", {-151, 0}, false, true},
        {"both ways at once", {151, 151}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The press arrives in the first frame and the move in the second, so the third frame is
        // the earliest that can see the moved position as last frame's.
        m_Input.Press(kStart, 0, 0);
        m_Input.Move(kStart + c.move, 0, 1);
        Frame();
        Frame();
        // Judged on last frame's position: the frame that moved does not drag yet.
        EXPECT_TRUE(m_Touch->m_IsPressed);
        EXPECT_FALSE(TouchManager::IsDragging());
        EXPECT_FALSE(TouchManager::IsDraggingHorizontally());
        Frame();
        EXPECT_EQ(TouchManager::IsDragging(), c.vertical);
        EXPECT_EQ(TouchManager::IsDraggingHorizontally(), c.horizontal);
        m_Input.Release(kStart + c.move);
        Frame();
        EXPECT_FALSE(m_Touch->m_IsPressed);
        EXPECT_FALSE(TouchManager::IsDragging());
        EXPECT_FALSE(TouchManager::IsDraggingHorizontally());
        // The cases share one engine, so an extra frame lets the release pass before the next case
        // presses again.
        Frame();
    }
}

TEST_F(TouchManagerTest, TheDragRatioIsLastFramesMoveOverTheScreen)
{
    m_Input.Press(kStart, 0, 0);
    // On a 1080 by 1920 screen, 108 / 1080 = 0.1 and -192 / 1920 = -0.1. In the next frame the
    // finger rests, so both ratios must return to 0 instead of keeping the last move.
    m_Input.Move(kStart + Vector2{108, -192}, 0, 1);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(m_Touch->m_DragRatioX, 0.1f);
    EXPECT_FLOAT_EQ(m_Touch->m_DragRatioY, -0.1f);
    EXPECT_EQ(m_Touch->m_ScreenWidth, 1080.0f);
    EXPECT_EQ(m_Touch->m_ScreenHeight, 1920.0f);
    Frame();
    EXPECT_EQ(m_Touch->m_DragRatioX, 0.0f);
    EXPECT_EQ(m_Touch->m_DragRatioY, 0.0f);
    // A release clears the ratio of its own frame's move too.
    m_Input.Release(kStart);
    Frame();
    // The release point lies 192 pixels back from where the finger was, which would otherwise give
    // a ratio of 0.1.
    EXPECT_EQ(m_Touch->m_DragRatioY, 0.0f);
}

TEST_F(TouchManagerTest, APressLiftedWithinItsFrameDoesNotStayPressed)
{
    // Both events fall in the same frame, so there is never a frame that ends with the finger
    // down.
    m_Input.Press(kStart);
    m_Input.Release(kStart);
    Frame();
    EXPECT_FALSE(m_Touch->m_IsPressed);
    // The next press starts afresh from its own point.
    m_Input.Press(kStart + Vector2{0, 400}, 0, 1);
    m_Input.Move(kStart + Vector2{0, 410}, 0, 2);
    Frame();
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(m_Touch->m_IsPressed);
    EXPECT_EQ(m_Touch->m_StartPosY, kStart.y + 400);
    // The second finger travelled only 10 pixels. Measured from the first press it would be 410,
    // well past 150, so a stale start point would wrongly read as a drag.
    EXPECT_FALSE(TouchManager::IsDragging());
}

TEST_F(TouchManagerTest, FingerIdsNameTheNewestTouchOnAPhone)
{
    Application::SetPlatform(EPlatform::Android);
    // Before any touch there is no newest finger, and -1 says so.
    EXPECT_EQ(TouchManager::GetTouchFingerID(), -1);
    m_Input.Press({100, 100}, 1, 0);
    m_Input.Press({900, 1500}, 2, 1);
    Frame();
    EXPECT_EQ(TouchManager::GetTouchFingerID(), 1);
    Frame();
    EXPECT_EQ(TouchManager::GetTouchFingerID(), 2);
    EXPECT_EQ(TouchManager::GetTouchCount(), 2);
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(1), (Vector3{100, 100, 0}));
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(2), (Vector3{900, 1500, 0}));
    // Finger 1 lifts: still listed in its release frame, gone after.
    m_Input.Release({120, 100}, 1, 0);
    Frame();
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(1), (Vector3{120, 100, 0}));
    Frame();
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(1), Vector3::Zero());
    EXPECT_EQ(TouchManager::GetTouchFingerID(), 2);
    // A new finger is the newest even with a smaller id.
    m_Input.Press({300, 300}, 1, 0);
    Frame();
    EXPECT_EQ(TouchManager::GetTouchFingerID(), 1);
    // An id that is not on the screen gives the zero vector. This looks the same as a touch at the
    // corner (0, 0), so callers cannot tell the two apart by position.
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(7), Vector3::Zero());
}

TEST_F(TouchManagerTest, TheFirstFingerIsFollowedWhateverItsId)
{
    Application::SetPlatform(EPlatform::Android);
    // The only finger has id 1, not 0, so code that looked for id 0 would miss the drag. The move
    // of 200 is past the limit and counts from the third frame.
    m_Input.Press(kStart, 1, 0);
    m_Input.Move(kStart + Vector2{0, 200}, 1, 1);
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(TouchManager::IsDragging());
}

TEST_F(TouchManagerTest, WithoutATouchScreenTheMouseIsTheOnlyFinger)
{
    m_Input.Press({250, 400}, 0, 0);
    Frame();
    // The mouse is not listed as a touch: the id stays -1 and the count 0 even while the button is
    // down. Asking for a position works with any id and gives the mouse position.
    EXPECT_EQ(TouchManager::GetTouchFingerID(), -1);
    EXPECT_EQ(TouchManager::GetTouchCount(), 0);
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(-1), (Vector3{250, 400, 0}));
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(3), (Vector3{250, 400, 0}));
}

class RaycastTouchTest : public TouchManagerTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it boots the engine and so creates the scene that these
        // objects are added to.
        TouchManagerTest::SetUp();
        Scene& scene = m_Engine.GetScene();
        GameObject& screen = scene.CreateObject("TouchScreen");
        // Stretched over the whole screen, the area catches a press at any point the tests use.
        screen.AddComponent<RectTransform>().Stretch();
        screen.AddComponent<Box>();
        m_Raycast = &screen.AddComponent<CRaycastTouch>();
        m_Pressed =
            &scene.CreateObject("Ears").AddComponent<EventProbe<CEventPlayer_TouchScreen>>();
        m_Released =
            &scene.CreateObject("Ears2").AddComponent<EventProbe<CEventPlayer_TouchReleased>>();
    }

    CRaycastTouch* m_Raycast = nullptr;
    EventProbe<CEventPlayer_TouchScreen>* m_Pressed = nullptr;
    EventProbe<CEventPlayer_TouchReleased>* m_Released = nullptr;
};

TEST_F(RaycastTouchTest, APressAndItsReleaseBecomeTouchEventsWithTheSwipe)
{
    // The swipe is the way from press to release as a share of the screen: (324 - 540) / 1080 =
    // -0.2 and (540 - 1500) / 1920 = -0.5. Eight frames leave time for the drag's steps and its
    // release.
    m_Input.Drag({540, 1500}, {324, 540}, 4);
    for (int i = 0; i < 8; ++i)
    {
        Frame();
    }
    // These checks stop the test on failure because the first arrival is read right after them,
    // and with an empty list that read would be out of range.
    ASSERT_EQ(m_Pressed->Count(), 1u);
    ASSERT_EQ(m_Released->Count(), 1u);
    const Vector3 swipe = m_Released->m_Arrivals[0].m_Event.m_ReleaseVector;
    EXPECT_FLOAT_EQ(swipe.x, -0.2f);
    EXPECT_FLOAT_EQ(swipe.y, -0.5f);
    EXPECT_EQ(swipe.z, 0.0f);
    EXPECT_FALSE(m_Raycast->m_MouseDown);
    EXPECT_EQ(m_Raycast->m_MouseDownTime, 0.0f);
}

TEST_F(RaycastTouchTest, OnAPhoneASecondFingerIsNoSwipe)
{
    Application::SetPlatform(EPlatform::Android);
    // The second finger goes down while the first is held and lifts one frame after it, so both
    // its press and its release could be mistaken for a swipe of their own.
    m_Input.Press({100, 100}, 1, 0);
    m_Input.Press({900, 900}, 2, 1);
    m_Input.Release({100, 100}, 1, 2);
    m_Input.Release({900, 900}, 2, 3);
    for (int i = 0; i < 6; ++i)
    {
        Frame();
    }
    // Only the first finger's press counts.
    EXPECT_EQ(m_Pressed->Count(), 1u);
    EXPECT_EQ(m_Released->Count(), 1u);
}

}  // namespace
}  // namespace wyrm
