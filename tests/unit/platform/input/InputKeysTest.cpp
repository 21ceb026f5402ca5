/*
 * Checks how a key's press and release events become a pressed-this-frame flag and a held state
 * that spans frames. PlayFrame plays one frame of events for one key and packs both answers into
 * two characters, so a case reads as a row of frames. Input is static state shared by the tests,
 * so each case or test resets it before playing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace wyrm
{
namespace
{
// Plays one frame's key events ("down", "up", in order) and answers "P" / "H" / "-" for
// pressed-this-frame and held.
std::string PlayFrame(const std::string& events, EKey key)
{
    // Ends the previous frame's press flag before new events arrive; without it an empty frame
    // after "down" would still read "PH", not "-H".
    Input::BeginFrame();
    std::istringstream words(events);
    for (std::string word; words >> word;)
    {
        if (word == "down")
        {
            Input::PressKey(key);
        }
        else
        {
            Input::ReleaseKey(key);
        }
    }
    return std::string(Input::KeyPressedThisFrame(key) ? "P" : "-") +
           (Input::KeyHeld(key) ? "H" : "-");
}

TEST(InputKeys, HeldLastsFromThePressUntilTheRelease)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> frames;
        std::vector<std::string> expected;
    };
    // A release takes effect for readers only in the next frame: "down up" still reads "PH", then
    // "--", so code that polls once per frame sees a quick tap.
    const std::vector<Case> cases = {
        {"held over frames", {"down", "", "", "up", ""}, {"PH", "-H", "-H", "--", "--"}},
        {"down and up in one frame", {"down up", ""}, {"PH", "--"}},
        {"down, up and down in one frame", {"down up down", "", "up"}, {"PH", "-H", "--"}},
        {"up and down again the next frame", {"down", "up down", ""}, {"PH", "PH", "-H"}},
        {"pressed again while held", {"down", "down", ""}, {"PH", "PH", "-H"}},
        {"up of a key never down", {"up", "down"}, {"--", "PH"}},
        {"two taps in a row", {"down up", "down up", ""}, {"PH", "PH", "--"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Input::ResetStatics();
        std::vector<std::string> seen;
        for (const std::string& frame : c.frames)
        {
            seen.push_back(PlayFrame(frame, EKey::F));
            // G gets no events, so nothing done to F may leak into it.
            EXPECT_FALSE(Input::KeyHeld(EKey::G));
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(InputKeys, KeysAreHeldIndependentlyAndResetLetsGoOfAll)
{
    Input::ResetStatics();
    Input::BeginFrame();
    Input::PressKey(EKey::F);
    Input::PressKey(EKey::Left);
    Input::BeginFrame();
    Input::ReleaseKey(EKey::F);
    EXPECT_FALSE(Input::KeyHeld(EKey::F));
    EXPECT_TRUE(Input::KeyHeld(EKey::Left));
    Input::ResetStatics();
    EXPECT_FALSE(Input::KeyHeld(EKey::Left));
    Input::PressKey(EKey::Tab);
    Input::ReleaseKey(EKey::Tab);
    Input::ResetStatics();
    Input::BeginFrame();
    Input::PressKey(EKey::Tab);
    Input::BeginFrame();
    // A release left over from before the reset does not cut the new hold short.
    EXPECT_TRUE(Input::KeyHeld(EKey::Tab));
    // Tab is still down here; this keeps it from reaching later tests.
    Input::ResetStatics();
}

}  // namespace
}  // namespace wyrm
