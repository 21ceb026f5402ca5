#pragma once

#include <string_view>

#include "platform/audio/AudioClip.h"

namespace wyrm
{

// The game's sound resources. A clip named N lives at "SFX/N"; our resources are the
// synthesized clips, each made the first time it is asked for and kept for the whole program
// (clips never change, so pointers to them stay valid). Unknown paths answer nothing.
class ClipLibrary
{
public:
    static constexpr std::string_view kFolder = "SFX/";

    // The clip at `resourcePath` ("SFX/SFX_Merge"), or nothing.
    static const AudioClip* Load(std::string_view resourcePath);
    // How many times Load was called since the last reset; lets tests see that callers cache.
    static int LookupCount();

    // Clears the lookup count. The clips stay: they are resources, not state.
    static void ResetStatics();
};

}  // namespace wyrm
