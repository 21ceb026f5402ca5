#pragma once

namespace wyrm
{

class PowerupScreen;
class Scene;

// Builds the powerup screen as a root object "PowerupScreen" (always active, so it hears
// finished ads) holding its pop-up "PowerupScreen/Panel": one picture group per powerup
// ("Panel/Card/Powerup<i>"), the description, the gold amount, and the buttons
// "PowerupScreen/Panel/Card/TakeButton", ".../WatchAdButton" and ".../CloseButton".
class PowerupScreenBuilder
{
public:
    static constexpr const char* kRootName = "PowerupScreen";

    static PowerupScreen& Build(Scene& scene);
};

}  // namespace wyrm
