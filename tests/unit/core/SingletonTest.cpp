/*
 * Checks how a manager class built on CSingleton is found in a scene, made on demand, kept across
 * scene loads and refused once the game quits. StartClean runs first in the tests, because
 * singleton, time and application state is static and would carry over from one test to the next.
 * A local Engine then registers and boots a scene, and the test asks for Instance and looks at the
 * object behind it. The log capture begun in StartClean is what the checks on message text read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/CSingleton.h"
#include "core/events/PlayerEvents.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "support/EventProbe.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;
const std::string kMoreThanOne = "[Singleton] More than 1 CEventManager in the game";
const std::string kCancelBus =
    "[Singleton] Cancel creating 'CEventManager' , application is closing.";

// Two managers of the tests' own, so the statics of one class can be seen apart from another's.
class CScoreManager : public CSingleton<CScoreManager>
{
};
// Never asked for before the game quits.
class CLateManager : public CSingleton<CLateManager>
{
};

// CSingleton is a template, so each manager class has statics of its own and needs its own reset.
// The table test calls this once per case, before that case's Engine is built.
void StartClean()
{
    CEventManager::ResetStatics();
    CScoreManager::ResetStatics();
    CLateManager::ResetStatics();
    Time::ResetStatics();
    Application::ResetStatics();
    Log::StartCapture();
}

// Walks all objects of the scene, so a duplicate shows up as a count of 2.
std::size_t CountObjectsNamed(Scene& scene, const std::string& name)
{
    std::size_t count = 0;
    for (const auto& object : scene.Objects())
    {
        count += object->Name() == name ? 1 : 0;
    }
    return count;
}

// The level of the one captured line with this text; fails the test if there is not exactly one.
std::optional<Log::ELevel> LevelOf(const std::string& text)
{
    // ASSERT_EQ cannot be used in a function that returns a value, so the search goes on after a
    // failed count. With no match the result is nullopt, which equals no level, and the caller's
    // comparison fails too.
    EXPECT_EQ(Log::CountLines(text), 1u) << text;
    for (const Log::Line& line : Log::Captured())
    {
        if (line.m_Text == text)
        {
            return line.m_Level;
        }
    }
    return std::nullopt;
}

TEST(SingletonTest, InstanceUsesTheSceneOneOrMakesAKeptOne)
{
    struct Case
    {
        const char* name;
        // Objects that get a bus, in order of creation. With none, the singleton has to make its
        // own.
        std::vector<std::string> busObjectsInScene;
        std::string expectedObject;
        bool expectedKept;
        bool expectedError;
    };
    const std::vector<Case> cases = {
        {"none in the scene: a new one kept across loads",
         {},
         "(singleton)CEventManager",
         true,
         false},
        {"one in the scene: that one", {"EventManager"}, "EventManager", false, false},
        {"two in the scene: the first one and an error", {"First", "Second"}, "First", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartClean();
        Engine engine;
        // Capturing the case by reference is fine here, as the Engine ends with the loop pass and
        // the case outlives it.
        engine.RegisterScene("Start",
                             [&c](Scene& scene)
                             {
                                 for (const std::string& name : c.busObjectsInScene)
                                 {
                                     scene.CreateObject(name).AddComponent<CEventManager>();
                                 }
                             });
        engine.Boot("Start");
        CEventManager* bus = CEventManager::Instance();
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->Object().Name(), c.expectedObject);
        EXPECT_EQ(bus->Object().SurvivesSceneLoad(), c.expectedKept);
        EXPECT_EQ(CEventManager::Instance(), bus);
        if (c.expectedError)
        {
            // Instance has been called twice by now and LevelOf wants exactly one line, so the
            // second call must not report the duplicate again.
            EXPECT_EQ(LevelOf(kMoreThanOne), Log::ELevel::Error);
        }
        else
        {
            EXPECT_FALSE(Log::HasLine(kMoreThanOne));
        }
        const bool made = c.busObjectsInScene.empty();
        EXPECT_EQ(CountObjectsNamed(engine.GetScene(), "(singleton)CEventManager"), made ? 1u : 0u);
    }
}

TEST(SingletonTest, TheMadeBusAndItsHandlersSurviveSceneLoads)
{
    StartClean();
    Engine engine;
    engine.RegisterScene("Start", [](Scene& scene) { scene.CreateObject("Board"); });
    engine.Boot("Start");
    // The probe sits on an object that is itself kept, or it would go with the first scene and
    // could count nothing afterwards.
    GameObject& managers = engine.GetScene().CreateObject("Managers");
    managers.DontDestroyOnLoad();
    auto& probe = managers.AddComponent<EventProbe<CEventPlayer_AddGem>>();
    CEventManager* bus = CEventManager::Instance();
    ASSERT_NE(bus, nullptr);

    engine.RequestSceneLoad("Start");
    engine.RunFrame(kFrame);
    engine.RequestSceneLoad("Start");
    engine.RunFrame(kFrame);
    EXPECT_EQ(CEventManager::Instance(), bus);
    EXPECT_EQ(engine.GetScene().Find("(singleton)CEventManager"), &bus->Object());
    EXPECT_EQ(CountObjectsNamed(engine.GetScene(), "(singleton)CEventManager"), 1u);
    // Queued after both loads and expected within one frame. A count of 1 shows that the handler
    // is still registered, and not twice.
    CEventManager::Queue<CEventPlayer_AddGem>(3);
    engine.RunFrame(kFrame);
    EXPECT_EQ(probe.Count(), 1u);
}

TEST(SingletonTest, ABusOfTheLoadedSceneIsForgottenWhenTheSceneGoes)
{
    StartClean();
    Engine engine;
    engine.RegisterScene("Start", [](Scene& scene)
                         { scene.CreateObject("EventManager").AddComponent<CEventManager>(); });
    engine.Boot("Start");
    ASSERT_NE(CEventManager::Instance(), nullptr);
    engine.RequestSceneLoad("Start");
    engine.RunFrame(kFrame);
    CEventManager* bus = CEventManager::Instance();
    ASSERT_NE(bus, nullptr);
    // Compared with the object now in the scene and not with the earlier pointer, since a new bus
    // may be given the address of the old one.
    EXPECT_EQ(&bus->Object(), engine.GetScene().Find("EventManager"));
    EXPECT_FALSE(bus->Object().IsDestroyed());
    EXPECT_EQ(Log::CountLines(kMoreThanOne), 0u);
}

TEST(SingletonTest, EachManagerClassHasItsOwnInstance)
{
    StartClean();
    Engine engine;
    engine.RegisterScene("Start", [](Scene&) {});
    engine.Boot("Start");
    CScoreManager* score = CScoreManager::Instance();
    CEventManager* bus = CEventManager::Instance();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(score->Object().Name(), "(singleton)CScoreManager");
    EXPECT_NE(&score->Object(), &bus->Object());
    EXPECT_EQ(CScoreManager::Instance(), score);
}

TEST(SingletonTest, WithoutARunningGameThereIsNothingToFindOrMake)
{
    StartClean();
    // StartClean builds no Engine. This confirms that no scene is left from elsewhere, which the
    // two null answers depend on.
    ASSERT_EQ(Scene::Current(), nullptr);
    EXPECT_EQ(CEventManager::Instance(), nullptr);
    EXPECT_EQ(CScoreManager::Instance(), nullptr);
}

TEST(SingletonTest, AfterQuittingInstanceAnswersNothingEvenForAManagerNeverAskedFor)
{
    StartClean();
    Engine engine;
    engine.RegisterScene("Start", [](Scene&) {});
    engine.Boot("Start");
    // A bus exists before the quit, so the null answer below comes from quitting and not from
    // there never having been one.
    ASSERT_NE(CEventManager::Instance(), nullptr);
    engine.Quit();

    EXPECT_TRUE(CEventManager::IsQuitting());
    EXPECT_TRUE(CLateManager::IsQuitting());
    EXPECT_EQ(CEventManager::Instance(), nullptr);
    EXPECT_EQ(CLateManager::Instance(), nullptr);
    EXPECT_EQ(LevelOf(kCancelBus), Log::ELevel::Warning);
    EXPECT_EQ(LevelOf("[Singleton] Cancel creating 'CLateManager' , application is closing."),
              Log::ELevel::Warning);
    EXPECT_TRUE(engine.GetScene().Objects().empty());

    // The class's own reset is enough to clear its quitting state; Application is not reset in
    // between.
    CEventManager::ResetStatics();
    EXPECT_FALSE(CEventManager::IsQuitting());
}

}  // namespace
}  // namespace wyrm
