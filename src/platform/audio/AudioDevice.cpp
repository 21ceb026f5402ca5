/*
 * Holds an unowned pointer to the installed device and falls back to a static silent one while it
 * is null.
 */
#include "platform/audio/AudioDevice.h"

namespace wyrm
{
namespace
{
IAudioDevice*& Installed()
{
    static IAudioDevice* device = nullptr;
    return device;
}
}  // namespace

IAudioDevice& AudioDevice::Current()
{
    IAudioDevice* device = Installed();
    return device != nullptr ? *device : BuiltInNull();
}

void AudioDevice::Use(IAudioDevice* device)
{
    Installed() = device;
}

NullAudioDevice& AudioDevice::BuiltInNull()
{
    static NullAudioDevice device;
    return device;
}

void AudioDevice::ResetStatics()
{
    // Only the pointer is cleared; the installed device itself is not touched.
    Installed() = nullptr;
    BuiltInNull().Reset();
}

}  // namespace wyrm
