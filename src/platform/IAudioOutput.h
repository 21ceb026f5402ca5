#pragma once

namespace wyrm
{

// Mixes and outputs the frame's sound. The window build supplies SDL_mixer; headless runs use
// NullAudioOutput.
class IAudioOutput
{
public:
    virtual ~IAudioOutput() = default;
    virtual void EndFrame() = 0;
};

class NullAudioOutput final : public IAudioOutput
{
public:
    void EndFrame() override {}
};

}  // namespace wyrm
