#pragma once

#include "platform/ui/Graphic.h"

namespace wyrm
{

// Paints the live particles of the ParticleBurst on its own object as soft round dots, seen
// through the main camera. Effects never catch the pointer.
class ParticleView : public Graphic
{
public:
    ParticleView() { m_RaycastTarget = false; }

    void Draw(DrawList& drawList) const override;
};

}  // namespace wyrm
