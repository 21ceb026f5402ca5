/*
 * Runs a whole engine on scripted pointer and key input and checks which element hears which
 * event, and in what order. The fixture lays out elements with recorders on them; a test queues
 * input, plays frames, and compares the lines that the recorders added to one shared list. Input
 * must be queued before the frames that consume it, and the list cleared between scenarios, or
 * lines of one would count in the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// One list for all recorders, so the order of events across different elements can be compared. It
// outlives each fixture and has to be cleared by SetUp.
std::vector<std::string>& Heard()
{
    static std::vector<std::string> heard;
    return heard;
}

// Paints nothing, but being a Graphic it gives an element something for the pointer to hit.
class Box : public Graphic
{
public:
    void Draw(DrawList&) const override {}
};

// Writes "Name.Event" (with "@finger" for fingers other than 0) for every event it hears.
class Recorder : public Component
{
protected:
    void Note(const char* event, const PointerEventData& data) const
    {
        std::string line = Object().Name();
        line.append(".").append(event);
        if (data.m_PointerId != 0)
        {
            line.append("@").append(std::to_string(data.m_PointerId));
        }
        Heard().push_back(line);
    }
};

// Takes no drags, so a pressed pointer that moves about on it can still end in a click, unless an
// ancestor handles the drag.
class ButtonRecorder : public Recorder,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler
{
public:
    void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }
    void OnPointerEnter(const PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Note("Exit", d); }
};

// Hears drags but no presses. Put on a parent, it receives a drag whose press belongs to a child.
class DragHandlerRecorder : public Recorder, public IDragHandler
{
public:
    void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }
};

// A board slot: pressed, dragged, entered and left.
class SlotRecorder : public ButtonRecorder, public IDragHandler
{
public:
    void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }
};

// Hears nothing but clicks, so a tap on its child leaves a single line.
class ClickRecorder : public Recorder, public IPointerClickHandler
{
public:
    void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }
};

// Points of the layout below.
constexpr Vector2 kA{200, 200};
constexpr Vector2 kB{600, 200};
constexpr Vector2 kBelowB{600, 275};  // on the blocker over B's bottom strip
// A ends at x 300 and B starts at x 500, so a pointer here is over no element.
constexpr Vector2 kGap{400, 200};
constexpr Vector2 kSlot{200, 500};
constexpr Vector2 kItem{500, 1100};
constexpr Vector2 kLabel{300, 1600};

class EventRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock and the input state are static; a finger left down by one test would otherwise
        // still be down in the next.
        Time::ResetStatics();
        Input::ResetStatics();
        Heard().clear();
        Scene& scene = m_Engine.GetScene();
        m_Events = &scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        m_Engine.SetInputSource(&m_Input);

        Element("A", {100, 100, 200, 200}).AddComponent<ButtonRecorder>();
        Element("B", {500, 100, 200, 200}).AddComponent<ButtonRecorder>();
        // Painted over B but catching no pointer, though it would answer every event.
        GameObject& glass = Element("Glass", {500, 100, 200, 200});
        glass.GetComponent<Box>()->m_RaycastTarget = false;
        glass.AddComponent<ButtonRecorder>();
        // Made after B, so it lies on top of B's strip from y 250 to 300. It has no recorder: a
        // tap that stops here is heard by nobody.
        Element("Blocker", {500, 250, 200, 50});
        Element("Slot", {100, 400, 200, 200}).AddComponent<SlotRecorder>();
        GameObject& list = Element("List", {100, 800, 800, 600});
        list.AddComponent<DragHandlerRecorder>();
        // Inside List and without a drag handler of its own, so a drag that starts here goes up to
        // List.
        Element("Item", {400, 1000, 200, 200}, &list).AddComponent<ButtonRecorder>();
        GameObject& panel = Element("Panel", {100, 1500, 400, 200});
        panel.AddComponent<ClickRecorder>();
        // Has no handler at all, which leaves the click to Panel.
        Element("Label", {250, 1550, 100, 100}, &panel);
    }

    // A painted element covering `rect` (reference units).
    GameObject& Element(const std::string& name, const Rect& rect, GameObject* parent = nullptr)
    {
        GameObject& object = m_Engine.GetScene().CreateObject(name, parent);
        auto& layout = object.AddComponent<RectTransform>();
        // Callers give every rect in absolute units, while Place wants an offset from the parent,
        // or from the reference rect for a root. Label at (250, 1550) inside Panel at (100, 1500)
        // gets the offset (150, 50). A parent must already have its RectTransform.
        Rect outer = DrawList::kReferenceRect;
        if (parent != nullptr)
        {
            outer = parent->GetComponent<RectTransform>()->ScreenRect();
        }
        layout.Place({0, 0}, {rect.w, rect.h}, {rect.x - outer.x, rect.y - outer.y}, {0, 0});
        object.AddComponent<Box>();
        return object;
    }

    void Play(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }

    Engine m_Engine;
    ScriptedInputSource m_Input;
    EventSystem* m_Events = nullptr;
};

TEST_F(EventRoutingTest, PointerEventsFollowTheRoutingRules)
{
    struct Case
    {
        const char* name;
        std::function<int(ScriptedInputSource&)> input;  // answers the frames it takes
        std::vector<std::string> heard;
    };
    // In the drag from Slot to A the steps land at y 400, 300 and 200. Slot starts at 400 and
    // still holds the pointer there; A ends at 300 and does not hold it yet. That is why A is
    // entered one frame after Slot is left.
    const std::vector<Case> cases = {
        {"a press and release on one element clicks it",
         [](ScriptedInputSource& in) { return in.Tap(kA); },
         {"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}},
        {"a release elsewhere does not click; the up goes to the pressed element",
         [](ScriptedInputSource& in) { return in.Drag(kA, kB, 3); },
         {"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}},
        {"a button without a drag handler still clicks after a wobble",
         [](ScriptedInputSource& in) {
             // Ends at x 240, well past the drag threshold but still inside A, which reaches to
             // 300.
             return in.Drag(kA, kA + Vector2{40, 0}, 2);
         },
         {"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}},
        {"a move of exactly the threshold is no drag",
         [](ScriptedInputSource& in) {
             // The threshold is 10 units, and a drag needs more than that.
             return in.Drag(kSlot, kSlot + Vector2{0, 10}, 1);
         },
         {"Slot.Enter", "Slot.Down", "Slot.Up", "Slot.Click", "Slot.Exit"}},
        {"a drag past the threshold drags from that frame on and does not click",
         [](ScriptedInputSource& in) {
             // The first step covers 10 units and is no drag yet; the second reaches 20, and
             // BeginDrag and the first Drag come in that same frame.
             return in.Drag(kSlot, kSlot + Vector2{0, 20}, 2);
         },
         {"Slot.Enter", "Slot.Down", "Slot.BeginDrag", "Slot.Drag", "Slot.Up", "Slot.EndDrag",
          "Slot.Exit"}},
        {"enter and exit reach other elements while one is dragged",
         [](ScriptedInputSource& in) { return in.Drag(kSlot, kA, 3); },
         {"Slot.Enter", "Slot.Down", "Slot.BeginDrag", "Slot.Drag", "Slot.Exit", "Slot.Drag",
          "A.Enter", "Slot.Drag", "Slot.Up", "Slot.EndDrag", "A.Exit"}},
        {"a drag taken over by an ancestor lifts the pressed element at once",
         [](ScriptedInputSource& in) {
             // Steps of 40 units, so the first one already starts the drag. Item hears Up before
             // List hears BeginDrag, and no click follows although the finger is still over Item
             // at y 1180 when it lets go.
             return in.Drag(kItem, kItem + Vector2{0, 80}, 2);
         },
         {"Item.Enter", "Item.Down", "Item.Up", "List.BeginDrag", "List.Drag", "List.Drag",
          "List.EndDrag", "Item.Exit"}},
        {"the nearest ancestor with a handler gets the event",
         [](ScriptedInputSource& in) { return in.Tap(kLabel); },
         {"Panel.Click"}},
        {"a graphic that catches no pointer lets the press through",
         [](ScriptedInputSource& in) { return in.Tap(kB); },
         {"B.Enter", "B.Down", "B.Up", "B.Click", "B.Exit"}},
        {"a raycast graphic without handlers blocks what lies beneath",
         [](ScriptedInputSource& in) { return in.Tap(kBelowB); },
         {}},
        {"a hovering mouse enters and leaves without a press",
         [](ScriptedInputSource& in)
         {
             // The second argument is the finger and the last one the frame, counted from the next
             // frame to be played.
             in.Move(kA, 0, 0);
             in.Move(kGap, 0, 1);
             return 2;
         },
         {"A.Enter", "A.Exit"}},
        {"a press and release within one frame is a click",
         [](ScriptedInputSource& in)
         {
             // Both fall in the same frame, so comparing only the state at the end of each frame
             // would miss this press.
             in.Press(kA);
             in.Release(kA);
             return 1;
         },
         {"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Heard().clear();
        // All cases share one engine. The extra frame gives events that trail the input time to
        // arrive, so they count in this case and not in the next.
        Play(c.input(m_Input) + 1);
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(EventRoutingTest, TwoFingersKeepTheirOwnPresses)
{
    // Finger 0 holds A from frame 0 to 3. Finger 1 meanwhile presses B in frame 1 and lets go over
    // Slot in frame 4.
    m_Input.Press(kA, 0, 0);
    m_Input.Press(kB, 1, 1);
    m_Input.Move(kSlot, 1, 2);  // finger 1 leaves B; finger 0 still holds A
    m_Input.Release(kA, 0, 3);
    m_Input.Release(kSlot, 1, 4);
    Play(6);
    // B gets the Up of finger 1 because B was pressed, but no click because the release was
    // elsewhere. Slot is only entered and left, as a drag never starts on an element that was not
    // pressed.
    const std::vector<std::string> expected = {"A.Enter",  "A.Down",       "B.Enter@1",  "B.Down@1",
                                               "B.Exit@1", "Slot.Enter@1", "A.Up",       "A.Click",
                                               "A.Exit",   "B.Up@1",       "Slot.Exit@1"};
    EXPECT_EQ(Heard(), expected);
}

TEST_F(EventRoutingTest, AnElementDestroyedInMidPressHearsNothingMore)
{
    m_Input.Press(kSlot, 0, 0);
    m_Input.Move(kSlot + Vector2{0, 50}, 0, 1);
    Play(2);
    // The move of 50 units must have started a drag, or the destroy below would not happen in the
    // middle of one.
    ASSERT_TRUE(m_Events->IsDragging(0));
    m_Engine.GetScene().Destroy(*m_Engine.GetScene().Find("Slot"));
    // Cleared after the destroy, so only what the later frames bring is compared.
    Heard().clear();
    m_Input.Move(kA, 0, 0);
    m_Input.Release(kA, 0, 1);
    Play(3);
    // The finger passes over A and is heard there, but A was never pressed and so gets no Down, Up
    // or click.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A.Enter", "A.Exit"}));
    EXPECT_FALSE(m_Events->IsDragging(0));
}

TEST_F(EventRoutingTest, APressWhoseFingerVanishesEndsWithoutAClick)
{
    m_Input.Press(kA);
    Play(1);
    // Wipes the input state, so the finger is gone without a release ever being reported.
    Input::ResetStatics();
    Play(1);
    // The press is still closed with an Up, so that A does not stay pressed, but it does not count
    // as a click.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A.Enter", "A.Down", "A.Up", "A.Exit"}));
}

TEST_F(EventRoutingTest, TheBackKeyCallsTheGamesReactionOncePerPress)
{
    int backs = 0;
    // Captures the local counter by reference, so the counter has to live as long as frames are
    // played.
    m_Events->m_OnBackKey = [&] { ++backs; };
    m_Input.Key(EKey::Back, 0);
    // Another key between the two presses of Back, which must not call the reaction.
    m_Input.Key(EKey::ToggleOverlay, 1);
    m_Input.Key(EKey::Back, 3);
    Play(5);
    // Five frames are played but Back is pressed in frames 0 and 3 only, so the reaction must not
    // repeat in the frames between.
    EXPECT_EQ(backs, 2);
}

}  // namespace
}  // namespace wyrm
