#pragma once

namespace wyrm
{

// What start-up asks of the merge board. Until the board registers itself in GamePorts this
// default does nothing.
class BoardPort
{
public:
    virtual ~BoardPort() = default;
    // Builds the board from the player state (0.2 s after start).
    virtual void InitBoard() {}
};

}  // namespace wyrm
