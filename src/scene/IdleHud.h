#pragma once

#include "data/BigNumberValue.h"
#include "platform/Component.h"

namespace wyrm
{

class Text;

// Keeps the idle screen's coin and gem counters current and starts the main-menu music, until
// the idle game mode takes these duties over. A label is rewritten only when its figure changes.
class IdleHud : public Component
{
public:
    Text* m_CoinText = nullptr;
    Text* m_GemText = nullptr;

    void Start() override;
    void Update() override;

private:
    BigNumberValue m_ShownCoins{ENumberNotation::None, -1.0f};
    int m_ShownGems = -1;
};

}  // namespace wyrm
