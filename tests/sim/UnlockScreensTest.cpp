/*
 * Plays a headless game through its unlock and switch screens and checks what the player sees,
 * hears and owns afterwards. A test writes progress into the static CPlayerData, asks CGameMode to
 * evaluate it or taps an object by path, lets frames run, then reads the screens, labels and saved
 * fields. Sounds are checked through a recording audio device whose list grows until it is
 * cleared, so a test clears it before a step whose sound it must tell from earlier ones. Input is
 * scripted and takes effect only as frames are stepped, which the Tap helper does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/ElementUIGroup.h"
#include "board/AreaLockedScreen.h"
#include "board/GeneralScreen.h"
#include "board/MonsterManager.h"
#include "board/MonsterMeshGroup.h"
#include "board/SwitchElementScreen.h"
#include "board/SwitchSpawnElement.h"
#include "board/UnlockNewAreaScreen.h"
#include "board/UnlockNewDragonScreen.h"
#include "board/UnlockNewElementScreen.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/BoardBuilder.h"
#include "scene/UnlockScreensBuilder.h"
#include "support/EventProbe.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
// These values serve both as kinds of dragon and as positions in m_UnlockedDragonElement, so the
// order of the flags given to Progress has to follow them: {true, false, false, false} owns Fire
// alone.
constexpr int kFire = 0;
constexpr int kEarth = 1;
constexpr int kWater = 2;
constexpr int kAir = 3;

// A finished-tutorial game with its board up and the screens of areas, elements and unlocks in
// place (built here when the idle screen does not build them itself).
class UnlockScreensTest : public ::testing::Test
{
protected:
    // The recorder is put in place before Boot so that start-up sounds go to it, while the input
    // source has to wait until after Boot, which creates the engine it is given to. The wait for
    // m_HasInit tests the instance pointer first because the board manager does not exist in the
    // earliest frames. The last two calls empty the board and the sound list, so a test starts
    // without start-up dragons or chimes.
    void SetUp() override
    {
        AudioDevice::ResetStatics();
        AudioDevice::Use(&m_Audio);
        m_Game.Boot();
        m_Game.GetEngine().SetInputSource(&m_Input);
        ASSERT_TRUE(m_Game.StepUntil(
            [] { return MonsterManager::m_Instance && MonsterManager::m_Instance->m_HasInit; }));
        m_Game.StepSeconds(0.5);
        m_Mode = CGameMode::Instance();
        ASSERT_NE(m_Mode, nullptr);
        EnsureScreens();
        MonsterManager::RemoveAllMonsters();
        m_Audio.ClearCalls();
    }
    // Runs before the fixture's members are destroyed, so the device pointer is dropped while
    // m_Audio still exists.
    void TearDown() override { AudioDevice::Use(nullptr); }

    // Fills only the gaps in CGameMode. The element screen's pointer stands for all five popup
    // screens, which are built and wired together, whereas the spawn widget is tested for on its
    // own because it can be absent independently of them.
    void EnsureScreens()
    {
        Scene& scene = m_Game.GetEngine().GetScene();
        if (m_Mode->m_UnlockNewElementScreen == nullptr)
        {
            const UnlockScreensBuilder::Screens screens = UnlockScreensBuilder::Build(scene);
            m_Mode->m_UnlockNewElementScreen = screens.m_UnlockNewElementScreen;
            m_Mode->m_SwitchElementScreen = screens.m_SwitchElementScreen;
            m_Mode->m_UnlockNewAreaScreen = screens.m_UnlockNewAreaScreen;
            m_Mode->m_UnlockNewDragonScreen = screens.m_UnlockNewDragonScreen;
            m_Mode->m_AreaLockedScreen = screens.m_AreaLockedScreen;
        }
        if (m_Mode->m_SwitchSpawnElement == nullptr)
        {
            GameObject& hud = scene.CreateObject("TestHud");
            hud.SetSortingOrder(10);
            auto& parent = scene.CreateObject("SpawnElement", &hud).AddComponent<RectTransform>();
            parent.Place({0.0f, 0.0f}, {320.0f, 220.0f}, {200.0f, 1500.0f});
            SwitchSpawnElement& widget =
                UnlockScreensBuilder::BuildSwitchSpawnElement(scene, parent.Object());
            m_Mode->m_SwitchSpawnElement = &widget;
            // The timer bar belongs to the widget, so both pointers are set together and refer to
            // the same object tree.
            m_Mode->m_SpawnTimerBar = widget.m_ProgressBar;
        }
    }

    // Sets the player's progress as a rank-up would find it.
    static void Progress(int rank, std::vector<bool> owned, int unlockedArea)
    {
        CPlayerData::m_PlayerRank = rank;
        CPlayerData::m_UnlockedDragonElement = std::move(owned);
        CPlayerData::m_UnlockedSubgroupIndex = unlockedArea;
    }

    // Taps an object by path and lets the pop-ins settle.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(m_Input.TapObject(m_Game.GetEngine().GetScene(), path)) << path;
        m_Game.StepFrames(m_Input.PendingFrames() + 1);
        Settle();
    }
    // Waits a tenth of a second, six frames, longer than the pop animation, so that checks do not
    // run on a card that is still moving.
    void Settle() { m_Game.StepSeconds(PopupPanel::kPopSeconds + 0.1); }

    // Looks through all plays since the last ClearCalls, without regard to count or order. A true
    // result therefore proves a new sound only if the list was cleared, or held no such clip,
    // before the step.
    bool Played(const std::string& clip) const
    {
        const auto plays = m_Audio.Plays();
        return std::any_of(plays.begin(), plays.end(),
                           [&](const NullAudioDevice::Call& call) { return call.m_Clip == clip; });
    }
    GameObject& Object(const std::string& path)
    {
        GameObject* object = m_Game.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Reads the object's own active flag, so it can be asked about parts of a screen that has
    // already closed.
    bool Shown(const std::string& path) { return Object(path).ActiveSelf(); }
    std::string Label(const std::string& path)
    {
        return Object(path).GetComponent<Text>()->DisplayText();
    }
    bool Usable(const std::string& path)
    {
        return Object(path).GetComponent<Button>()->Interactable();
    }
    // Takes the spawn element from CGameMode for the area now on display, not from the saved copy
    // in CPlayerData, which tests compare separately.
    static int ShownSpawnIndex()
    {
        return CGameMode::Instance()->m_SpawnIndex[MonsterManager::m_CurrentSubGroupIndex];
    }
    std::string WidgetPath() const { return m_Mode->m_SwitchSpawnElement->Object().Path(); }

    // Members are destroyed in reverse order, so m_Game goes first and shuts its engine down while
    // the audio recorder and the input source it was given are still alive.
    NullAudioDevice m_Audio;
    ScriptedInputSource m_Input;
    GameHarness m_Game{GameHarness::Options{.m_DeveloperMode = true}};
    CGameMode* m_Mode = nullptr;
};

const std::string kChoose = "UnlockNewElementScreen";
const std::string kSwitch = "SwitchElementScreen";
const std::string kGuide = "SwapElementGuideScreen";
const std::string kArea = "UnlockNewAreaScreen";
const std::string kDragon = "UnlockNewDragonScreen";
const std::string kLocked = "AreaLockedScreen";

// The choice screen and the switch screen lay out their cards alike, so one helper serves both:
// kSwitch and "Earth" give "SwitchElementScreen/Card/Elements/Earth".
std::string ElementCard(const std::string& screen, const char* element)
{
    return screen + "/Card/Elements/" + element;
}

// The first choice after the tutorial: rank 2 with one element offers the others, owned ones
// marked as taken; choosing one owns it without changing the spawn, and the guide follows.
TEST_F(UnlockScreensTest, RankTwoOffersASecondElementAndTheGuideFollowsTheChoice)
{
    Progress(2, {true, false, false, false}, 0);
    m_Mode->EvaluateRankUpUnlockable();
    Settle();
    ASSERT_TRUE(m_Mode->m_UnlockNewElementScreen->IsOpen());
    EXPECT_TRUE(Played("SFX_UIChime4"));
    EXPECT_TRUE(Shown(ElementCard(kChoose, "Fire") + "/Locked"));
    EXPECT_FALSE(Usable(ElementCard(kChoose, "Fire")));
    EXPECT_TRUE(Shown(ElementCard(kChoose, "Fire") + "/Highlight")) << "the area spawns Fire";
    for (const char* open : {"Earth", "Water", "Air"})
    {
        SCOPED_TRACE(open);
        EXPECT_FALSE(Shown(ElementCard(kChoose, open) + "/Locked"));
        EXPECT_TRUE(Usable(ElementCard(kChoose, open)));
    }

    // Tapping the taken card goes through real input, which shows that the disabled button also
    // ignores a press and does not merely look disabled.
    Tap(ElementCard(kChoose, "Fire"));
    EXPECT_TRUE(m_Mode->m_UnlockNewElementScreen->IsOpen()) << "a taken element cannot be chosen";

    Tap(ElementCard(kChoose, "Water"));
    EXPECT_FALSE(m_Mode->m_UnlockNewElementScreen->IsOpen());
    EXPECT_TRUE(CPlayerData::m_UnlockedDragonElement[kWater]);
    // A fatal check, because calling back() on an empty sequence on the next line would be
    // undefined.
    ASSERT_FALSE(CPlayerData::m_ElementChosenSequence.empty());
    EXPECT_EQ(CPlayerData::m_ElementChosenSequence.back(), kWater);
    EXPECT_EQ(ShownSpawnIndex(), kFire) << "owning an element does not switch the spawn";
    EXPECT_TRUE(Played("SFX_Collect"));
    ASSERT_TRUE(Shown(kGuide));

    // The element choice has already played SFX_Collect, so without clearing the list the check
    // after the OK button would pass on that earlier sound.
    m_Audio.ClearCalls();
    Tap(kGuide + "/Card/OkButton");
    EXPECT_FALSE(Shown(kGuide));
    EXPECT_TRUE(Played("SFX_Collect"));
}

// A choice put off is offered again at the next rank, before the area that rank would open;
// closing without a choice shows no guide and owns nothing.
TEST_F(UnlockScreensTest, ASkippedChoiceComesBackBeforeTheNewArea)
{
    // Two owned elements at rank 5 leave a choice open while area 1 is still closed. The size of
    // the chosen sequence is noted first, since only its staying the same matters here.
    Progress(5, {true, true, false, false}, 0);
    const std::size_t chosen = CPlayerData::m_ElementChosenSequence.size();
    m_Mode->EvaluateRankUpUnlockable();
    Settle();
    ASSERT_TRUE(m_Mode->m_UnlockNewElementScreen->IsOpen());
    Tap(kChoose + "/Card/CloseButton");
    EXPECT_FALSE(m_Mode->m_UnlockNewElementScreen->IsOpen());
    EXPECT_FALSE(Shown(kGuide));
    EXPECT_EQ(CPlayerData::GetUnlockedDragonElementCount(), 2);
    EXPECT_EQ(CPlayerData::m_ElementChosenSequence.size(), chosen);

    // Only the rank changes, so the skipped choice is still pending. Rank 6 is also the rank that
    // opens area 1, as the area test shows with three elements owned; here both could apply, and
    // the element choice must win while the area index stays at 0.
    CPlayerData::m_PlayerRank = 6;
    m_Mode->EvaluateRankUpUnlockable();
    Settle();
    EXPECT_TRUE(m_Mode->m_UnlockNewElementScreen->IsOpen());
    EXPECT_FALSE(m_Mode->m_UnlockNewAreaScreen->IsOpen());
    EXPECT_EQ(CPlayerData::m_UnlockedSubgroupIndex, 0);
    // This takes the owned count from two to three. The guide appears in the first test, where the
    // count goes from one to two, and must stay hidden here.
    Tap(ElementCard(kChoose, "Air"));
    EXPECT_FALSE(Shown(kGuide)) << "the guide comes with the second element only";
}

// Rank-ups that open an area show its landscape and number; going there takes the board to it,
// and the new area spawns the owned element with the highest index.
TEST_F(UnlockScreensTest, ANewAreaIsPresentedAndTheBoardGoesThere)
{
    struct Case
    {
        std::string name;
        int m_Rank;
        std::vector<bool> m_Owned;
        int m_AreaBefore;
        int m_NewArea;
        int m_SpawnElement;
    };
    // In the first case the flags at 0, 1 and 2 are set, so the highest owned index is 2 and area
    // 1 must spawn Water. The other two cases own index 3 as well and expect Air. Each case starts
    // with the area just before the one its rank opens.
    const std::vector<Case> cases = {
        {"rank 6 opens area 1", 6, {true, true, true, false}, 0, 1, kWater},
        {"rank 21 opens area 2, Air when Air is owned", 21, {true, true, true, true}, 1, 2, kAir},
        {"rank 40 opens area 3", 40, {true, true, true, true}, 2, 3, kAir},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case left the board on the area it opened, so the board is brought back to
        // area 0. Otherwise the check after the Go button would not start from the same place each
        // time.
        MonsterManager::EvaluateSwapMonsterGroup(0);
        Progress(c.m_Rank, c.m_Owned, c.m_AreaBefore);
        m_Audio.ClearCalls();
        m_Mode->EvaluateRankUpUnlockable();
        Settle();
        ASSERT_TRUE(m_Mode->m_UnlockNewAreaScreen->IsOpen());
        EXPECT_TRUE(Played("SFX_UIChime4"));
        EXPECT_EQ(m_Mode->m_UnlockNewAreaScreen->m_UnlockedAreaIndex, c.m_NewArea);
        // Areas are counted from 0 in the code and from 1 on the card, so area index 1 is labelled
        // "Area 2".
        EXPECT_EQ(Label(kArea + "/Card/AreaName"), "Area " + std::to_string(c.m_NewArea + 1));
        EXPECT_TRUE(static_cast<bool>(m_Mode->m_UnlockNewAreaScreen->m_Image->m_Painter));
        // Both the running copy and the saved copy are checked before Go is tapped, so the spawn
        // element must be set by the unlock itself. A player who closes the card without going
        // there would otherwise find the area unprepared.
        EXPECT_EQ(m_Mode->m_SpawnIndex[c.m_NewArea], c.m_SpawnElement);
        EXPECT_EQ(CPlayerData::m_SpawnIndex[c.m_NewArea], c.m_SpawnElement);

        Tap(kArea + "/Card/GoButton");
        EXPECT_FALSE(m_Mode->m_UnlockNewAreaScreen->IsOpen());
        EXPECT_TRUE(Played("SFX_Collect"));
        EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, c.m_NewArea);
        EXPECT_EQ(m_Mode->m_SwitchSpawnElement->m_Index, c.m_SpawnElement);
    }
}

// Ranks that bring no unlock open none of these screens.
TEST_F(UnlockScreensTest, RanksWithoutAnUnlockOpenNoUnlockScreen)
{
    struct Case
    {
        std::string name;
        int m_Rank;
        int m_Area;
    };
    // All four elements are owned in these cases, which rules out an element choice, and each area
    // index already matches what the rank has opened: rank 30 lies between the openings at 21 and
    // 40, so area 2 stays the highest.
    const std::vector<Case> cases = {
        {"rank 7 after area 1", 7, 1}, {"rank 30", 30, 2}, {"rank 41 after area 3", 41, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Progress(c.m_Rank, {true, true, true, true}, c.m_Area);
        m_Mode->EvaluateRankUpUnlockable();
        Settle();
        EXPECT_FALSE(m_Mode->m_UnlockNewElementScreen->IsOpen());
        EXPECT_FALSE(m_Mode->m_UnlockNewAreaScreen->IsOpen());
        EXPECT_EQ(CPlayerData::m_UnlockedSubgroupIndex, c.m_Area);
    }
}

// The next-spawn widget opens the switch screen; only owned elements can be pressed, and the
// choice becomes the shown area's spawn element, shown by the widget.
TEST_F(UnlockScreensTest, TheSpawnWidgetSwitchesTheShownAreasElement)
{
    Progress(3, {true, true, false, false}, 0);
    // Sets a known starting element through the game's own call, so the later change to Earth is a
    // real change and the widget has been told about Fire.
    m_Mode->SwitchSpawnMonsterElement(kFire);
    EXPECT_EQ(m_Mode->m_SwitchSpawnElement->m_Index, kFire);
    EXPECT_TRUE(Shown(WidgetPath() + "/Elements/Kind0"));

    Tap(WidgetPath());
    ASSERT_TRUE(m_Mode->m_SwitchElementScreen->IsOpen());
    EXPECT_TRUE(Played("SFX_UIChime4"));
    const std::vector<std::pair<const char*, bool>> owned = {
        {"Fire", true}, {"Earth", true}, {"Water", false}, {"Air", false}};
    for (const auto& [element, isOwned] : owned)
    {
        SCOPED_TRACE(element);
        EXPECT_EQ(Shown(ElementCard(kSwitch, element) + "/Locked"), !isOwned);
        EXPECT_EQ(Usable(ElementCard(kSwitch, element)), isOwned);
        EXPECT_EQ(Shown(ElementCard(kSwitch, element) + "/Highlight"),
                  std::string(element) == "Fire");
    }

    // The spawn index is checked as well as the open screen, since a press on a locked card could
    // change the element without closing anything.
    Tap(ElementCard(kSwitch, "Water"));
    EXPECT_TRUE(m_Mode->m_SwitchElementScreen->IsOpen()) << "a locked element does nothing";
    EXPECT_EQ(ShownSpawnIndex(), kFire);

    m_Audio.ClearCalls();
    Tap(ElementCard(kSwitch, "Earth"));
    EXPECT_FALSE(m_Mode->m_SwitchElementScreen->IsOpen());
    EXPECT_TRUE(Played("SFX_Collect"));
    EXPECT_EQ(ShownSpawnIndex(), kEarth);
    EXPECT_EQ(CPlayerData::m_SpawnIndex[MonsterManager::m_CurrentSubGroupIndex], kEarth);
    // The screen is closed by now and is not reopened, so the highlight has to move as part of the
    // choice itself rather than at the next opening.
    EXPECT_TRUE(Shown(ElementCard(kSwitch, "Earth") + "/Highlight"));
    EXPECT_FALSE(Shown(ElementCard(kSwitch, "Fire") + "/Highlight"));
    EXPECT_EQ(m_Mode->m_SwitchSpawnElement->m_Index, kEarth);
    EXPECT_TRUE(Shown(WidgetPath() + "/Elements/Kind1"));
    EXPECT_FALSE(Shown(WidgetPath() + "/Elements/Kind0"));
    // Compared with the game's current spawn level instead of a fixed number, so the check holds
    // whatever level the game starts at.
    EXPECT_EQ(Label(WidgetPath() + "/Level"), std::to_string(m_Mode->m_CurrentSpawnLevel));
    EXPECT_EQ(m_Mode->m_SwitchSpawnElement->m_NextSpawnMonsterMesh->m_MonsterIndex, kEarth);
}

// The widget shows what it is told, and an impossible kind or level as an empty widget.
TEST_F(UnlockScreensTest, TheSpawnWidgetShowsKindAndLevel)
{
    struct Case
    {
        std::string name;
        int m_Kind;
        int m_Level;
        int m_ShownKind;
        std::string m_LevelText;
    };
    // The last two cases each have one valid half: level 3 is fine but kind 9 is not, and Fire is
    // fine but level 31 lies one past the top level of 30. Either fault must blank the whole
    // widget, giving kind -1 and an empty level text.
    const std::vector<Case> cases = {
        {"Water at 12", kWater, 12, kWater, "12"},
        {"Air at the top level", kAir, 30, kAir, "30"},
        {"no such kind", 9, 3, -1, ""},
        {"no such level", kFire, 31, -1, ""},
    };
    SwitchSpawnElement& widget = *m_Mode->m_SwitchSpawnElement;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No frames are stepped between this call and the checks, so the widget has to be up to
        // date as soon as the call returns.
        widget.UpdateSpawnElement(c.m_Kind, c.m_Level);
        EXPECT_EQ(widget.m_Index, c.m_ShownKind);
        EXPECT_EQ(widget.m_NextSpawnMonsterMesh->m_MonsterIndex, c.m_ShownKind);
        EXPECT_EQ(widget.m_LevelText->DisplayText(), c.m_LevelText);
        // Goes over all six element groups, not only the four kinds named above. For an expected
        // kind of -1 the comparison is false for each of them, so every group must be hidden.
        for (int kind = 0; kind < 6; ++kind)
        {
            EXPECT_EQ(widget.m_ElementGroupList[kind]->ActiveSelf(), kind == c.m_ShownKind);
        }
    }
}

// The first merge to a kind and level presents the dragon once; the same merge again, and a
// dragon of that level that only spawned, present nothing.
TEST_F(UnlockScreensTest, ANewDragonIsPresentedOncePerKindAndLevel)
{
    // The probes subscribe when they are added, so they must be in place before the first merge or
    // its events would be missed.
    auto& opened =
        m_Game.Find("UnlockScreens")->AddComponent<EventProbe<CEventPlayer_UnlockedNewDragon>>();
    auto& closed = m_Game.Find("UnlockScreens")
                       ->AddComponent<EventProbe<CEventPlayer_CloseUnlockedNewDragonScreen>>();
    // Starts below the level 4 that the merge produces, so that finding 4 later shows the merge
    // raised it.
    CPlayerData::m_HighestMergeLevelReached = 2;
    // Writes two level 3 Fire dragons straight into the first two slots and drags one onto the
    // other, which leaves a level 4 dragon in slot 1. Setting the levels anew on each call lets
    // the same merge be repeated, as it overwrites the level 4 dragon left from before.
    const auto mergeTwoFireThrees = [&]
    {
        MonsterManager::m_Instance->DisplayAt(0, 0)->SetMonsterIndexLevel(kFire, 3, true);
        MonsterManager::m_Instance->DisplayAt(0, 1)->SetMonsterIndexLevel(kFire, 3, true);
        ASSERT_TRUE(m_Input.DragObject(m_Game.GetEngine().GetScene(), "Board/Slots/Slot0",
                                       "Board/Slots/Slot1", 10));
        m_Game.StepFrames(m_Input.PendingFrames() + 2);
        Settle();
        ASSERT_EQ(MonsterManager::m_Instance->DisplayAt(0, 1)->m_MonsterLevel, 4);
    };

    mergeTwoFireThrees();
    UnlockNewDragonScreen& screen = *m_Mode->m_UnlockNewDragonScreen;
    ASSERT_TRUE(screen.IsOpen());
    EXPECT_TRUE(Played("SFX_UIChime4"));
    EXPECT_EQ(screen.m_Index, kFire);
    EXPECT_EQ(screen.m_Level, 4);
    EXPECT_EQ(screen.m_UnlockedMonsterMesh->m_MonsterIndex, kFire);
    EXPECT_EQ(screen.m_UnlockedMonsterMesh->m_MonsterLevel, 4);
    EXPECT_EQ(Label(kDragon + "/Card/Name"), "Fire Dragon");
    EXPECT_TRUE(Shown(kDragon + "/Card/Badge/ElementBadge/Kinds/Kind0"));
    EXPECT_FALSE(Shown(kDragon + "/Card/Badge/ElementBadge/Kinds/Kind0Highlight"));
    EXPECT_EQ(Label(kDragon + "/Card/Badge/ElementBadge/Level"), "Lv. 4");
    EXPECT_EQ(CPlayerData::m_HighestMergeLevelReached, 4);
    // Fatal because the next lines read the first arrival, which does not exist when the count is
    // zero.
    ASSERT_EQ(opened.Count(), 1u);
    EXPECT_EQ(opened.m_Arrivals[0].m_Event.m_Index, kFire);
    EXPECT_EQ(opened.m_Arrivals[0].m_Event.m_Level, 4);
    // The dragon stands on its stage inside the card.
    const Rect stage = Object(kDragon + "/Card/Stage").GetComponent<RectTransform>()->ScreenRect();
    // The dragon is a mesh in the world while the stage is a rectangle of the interface, so its
    // position is projected through the main camera before the two are compared, with a tolerance
    // of one unit on each axis.
    const Vector2 at =
        Camera::Main()->WorldToScreen(screen.m_UnlockedMonsterMesh->GetTransform().WorldPosition());
    EXPECT_NEAR(at.x, stage.Center().x, 1.0f);
    EXPECT_NEAR(at.y, stage.Center().y, 1.0f);

    m_Audio.ClearCalls();
    Tap(kDragon + "/Card/OkButton");
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_TRUE(Played("SFX_Collect"));
    EXPECT_EQ(closed.Count(), 1u);

    mergeTwoFireThrees();
    EXPECT_FALSE(screen.IsOpen()) << "the second such merge presents nothing";
    MonsterManager::RemoveAllMonsters();
    // No Earth dragon of level 4 has been merged in this test, so an earlier presentation cannot
    // be the reason for the screen staying closed; only the way the dragon arrived is.
    ASSERT_TRUE(MonsterManager::AddMonster(0, kEarth, 4, false));
    m_Game.StepFrames(2);
    EXPECT_FALSE(screen.IsOpen()) << "a spawned dragon is never presented";
    // The count is still the one from the first merge, which covers both the repeated merge and
    // the spawned dragon.
    EXPECT_EQ(opened.Count(), 1u);
}

// No dragon is presented for a kind or level that cannot exist.
TEST_F(UnlockScreensTest, TheNewDragonScreenRefusesImpossibleDragons)
{
    UnlockNewDragonScreen& screen = *m_Mode->m_UnlockNewDragonScreen;
    // Kind 6 is one past the last of the kinds 0 to 5, -1 is the value used for an empty slot, and
    // level 0 lies below the lowest level. The screen is checked straight after the call, before
    // any frame could open or close it.
    for (const auto& [kind, level] : std::vector<std::pair<int, int>>{{6, 3}, {-1, 3}, {2, 0}})
    {
        screen.OpenScreen(kind, level);
        EXPECT_FALSE(screen.IsOpen()) << kind << ":" << level;
    }
    // The log can be searched because Boot starts capturing it. Only the first refused pair is
    // looked up, so a change to the wording of this message has to be made here too.
    EXPECT_TRUE(Log::HasLine("New dragon screen: kind 6 level 3 is no dragon, nothing to present"));
}

// With only area 0 in play the next-area button tells which rank opens the next one.
TEST_F(UnlockScreensTest, TheAreaLockedNoteNamesTheRankOfTheNextArea)
{
    // Rank 3 is below the 6 that opens area 1, so there is no other area to swap to and the button
    // has to explain itself instead. The final check confirms that the board has not moved.
    Progress(3, {true, false, false, false}, 0);
    m_Mode->OnPressSwapMonsterGroup();
    Settle();
    ASSERT_TRUE(m_Mode->m_AreaLockedScreen->IsOpen());
    EXPECT_TRUE(Played("SFX_UIChime4"));
    EXPECT_EQ(Label(kLocked + "/Card/Message"), "Reach rank 6 to open a new area!");
    m_Audio.ClearCalls();
    Tap(kLocked + "/Card/OkButton");
    EXPECT_FALSE(m_Mode->m_AreaLockedScreen->IsOpen());
    EXPECT_TRUE(Played("SFX_Collect"));
    EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, 0);
}

}  // namespace
}  // namespace wyrm
