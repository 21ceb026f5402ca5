#pragma once

namespace wyrm
{

class AdOverlayScreen;
class Scene;

// Builds the local ad overlay as a root object "AdOverlay" painted over every other screen; its
// full-screen group "AdOverlay/Ad" shows while an ad plays, with the countdown and, once the ad
// has played, the close button "AdOverlay/Ad/CloseButton".
class AdOverlayBuilder
{
public:
    static constexpr const char* kRootName = "AdOverlay";
    // Above the pop-up screens.
    static constexpr int kSortingOrder = 100;

    static AdOverlayScreen& Build(Scene& scene);
};

}  // namespace wyrm
