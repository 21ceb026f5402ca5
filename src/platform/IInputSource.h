#pragma once

namespace wyrm
{

// Reads the frame's raw pointer, touch and key state at the start of a frame. The window build
// reads SDL events; tests feed a scripted source.
class IInputSource
{
public:
    virtual ~IInputSource() = default;
    virtual void PollFrame() = 0;
};

class NullInputSource final : public IInputSource
{
public:
    void PollFrame() override {}
};

}  // namespace wyrm
