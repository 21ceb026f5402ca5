#pragma once

namespace wyrm
{

// The battle mode as the idle mode starts it. Until the battle mode registers itself in
// GamePorts a start is written to the log and the idle screen stays.
class BattleModePort
{
public:
    virtual ~BattleModePort() = default;
    // Builds both sides and switches to the battle (the loading screen covers the change).
    virtual void StartBattleMode();
};

}  // namespace wyrm
