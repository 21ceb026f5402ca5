#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wyrm
{

// Makes every sound of the game from code, so no sound file is shipped: soft chimes for the
// screens and buttons, a pop with a falling pitch for a merge, an arpeggio fanfare for a win, a
// falling minor line for a loss, a thump for a hit, a sparkle for a completed set, and two
// seamless music loops of more than 30 s (menu and battle). Effects are mono, music stereo.
// Every clip is the same on every run: noise and melodies come from fixed seeds.
class ClipSynthesizer
{
public:
    // Every clip name the game uses.
    static const std::vector<std::string>& ClipNames();
    // The clip of that name, or nothing for a name the game does not use.
    static std::optional<AudioClip> Synthesize(std::string_view name);
};

}  // namespace wyrm
