/*
 * Tests the event bus from the outside: listeners register, events are queued by class, and
 * running a frame of the engine delivers them. Game supplies a booted engine with reset statics,
 * and Ear components write what they hear into one shared list of strings, so comparing that list
 * with the expected one checks the receivers, the payloads and the order at once. Tests driven by
 * a table build a fresh game for each row, because the bus's state is class-wide. The last tests
 * cover calls made before boot and calls made while the game is quitting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "online/FabEvents.h"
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
const float kFrameSeconds = static_cast<float>(kFrame);

// A booted game with an empty "Start" scene and clean class-wide state: the bus's static entry
// points act from here on. Destroying it runs the quit path.
class Game
{
public:
    Game()
    {
        m_Engine.RegisterScene("Start", [](Scene&) {});
        m_Engine.Boot("Start");
    }

    Engine& GetEngine() { return m_Engine; }
    Scene& GetScene() { return m_Engine.GetScene(); }
    void RunFrame() { m_Engine.RunFrame(kFrame); }

    // Works only while the game is playing: Instance() gives null once quitting has begun, so a
    // test that inspects the bus after that must take this reference beforehand.
    CEventManager& Bus()
    {
        CEventManager* bus = CEventManager::Instance();
        EXPECT_NE(bus, nullptr);
        return *bus;
    }

private:
    static bool StartClean()
    {
        CEventManager::ResetStatics();
        Time::ResetStatics();
        Application::ResetStatics();
        Log::StartCapture();
        return true;
    }

    // Must stay declared above m_Engine. Members are initialised in declaration order, so this
    // clears the statics and starts the log capture before the engine is constructed.
    bool m_Clean = StartClean();
    Engine m_Engine;
};

// A gem listener that writes what it heard into a shared log: "a:5" means listener "a" heard
// CEventPlayer_AddGem with 5 gems. m_OnHear lets a case act from inside the delivery.
class Ear : public Component
{
public:
    // The log is held by reference and must outlive every delivery to this ear.
    Ear(std::string tag, std::vector<std::string>& heard) : m_Tag(std::move(tag)), m_Heard(heard) {}

    void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt)
    {
        // Written before m_OnHear runs, so the entry is there even when the callback removes this
        // listener or queues more events.
        m_Heard.push_back(m_Tag + ":" + std::to_string(evt.m_GemValue));
        if (m_OnHear)
        {
            m_OnHear(evt);
        }
    }

    // A second method of the same object: a handler of its own.
    void CPlayer_OnAddGemAgain(const CEventPlayer_AddGem& evt)
    {
        m_Heard.push_back(m_Tag + ".again:" + std::to_string(evt.m_GemValue));
    }

    void Add() { CEventManager::AddListener(this, &Ear::CPlayer_OnAddGem); }
    void Remove() { CEventManager::RemoveListener(this, &Ear::CPlayer_OnAddGem); }
    // Asks about the pair of object and method, so it stays false when only CPlayer_OnAddGemAgain
    // is registered.
    bool IsHeard(CEventManager& bus) { return bus.HasListener(this, &Ear::CPlayer_OnAddGem); }

    std::function<void(const CEventPlayer_AddGem&)> m_OnHear;

private:
    std::string m_Tag;
    std::vector<std::string>& m_Heard;
};

Ear& MakeEar(Game& game, const std::string& tag, std::vector<std::string>& heard)
{
    return game.GetScene().CreateObject(tag).AddComponent<Ear>(tag, heard);
}

// A booted game with listeners "a" and "b", made in that order and writing into one log; neither
// is registered yet.
struct TwoEars
{
    // Declared first because the initialisers of a and b use the game and the log.
    Game game;
    std::vector<std::string> heard;
    Ear& a = MakeEar(game, "a", heard);
    Ear& b = MakeEar(game, "b", heard);
};

TEST(EventBusTest, RegistrationKeepsOneEntryPerHandlerInTheOrderAdded)
{
    enum class EOp
    {
        AddA,
        AddB,
        RemoveA,
        RemoveB,
        AddAAgainMethod,
        RemoveAAgainMethod
    };
    struct Case
    {
        const char* name;
        std::vector<EOp> ops;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"adding the same handler twice registers it once", {EOp::AddA, EOp::AddA}, {"a:1"}},
        {"removing it once removes it", {EOp::AddA, EOp::AddA, EOp::RemoveA}, {}},
        {"removing a handler never added changes nothing", {EOp::AddA, EOp::RemoveB}, {"a:1"}},
        {"removing from an event class nobody hears changes nothing", {EOp::RemoveA}, {}},
        {"two handlers are called in the order added", {EOp::AddB, EOp::AddA}, {"b:1", "a:1"}},
        {"removing the first leaves the second", {EOp::AddA, EOp::AddB, EOp::RemoveA}, {"b:1"}},
        {"a handler added again after removal goes last",
         {EOp::AddA, EOp::AddB, EOp::RemoveA, EOp::AddA},
         {"b:1", "a:1"}},
        {"another method of the same object is another handler",
         {EOp::AddA, EOp::AddAAgainMethod, EOp::RemoveA},
         {"a.again:1"}},
        {"removing one method keeps the other method of the same object",
         {EOp::AddAAgainMethod, EOp::AddA, EOp::RemoveAAgainMethod},
         {"a:1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TwoEars ears;
        for (const EOp op : c.ops)
        {
            switch (op)
            {
                case EOp::AddA:
                    ears.a.Add();
                    break;
                case EOp::AddB:
                    ears.b.Add();
                    break;
                case EOp::RemoveA:
                    ears.a.Remove();
                    break;
                case EOp::RemoveB:
                    ears.b.Remove();
                    break;
                case EOp::AddAAgainMethod:
                    CEventManager::AddListener(&ears.a, &Ear::CPlayer_OnAddGemAgain);
                    break;
                case EOp::RemoveAAgainMethod:
                    CEventManager::RemoveListener(&ears.a, &Ear::CPlayer_OnAddGemAgain);
                    break;
            }
        }
        // Whole strings are compared, so "a.again:1" does not count as "a:1": in the row that adds
        // both methods and removes the first, IsHeard must be false for a although a still hears
        // through its second method.
        const auto heardFrom = [&c](const std::string& line)
        { return std::find(c.heard.begin(), c.heard.end(), line) != c.heard.end(); };
        EXPECT_EQ(ears.a.IsHeard(ears.game.Bus()), heardFrom("a:1"));
        EXPECT_EQ(ears.b.IsHeard(ears.game.Bus()), heardFrom("b:1"));
        // Rows that end with no handler lose the event right here, and the log stays empty.
        CEventManager::Queue<CEventPlayer_AddGem>(1);
        ears.game.RunFrame();
        EXPECT_EQ(ears.heard, c.heard);
    }
}

TEST(EventBusTest, AnEventQueuedWhileNobodyListensIsLostForGood)
{
    Game game;
    std::vector<std::string> heard;
    Ear& a = MakeEar(game, "a", heard);
    CEventManager::Queue<CEventPlayer_AddGem>(7);
    // The event is refused when queued, not held back, so neither the listener added next nor a
    // further frame can bring it out.
    EXPECT_EQ(game.Bus().QueuedCount(), 0u);
    a.Add();
    game.RunFrame();
    game.RunFrame();
    EXPECT_TRUE(heard.empty());

    // With a listener present, an event of another class is still dropped at the door.
    EXPECT_FALSE(game.Bus().QueueEventPrivate(std::make_unique<CEventPlayer_SetGem>(3)));
    // A null event is refused as well. QueueEvent gives no result to check here, so the count of 1
    // below is what shows that it added nothing.
    EXPECT_FALSE(game.Bus().QueueEventPrivate(nullptr));
    CEventManager::QueueEvent(nullptr);
    EXPECT_TRUE(game.Bus().QueueEventPrivate(std::make_unique<CEventPlayer_AddGem>(8)));
    EXPECT_EQ(game.Bus().QueuedCount(), 1u);
    game.RunFrame();
    EXPECT_EQ(heard, std::vector<std::string>{"a:8"});
}

TEST(EventBusTest, TheFrameBudgetSpreadsABurstOverFramesInOrder)
{
    struct Case
    {
        const char* name;
        bool limit;
        float budget;
        int queued;
        // Deliveries expected in each frame in turn; its length also sets how many frames are run.
        // A final 0 shows that nothing is left over.
        std::vector<std::size_t> perFrame;
    };
    // The counts fit a pass in which each delivery spends one frame time and the next is allowed
    // while the time spent is not above the budget. With a budget of two frames, deliveries start
    // at 0, 1 and 2 frames spent and stop at 3, so 7 events arrive as 3, 3, 1.
    const std::vector<Case> cases = {
        {"limit off delivers the whole burst at once", false, 0.0f, 5, {5, 0}},
        {"limit off ignores the budget", false, 2.0f * kFrameSeconds, 5, {5, 0}},
        {"budget 0 delivers exactly one per frame", true, 0.0f, 3, {1, 1, 1, 0}},
        {"budget under one frame delivers one per frame", true, 0.5f * kFrameSeconds, 2, {1, 1}},
        {"budget of one frame delivers two per frame", true, kFrameSeconds, 5, {2, 2, 1}},
        {"budget of two frames delivers three per frame",
         true,
         2.0f * kFrameSeconds,
         7,
         {3, 3, 1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Game game;
        game.Bus().m_limitQueueProcessing = c.limit;
        game.Bus().m_queueProcessTime = c.budget;
        std::vector<std::string> heard;
        MakeEar(game, "a", heard).Add();
        std::vector<std::string> expected;
        for (int gems = 1; gems <= c.queued; ++gems)
        {
            CEventManager::Queue<CEventPlayer_AddGem>(gems);
            expected.push_back("a:" + std::to_string(gems));
        }
        std::vector<std::size_t> perFrame;
        for (std::size_t frame = 0; frame < c.perFrame.size(); ++frame)
        {
            const std::size_t before = heard.size();
            game.RunFrame();
            perFrame.push_back(heard.size() - before);
        }
        EXPECT_EQ(perFrame, c.perFrame);
        EXPECT_EQ(heard, expected);
    }
}

TEST(EventBusTest, AnEventRaisedByAHandlerWaitsOnlyWhenTheBudgetIsSpent)
{
    struct Case
    {
        const char* name;
        bool limit;
        // Counted from the first frame after the gem event is queued, that frame included.
        int framesUntilHeard;
    };
    // With budget 0 the gem event uses up the first frame's pass, and the event it raises has to
    // wait for the second. Without a limit the pass goes on until the queue is empty, including
    // what was added meanwhile.
    const std::vector<Case> cases = {
        {"limit off: delivered in the same pass", false, 1},
        {"limit on with budget 0: delivered on the next frame", true, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Game game;
        game.Bus().m_limitQueueProcessing = c.limit;
        game.Bus().m_queueProcessTime = 0.0f;
        std::vector<std::string> heard;
        Ear& raiser = MakeEar(game, "raiser", heard);
        // Multiplying by 10 marks the raised event: 4 gems in must come out as 40.
        raiser.m_OnHear = [](const CEventPlayer_AddGem& evt)
        { CEventManager::Queue<CEventPlayer_SetGem>(evt.m_GemValue * 10); };
        raiser.Add();
        // The probe has to exist before the frame runs, or the raised event would find no listener
        // and be dropped.
        auto& probe =
            game.GetScene().CreateObject("Probe").AddComponent<EventProbe<CEventPlayer_SetGem>>();
        CEventManager::Queue<CEventPlayer_AddGem>(4);
        int frames = 0;
        // The limit of 5 frames ends the loop when the event never arrives; the checks below then
        // fail instead of the test hanging.
        while (probe.Count() == 0 && frames < 5)
        {
            game.RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilHeard);
        ASSERT_EQ(probe.Count(), 1u);
        EXPECT_EQ(probe.m_Arrivals[0].m_Event.m_GemValue, 40);
    }
}

TEST(EventBusTest, HandlersOfABaseEventClassDoNotHearDerivedEvents)
{
    class CEventTest_Reward : public CEvent
    {
    };
    class CEventTest_BigReward : public CEventTest_Reward
    {
    };
    Game game;
    auto& baseProbe =
        game.GetScene().CreateObject("Base").AddComponent<EventProbe<CEventTest_Reward>>();
    // Only the base class has a listener at this point, so an event of the derived class is
    // dropped when queued.
    CEventManager::Queue<CEventTest_BigReward>();
    EXPECT_EQ(game.Bus().QueuedCount(), 0u);

    auto& derivedProbe =
        game.GetScene().CreateObject("Derived").AddComponent<EventProbe<CEventTest_BigReward>>();
    CEventManager::Queue<CEventTest_BigReward>();
    CEventManager::Queue<CEventTest_Reward>();
    game.RunFrame();
    EXPECT_EQ(derivedProbe.Count(), 1u);
    // This one delivery is the base event. A match through inheritance would have added the
    // derived event and made it 2.
    EXPECT_EQ(baseProbe.Count(), 1u);
}

TEST(EventBusTest, EachCatalogueEventReachesItsOwnHandlersWithItsPayload)
{
    Game game;
    auto& time = game.GetScene()
                     .CreateObject("Time")
                     .AddComponent<EventProbe<CFabEvent_EvaluateTimePassed>>();
    auto& shake =
        game.GetScene().CreateObject("Shake").AddComponent<EventProbe<CEventPlayer_ShakeCamera>>();
    CEventManager::Queue<CFabEvent_EvaluateTimePassed>(3600, true);
    CEventManager::Queue<CEventPlayer_ShakeCamera>(0.25f, 1.5f);
    game.RunFrame();
    ASSERT_EQ(time.Count(), 1u);
    EXPECT_EQ(time.m_Arrivals[0].m_Event.m_TimePassed, 3600);
    EXPECT_TRUE(time.m_Arrivals[0].m_Event.m_IsServer);
    ASSERT_EQ(shake.Count(), 1u);
    EXPECT_EQ(shake.m_Arrivals[0].m_Event.m_ShakeDuration, 0.25f);
    EXPECT_EQ(shake.m_Arrivals[0].m_Event.m_ShakeAmount, 1.5f);
}

TEST(EventBusTest, OnlyEnabledComponentsHearEvents)
{
    Game game;
    auto& probe =
        game.GetScene().CreateObject("Probe").AddComponent<EventProbe<CEventPlayer_AddGem>>();
    probe.SetEnabled(false);
    // Queued while the probe is disabled and followed by a frame. It must be lost, not saved up:
    // the probe's only arrival is the later event of 2 gems.
    CEventManager::Queue<CEventPlayer_AddGem>(1);
    game.RunFrame();
    probe.SetEnabled(true);
    CEventManager::Queue<CEventPlayer_AddGem>(2);
    game.RunFrame();
    ASSERT_EQ(probe.Count(), 1u);
    EXPECT_EQ(probe.m_Arrivals[0].m_Event.m_GemValue, 2);
}

TEST(EventBusTest, ChangesBetweenQueueingAndDeliveryApplyAtDelivery)
{
    struct Case
    {
        const char* name;
        std::function<void(CEventManager&, Ear& a, Ear& b)> change;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"a removed handler is skipped", [](CEventManager&, Ear& a, Ear&) { a.Remove(); }, {"b:1"}},
        {"an event whose handlers are all gone is skipped",
         [](CEventManager&, Ear& a, Ear& b)
         {
             a.Remove();
             b.Remove();
         },
         {}},
        {"queued events survive RemoveAll and reach handlers added again",
         [](CEventManager& bus, Ear&, Ear& b)
         {
             // Clears the handlers but not the queue: b, added again afterwards, still hears the
             // event, while a stays silent.
             bus.RemoveAll();
             b.Add();
         },
         {"b:1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TwoEars ears;
        ears.a.Add();
        ears.b.Add();
        CEventManager::Queue<CEventPlayer_AddGem>(1);
        c.change(ears.game.Bus(), ears.a, ears.b);
        ears.game.RunFrame();
        EXPECT_EQ(ears.heard, c.heard);
        EXPECT_EQ(ears.game.Bus().QueuedCount(), 0u);
    }
}

TEST(EventBusTest, ADeliveryUsesTheHandlersPresentWhenItStarted)
{
    // The first handler changes the registrations while the first of two events is delivered.
    // The rest of that delivery still reaches every handler it started with; the second event
    // sees the change.
    struct Case
    {
        const char* name;
        std::function<void(Game&, Ear& a, Ear& b, Ear& c)> firstHandlerDoes;
        std::vector<std::string> heard;
    };
    // In the first row a hears event 1 and removes b, yet b still hears event 1 because that
    // delivery keeps its starting list; event 2 then finds only a.
    const std::vector<Case> cases = {
        {"removing the next handler: it still hears this event",
         [](Game&, Ear&, Ear& b, Ear&) { b.Remove(); },
         {"a:1", "b:1", "a:2"}},
        {"removing itself: it hears nothing more",
         [](Game&, Ear& a, Ear&, Ear&) { a.Remove(); },
         {"a:1", "b:1", "b:2"}},
        {"removing every handler: this event still reaches the next",
         [](Game& game, Ear&, Ear&, Ear&) { game.Bus().RemoveAll(); },
         {"a:1", "b:1"}},
        {"destroying the next handler's object as its OnDisable would",
         [](Game& game, Ear&, Ear& b, Ear&)
         {
             // Ear has no OnDisable that unregisters, so the case does it by hand before
             // destroying the object. "b:1" is still expected, so the component must stay usable
             // until the running delivery ends.
             b.Remove();
             game.GetScene().Destroy(b.Object());
         },
         {"a:1", "b:1", "a:2"}},
        {"adding a new handler: it hears from the next event on",
         [](Game&, Ear&, Ear&, Ear& c) { c.Add(); },
         {"a:1", "b:1", "a:2", "b:2", "c:2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TwoEars ears;
        Ear& late = MakeEar(ears.game, "c", ears.heard);
        bool done = false;
        ears.a.m_OnHear = [&](const CEventPlayer_AddGem&)
        {
            // Limits the change to event 1. Event 2 must show the effect of the change without
            // repeating it.
            if (!done)
            {
                done = true;
                c.firstHandlerDoes(ears.game, ears.a, ears.b, late);
            }
        };
        ears.a.Add();
        ears.b.Add();
        CEventManager::Queue<CEventPlayer_AddGem>(1);
        CEventManager::Queue<CEventPlayer_AddGem>(2);
        ears.game.RunFrame();
        ears.game.RunFrame();
        EXPECT_EQ(ears.heard, c.heard);
    }
}

TEST(EventBusTest, EntryPointsDoNothingBeforeTheGameIsPlaying)
{
    CEventManager::ResetStatics();
    Time::ResetStatics();
    Application::ResetStatics();
    // Built directly, because Game boots in its constructor and this test needs an engine that is
    // not playing yet.
    Engine engine;
    std::vector<std::string> heard;
    Ear& a = engine.GetScene().CreateObject("a").AddComponent<Ear>("a", heard);
    a.Add();
    CEventManager::Queue<CEventPlayer_AddGem>(1);
    // Looking for the bus's object by name avoids Instance(), and finding none shows that neither
    // call above created the bus.
    EXPECT_EQ(engine.GetScene().Find("(singleton)CEventManager"), nullptr);

    engine.RegisterScene("Start", [](Scene&) {});
    engine.Boot("Start");
    engine.RunFrame(kFrame);
    // Both early calls left no trace: the listener was not kept and the event was not stored, so a
    // has to register again.
    EXPECT_TRUE(heard.empty());
    a.Add();
    CEventManager::Queue<CEventPlayer_AddGem>(2);
    engine.RunFrame(kFrame);
    EXPECT_EQ(heard, std::vector<std::string>{"a:2"});
}

// Made after the bus, so the bus has begun quitting when this hears the quit. Records what the
// bus's entry points did from then on.
class Leaver : public Component
{
public:
    // Owned by the test, because the quit destroys the component that fills it in. The flags start
    // at the value the test rejects, so a hook that never ran makes the test fail.
    struct Seen
    {
        bool m_InstanceGiven = true;
        std::size_t m_QueuedAfterQueue = 0;
        bool m_AddTookEffect = true;
        bool m_RemoveTookEffect = true;
        bool m_InstanceGivenWhileTornDown = true;
    };

    Leaver(CEventManager& bus, Ear& registered, Seen& seen)
        : m_Bus(bus), m_Registered(registered), m_Seen(seen)
    {
    }

    void OnApplicationQuit() override
    {
        m_Seen.m_InstanceGiven = CEventManager::Instance() != nullptr;
        CEventManager::Queue<CEventPlayer_AddGem>(1);
        m_Seen.m_QueuedAfterQueue = m_Bus.QueuedCount();
        CEventManager::AddListener(this, &Leaver::CPlayer_OnAddGem);
        m_Seen.m_AddTookEffect = m_Bus.HasListener(this, &Leaver::CPlayer_OnAddGem);
        m_Registered.Remove();
        // The removal must be ignored like the other calls, so the listener registered earlier is
        // expected to be still there.
        m_Seen.m_RemoveTookEffect = !m_Registered.IsHeard(m_Bus);
    }

    // Torn down after the bus: the calls a real subscriber makes here must not bring it back.
    void OnDisable() override
    {
        CEventManager::RemoveListener(this, &Leaver::CPlayer_OnAddGem);
        CEventManager::Queue<CEventPlayer_AddGem>(2);
        m_Seen.m_InstanceGivenWhileTornDown = CEventManager::Instance() != nullptr;
    }

    void CPlayer_OnAddGem(const CEventPlayer_AddGem&) {}

private:
    CEventManager& m_Bus;
    Ear& m_Registered;
    Seen& m_Seen;
};

TEST(EventBusTest, OnceQuittingHasBegunTheBusIgnoresEveryEntryPoint)
{
    Game game;
    CEventManager& bus = game.Bus();
    std::vector<std::string> heard;
    Ear& a = MakeEar(game, "a", heard);
    a.Add();
    Leaver::Seen seen;
    game.GetScene().CreateObject("Leaver").AddComponent<Leaver>(bus, a, seen);
    game.RunFrame();

    // Runs both Leaver hooks and destroys the scene's objects, so bus and a must not be used after
    // this line.
    game.GetEngine().Quit();
    EXPECT_TRUE(CEventManager::IsQuitting());
    EXPECT_FALSE(seen.m_InstanceGiven);
    EXPECT_EQ(seen.m_QueuedAfterQueue, 0u);
    EXPECT_FALSE(seen.m_AddTookEffect);
    EXPECT_FALSE(seen.m_RemoveTookEffect);
    EXPECT_FALSE(seen.m_InstanceGivenWhileTornDown);
    // One line for each Instance() call in Leaver's two hooks. Queue, AddListener and
    // RemoveListener are called there as well but must not log this line.
    EXPECT_EQ(Log::CountLines("[Singleton] Cancel creating 'CEventManager' , application is "
                              "closing."),
              2u);
    EXPECT_TRUE(game.GetScene().Objects().empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace wyrm
