#pragma once

namespace wyrm
{

class OfflineIncomeScreen;
class Scene;

// Builds the offline income offer as a root object "OfflineIncomeScreen" holding its pop-up
// "OfflineIncomeScreen/Panel": the amount with a coin, and the buttons
// "OfflineIncomeScreen/Panel/Card/CollectButton" and ".../DoubleButton" (the doubled amount,
// through a rewarded ad).
class OfflineIncomeScreenBuilder
{
public:
    static constexpr const char* kRootName = "OfflineIncomeScreen";

    static OfflineIncomeScreen& Build(Scene& scene);
};

}  // namespace wyrm
