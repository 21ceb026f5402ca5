#pragma once

#include "platform/Component.h"

namespace wyrm
{

class Text;

// Keeps the idle screen's top bar current (coin balance, coins per second, gems) and starts the
// main-menu music, until the idle game mode takes these duties over.
class IdleHud : public Component
{
public:
    Text* m_CoinText = nullptr;
    Text* m_CoinPerSecondText = nullptr;
    Text* m_GemText = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace wyrm
