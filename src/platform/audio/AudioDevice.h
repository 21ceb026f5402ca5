#pragma once

#include "platform/audio/IAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"

namespace wyrm
{

// The sound channels the game plays on. Until a program installs a real device (the window
// build opens SDL_mixer and calls Use), this is a built-in NullAudioDevice, so headless runs
// and tests need no set-up. The installer keeps ownership and must call Use(nullptr) before
// its device goes away.
class AudioDevice
{
public:
    static IAudioDevice& Current();
    // Plays through `device` from now on; nothing goes back to the built-in silent device.
    static void Use(IAudioDevice* device);
    // The built-in silent device, whether or not it is the current one.
    static NullAudioDevice& BuiltInNull();

    // Back to the built-in silent device, silenced and with an empty record.
    static void ResetStatics();
};

}  // namespace wyrm
