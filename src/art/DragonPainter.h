#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;

// The dragons, drawn from shapes: a chunky, front-facing casual-game dragon that fills the
// given rectangle (the centred square on its bottom edge, feet on the ground line). The kind
// (0 Fire, 1 Earth, 2 Water, 3 Air, 4 Dark, 5 Light) gives the palette, the silhouette (body
// build, wings, horns, crest, tail tip) and the belly symbol, so kinds stay apart without
// colour. The level gives one of nine body variants (egg-shell hatchling to adult, repeating
// every nine levels), the skin overlay tier (plain, stripes, gem studs with a glowing rim,
// golden armour with crown and aura) and the face, which changes with the tier. Higher levels
// also stand a little taller. `animationTime` (seconds) drives a calm idle loop: breathing, a
// small wing flap and a blink every few seconds; equal arguments always give equal triangles.
// `tint` multiplies every colour (white keeps the dragon's own).
class DragonPainter
{
public:
    static constexpr int kKindCount = 6;
    static constexpr int kVariantCount = 9;
    static constexpr int kOverlayTierCount = 4;
    static constexpr int kFaceCount = 6;
    static constexpr int kMaxLevel = 30;
    // No dragon takes more triangles than this: a full board paints twenty every frame.
    static constexpr int kTriangleBudget = 400;

    // Kinds outside 0..5 (an empty display) and empty or non-finite rectangles paint nothing.
    static void Paint(DrawList& draw, const Rect& rect, int kind, int level, Color tint,
                      float animationTime = 0.0f);

    // The body variant, (level - 1) mod 9; levels below 1 count as level 1.
    static int LookVariant(int level);
    // The skin overlay tier, (level - 1) / 9, wrapping after the fourth as the overlay list does;
    // levels below 1 count as level 1.
    static int OverlayTier(int level);
    // The kind's body colour (badges and hints match their dragon); grey for no kind.
    static Color KindColor(int kind);
    // The face style, (kind + (level - 1) / 9) mod the number of faces, never negative.
    static int FaceIndex(int kind, int level);
};

}  // namespace wyrm
