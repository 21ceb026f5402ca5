/*
 * Covers scripted input from text to engine frames. The first half parses scripts and compares the
 * resulting steps, or the exact error text with its line number. The second half hands parsed
 * scripts to a ScriptRunner, attaches it to a real Engine as input source and lets a probe
 * component in the scene note what Input reports in each frame. Time, Input, Application and Log
 * are static, so the fixture resets or captures them around each test, and a failing step shows up
 * as a quit request plus a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptRunner.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{
namespace
{
// One frame at 60 per second, so a scripted 0.05 seconds lasts three frames.
constexpr double kFrame = 1.0 / 60.0;
using EKind = InputScriptStep::EKind;

// A refused text fails the test with the parser's message and yields an empty script. It uses
// EXPECT because gtest's ASSERT macros return without a value and so do not compile in a function
// that returns one.
InputScript ParseOrFail(const std::string& text)
{
    std::string error;
    auto script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? std::move(*script) : InputScript{};
}

TEST(InputScript, ReadsEveryStep)
{
    // The text also holds what a parser must skip: a comment line, a trailing comment, a blank
    // line and one Windows line ending after "finger 2".
    const InputScript script = ParseOrFail(
        "# a whole session\n"
        "wait 1.5\n"
        "wait 30f   # half a second\n"
        "\n"
        "tap Menu/Play\n"
        "press 540,960.5 finger 2\r\n"
        "move \"Board/Slot 3\" over 0.5 seconds finger 2\n"
        "drag Board/Slot0 to 100,-20 over 1\n"
        "release\n"
        "release 10,10 finger 1\n"
        "key back\n"
        "key f3\n"
        "keydown f\n"
        "keyup tab\n"
        "key right\n"
        "text \"Sir \\\"Ember\\\"\"\n"
        "background\n"
        "foreground\n"
        "screenshot shots/board.png\n"
        "log \"battle won\"\n");
    const auto& steps = script.Steps();
    // Twenty lines less the comment line and the blank one leave 18 steps. It is an ASSERT because
    // the checks below index up to 17 and would read past the end of a shorter list.
    ASSERT_EQ(steps.size(), 18u);

    EXPECT_EQ(steps[0].m_Kind, EKind::WaitSeconds);
    EXPECT_EQ(steps[0].m_Seconds, 1.5);
    EXPECT_EQ(steps[0].m_Line, 2);
    EXPECT_EQ(steps[1].m_Kind, EKind::WaitFrames);
    EXPECT_EQ(steps[1].m_Frames, 30);

    EXPECT_EQ(steps[2].m_Kind, EKind::Tap);
    EXPECT_EQ(steps[2].m_Target.m_Path, "Menu/Play");
    EXPECT_EQ(steps[2].m_Line, 5);
    EXPECT_EQ(steps[3].m_Kind, EKind::Press);
    EXPECT_FALSE(steps[3].m_Target.IsPath());
    EXPECT_EQ(steps[3].m_Target.m_Point, (Vector2{540.0f, 960.5f}));
    // This also shows that the carriage return after the finger number is not taken as part of it.
    EXPECT_EQ(steps[3].m_Finger, 2);

    EXPECT_EQ(steps[4].m_Kind, EKind::Move);
    // The quotes keep a path with a space in it as one argument; they are not part of the path.
    EXPECT_EQ(steps[4].m_Target.m_Path, "Board/Slot 3");
    EXPECT_EQ(steps[4].m_Seconds, 0.5);
    EXPECT_EQ(steps[4].m_Finger, 2);
    EXPECT_EQ(steps[5].m_Kind, EKind::Drag);
    EXPECT_EQ(steps[5].m_Target.m_Path, "Board/Slot0");
    EXPECT_EQ(steps[5].m_To.m_Point, (Vector2{100.0f, -20.0f}));
    EXPECT_EQ(steps[5].m_Seconds, 1.0);

    EXPECT_EQ(steps[6].m_Kind, EKind::Release);
    // A bare release carries no target, which the flag tells apart from a release at a given point
    // such as the next step's 10,10.
    EXPECT_FALSE(steps[6].m_HasTarget);
    EXPECT_TRUE(steps[7].m_HasTarget);
    EXPECT_EQ(steps[7].m_Finger, 1);

    EXPECT_EQ(steps[8].m_Kind, EKind::Key);
    EXPECT_EQ(steps[8].m_Key, EKey::Back);
    // The script calls this key f3, while the enum names it after what it toggles.
    EXPECT_EQ(steps[9].m_Key, EKey::ToggleOverlay);
    EXPECT_EQ(steps[10].m_Kind, EKind::KeyDown);
    EXPECT_EQ(steps[10].m_Key, EKey::F);
    EXPECT_EQ(steps[11].m_Kind, EKind::KeyUp);
    EXPECT_EQ(steps[11].m_Key, EKey::Tab);
    EXPECT_EQ(steps[12].m_Kind, EKind::Key);
    EXPECT_EQ(steps[12].m_Key, EKey::Right);
    // Inside quotes a backslash and quote stand for a plain quote, so the stored text holds
    // neither the outer quotes nor the backslashes.
    EXPECT_EQ(steps[13].m_Text, "Sir \"Ember\"");
    EXPECT_EQ(steps[14].m_Kind, EKind::Background);
    EXPECT_EQ(steps[15].m_Kind, EKind::Foreground);
    EXPECT_EQ(steps[16].m_Text, "shots/board.png");
    EXPECT_EQ(steps[17].m_Kind, EKind::Log);
    EXPECT_EQ(steps[17].m_Text, "battle won");
}

// Covers the nine names that remain of the eleven listed in the unknown-key message; back and f3
// are checked in the test above.
TEST(InputScript, KnowsEveryDeveloperKeyByName)
{
    const InputScript script =
        ParseOrFail("key f\nkey g\nkey n\nkey r\nkey s\nkey t\nkey tab\nkey left\nkey right");
    std::vector<EKey> keys;
    for (const InputScriptStep& step : script.Steps())
    {
        keys.push_back(step.m_Key);
    }
    EXPECT_EQ(keys, (std::vector<EKey>{EKey::F, EKey::G, EKey::N, EKey::R, EKey::S, EKey::T,
                                       EKey::Tab, EKey::Left, EKey::Right}));
}

TEST(InputScript, DragsAndMovesTakeAQuarterSecondUnlessTold)
{
    const InputScript script = ParseOrFail("drag A to B\nmove 1,1");
    // Compares with the constant, so a different default needs no new number here.
    EXPECT_EQ(script.Steps()[0].m_Seconds, InputScript::kDefaultMoveSeconds);
    EXPECT_EQ(script.Steps()[1].m_Seconds, InputScript::kDefaultMoveSeconds);
}

TEST(InputScript, RefusesBadLinesWithTheirLineNumber)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* error;
    };
    // Messages are compared in full, so rewording one in the parser means changing it here.
    // Besides malformed words the table holds well-formed values outside their range: finger 10 of
    // 0 to 9, 5000 seconds of at most 3600, and "inf", which common number parsers such as strtod
    // would accept.
    const std::vector<Case> cases = {
        {"unknown step", "wait 1\njump A", "script:2: unknown step 'jump'"},
        {"wait without amount", "wait", "script:1: wait needs seconds (1.5) or frames (30f)"},
        {"negative wait", "wait -1",
         "script:1: wait needs seconds (1.5) or frames (30f), not '-1'"},
        {"not a number", "wait soon",
         "script:1: wait needs seconds (1.5) or frames (30f), not 'soon'"},
        {"frames without count", "wait f",
         "script:1: wait needs seconds (1.5) or frames (30f), not 'f'"},
        {"infinite wait", "wait inf",
         "script:1: wait needs seconds (1.5) or frames (30f), not 'inf'"},
        {"tap without target", "# c\ntap", "script:2: tap needs an object path or X,Y"},
        {"bad point", "tap 540,abc",
         "script:1: bad screen point '540,abc' (X,Y in reference units)"},
        {"finger out of range", "press A finger 10", "script:1: finger needs a number from 0 to 9"},
        {"finger without number", "press A finger", "script:1: finger needs a number from 0 to 9"},
        {"over on a tap", "tap A over 1", "script:1: unexpected 'over'"},
        {"drag without to", "drag A B", "script:1: drag needs 'to' and a second target"},
        {"drag without second target", "drag A to", "script:1: drag needs an object path or X,Y"},
        {"endless drag", "drag A to B over 5000", "script:1: over needs seconds from 0 to 3600"},
        {"unknown key", "key enter",
         "script:1: unknown key 'enter' (back, f3, f, g, n, r, s, t, tab, left or right)"},
        {"key names are lower case", "keydown F",
         "script:1: unknown key 'F' (back, f3, f, g, n, r, s, t, tab, left or right)"},
        {"keyup without key", "keyup",
         "script:1: keyup needs a key (back, f3, f, g, n, r, s, t, tab, left or right)"},
        {"two keys on one line", "keydown f g", "script:1: unexpected 'g'"},
        {"unquoted text with spaces", "log battle won",
         "script:1: log takes one argument; quote it if it has spaces"},
        {"unterminated quote", "text \"abc", "script:1: unterminated quote"},
        {"screenshot without file", "screenshot \"\"", "script:1: screenshot needs a file name"},
        {"arguments after background", "background now", "script:1: unexpected 'now'"},
        {"empty path", "tap \"\"", "script:1: empty object path"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so a message left by the case before cannot pass for this one.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScript, AMissingFileIsRefusedWithItsName)
{
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/session.txt", error));
    // Unlike parse errors this one names the path instead of a line, since no line was read.
    EXPECT_EQ(error,
              "script: cannot read /nonexistent/session.txt (missing, unreadable or "
              "larger than 1 MB)");
}

// Writes what the frame's input holds: "3:press0@100,200", "3:back", "3:held-f", "3:text=hi".
class InputProbe : public Component
{
public:
    // As a component it reads Input inside the engine's frame, after the runner has delivered that
    // frame's events. Within a frame the entries come in a fixed order: pointers, back, f, g,
    // text. The expected lists below depend on it.
    void Update() override
    {
        const std::string frame = std::to_string(Time::FrameCount()) + ":";
        for (const PointerState& p : Input::Pointers())
        {
            // The casts cut off fractions, so a drag position a hair under 10 would be written as
            // 9 and fail the comparison.
            const std::string where = std::to_string(p.m_Id) + "@" +
                                      std::to_string(static_cast<int>(p.m_Position.x)) + "," +
                                      std::to_string(static_cast<int>(p.m_Position.y));
            if (p.m_PressedThisFrame)
            {
                m_Seen.push_back(frame + "press" + where);
            }
            if (p.m_ReleasedThisFrame)
            {
                m_Seen.push_back(frame + "release" + where);
            }
            // A pointer pressed in this frame is also down; leaving that case out gives one entry
            // for the press frame. Keys are treated differently below: their press frame writes
            // both "press-" and "held-".
            if (p.m_Down && !p.m_PressedThisFrame)
            {
                m_Seen.push_back(frame + "held" + where);
            }
        }
        if (Input::KeyPressedThisFrame(EKey::Back))
        {
            m_Seen.push_back(frame + "back");
        }
        for (const auto& [key, name] : {std::pair{EKey::F, "f"}, std::pair{EKey::G, "g"}})
        {
            if (Input::KeyPressedThisFrame(key))
            {
                m_Seen.push_back(frame + "press-" + name);
            }
            if (Input::KeyHeld(key))
            {
                m_Seen.push_back(frame + "held-" + name);
            }
        }
        if (!Input::TextThisFrame().empty())
        {
            m_Seen.push_back(frame + "text=" + Input::TextThisFrame());
        }
    }
    std::vector<std::string> m_Seen;
};

class ScriptRunnerTest : public ::testing::Test
{
protected:
    // With the frame counter reset, the first RunFrame of a test is the probe's frame 1, which the
    // expected lists count from.
    void SetUp() override
    {
        Time::ResetStatics();
        Input::ResetStatics();
        Application::ResetStatics();
        Log::StartCapture();
        Scene& scene = m_Engine.GetScene();
        // The object belongs to the engine's scene; the fixture only keeps a pointer to read the
        // entries after a run.
        m_Probe = &scene.CreateObject("Probe").AddComponent<InputProbe>();
        GameObject& menu = scene.CreateObject("Menu");
        // Menu spans 100 to 300 across and 300 to 400 down, so a step aimed at its path lands on
        // the centre, 200,350.
        menu.AddComponent<RectTransform>().Place({0, 0}, {200, 100}, {100, 300}, {0, 0});
        // Hidden has a rectangle but is inactive, while Bare below is active but has none, so each
        // triggers its own refusal.
        GameObject& hidden = scene.CreateObject("Hidden");
        hidden.AddComponent<RectTransform>();
        hidden.SetActive(false);
        scene.CreateObject("Bare");
    }

    void TearDown() override
    {
        Log::StopCapture();
        // A failed script leaves a quit request behind, which must not reach tests that run
        // afterwards.
        Application::ResetStatics();
    }

    // Plays the script to its end (or `maxFrames`); answers the frames it took.
    int Play(ScriptRunner& runner, int maxFrames = 600)
    {
        m_Engine.SetInputSource(&runner);
        int frames = 0;
        // A failing step never has to finish the script: it requests a quit, which ends the loop.
        // The frame limit stops a script that hangs; 600 frames are ten seconds of game time.
        while (frames < maxFrames && !runner.Finished() && !Application::QuitRequested())
        {
            m_Engine.RunFrame(kFrame);
            ++frames;
        }
        // The runner is a local of the test and dies before the engine, so the engine must not
        // keep its pointer.
        m_Engine.SetInputSource(nullptr);
        return frames;
    }

    Engine m_Engine;
    InputProbe* m_Probe = nullptr;
};

TEST_F(ScriptRunnerTest, StepsStartWhenTheStepBeforeHasBeenDelivered)
{
    // A log takes no frame of its own, so "start" and the tap's press share frame 1, and the tap's
    // release follows in frame 2. The drag needs five frames: press at 0, three moves of 10 units
    // for its 0.05 seconds, then the release.
    ScriptRunner runner(
        ParseOrFail("log \"start\"\n"
                    "tap Menu\n"                    // frames 1 and 2
                    "wait 3f\n"                     // frames 3 to 5
                    "press 10,20 finger 1\n"        // frame 6
                    "wait 0.05\n"                   // frames 7 to 9
                    "release finger 1\n"            // frame 10
                    "key back\n"                    // frame 11
                    "text \"hi\"\n"                 // frame 12
                    "drag 0,0 to 30,0 over 0.05\n"  // frames 13 to 17
                    "log \"end\"\n"));              // frame 18
    EXPECT_EQ(Play(runner), 18);
    EXPECT_TRUE(runner.Finished());
    EXPECT_FALSE(runner.Failed());
    // Frames 3 to 5 and 18 have no entry, because no pointer is down and no key or text arrives in
    // them.
    const std::vector<std::string> expected = {
        "1:press0@200,350", "2:release0@200,350", "6:press1@10,20",    "7:held1@10,20",
        "8:held1@10,20",    "9:held1@10,20",      "10:release1@10,20", "11:back",
        "12:text=hi",       "13:press0@0,0",      "14:held0@10,0",     "15:held0@20,0",
        "16:held0@30,0",    "17:release0@30,0"};
    EXPECT_EQ(m_Probe->m_Seen, expected);
    EXPECT_TRUE(Log::HasLine("[Script] start"));
    EXPECT_TRUE(Log::HasLine("[Script] end"));
}

TEST_F(ScriptRunnerTest, KeysAreHeldFromKeydownToKeyupAndAKeyIsHeldForItsFrameOnly)
{
    // A "key" step lets go by itself: g reads as pressed and held in frame 4, is gone in frame 5,
    // and can be pressed afresh in frame 6. The wait and the g press leave f held until its keyup
    // in frame 5.
    ScriptRunner runner(
        ParseOrFail("keydown f\n"       // frame 1
                    "wait 2f\n"         // frames 2 and 3
                    "key g\n"           // frame 4
                    "keyup f\n"         // frame 5
                    "key g\n"           // frame 6
                    "log \"end\"\n"));  // frame 7
    EXPECT_EQ(Play(runner), 7);
    EXPECT_FALSE(runner.Failed());
    const std::vector<std::string> expected = {"1:press-f", "1:held-f",  "2:held-f",
                                               "3:held-f",  "4:held-f",  "4:press-g",
                                               "4:held-g",  "6:press-g", "6:held-g"};
    EXPECT_EQ(m_Probe->m_Seen, expected);
}

TEST_F(ScriptRunnerTest, AStepThatCannotBeCarriedOutStopsTheRun)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* message;
    };
    // These scripts all parse; the fault appears only when the step meets the scene or the current
    // input state. "key f" followed by "keyup f" fails because the key step has already released
    // f.
    const std::vector<Case> cases = {
        {"missing object", "wait 2f\n\ntap Nowhere/Button\ntap Menu",
         "script:3: no object at path Nowhere/Button"},
        {"missing drag target", "drag Menu to Menu/Gone", "script:1: no object at path Menu/Gone"},
        {"inactive object", "press Hidden", "script:1: object Hidden is not active"},
        {"object off screen", "tap Bare", "script:1: object Bare has no screen rectangle"},
        {"release without press", "release", "script:1: finger 0 is not pressed"},
        {"second press", "press 1,1\npress 2,2", "script:2: finger 0 is already pressed"},
        {"keyup without keydown", "key f\nkeyup f", "script:2: key f is not held"},
        {"second keydown", "keydown tab\nkeydown tab", "script:2: key tab is already held"},
        {"key of a held key", "keydown g\nkey g", "script:2: key g is already held"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The quit request of the case before would end Play before its first frame, and a finger
        // or key left down would change which error comes up.
        Application::ResetStatics();
        Input::ResetStatics();
        m_Probe->m_Seen.clear();
        ScriptRunner runner(ParseOrFail(c.text));
        Play(runner);
        EXPECT_TRUE(runner.Failed());
        EXPECT_EQ(runner.FailureMessage(), c.message);
        EXPECT_EQ(runner.ExitCode(), ScriptRunner::kFailedExitCode);
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_TRUE(Log::HasLine(c.message));
        // Nothing after the failing step is played.
        for (const std::string& seen : m_Probe->m_Seen)
        {
            // 200,350 is Menu's centre, the target of the tap after the missing object. The drag
            // from Menu to a missing end must not show up there either, so its end has to be found
            // before the finger goes down.
            EXPECT_EQ(seen.find("@200,350"), std::string::npos) << seen;
        }
    }
}

TEST_F(ScriptRunnerTest, BackgroundForegroundAndScreenshotsGoThroughTheHooks)
{
    std::vector<std::string> calls;
    ScriptRunner::Hooks hooks;
    hooks.m_SetPaused = [&](bool paused) { calls.push_back(paused ? "pause" : "resume"); };
    hooks.m_Screenshot = [&](const std::string& file)
    {
        calls.push_back("shot:" + file);
        return file != "full-disk.png";
    };
    ScriptRunner runner(ParseOrFail("background\nwait 1f\nforeground\nscreenshot a.png\n"
                                    "screenshot full-disk.png\nlog \"never\""),
                        hooks);
    Play(runner);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pause", "resume", "shot:a.png", "shot:full-disk.png"}));
    EXPECT_EQ(runner.FailureMessage(), "script:5: could not write the screenshot full-disk.png");
    EXPECT_FALSE(Log::HasLine("[Script] never"));
}

TEST_F(ScriptRunnerTest, WithoutHooksTheEngineIsPausedAndScreenshotsAreSkipped)
{
    // The wait and the log still run after "background", so the runner has to be driven while the
    // engine is paused. No foreground step follows, which is why both pause checks hold at the
    // end. A missing screenshot hook costs a log line, not a failure.
    ScriptRunner runner(ParseOrFail("background\nwait 1f\nscreenshot a.png\nlog \"after\""));
    Play(runner);
    EXPECT_TRUE(m_Engine.IsPaused());
    EXPECT_TRUE(runner.HoldsBackground());
    EXPECT_FALSE(runner.Failed());
    EXPECT_TRUE(Log::HasLine("script:3: this run draws nothing, no screenshot for a.png"));
    EXPECT_TRUE(Log::HasLine("[Script] after"));
}

}  // namespace
}  // namespace wyrm
