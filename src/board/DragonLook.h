#pragma once

#include "platform/ui/Graphic.h"

namespace wyrm
{

// The picture of one look variant of a dragon display: it paints the procedural dragon of its
// kind and level (palette, body variant, skin overlay tier and face all follow from them) at its
// object's world position, seen through the main camera, m_WorldSize world units tall (times
// the object's scale), with its own idle animation. Looks never catch the pointer: the slot's touch
// area does.
class DragonLook : public Graphic
{
public:
    // Height of the painted dragon in world units.
    float m_WorldSize = 1.0f;

    DragonLook() { m_RaycastTarget = false; }

    void SetMaterial(int monsterIndex, int monsterLevel);
    int Kind() const { return m_Kind; }
    int Level() const { return m_Level; }

    void Update() override;
    void Draw(DrawList& drawList) const override;

private:
    int m_Kind = -1;
    int m_Level = -1;
    // Idle animation clock; each dragon starts at its own phase so a board does not breathe in
    // step.
    float m_AnimationTime = 0.0f;
};

}  // namespace wyrm
