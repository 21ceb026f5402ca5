/*
 * Pins the order in which the engine calls component hooks, resumes routines, counts time, changes
 * scenes and quits. Recorder components write each hook call to one shared list, and the tests
 * compare that list with the expected sequence. The list and the clock outlive a single engine, so
 * the fixture clears both before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// The list is created on first use and shared by all recorders, so it can still be read after the
// components that wrote to it are destroyed.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public Component
{
public:
    explicit Recorder(std::string tag) : m_Tag(std::move(tag)) {}
    void Awake() override { Calls().push_back(m_Tag + ".Awake"); }
    void OnEnable() override { Calls().push_back(m_Tag + ".OnEnable"); }
    void Start() override { Calls().push_back(m_Tag + ".Start"); }
    void Update() override { Calls().push_back(m_Tag + ".Update"); }
    void LateUpdate() override { Calls().push_back(m_Tag + ".LateUpdate"); }
    void OnDisable() override { Calls().push_back(m_Tag + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(m_Tag + ".OnDestroy"); }
    void OnApplicationQuit() override { Calls().push_back(m_Tag + ".Quit"); }
    void OnSceneLoaded(const std::string& name) override
    {
        Calls().push_back(m_Tag + ".Loaded:" + name);
    }

private:
    std::string m_Tag;
};

class EngineLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::ResetStatics();
        Calls().clear();
    }
};

// Awake and OnEnable run as a pair for each component while the scene is built, and the load
// message follows once all objects exist. In the first frame each component gets Start directly
// followed by Update, so b.Start comes after a.Update; code in Update cannot count on a later
// component having started. LateUpdate waits until all Updates are done.
TEST_F(EngineLifecycleTest, HooksRunInTheFixedOrderAndCreationOrder)
{
    Engine engine;
    engine.RegisterScene("Start",
                         [](Scene& scene)
                         {
                             scene.CreateObject("A").AddComponent<Recorder>("a");
                             scene.CreateObject("B").AddComponent<Recorder>("b");
                         });
    engine.Boot("Start");
    engine.RunFrame(kFrame);
    const std::vector<std::string> expected = {
        "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Loaded:Start", "b.Loaded:Start",
        "a.Start", "a.Update",   "b.Start", "b.Update",   "a.LateUpdate",   "b.LateUpdate"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(EngineLifecycleTest, DeactivatingAParentDisablesChildrenAndEndsTheirRoutines)
{
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject& parent = scene.CreateObject("Screen");
    GameObject& child = scene.CreateObject("Button", &parent);
    auto& recorder = child.AddComponent<Recorder>("c");
    int resumed = 0;
    // The counter is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its own frame, while captures live in the lambda object.
    auto routine = [](int& counter) -> Routine
    {
        for (;;)
        {
            co_await NextFrame{};
            ++counter;
        }
    };
    const RoutineHandle handle = recorder.StartRoutine(routine(resumed));
    engine.RunFrame(kFrame);
    EXPECT_EQ(resumed, 1);
    // Switching the parent off stops the child's routine for good rather than pausing it, so the
    // next frame leaves the counter at 1. The object stays in the scene and can still be found by
    // its path.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(recorder.IsRoutineRunning(handle));
    engine.RunFrame(kFrame);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(Calls().back(), "c.OnDisable");
    EXPECT_EQ(scene.Find("Screen/Button"), &child);
    EXPECT_EQ(child.Path(), "Screen/Button");
}

// At 60 frames a second, 0.1 s of real time is over after 6 frames. At half the time scale each
// frame adds only 1/120 s of game time, so the same wait takes 12.
TEST_F(EngineLifecycleTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot)
{
    Engine engine;
    auto& holder = engine.GetScene().CreateObject("Holder").AddComponent<Recorder>("h");
    std::vector<std::string> done;
    auto waitGame = [](std::vector<std::string>& log) -> Routine
    {
        co_await WaitForSeconds{0.1f};
        log.push_back("game");
    };
    auto waitReal = [](std::vector<std::string>& log) -> Routine
    {
        co_await WaitForSecondsRealtime{0.1f};
        log.push_back("real");
    };
    holder.StartRoutine(waitGame(done));
    holder.StartRoutine(waitReal(done));
    Time::SetTimeScale(0.5f);
    for (int frame = 1; frame <= 12; ++frame)
    {
        engine.RunFrame(kFrame);
        if (frame == 5)
        {
            EXPECT_TRUE(done.empty());
        }
        if (frame == 6)
        {
            EXPECT_EQ(done, std::vector<std::string>{"real"});
        }
    }
    EXPECT_EQ(done, (std::vector<std::string>{"real", "game"}));
}

// A frame of 5 s is cut to kMaxFrameTime, so a hitch cannot make the game leap ahead. The first
// frame after a pause counts as 0, which keeps the time spent in the background out of the game.
TEST_F(EngineLifecycleTest, FrameTimeIsCappedAndTheFrameAfterTheBackgroundCountsNothing)
{
    Engine engine;
    engine.RunFrame(5.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::kMaxFrameTime);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.RunFrame(kFrame);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    engine.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(kFrame));
}

TEST_F(EngineLifecycleTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive)
{
    Engine engine;
    int builds = 0;
    engine.RegisterScene("Start",
                         [&builds](Scene& scene)
                         {
                             ++builds;
                             scene.CreateObject("Board").AddComponent<Recorder>("board");
                         });
    engine.Boot("Start");
    GameObject& kept = engine.GetScene().CreateObject("Managers");
    kept.DontDestroyOnLoad();
    kept.AddComponent<Recorder>("kept");
    // The request only takes effect during the next frame, so clearing the list afterwards still
    // captures the whole change of scene.
    engine.RequestSceneLoad("Start");
    Calls().clear();
    engine.RunFrame(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(engine.GetScene().Find("Managers"), nullptr);
    EXPECT_NE(engine.GetScene().Find("Board"), nullptr);
    // The old scene may still run its hooks earlier in that frame, so only the last six calls are
    // compared. The surviving object hears of the new scene without a second Awake.
    const std::vector<std::string> tail(Calls().end() - 6, Calls().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"board.OnDisable", "board.OnDestroy", "board.Awake",
                                              "board.OnEnable", "kept.Loaded:Start",
                                              "board.Loaded:Start"}));
}

// All components hear of the quit before being disabled and destroyed, so they can still use the
// scene in that hook.
TEST_F(EngineLifecycleTest, QuitNotifiesEveryoneThenDestroysEverything)
{
    Engine engine;
    engine.GetScene().CreateObject("A").AddComponent<Recorder>("a");
    engine.RunFrame(kFrame);
    Calls().clear();
    engine.Quit();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(engine.GetScene().Objects().empty());
}

}  // namespace
}  // namespace wyrm
