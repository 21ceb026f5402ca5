/*
 * Paints an animated dragon from triangles in mostly flat colours. Paint rejects unusable input,
 * has Pose turn kind, level and time into a Figure, then runs the part painters from back to
 * front, so later parts cover the roots of earlier ones. The painters read the Figure and its
 * KindLook and build from small shape functions, which feed a Mesh that scales dragon space into
 * the rectangle and passes triangles on in runs. The level is split in two: LookVariant gives the
 * growth step, OverlayTier the decoration on top. Nothing is remembered between calls.
 */
#include "art/DragonPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2.0f * kPi;
// Dragon space: the dragon's box runs x -0.5..0.5 and y 0..1 (down); the feet stand here.
constexpr float kGround = 0.935f;
// In the unit of the animation time: the eyes are shut for 0.14 out of every 4.3, about three
// percent of the time.
constexpr float kBlinkPeriod = 4.3f;
constexpr float kBlinkLength = 0.14f;

constexpr Color kGold = Color::Rgb(0xFFC83D);
constexpr Color kGoldShade = Color::Rgb(0xC98512);
constexpr Color kGoldLight = Color::Rgb(0xFFF0A0);
constexpr Color kSilver = Color::Rgb(0xE4EAF4);
constexpr Color kInk = Color::Rgb(0x2B1B2E);
constexpr Color kMouth = Color::Rgb(0x8E2A3A);
constexpr Color kTongue = Color::Rgb(0xFF7C93);
constexpr Color kBlush = Color::Rgb(0xFF6F91);
constexpr Color kWhite = Color::Rgb(0xFFFFFF);
constexpr Color kShell = Color::Rgb(0xFFF5DE);

enum class EWing
{
    Membrane,
    Feathers
};

enum class EEar
{
    Pointed,
    Fin,
    Feather
};

// FaceIndex's result is cast straight to this enum, and the enum value then picks the row of
// kFaces in PaintFace, so the order here and the order of those rows must stay the same.
enum class EFace
{
    Happy,
    Determined,
    Sleepy,
    Fierce,
    Cheeky,
    Proud
};

// Open and Fierce are filled eyes, which a blink can close; the other three are drawn as lines by
// EyeLine.
enum class EEye
{
    Open,
    Fierce,
    Closed,
    Resting,
    Smiling
};

enum class EMouth
{
    Grin,
    Smirk,
    Smile,
    Fangs,
    Tongue
};

// A kind's palette and silhouette; sizes are in dragon space for the adult.
struct KindLook
{
    Color m_Body;
    Color m_BodyShade;
    Color m_Belly;
    Color m_Wing;
    Color m_WingShade;
    Color m_WingBone;
    Color m_Horn;
    Color m_Accent;
    Color m_AccentLight;
    Color m_Symbol;
    Color m_SymbolLight;
    Color m_Eye;
    Color m_Glow;
    Color m_Stripe;
    Color m_Gem;
    // Ellipse radii, not full extents: 0.2 makes an adult body 0.4 wide in dragon space.
    float m_BodyWidth;
    float m_BodyHeight;
    // A factor on the head radius that the kinds share, as m_Neck is on the shared neck length; 1
    // leaves it unchanged.
    float m_HeadWidth;
    float m_Neck;
    EWing m_WingStyle;
    int m_WingParts;    // membrane fingers or primary feathers
    float m_WingDepth;  // membrane scallop depth, or feather width against its length
    float m_WingSize;
    float m_HornLength;
    float m_HornWidth;
    // How far the horn's tip leans outward, as a share of the horn's length.
    float m_HornCurl;
    float m_TailLength;
    EEar m_Ear;
    float m_EarSize;
};

// Indexed by kind, 0 to 5 in the order below. PaintTailTip, PaintSymbol, PaintCrest and PaintHead
// test the same numbers, so moving a row means changing them too.
constexpr std::array<KindLook, DragonPainter::kKindCount> kLooks = {{
    // Fire: round and warm, a flame crest and a flame-tipped tail.
    {.m_Body = Color::Rgb(0xFF6A3D),
     .m_BodyShade = Color::Rgb(0xD2342A),
     .m_Belly = Color::Rgb(0xFFD66E),
     .m_Wing = Color::Rgb(0xFFB347),
     .m_WingShade = Color::Rgb(0xE0502E),
     .m_WingBone = Color::Rgb(0xB8321F),
     .m_Horn = Color::Rgb(0xFFF0C8),
     .m_Accent = Color::Rgb(0xFFA21F),
     .m_AccentLight = Color::Rgb(0xFFF27A),
     .m_Symbol = Color::Rgb(0xF2401C),
     .m_SymbolLight = Color::Rgb(0xFFB13B),
     .m_Eye = Color::Rgb(0xA8340E),
     .m_Glow = Color::Rgb(0xFFE066),
     .m_Stripe = Color::Rgb(0xB92A22),
     .m_Gem = Color::Rgb(0xFF2D55),
     .m_BodyWidth = 0.2f,
     .m_BodyHeight = 0.2f,
     .m_HeadWidth = 1.0f,
     .m_Neck = 1.0f,
     .m_WingStyle = EWing::Membrane,
     .m_WingParts = 3,
     .m_WingDepth = 0.4f,
     .m_WingSize = 0.9f,
     .m_HornLength = 0.12f,
     .m_HornWidth = 0.035f,
     .m_HornCurl = 0.45f,
     .m_TailLength = 1.0f,
     .m_Ear = EEar::Pointed,
     .m_EarSize = 1.0f},
    // Earth: stocky and wide, stone plates fanned behind its head, a rock club on its tail.
    {.m_Body = Color::Rgb(0xC48A4E),
     .m_BodyShade = Color::Rgb(0x8A552C),
     .m_Belly = Color::Rgb(0xF4DFB0),
     .m_Wing = Color::Rgb(0x9ED36A),
     .m_WingShade = Color::Rgb(0x5C9636),
     .m_WingBone = Color::Rgb(0x4F7A2E),
     .m_Horn = Color::Rgb(0xEDE2CF),
     .m_Accent = Color::Rgb(0x9C9189),
     .m_AccentLight = Color::Rgb(0xCEC5BB),
     .m_Symbol = Color::Rgb(0x7D5F47),
     .m_SymbolLight = Color::Rgb(0x5DBB45),
     .m_Eye = Color::Rgb(0x4F7F22),
     .m_Glow = Color::Rgb(0xC6FF7A),
     .m_Stripe = Color::Rgb(0x7A4624),
     .m_Gem = Color::Rgb(0x2ECC71),
     .m_BodyWidth = 0.25f,
     .m_BodyHeight = 0.185f,
     .m_HeadWidth = 1.1f,
     .m_Neck = 0.6f,
     .m_WingStyle = EWing::Membrane,
     .m_WingParts = 2,
     .m_WingDepth = 0.25f,
     .m_WingSize = 0.72f,
     .m_HornLength = 0.07f,
     .m_HornWidth = 0.05f,
     .m_HornCurl = 0.2f,
     .m_TailLength = 0.8f,
     .m_Ear = EEar::Pointed,
     .m_EarSize = 0.8f},
    // Water: sleek and tall, fin ears, fin wings and a fish-fin tail.
    {.m_Body = Color::Rgb(0x3E93FF),
     .m_BodyShade = Color::Rgb(0x1F5BC4),
     .m_Belly = Color::Rgb(0xC4EEFF),
     .m_Wing = Color::Rgb(0x7FE6F8),
     .m_WingShade = Color::Rgb(0x2C9BD6),
     .m_WingBone = Color::Rgb(0xE2FBFF),
     .m_Horn = Color::Rgb(0xE6FAFF),
     .m_Accent = Color::Rgb(0x7FEFFF),
     .m_AccentLight = Color::Rgb(0xE8FFFF),
     .m_Symbol = Color::Rgb(0x2A72E0),
     .m_SymbolLight = Color::Rgb(0xFFFFFF),
     .m_Eye = Color::Rgb(0x1A56B0),
     .m_Glow = Color::Rgb(0x8FF3FF),
     .m_Stripe = Color::Rgb(0x2255B5),
     .m_Gem = Color::Rgb(0x00C8FF),
     .m_BodyWidth = 0.17f,
     .m_BodyHeight = 0.21f,
     .m_HeadWidth = 0.94f,
     .m_Neck = 1.2f,
     .m_WingStyle = EWing::Membrane,
     .m_WingParts = 4,
     .m_WingDepth = 0.12f,
     .m_WingSize = 0.87f,
     .m_HornLength = 0.05f,
     .m_HornWidth = 0.03f,
     .m_HornCurl = 0.1f,
     .m_TailLength = 1.1f,
     .m_Ear = EEar::Fin,
     .m_EarSize = 1.0f},
    // Air: slim, with big feathered wings, a feather tuft and a plume on its tail.
    {.m_Body = Color::Rgb(0x76DCC4),
     .m_BodyShade = Color::Rgb(0x38A58E),
     .m_Belly = Color::Rgb(0xF0FFF9),
     .m_Wing = Color::Rgb(0xFFFFFF),
     .m_WingShade = Color::Rgb(0x86D3C0),
     .m_WingBone = Color::Rgb(0x9ADFD0),
     .m_Horn = Color::Rgb(0xFFFFFF),
     .m_Accent = Color::Rgb(0xFFFFFF),
     .m_AccentLight = Color::Rgb(0xBFF2E6),
     .m_Symbol = Color::Rgb(0x25A48C),
     .m_SymbolLight = Color::Rgb(0x7FE3CF),
     .m_Eye = Color::Rgb(0x1F7F70),
     .m_Glow = Color::Rgb(0xE8FFFA),
     .m_Stripe = Color::Rgb(0x3DAF98),
     .m_Gem = Color::Rgb(0x5CF2D6),
     .m_BodyWidth = 0.15f,
     .m_BodyHeight = 0.19f,
     .m_HeadWidth = 0.92f,
     .m_Neck = 1.25f,
     .m_WingStyle = EWing::Feathers,
     .m_WingParts = 5,
     .m_WingDepth = 0.28f,
     .m_WingSize = 1.0f,
     .m_HornLength = 0.1f,
     .m_HornWidth = 0.022f,
     .m_HornCurl = 0.7f,
     .m_TailLength = 1.15f,
     .m_Ear = EEar::Feather,
     .m_EarSize = 1.0f},
    // Dark: spiky horns, deep bat wings, an arrow-tipped tail.
    {.m_Body = Color::Rgb(0x5E3A94),
     .m_BodyShade = Color::Rgb(0x2D1852),
     .m_Belly = Color::Rgb(0xB99BEA),
     .m_Wing = Color::Rgb(0x4A2C7A),
     .m_WingShade = Color::Rgb(0x1E0F36),
     .m_WingBone = Color::Rgb(0x140A26),
     .m_Horn = Color::Rgb(0xEADCFF),
     .m_Accent = Color::Rgb(0x9D6BE0),
     .m_AccentLight = Color::Rgb(0xFF5FA8),
     .m_Symbol = Color::Rgb(0xFFE066),
     .m_SymbolLight = Color::Rgb(0xFFF6C4),
     .m_Eye = Color::Rgb(0xFF3F8E),
     .m_Glow = Color::Rgb(0xD08BFF),
     .m_Stripe = Color::Rgb(0x2A1650),
     .m_Gem = Color::Rgb(0xB14DFF),
     .m_BodyWidth = 0.19f,
     .m_BodyHeight = 0.2f,
     .m_HeadWidth = 1.0f,
     .m_Neck = 1.0f,
     .m_WingStyle = EWing::Membrane,
     .m_WingParts = 4,
     .m_WingDepth = 0.55f,
     .m_WingSize = 0.88f,
     .m_HornLength = 0.14f,
     .m_HornWidth = 0.032f,
     .m_HornCurl = 0.6f,
     .m_TailLength = 1.0f,
     .m_Ear = EEar::Pointed,
     .m_EarSize = 1.3f},
    // Light: gold and white, a halo, soft rounded wings, a star on its tail.
    {.m_Body = Color::Rgb(0xFFE07A),
     .m_BodyShade = Color::Rgb(0xE3A536),
     .m_Belly = Color::Rgb(0xFFFCEB),
     .m_Wing = Color::Rgb(0xFFFFFF),
     .m_WingShade = Color::Rgb(0xF2C25E),
     .m_WingBone = Color::Rgb(0xF6CF7A),
     .m_Horn = Color::Rgb(0xFFF8E0),
     .m_Accent = Color::Rgb(0xFFC93C),
     .m_AccentLight = Color::Rgb(0xFFF6B0),
     .m_Symbol = Color::Rgb(0xFF9F1A),
     .m_SymbolLight = Color::Rgb(0xFFE45C),
     .m_Eye = Color::Rgb(0xA8670C),
     .m_Glow = Color::Rgb(0xFFF7B8),
     .m_Stripe = Color::Rgb(0xE89B2E),
     .m_Gem = Color::Rgb(0xFFFFFF),
     .m_BodyWidth = 0.19f,
     .m_BodyHeight = 0.2f,
     .m_HeadWidth = 1.02f,
     .m_Neck = 1.0f,
     .m_WingStyle = EWing::Feathers,
     .m_WingParts = 4,
     .m_WingDepth = 0.34f,
     .m_WingSize = 0.9f,
     .m_HornLength = 0.05f,
     .m_HornWidth = 0.03f,
     .m_HornCurl = 0.25f,
     .m_TailLength = 0.9f,
     .m_Ear = EEar::Feather,
     .m_EarSize = 0.85f},
}};

// With y pointing down, a positive angle turns clockwise on the screen: (1, 0) turned by a quarter
// becomes (0, 1), which is downward.
Vector2 Rotated(Vector2 v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A vector too short to have a direction yields straight up instead of a division by zero, so
// shapes whose two ends coincide still get finite corners.
Vector2 Normalized(Vector2 v)
{
    const float length = v.Length();
    return length > 1e-6f ? v * (1.0f / length) : Vector2{0.0f, -1.0f};
}

// A quarter turn that keeps the length. Stroke, Spike and Kite normalise first to get a unit side
// vector; Sparkle relies on the length being kept.
Vector2 Perp(Vector2 v)
{
    return {-v.y, v.x};
}

// t is not clamped: values below 0 or above 1 run past the ends, which Eye uses to let the lid
// stick out beyond the eye.
Vector2 Mix(Vector2 a, Vector2 b, float t)
{
    return a + (b - a) * t;
}

float Mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The angle is the ellipse's parameter: with unequal radii the point does not lie exactly in the
// direction of the angle, except on the axes.
Vector2 Polar(float angle, Vector2 radii)
{
    return {radii.x * std::cos(angle), radii.y * std::sin(angle)};
}

// The black it blends toward carries the colour's own alpha, so shading does not change how
// transparent a shape is. Lighter does the same with white.
Color Darker(Color c, float k)
{
    return c.Lerp(Color{0, 0, 0, c.a}, k);
}

Color Lighter(Color c, float k)
{
    return c.Lerp(Color{255, 255, 255, c.a}, k);
}

// The time within one period, 0..period, also for negative times.
float Cycle(float time, float period)
{
    // fmod keeps the sign of the time, so -1 in a period of 4 gives -1 and is moved up to 3.
    const float t = std::fmod(time, period);
    return t < 0.0f ? t + period : t;
}

// -1..1 over the period; the time is wrapped first, so a long session animates as smoothly as
// a fresh one.
float Wave(float time, float period, float phase)
{
    return std::sin(kTau * Cycle(time, period) / period + phase);
}

// Collects the dragon's triangles in a small buffer on the stack and hands them to the draw list
// in runs, so painting allocates nothing beyond the list's own growth. It maps dragon space into
// the rectangle: scaled by the dragon's size about the middle of its box's bottom edge.
class Mesh
{
public:
    Mesh(DrawList& draw, Vector2 feet, float boxSide, Color tint)
        : m_Draw(draw),
          m_Feet(feet),
          m_BoxSide(boxSide),
          m_Scale(boxSide),
          m_Tint(tint),
          m_Plain(tint == Color{})
    {
    }
    // A copy would hold the same waiting triangles and send them a second time from its
    // destructor.
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    // Sends the last, partly filled run. Paint has no flush of its own and relies on this, so the
    // draw list must outlive the mesh.
    ~Mesh() { Flush(); }

    // The share of the box the following shapes stand in (1 = the whole box).
    void SetSize(float size) { m_Scale = m_BoxSide * size; }

    void Triangle(Vector2 a, Color ca, Vector2 b, Color cb, Vector2 c, Color cc)
    {
        // Room is checked for a whole triangle, so a run is never cut in the middle of one.
        if (m_Used + 3 > m_Buffer.size())
        {
            Flush();
        }
        Put(a, ca);
        Put(b, cb);
        Put(c, cc);
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color)
    {
        Triangle(a, color, b, color, c, color);
    }

    void Flush()
    {
        if (m_Used > 0)
        {
            m_Draw.AddTriangles(std::span<const DrawList::Vertex>(m_Buffer.data(), m_Used));
            m_Used = 0;
        }
    }

private:
    void Put(Vector2 p, Color color)
    {
        // The point (0, 1) lands on the feet at any scale, and everything else grows from there.
        // With a scale of 200, (0.5, 0) lands 100 to the right of the feet and 200 above them.
        m_Buffer[m_Used++] = {{m_Feet.x + p.x * m_Scale, m_Feet.y + (p.y - 1.0f) * m_Scale},
                              m_Plain ? color : color.Tinted(m_Tint)};
    }

    DrawList& m_Draw;
    Vector2 m_Feet;
    float m_BoxSide;
    // Applied when a vertex is stored, so SetSize affects only the shapes after it and needs no
    // flush for those already waiting.
    float m_Scale;
    Color m_Tint;
    // True when the tint equals a default Color; Put then stores colours as they come and skips
    // the tinting for each vertex.
    bool m_Plain;
    std::array<DrawList::Vertex, 3 * 96> m_Buffer{};
    std::size_t m_Used = 0;
};

// ---- The shape kit: every part of every dragon is made of these. ----
// Shapes are flat colours, cel-shaded by stacking: the software renderer paints one-colour
// convex fans as runs of pixels, far faster than shaded triangles.

// A quadratic curve through `a` and `c`, pulled toward `b`.
struct Bezier
{
    Vector2 a;
    Vector2 b;
    Vector2 c;
    // Halfway along, the point is a/4 + b/2 + c/4, so the curve goes only half of the way from the
    // chord toward b. Control points are therefore set further out than the bend they make.
    Vector2 operator()(float t) const { return Mix(Mix(a, b, t), Mix(b, c, t), t); }
};

// An ellipse, optionally turned, fanned from its first rim point: one convex polygon.
void Disc(Mesh& mesh, Vector2 c, Vector2 r, int segments, Color color, float turn = 0.0f)
{
    auto at = [&](int i)
    { return c + Rotated(Polar(kTau * static_cast<float>(i) / segments, r), turn); };
    // Fanning from a rim point instead of the centre takes segments - 2 triangles: 16 segments
    // need 14, and 4 segments make a diamond. Fewer than three segments draw nothing.
    const Vector2 first = at(0);
    Vector2 previous = at(1);
    for (int i = 2; i < segments; ++i)
    {
        const Vector2 next = at(i);
        mesh.Triangle(first, previous, next, color);
        previous = next;
    }
}

// A rounded body part: its lit colour over a shade that shows as a crescent at the lower right.
void Ball(Mesh& mesh, Vector2 c, Vector2 r, int segments, Color lit, Color shade)
{
    Disc(mesh, c, r, segments, lit.Lerp(shade, 0.6f));
    // The lit disc has 0.93 of the radius and is moved up and left. On the right it reaches 0.93 -
    // 0.05 = 0.88 and at the bottom 0.93 - 0.07 = 0.86 of the radius, which leaves the shade
    // visible there; on the left and at the top it almost touches the rim.
    Disc(mesh, c + Vector2{-0.05f * r.x, -0.07f * r.y}, r * 0.93f, segments - 2, lit);
}

// The soft shine on the upper left of a ball.
void Shine(Mesh& mesh, Vector2 c, Vector2 r)
{
    Disc(mesh, c + Vector2{-0.38f * r.x, -0.5f * r.y}, {0.3f * r.x, 0.18f * r.y}, 6,
         kWhite.WithAlpha(80), -0.45f);
}

// The part of an ellipse from angle `from` to `to` (increasing), closed by the chord and shaded
// from `top` to `bottom`. `mirror` -1 flips it across its centre line.
void Segment(Mesh& mesh, Vector2 c, Vector2 r, float from, float to, int segments, Color top,
             Color bottom, float mirror = 1.0f)
{
    auto at = [&](int i, Color& color)
    {
        const float a = Mix(from, to, static_cast<float>(i) / segments);
        // The sine is -1 at the top of the ellipse and 1 at the bottom because y points down, so
        // the blend runs from 0 to 1 down the shape. Equal colours give a flat fill, as in Mouth.
        color = top.Lerp(bottom, 0.5f + 0.5f * std::sin(a));
        return c + Vector2{mirror * r.x * std::cos(a), r.y * std::sin(a)};
    };
    Color firstColor;
    Color previousColor;
    const Vector2 first = at(0, firstColor);
    Vector2 previous = at(1, previousColor);
    // The fan from the first point closes the shape along the chord by itself. For a full turn the
    // last point falls on the first and the final triangle has no area.
    for (int i = 2; i <= segments; ++i)
    {
        Color nextColor;
        const Vector2 next = at(i, nextColor);
        mesh.Triangle(first, firstColor, previous, previousColor, next, nextColor);
        previous = next;
        previousColor = nextColor;
    }
}

// A band along a curve, tapering from width `w0` to `w1`: tails, necks, horns, brows, mouths
// and the swirls of symbols.
template <class Curve>
void Stroke(Mesh& mesh, const Curve& curve, int segments, float w0, float w1, Color color)
{
    Vector2 previousLeft;
    Vector2 previousRight;
    for (int i = 0; i <= segments; ++i)
    {
        const float t = static_cast<float>(i) / segments;
        const Vector2 p = curve(t);
        // The direction is taken from two nearby points on the curve, clamped to its ends, so any
        // callable from 0..1 to a point can serve as a curve. PaintSymbol and PaintBody pass
        // lambdas this way.
        const Vector2 along = curve(std::min(1.0f, t + 0.02f)) - curve(std::max(0.0f, t - 0.02f));
        const Vector2 across = Perp(Normalized(along)) * (0.5f * Mix(w0, w1, t));
        if (i > 0)
        {
            // Each step joins the previous pair of edge points to the new pair with two triangles.
            // Neighbouring steps share those points, so the band has no gaps; n segments cost 2n
            // triangles.
            mesh.Triangle(previousLeft, p + across, p - across, color);
            mesh.Triangle(previousLeft, p - across, previousRight, color);
        }
        previousLeft = p + across;
        previousRight = p - across;
    }
}

// One triangle standing on `base`, `halfWidth` to each side, pointing at `tip`.
void Spike(Mesh& mesh, Vector2 base, Vector2 tip, float halfWidth, Color color)
{
    // halfWidth goes to both sides, so the base is twice as wide as the value passed.
    const Vector2 side = Perp(Normalized(tip - base)) * halfWidth;
    mesh.Triangle(base + side, base - side, tip, color);
}

// A pointed leaf from `base` to `tip`, widest a third of the way: feathers and fins.
void Kite(Mesh& mesh, Vector2 base, Vector2 tip, float halfWidth, Color color)
{
    // Split along the line from base to tip into two triangles, which share that edge and need no
    // centre point.
    const Vector2 wide = Mix(base, tip, 0.35f);
    const Vector2 side = Perp(Normalized(tip - base)) * halfWidth;
    mesh.Triangle(base, wide + side, tip, color);
    mesh.Triangle(base, tip, wide - side, color);
}

// A drop: round around `centre` with `radius`, drawn out to a point at `tip`: flames.
void Drop(Mesh& mesh, Vector2 centre, float radius, Vector2 tip, int arcSegments, Color color)
{
    const Vector2 toTip = tip - centre;
    const float distance = toTip.Length();
    // A tip inside the circle, or almost on it, has no tangents to draw, and acos below needs a
    // ratio of at most 1. Such a drop becomes a plain disc.
    if (distance <= radius * 1.01f)
    {
        Disc(mesh, centre, {radius, radius}, arcSegments + 3, color);
        return;
    }
    const float direction = std::atan2(toTip.y, toTip.x);
    // The angle at the centre between the tip and the point where a line from the tip touches the
    // circle. With radius 0.5 and distance 1 it is 60 degrees, so the arc covers the remaining 240
    // degrees around the back, and the straight sides meet it without a kink.
    const float opening = std::acos(radius / distance);
    Vector2 previous = centre + Polar(direction + opening, {radius, radius});
    for (int i = 1; i <= arcSegments; ++i)
    {
        const float a = Mix(direction + opening, direction + kTau - opening,
                            static_cast<float>(i) / arcSegments);
        const Vector2 next = centre + Polar(a, {radius, radius});
        mesh.Triangle(tip, previous, next, color);
        previous = next;
    }
}

// A star of `points` rays fanned from its centre.
void Star(Mesh& mesh, Vector2 c, float outer, float inner, int points, float turn, Color color)
{
    const int corners = 2 * points;
    auto at = [&](int i)
    {
        // Starts straight up, since -pi/2 is upward here, and steps pi / points. Even corners lie
        // on the outer radius and odd ones on the inner, so 5 points give 10 corners and 10
        // triangles.
        const float a = turn - kPi / 2.0f + kPi * static_cast<float>(i) / points;
        return c + Polar(a, i % 2 == 0 ? Vector2{outer, outer} : Vector2{inner, inner});
    };
    for (int i = 0; i < corners; ++i)
    {
        mesh.Triangle(c, at(i), at((i + 1) % corners), color);
    }
}

// A four-pointed twinkle: two crossed thin diamonds.
void Sparkle(Mesh& mesh, Vector2 c, float size, Color color)
{
    for (const Vector2 axis : {Vector2{0.0f, size}, Vector2{size, 0.0f}})
    {
        // Taken from the axis before it is normalised, so the width stays 0.22 of the length at
        // any size.
        const Vector2 side = Perp(axis) * 0.22f;
        mesh.Triangle(c - axis, c + side, c + axis, color);
        mesh.Triangle(c - axis, c + axis, c - side, color);
    }
}

// The band between two ellipses around the same centre.
void Ring(Mesh& mesh, Vector2 c, Vector2 outer, Vector2 inner, int segments, Color color)
{
    for (int i = 0; i < segments; ++i)
    {
        const float a0 = kTau * static_cast<float>(i) / segments;
        const float a1 = kTau * static_cast<float>(i + 1) / segments;
        mesh.Triangle(c + Polar(a0, outer), c + Polar(a1, outer), c + Polar(a1, inner), color);
        mesh.Triangle(c + Polar(a0, outer), c + Polar(a1, inner), c + Polar(a0, inner), color);
    }
}

// A crescent opening to the right: the band between a half circle and a flatter half ellipse
// that meet at the horns.
void Lune(Mesh& mesh, Vector2 c, float radius, float inner, int segments, Color color)
{
    auto at = [&](int i, float depth)
    {
        const float a = Mix(-kPi / 2.0f, kPi / 2.0f, static_cast<float>(i) / segments);
        // At both ends the cosine is 0, so the outer and inner curves meet in a point whatever
        // their depth. In the middle, an inner depth of 0.4 leaves a band 0.6 of the radius thick.
        return c + Vector2{-depth * radius * std::cos(a), radius * std::sin(a)};
    };
    for (int i = 0; i < segments; ++i)
    {
        mesh.Triangle(at(i, 1.0f), at(i + 1, 1.0f), at(i + 1, inner), color);
        mesh.Triangle(at(i, 1.0f), at(i + 1, inner), at(i, inner), color);
    }
}

// A star-shaped outline filled by a fan from `hub`; `grow` pushes every rim point that much
// further out, which turns the same outline into its border.
void FanFill(Mesh& mesh, Vector2 hub, std::span<const Vector2> rim, Color color, float grow)
{
    for (std::size_t i = 0; i < rim.size(); ++i)
    {
        const Vector2 a = rim[i];
        const Vector2 b = rim[(i + 1) % rim.size()];
        // Grow moves each point along its own line from the hub, so the larger copy has to be
        // painted first and the plain one over it to leave a border.
        mesh.Triangle(hub, a + Normalized(a - hub) * grow, b + Normalized(b - hub) * grow, color);
    }
}

// A cut gem, in a metal setting unless the setting is clear.
void Gem(Mesh& mesh, Vector2 c, float size, Color color, Color setting)
{
    // PaintCrown passes a setting with alpha 0, because its band already frames the stone.
    // Otherwise the setting is a diamond of 1.0 by 1.35 under a stone of 0.72 by 1.0, and the
    // difference shows as the rim.
    if (setting.a > 0)
    {
        mesh.Triangle(c + Vector2{0.0f, -1.35f * size}, c + Vector2{1.0f * size, 0.0f},
                      c + Vector2{0.0f, 1.35f * size}, setting);
        mesh.Triangle(c + Vector2{0.0f, -1.35f * size}, c + Vector2{0.0f, 1.35f * size},
                      c + Vector2{-1.0f * size, 0.0f}, setting);
    }
    const Vector2 top = c + Vector2{0.0f, -size};
    const Vector2 bottom = c + Vector2{0.0f, size};
    mesh.Triangle(top, c + Vector2{-0.72f * size, 0.0f}, bottom, Lighter(color, 0.3f));
    mesh.Triangle(top, bottom, c + Vector2{0.72f * size, 0.0f}, Darker(color, 0.1f));
    mesh.Triangle(top, c + Vector2{-0.4f * size, -0.1f * size}, c + Vector2{0.0f, -0.3f * size},
                  kWhite.WithAlpha(210));
}

// Half an ellipse with a jagged edge along its diameter: the bowl of a hatched egg (`up` false)
// or the cap it wears on its head (`up` true).
void Shell(Mesh& mesh, Vector2 c, Vector2 r, int teeth, bool up, float turn, Color color)
{
    // Points to the rounded side: down for the bowl, up for the cap. The teeth below point the
    // other way.
    const float facing = up ? -1.0f : 1.0f;
    const Vector2 middle = c + Rotated({0.0f, facing * r.y * 0.45f}, turn);
    // A shell needs 2 * teeth + 1 points along the edge and 4 on the arc: 13 for the four teeth of
    // the bowl. The 24 places therefore allow at most 9 teeth.
    std::array<Vector2, 24> rim{};
    std::size_t count = 0;
    for (int k = 0; k <= 2 * teeth; ++k)
    {
        const float x = -r.x + 2.0f * r.x * static_cast<float>(k) / (2.0f * teeth);
        const float y = k % 2 == 1 ? -facing * r.y * 0.26f : 0.0f;
        rim[count++] = c + Rotated({x, y}, turn);
    }
    constexpr int kArc = 5;
    // The edge runs from left to right and the arc returns from right to left. Both end points are
    // already in the rim, so the arc starts at 1 and stops before kArc.
    for (int j = 1; j < kArc; ++j)
    {
        const float a = kPi * static_cast<float>(j) / kArc;
        rim[count++] = c + Rotated({r.x * std::cos(a), facing * r.y * std::sin(a)}, turn);
    }
    FanFill(mesh, middle, std::span<const Vector2>(rim.data(), count), color, 0.0f);
}

// ---- One dragon's pose for this frame. ----

struct Figure
{
    // Points into the static kLooks table, so it stays valid however long the Figure lives and is
    // not owned by it.
    const KindLook* m_Look = nullptr;
    int m_Kind = 0;
    int m_Variant = 0;
    int m_Tier = 0;
    EFace m_Face = EFace::Happy;
    float m_Grow = 0.0f;     // 0 for the hatchling .. 1 for the adult
    float m_Majesty = 0.0f;  // what the overlay tier adds to size, wings and horns
    float m_Size = 1.0f;     // the share of the box it stands in
    Vector2 m_Body;
    Vector2 m_BodyRadii;
    Vector2 m_Head;
    Vector2 m_HeadRadii;
    // A turn in radians, at most 0.06 either way; PaintWings passes it on to the wing joints.
    float m_Flap = 0.0f;
    // Runs from -1 to 1 and moves the end of the tail sideways.
    float m_Sway = 0.0f;
    float m_Time = 0.0f;
    bool m_Blink = false;
};

// Fixes everything that depends on time or level before any part is drawn, so body, head and limbs
// agree on where they meet. Kind is used as an index unchecked; Paint has already tested it.
Figure Pose(int kind, int level, float time)
{
    Figure f;
    f.m_Look = &kLooks[static_cast<std::size_t>(kind)];
    f.m_Kind = kind;
    f.m_Variant = DragonPainter::LookVariant(level);
    f.m_Tier = DragonPainter::OverlayTier(level);
    f.m_Face = static_cast<EFace>(DragonPainter::FaceIndex(kind, level));
    f.m_Time = time;
    // The first variant gives 0 and the last gives 1. The sizes below blend between hatchling and
    // adult with it.
    const float g = static_cast<float>(f.m_Variant) / (DragonPainter::kVariantCount - 1);
    f.m_Grow = g;
    // Each overlay tier also stands taller and carries bigger wings and horns, so a level-30
    // dragon outgrows the adult of the tier before it.
    f.m_Majesty = 0.1f * static_cast<float>(f.m_Tier);
    // A hatchling of tier 0 stands in 0.9 of the box, the adult in all of it. At tier 3 a
    // hatchling would reach 0.9 + 0.105, so the cap keeps it inside the box.
    f.m_Size = std::min(1.0f, 0.9f + 0.1f * g + 0.35f * f.m_Majesty);

    const KindLook& look = *f.m_Look;
    // Shifts each kind and level to another point of the cycle, so dragons side by side do not
    // breathe and blink in step. The remainder keeps the phase small for high levels.
    const float phase = 0.9f * static_cast<float>(kind) + 0.37f * static_cast<float>(level % 64);
    const float breath = Wave(time, 3.2f, phase);
    const float build = 0.82f + 0.18f * g;
    f.m_BodyRadii = {look.m_BodyWidth * build,
                     look.m_BodyHeight * build * (1.0f + 0.012f * breath)};
    // The lower edge stays 0.015 above the ground line. Breathing changes the radius and this
    // centre together, so the belly's bottom rests and only the top of the body moves.
    f.m_Body = {0.0f, kGround - 0.015f - f.m_BodyRadii.y};
    // The head shrinks with age while the body grows: its height radius goes from 0.18 to 0.145 as
    // the body's build goes from 0.82 to 1. That, and a neck of length 0, makes the hatchling look
    // young.
    f.m_HeadRadii = {(0.215f - 0.045f * g) * look.m_HeadWidth, 0.18f - 0.035f * g};
    const float neck = 0.085f * g * look.m_Neck;
    // Stacked upward from the body, so a kind with a taller body or longer neck carries its head
    // higher without further numbers. The breath term lifts the head a little more than the body.
    f.m_Head = {0.0f, f.m_Body.y - f.m_BodyRadii.y * 0.8f - neck - f.m_HeadRadii.y * 0.6f -
                          0.006f * breath};
    f.m_Flap = 0.06f * Wave(time, 1.8f, phase);
    f.m_Sway = Wave(time, 2.7f, phase + 1.0f);
    // The phase is first wrapped into one blink period and then used as a head start, so it only
    // decides when within the period this dragon blinks.
    f.m_Blink = Cycle(time + Cycle(phase, kBlinkPeriod), kBlinkPeriod) < kBlinkLength;
    return f;
}

// From the gem tier on the outline glows: thicker and in the kind's glow colour.
Color OutlineColor(const Figure& f)
{
    return f.m_Tier >= 2 ? f.m_Look->m_Glow : Darker(f.m_Look->m_BodyShade, 0.35f);
}

// PaintBody and PaintHead add this to both radii of a disc laid under the part, so only this much
// of the disc shows.
float OutlineWidth(const Figure& f)
{
    return f.m_Tier >= 2 ? 0.019f : 0.011f;
}

// Claws, horns and spikes turn gold with the golden tier.
Color TrimColor(const Figure& f, Color plain)
{
    return f.m_Tier >= 3 ? kGold : plain;
}

// ---- The parts, back to front. ----

void PaintAura(Mesh& mesh, const Figure& f)
{
    const Vector2 centre{0.0f, 0.56f};
    const Vector2 reach{0.47f, 0.42f};
    const float pulse = 0.85f + 0.15f * Wave(f.m_Time, 2.4f, 0.0f);
    // The pulse runs from 0.7 to 1.0, so the alpha breathes between 59 and 85.
    Disc(mesh, centre, reach, 16, kGoldLight.WithAlpha(static_cast<std::uint8_t>(85.0f * pulse)));
    // One full turn in 30 units of time. The time is wrapped before the division, which keeps the
    // angle exact in a long session.
    const float spin = kTau * Cycle(f.m_Time, 30.0f) / 30.0f;
    for (int i = 0; i < 8; ++i)
    {
        const float a = spin + kTau * static_cast<float>(i) / 8.0f;
        const Vector2 out{std::cos(a), std::sin(a)};
        const Vector2 side = Perp(out) * 0.035f;
        // Eight rays, 45 degrees apart, stop at 0.46 by 0.41, just inside the disc's 0.47 by 0.42.
        mesh.Triangle(centre + side, centre - side, centre + Vector2{out.x * 0.46f, out.y * 0.41f},
                      kGoldLight.WithAlpha(70));
    }
}

void PaintSparkles(Mesh& mesh, const Figure& f)
{
    constexpr std::array<Vector2, 3> kSpots = {{{-0.37f, 0.3f}, {0.39f, 0.2f}, {0.36f, 0.66f}}};
    for (std::size_t i = 0; i < kSpots.size(); ++i)
    {
        // The twinkle runs from 0.3 to 1.0. A phase step of 2.1 is about a third of a turn, so the
        // three sparkles peak one after another.
        const float twinkle = 0.65f + 0.35f * Wave(f.m_Time, 1.3f, 2.1f * static_cast<float>(i));
        Sparkle(mesh, kSpots[i], 0.045f * twinkle, kWhite.WithAlpha(235));
    }
}

void PaintShadow(Mesh& mesh, const Figure& f)
{
    // Reaches down to 0.935 + 0.02 + 0.03 = 0.985, so it stays inside the box.
    Disc(mesh, {0.0f, kGround + 0.02f}, {f.m_BodyRadii.x * 1.3f, 0.03f}, 12,
         Color::Rgb(0x000000, 55));
}

// A wing's shoulder: local x points away from the body, y down, scaled by the wing's size and
// turned by the flap.
struct Joint
{
    Vector2 m_Origin;
    float m_Side;
    float m_Turn;
    float m_Scale;
    Vector2 operator()(Vector2 local) const
    {
        // The side, -1 or 1, flips both the x direction and the turn, which makes the left wing an
        // exact mirror image of the right one while it flaps.
        return m_Origin + Rotated({local.x * m_Side * m_Scale, local.y * m_Scale}, m_Turn * m_Side);
    }
};

void MembraneWing(Mesh& mesh, const Joint& at, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    // At most five fingers, because tips holds six points: one for each finger and the last for
    // the place where the membrane meets the body.
    const int fingers = std::clamp(look.m_WingParts, 1, 5);
    const Vector2 wrist = at({0.17f, -0.2f});
    std::array<Vector2, 6> tips{};
    for (int i = 0; i < fingers; ++i)
    {
        // A single finger would divide by zero here, so it takes the middle of the spread.
        const float k = fingers > 1 ? static_cast<float>(i) / (fingers - 1) : 0.5f;
        // From outward and slightly up to almost straight down. Four fingers stand 2.07 / 3 = 0.69
        // radians apart.
        const float a = Mix(-0.62f, 1.45f, k);
        tips[static_cast<std::size_t>(i)] = at(Vector2{0.17f, -0.2f} + Polar(a, {0.25f, 0.25f}));
    }
    tips[static_cast<std::size_t>(fingers)] = at({0.04f, 0.09f});
    // The membrane's panels alternate two tones, as if folded between the fingers.
    for (int i = 0; i < fingers; ++i)
    {
        const Vector2 from = tips[static_cast<std::size_t>(i)];
        const Vector2 to = tips[static_cast<std::size_t>(i + 1)];
        // The edge between two fingertips is pulled from its middle toward the wrist by the wing
        // depth: 0.55 cuts deep scallops, 0.12 leaves it nearly straight.
        const Vector2 dip = Mix(Mix(from, to, 0.5f), wrist, look.m_WingDepth);
        const Color panel = i % 2 == 0 ? look.m_Wing : look.m_Wing.Lerp(look.m_WingShade, 0.4f);
        mesh.Triangle(wrist, from, dip, panel);
        mesh.Triangle(wrist, dip, to, panel);
    }
    mesh.Triangle(wrist, tips[static_cast<std::size_t>(fingers)], at({0.0f, 0.0f}),
                  look.m_WingShade);
    const float bone = 0.012f * at.m_Scale;
    for (int i = 0; i < fingers; ++i)
    {
        // The bones go over the finished membrane, so they also hide the seams where two panels
        // meet.
        Spike(mesh, wrist, tips[static_cast<std::size_t>(i)], bone, look.m_WingBone);
    }
    Stroke(mesh, Bezier{at({0.0f, 0.0f}), at({0.06f, -0.14f}), wrist}, 2, 0.05f * at.m_Scale,
           0.03f * at.m_Scale, look.m_WingBone);
    Spike(mesh, wrist, at({0.2f, -0.27f}), 0.014f * at.m_Scale, TrimColor(f, look.m_Horn));
}

void FeatherWing(Mesh& mesh, const Joint& shoulder, const Figure& f)
{
    // Feathered wings are raised, so their feathers fan out beside the body, not behind it.
    const Joint at{shoulder.m_Origin, shoulder.m_Side, shoulder.m_Turn - 0.35f, shoulder.m_Scale};
    const KindLook& look = *f.m_Look;
    // At least two, because the positions below divide by feathers - 1; at most six, the size of
    // notches. Six round feathers use 3 + 16 + 1 = 20 of the 24 rim places.
    const int feathers = std::clamp(look.m_WingParts, 2, 6);
    // The depth also chooses the shape: in kLooks 0.28 gives pointed feathers and 0.34 gives round
    // ones.
    const bool round = look.m_WingDepth > 0.3f;
    // Leading edge: up the arm to the wrist and over to the longest feather; trailing edge: the
    // feather tips from there back in toward the body.
    const Bezier arm{{0.0f, 0.0f}, {0.0f, -0.24f}, {0.17f, -0.29f}};
    const Bezier trailing{{0.35f, -0.04f}, {0.28f, 0.16f}, {0.04f, 0.12f}};
    const Vector2 hub{0.15f, -0.1f};
    std::array<Vector2, 24> rim{};
    std::array<Vector2, 6> notches{};
    std::size_t count = 0;
    for (const Vector2 p : {arm(0.0f), arm(1.0f), Vector2{0.3f, -0.24f}})
    {
        rim[count++] = at(p);
    }
    for (int i = 0; i < feathers; ++i)
    {
        const Vector2 tip = trailing(static_cast<float>(i) / (feathers - 1));
        rim[count++] = at(tip);
        if (i + 1 == feathers)
        {
            break;
        }
        const Vector2 next = trailing(static_cast<float>(i + 1) / (feathers - 1));
        const Vector2 middle = Mix(tip, next, 0.5f);
        // Points away from the hub, 0.6 of the distance between the two neighbouring tips long.
        const Vector2 out = Normalized(middle - hub) * ((next - tip).Length() * 0.6f);
        if (round)
        {
            // For round feathers the two points at a quarter and three quarters are pushed out
            // into a lobe, and the point on the trailing curve becomes the notch between lobes.
            // For pointed ones it is the reverse: that point is the feather's tip, and the notch
            // is cut in toward the hub.
            rim[count++] = at(Mix(tip, next, 0.25f) + out);
            rim[count++] = at(Mix(tip, next, 0.75f) + out);
            notches[static_cast<std::size_t>(i)] = at(tip);
        }
        else
        {
            notches[static_cast<std::size_t>(i)] = at(Mix(middle, hub, look.m_WingDepth));
            rim[count++] = notches[static_cast<std::size_t>(i)];
        }
    }
    rim[count++] = at({0.0f, 0.06f});
    const std::span<const Vector2> outline(rim.data(), count);
    // The same outline, grown and darker, goes underneath as a border. The fixed 0.004 keeps it
    // visible on the small wings of a hatchling.
    FanFill(mesh, at(hub), outline, Darker(look.m_WingShade, 0.15f), 0.012f * at.m_Scale + 0.004f);
    FanFill(mesh, at(hub), outline, look.m_Wing, 0.0f);
    // With round feathers the first notch lies on the wing's outer end and separates nothing, so
    // the lines start at the second one.
    for (int i = round ? 1 : 0; i + 1 < feathers; ++i)
    {
        const Vector2 notch = notches[static_cast<std::size_t>(i)];
        Spike(mesh, Mix(at(hub), notch, 0.15f), notch, 0.009f * at.m_Scale, look.m_WingShade);
    }
}

void PaintWings(Mesh& mesh, const Figure& f)
{
    // A hatchling of tier 0 has 0.3 of the kind's full wing, at tier 2 0.5. The cap is reached by
    // the adult, so the tier adds nothing to its wings here.
    const float size = f.m_Look->m_WingSize * std::min(1.0f, 0.3f + 0.7f * f.m_Grow + f.m_Majesty);
    for (const float side : {-1.0f, 1.0f})
    {
        const Joint at{f.m_Body + Vector2{side * f.m_BodyRadii.x * 0.6f, -f.m_BodyRadii.y * 0.6f},
                       side, -f.m_Flap, size};
        if (f.m_Look->m_WingStyle == EWing::Feathers)
        {
            FeatherWing(mesh, at, f);
        }
        else
        {
            MembraneWing(mesh, at, f);
        }
    }
}

// Earth's stone plates, standing in a fan behind its head.
void PaintRockPlates(Mesh& mesh, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    // Three plates below variant 3, five from there on.
    const int half = f.m_Variant < 3 ? 1 : 2;
    const float height = 0.05f + 0.05f * f.m_Grow;
    const float width = 0.05f + 0.025f * f.m_Grow;
    for (int j = -half; j <= half; ++j)
    {
        const float a = -kPi / 2.0f + static_cast<float>(j) * 0.6f;
        const Vector2 out{std::cos(a), std::sin(a)};
        // The roots start inside the head, at 0.9 of its radii. PaintHead draws the head
        // afterwards and covers them.
        const Vector2 base = f.m_Head + Polar(a, f.m_HeadRadii * 0.9f);
        const Vector2 side = Perp(out) * (width * 0.5f);
        const std::array<Vector2, 5> plate = {
            base + side, base + out * (height * 0.6f) + side * 1.1f, base + out * height,
            base + out * (height * 0.6f) - side * 1.1f, base - side};
        // Fans the five-cornered plate into three tones, with the first and lightest on one flank
        // and the darkest on the other, so it looks cut from stone.
        mesh.Triangle(plate[0], plate[1], plate[2], look.m_AccentLight);
        mesh.Triangle(plate[0], plate[2], plate[4], look.m_Accent);
        mesh.Triangle(plate[2], plate[3], plate[4], Darker(look.m_Accent, 0.18f));
    }
}

void PaintTailTip(Mesh& mesh, const Figure& f, Vector2 tip, Vector2 out)
{
    const KindLook& look = *f.m_Look;
    // Tips start at 0.65 of their adult size, so a young dragon's tail end can still be made out.
    const float s = 0.65f + 0.35f * f.m_Grow;
    const Vector2 side = Perp(out);
    switch (f.m_Kind)
    {
        case 0:
            Drop(mesh, tip + out * (0.01f * s), 0.038f * s, tip + out * (0.12f * s), 4,
                 look.m_Accent);
            Drop(mesh, tip + out * (0.02f * s), 0.02f * s, tip + out * (0.07f * s), 3,
                 look.m_AccentLight);
            break;
        case 1:
            Disc(mesh, tip + out * (0.02f * s), {0.048f * s, 0.042f * s}, 6, look.m_Accent, 0.3f);
            Disc(mesh, tip + out * (0.02f * s) + Vector2{-0.012f, -0.012f} * s,
                 {0.024f * s, 0.02f * s}, 5, look.m_AccentLight, 0.3f);
            break;
        case 2:
        case 3:
            // Two leaves, turned 0.55 radians to either side of the tail's direction, form a fork.
            // Both kinds share the shape and differ only in their colours.
            for (const float turn : {-0.55f, 0.55f})
            {
                Kite(mesh, tip, tip + Rotated(out, turn) * (0.11f * s), 0.03f * s,
                     turn < 0.0f ? look.m_Accent : look.m_WingShade);
            }
            break;
        case 4:
        {
            // A side corner, the point, the other side corner and a notch at the back. The shape
            // is concave at the notch, so it is split along the line from point to notch, and the
            // halves get two tones.
            const std::array<Vector2, 4> spade = {tip + side * (0.045f * s), tip + out * (0.1f * s),
                                                  tip - side * (0.045f * s),
                                                  tip + out * (0.01f * s)};
            mesh.Triangle(spade[0], spade[1], spade[3], look.m_Accent);
            mesh.Triangle(spade[1], spade[2], spade[3], Darker(look.m_Accent, 0.25f));
            break;
        }
        default:
            Star(mesh, tip + out * (0.035f * s), 0.05f * s, 0.022f * s, 5, 0.0f, look.m_Accent);
            break;
    }
}

void PaintTail(Mesh& mesh, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    const float length = look.m_TailLength * (0.55f + 0.45f * f.m_Grow);
    const Vector2 c = f.m_Body;
    const Vector2 r = f.m_BodyRadii;
    // Starts inside the body, which is painted later and hides the root, leaves to the right and
    // curls up. Only the end point sways, so the tail bends instead of sliding.
    const Bezier spine{c + Vector2{r.x * 0.5f, r.y * 0.55f},
                       c + Vector2{r.x + 0.15f * length, r.y * 0.95f},
                       c + Vector2{r.x + 0.17f * length + 0.012f * f.m_Sway, -0.12f * length}};
    const float root = r.x * 0.5f;
    Stroke(mesh, spine, 5, root, 0.025f, look.m_Body.Lerp(look.m_BodyShade, 0.3f));
    // Integer division adds a spike at every second variant: 1 for variants 4 and 5, 2 for 6 and
    // 7, 3 for 8.
    const int spikes = f.m_Variant >= 4 ? (f.m_Variant - 2) / 2 : 0;
    for (int j = 0; j < spikes; ++j)
    {
        const float t = 0.4f + 0.18f * static_cast<float>(j);
        const Vector2 p = spine(t);
        // Perp is negated to put the spikes on the upper, inner side of the curl.
        const Vector2 out = Perp(Normalized(spine(t + 0.02f) - spine(t - 0.02f))) * -1.0f;
        // The same taper that Stroke applies at this place, so the spike's base is sunk in the
        // tail and its tip stands 0.04 beyond the edge.
        const float half = 0.5f * Mix(root, 0.025f, t);
        Spike(mesh, p + out * (half * 0.7f), p + out * (half + 0.04f), 0.018f,
              TrimColor(f, look.m_Horn));
    }
    const Vector2 tip = spine(1.0f);
    // The last tenth of the curve gives the direction in which the tip continues the tail.
    PaintTailTip(mesh, f, tip, Normalized(tip - spine(0.9f)));
}

void PaintNeck(Mesh& mesh, const Figure& f)
{
    const Vector2 top = f.m_Head + Vector2{0.0f, f.m_HeadRadii.y * 0.5f};
    const Vector2 bottom = f.m_Body + Vector2{0.0f, -f.m_BodyRadii.y * 0.6f};
    // A hatchling has no neck, and when head and body almost touch there is nothing to bridge. y
    // grows downward, so the difference is positive when the body's point is lower.
    if (f.m_Variant == 0 || bottom.y - top.y < 0.02f)
    {
        return;
    }
    // Both ends lie inside the body and the head, which are painted later and cover the square
    // cuts of the band.
    Stroke(mesh, Bezier{bottom, Mix(bottom, top, 0.5f), top}, 2, f.m_BodyRadii.x * 0.8f,
           f.m_HeadRadii.x * 0.75f, f.m_Look->m_Body.Lerp(f.m_Look->m_BodyShade, 0.25f));
}

// Dark wedges reaching in from an ellipse's rim: the stripe overlay.
void Stripes(Mesh& mesh, Vector2 c, Vector2 r, float from, float step, int count, float width,
             Color color)
{
    // A negative step lays the wedges out the other way round, which PaintBody uses to mirror the
    // left flank.
    for (int j = 0; j < count; ++j)
    {
        const float a = from + step * static_cast<float>(j);
        Spike(mesh, c + Polar(a, r * 0.985f), c + Polar(a, r * 0.6f), width, color);
    }
}

// Draws the kind's emblem around c; s is roughly half of its size, and the numbers are shares of s
// with negative y upward. Larger or darker pieces come first, so the lighter ones stay visible on
// top.
void PaintSymbol(Mesh& mesh, const Figure& f, Vector2 c, float s)
{
    const KindLook& look = *f.m_Look;
    switch (f.m_Kind)
    {
        case 0:
            Drop(mesh, c + Vector2{0.0f, 0.3f * s}, 0.55f * s, c + Vector2{0.05f * s, -1.05f * s},
                 5, look.m_Symbol);
            Drop(mesh, c + Vector2{0.0f, 0.45f * s}, 0.3f * s, c + Vector2{0.0f, -0.3f * s}, 4,
                 look.m_SymbolLight);
            break;
        case 1:
            mesh.Triangle(c + Vector2{-0.45f * s, 0.7f * s}, c + Vector2{0.25f * s, -0.8f * s},
                          c + Vector2{1.0f * s, 0.7f * s}, Darker(look.m_Symbol, 0.15f));
            mesh.Triangle(c + Vector2{-1.0f * s, 0.7f * s}, c + Vector2{-0.3f * s, -0.45f * s},
                          c + Vector2{0.4f * s, 0.7f * s}, look.m_Symbol);
            // The lower corners of the white cap lie on the slopes of the peak behind, so it fits
            // without sticking out.
            mesh.Triangle(c + Vector2{0.05f * s, -0.38f * s}, c + Vector2{0.25f * s, -0.8f * s},
                          c + Vector2{0.45f * s, -0.38f * s}, kWhite);
            Kite(mesh, c + Vector2{-0.3f * s, -0.45f * s}, c + Vector2{-0.85f * s, -0.95f * s},
                 0.2f * s, look.m_SymbolLight);
            break;
        case 2:
            for (const float row : {-0.3f, 0.35f})
            {
                // One full sine wave across the width, sampled at six points; the band keeps the
                // same thickness from end to end.
                Stroke(
                    mesh,
                    [&](float t) {
                        return c + Vector2{Mix(-0.95f, 0.95f, t) * s,
                                           (row - 0.28f * std::sin(t * kTau)) * s};
                    },
                    5, 0.3f * s, 0.3f * s, look.m_Symbol);
            }
            break;
        case 3:
            Stroke(
                mesh,
                [&](float t)
                {
                    // Turns 2.7 pi, about one and a third times around, while the radius shrinks
                    // from 0.95 to 0.12 of s: a spiral running inward.
                    const float a = -0.4f + t * 2.7f * kPi;
                    return c + Polar(a, Vector2{1.0f, 1.0f} * (s * Mix(0.95f, 0.12f, t)));
                },
                8, 0.32f * s, 0.1f * s, look.m_Symbol);
            break;
        case 4:
            // Moved right by 0.15 because the crescent bulges to the left of its centre; the star
            // then stands in its opening.
            Lune(mesh, c + Vector2{0.15f * s, 0.0f}, 0.95f * s, 0.4f, 7, look.m_Symbol);
            Star(mesh, c + Vector2{0.55f * s, -0.5f * s}, 0.34f * s, 0.1f * s, 4, 0.0f,
                 look.m_SymbolLight);
            break;
        default:
            Star(mesh, c, 1.0f * s, 0.6f * s, 7, 0.0f, look.m_Symbol);
            Disc(mesh, c, {0.5f * s, 0.5f * s}, 7, look.m_SymbolLight);
            break;
    }
}

void PaintBody(Mesh& mesh, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    const Vector2 c = f.m_Body;
    const Vector2 r = f.m_BodyRadii;
    // Slightly larger than the body and painted just before it, so only a rim is left as the
    // outline.
    Disc(mesh, c, r + Vector2{1.0f, 1.0f} * OutlineWidth(f), 14, OutlineColor(f));
    Ball(mesh, c, r, 16, look.m_Body, look.m_BodyShade);
    Shine(mesh, c, r);
    const Vector2 belly = c + Vector2{0.0f, r.y * 0.14f};
    const Vector2 bellyRadii{r.x * 0.64f, r.y * 0.7f};
    Disc(mesh, belly, bellyRadii, 12, Lighter(look.m_Belly, 0.15f));
    if (f.m_Tier >= 1)
    {
        // The two values are angles: 0 is the right flank, pi the left. On the right the wedges
        // lie at -0.55, -0.05 and 0.45; on the left at pi + 0.55, pi + 0.05 and pi - 0.45, which
        // are the same heights mirrored.
        for (const float side : {0.0f, kPi})
        {
            const float mirror = side == 0.0f ? 1.0f : -1.0f;
            Stripes(mesh, c, r, side - mirror * 0.55f, mirror * 0.5f, 3, 0.032f, look.m_Stripe);
        }
    }
    if (f.m_Tier >= 3)
    {
        Stroke(
            mesh,
            [&](float t) { return belly + Polar(Mix(1.15f * kPi, 1.85f * kPi, t), bellyRadii); }, 4,
            0.032f, 0.032f, kGold);
    }
    PaintSymbol(mesh, f, belly + Vector2{0.0f, 0.02f * r.y},
                std::min(bellyRadii.x, bellyRadii.y) * 0.6f);
    if (f.m_Tier >= 2)
    {
        const Color setting = f.m_Tier >= 3 ? kGold : kSilver;
        // Sits at the top of the belly, on the middle of the collar when there is one, and is
        // therefore drawn after it.
        Gem(mesh, belly + Vector2{0.0f, -bellyRadii.y * 0.98f}, 0.022f, look.m_Gem, setting);
        for (const float side : {-1.0f, 1.0f})
        {
            Gem(mesh, c + Vector2{side * r.x * 0.72f, -r.y * 0.42f}, 0.016f, look.m_Gem, setting);
        }
    }
}

void PaintLimbs(Mesh& mesh, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    const Vector2 c = f.m_Body;
    const Vector2 r = f.m_BodyRadii;
    const Color claw = TrimColor(f, look.m_Horn);
    for (const float side : {-1.0f, 1.0f})
    {
        // The hatchling has no feet, as it sits in the lower half of its egg.
        if (f.m_Variant > 0)
        {
            const Vector2 foot{side * r.x * 0.56f, kGround - 0.05f};
            Disc(mesh, foot, {r.x * 0.4f, 0.065f}, 10, look.m_Body.Lerp(look.m_BodyShade, 0.2f));
            // The variant is part of the loop condition, so below variant 3 the loop does not run
            // and the feet have no claws.
            for (int toe = -1; f.m_Variant >= 3 && toe <= 1; ++toe)
            {
                const Vector2 base = foot + Vector2{static_cast<float>(toe) * r.x * 0.16f, 0.05f};
                Spike(mesh, base, base + Vector2{static_cast<float>(toe) * 0.006f, 0.016f}, 0.011f,
                      claw);
            }
        }
        const float arm = 0.85f + 0.3f * f.m_Grow;
        // The tilt takes the opposite sign of the side, so the arms mirror each other.
        Disc(mesh, c + Vector2{side * r.x * 0.68f, r.y * 0.02f}, Vector2{0.036f, 0.06f} * arm, 8,
             look.m_Body.Lerp(look.m_BodyShade, 0.35f), -side * 0.5f);
    }
}

// None for the hatchling, a quarter of the kind's length at variant 1 and the full length at
// variant 8, plus a tenth for each tier. For a length of 0.12 that is 0.03 at variant 1 of tier 0
// and 0.144 at variant 8 of tier 2.
float HornLength(const Figure& f)
{
    return f.m_Variant == 0
               ? 0.0f
               : f.m_Look->m_HornLength *
                     (0.25f + 0.75f * static_cast<float>(f.m_Variant - 1) / 7.0f + f.m_Majesty);
}

// Side gives the direction of the lean and also scales it, so values beyond -1 and 1 bend the horn
// further out.
void Horn(Mesh& mesh, const Figure& f, Vector2 base, float side, float length, float width)
{
    const KindLook& look = *f.m_Look;
    const Bezier spine{base, base + Vector2{side * length * 0.12f, -length * 0.6f},
                       base + Vector2{side * length * look.m_HornCurl, -length}};
    Stroke(mesh, spine, 3, width, width * 0.15f, TrimColor(f, look.m_Horn));
}

void PaintHorns(Mesh& mesh, const Figure& f)
{
    const float length = HornLength(f);
    if (length <= 0.0f)
    {
        return;
    }
    const Vector2 h = f.m_Head;
    const Vector2 r = f.m_HeadRadii;
    const float width = f.m_Look->m_HornWidth * (0.6f + 0.4f * f.m_Grow);
    for (const float side : {-1.0f, 1.0f})
    {
        Horn(mesh, f, h + Vector2{side * r.x * 0.45f, -r.y * 0.72f}, side, length, width);
        if (f.m_Variant >= 6)
        {
            // From variant 6 a second, shorter pair stands further out; the factor 1.6 makes it
            // lean outward more strongly than the first.
            Horn(mesh, f, h + Vector2{side * r.x * 0.78f, -r.y * 0.45f}, side * 1.6f, length * 0.5f,
                 width * 0.75f);
        }
    }
}

void PaintEars(Mesh& mesh, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    const float size = 0.06f * look.m_EarSize * (0.8f + 0.35f * f.m_Grow);
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector2 base =
            f.m_Head + Vector2{side * f.m_HeadRadii.x * 0.86f, -f.m_HeadRadii.y * 0.3f};
        // Outward and a little up. The base lies inside the head, so the head painted later covers
        // where the ear begins.
        const Vector2 out = Normalized({side, -0.55f});
        switch (look.m_Ear)
        {
            case EEar::Pointed:
                Spike(mesh, base - out * 0.01f, base + out * (size * 1.25f), size * 0.45f,
                      look.m_BodyShade);
                Spike(mesh, base, base + out * (size * 0.8f), size * 0.22f, look.m_Belly);
                break;
            case EEar::Fin:
                for (int k = -1; k <= 1; ++k)
                {
                    // The side turns the fan's order around as well, so both ears are mirror
                    // images. The middle ray is 1.3 sizes long, the outer two 1.05.
                    const Vector2 ray = Rotated(out, side * 0.45f * static_cast<float>(k));
                    Spike(mesh, base, base + ray * (size * (1.3f - 0.25f * std::abs(k))),
                          size * 0.3f, k == 0 ? look.m_Accent : look.m_WingShade);
                }
                break;
            case EEar::Feather:
                Kite(mesh, base, base + out * (size * 1.5f), size * 0.3f, look.m_WingShade);
                break;
        }
    }
}

// What each kind wears on its head, behind it: flames, a fin, a tuft, spikes or stone plates.
void PaintCrest(Mesh& mesh, const Figure& f)
{
    // Kind 1 has its own fan of plates, with a count that depends on the variant, so it skips the
    // three-piece crest below.
    if (f.m_Kind == 1)
    {
        PaintRockPlates(mesh, f);
        return;
    }
    const KindLook& look = *f.m_Look;
    const float s = 0.6f + 0.5f * f.m_Grow;
    const Vector2 top = f.m_Head + Vector2{0.0f, -f.m_HeadRadii.y * 0.8f};
    for (int k = -1; k <= 1; ++k)
    {
        const float x = static_cast<float>(k);
        // The middle piece rises 0.11 and the outer two 0.075, before scaling with age.
        const float lift = 0.075f + 0.035f * (1.0f - std::abs(x));
        const Vector2 base = top + Vector2{x * f.m_HeadRadii.x * 0.3f, 0.0f};
        const Vector2 tip = base + Vector2{x * 0.035f, -lift} * s;
        const Color tone = k == 0 ? look.m_AccentLight : look.m_Accent;
        switch (f.m_Kind)
        {
            case 0:
                Drop(mesh, base, 0.034f * s, tip, 3, tone);
                break;
            case 2:
                Spike(mesh, base, tip, 0.03f * s, tone);
                break;
            case 3:
                Kite(mesh, base, base + Vector2{x * 0.06f - 0.02f, -lift * 1.1f} * s, 0.02f * s,
                     k == 0 ? look.m_Wing : look.m_WingShade);
                break;
            case 4:
                Spike(mesh, base, base + Vector2{x * 0.015f, -lift * 0.7f} * s, 0.018f * s,
                      TrimColor(f, look.m_AccentLight));
                break;
            // Kind 5 has no crest; PaintHead gives it a halo instead.
            default:
                return;
        }
    }
}

void PaintHalo(Mesh& mesh, const Figure& f)
{
    const float bob = 0.006f * Wave(f.m_Time, 2.2f, 0.5f);
    // From tier 3 the dragon also wears a crown, so the halo floats higher to stay clear of it.
    const float lift = f.m_Tier >= 3 ? 0.1f : 0.06f;
    const Vector2 c = f.m_Head + Vector2{0.0f, -f.m_HeadRadii.y - lift + bob};
    const float w = f.m_HeadRadii.x * 0.62f;
    Ring(mesh, c, {w, w * 0.26f}, {w * 0.72f, w * 0.13f}, 9, f.m_Look->m_Accent);
}

void PaintCrown(Mesh& mesh, const Figure& f)
{
    const float w = f.m_HeadRadii.x * 0.52f;
    const Vector2 base = f.m_Head + Vector2{0.0f, -f.m_HeadRadii.y * 0.84f};
    const float band = 0.026f;
    for (int k = -1; k <= 1; ++k)
    {
        const float x = static_cast<float>(k);
        // The spikes stand on the upper edge of the band drawn below, and the outer two lean
        // outward.
        const Vector2 foot = base + Vector2{x * w * 0.72f, -band};
        const Vector2 tip = foot + Vector2{x * w * 0.2f, k == 0 ? -0.06f : -0.045f};
        Spike(mesh, foot, tip, w * 0.32f, kGold);
        Disc(mesh, tip, {0.011f, 0.011f}, 4, kGoldLight);
    }
    const std::array<Vector2, 4> strip = {base + Vector2{-w, 0.0f}, base + Vector2{w, 0.0f},
                                          base + Vector2{w * 0.95f, -band},
                                          base + Vector2{-w * 0.95f, -band}};
    mesh.Triangle(strip[0], strip[1], strip[2], kGoldShade);
    mesh.Triangle(strip[0], strip[2], strip[3], kGoldShade);
    Gem(mesh, base + Vector2{0.0f, -band * 0.5f}, 0.011f, f.m_Look->m_Gem, Color{0, 0, 0, 0});
}

// Both radii come from the head's height. The kinds differ only in head width, so their eyes keep
// the same proportions.
Vector2 EyeRadii(const Figure& f)
{
    return {f.m_HeadRadii.y * 0.27f, f.m_HeadRadii.y * 0.34f};
}

Vector2 EyeCentre(const Figure& f, float side)
{
    return f.m_Head + Vector2{side * f.m_HeadRadii.x * 0.42f, -f.m_HeadRadii.y * 0.04f};
}

// An eye drawn as a line: shut (a blink), resting with a lash at its outer corner, or a
// smiling arc.
void EyeLine(Mesh& mesh, Vector2 c, Vector2 r, float side, EEye style)
{
    constexpr float kLine = 0.014f;
    const bool smiling = style == EEye::Smiling;
    // Negative bends the line up into a smiling arc, positive lets it sag like a closed lid. The
    // smiling arc also has its ends a little lower, which makes it rounder.
    const float bend = smiling ? -0.8f : 0.6f;
    const float ends = smiling ? 0.2f : 0.0f;
    Stroke(mesh,
           Bezier{c + Vector2{-r.x, ends * r.y}, c + Vector2{0.0f, bend * r.y},
                  c + Vector2{r.x, ends * r.y}},
           3, kLine, kLine, kInk);
    if (style == EEye::Resting)
    {
        // The side picks the outer corner, so the lashes point away from the nose on both eyes.
        const Vector2 corner = c + Vector2{side * r.x * 0.95f, 0.0f};
        Spike(mesh, corner, corner + Vector2{side * r.x * 0.45f, -r.y * 0.3f}, kLine * 0.5f, kInk);
    }
}

void Eye(Mesh& mesh, const Figure& f, float side, EEye style)
{
    const Vector2 r = EyeRadii(f);
    const Vector2 c = EyeCentre(f, side);
    // Only filled eyes blink; the other styles are lines already and keep their expression.
    if (f.m_Blink && (style == EEye::Open || style == EEye::Fierce))
    {
        style = EEye::Closed;
    }
    if (style != EEye::Open && style != EEye::Fierce)
    {
        EyeLine(mesh, c, r, side, style);
        return;
    }
    // A fierce eye loses its inner top corner under a slanted lid.
    const bool fierce = style == EEye::Fierce;
    // Segment mirrors by side, so its angle 0 is on the outer side for both eyes. The cut runs
    // from 0.84 of the radius above the centre on the outside to 0.34 on the inside, which slants
    // the lid down toward the nose.
    const float from = fierce ? -1.0f : 0.0f;
    const float to = fierce ? kPi + 0.35f : kTau;
    Segment(mesh, c, r, from, to, 9, Darker(f.m_Look->m_Eye, 0.82f),
            Lighter(f.m_Look->m_Eye, 0.15f), side);
    // The highlights are not mirrored: both eyes catch the light from the upper left, like Shine
    // on the head.
    Disc(mesh, c + Vector2{-0.3f * r.x, -0.32f * r.y}, r * 0.36f, 6, kWhite);
    Disc(mesh, c + Vector2{0.3f * r.x, 0.38f * r.y}, r * 0.17f, 4, kWhite.WithAlpha(220));
    if (fierce)
    {
        // The same two points at which Segment starts and ends, so the lid lies exactly on the
        // cut. It runs 0.2 of its length past the outer end and 0.15 past the inner.
        const Vector2 outer = c + Vector2{side * r.x * std::cos(from), r.y * std::sin(from)};
        const Vector2 inner = c + Vector2{side * r.x * std::cos(to), r.y * std::sin(to)};
        Stroke(mesh,
               Bezier{Mix(outer, inner, -0.2f), Mix(outer, inner, 0.5f), Mix(outer, inner, 1.15f)},
               1, 0.018f, 0.014f, kInk);
    }
}

void Brow(Mesh& mesh, const Figure& f, float side)
{
    const Vector2 r = EyeRadii(f);
    const Vector2 c = EyeCentre(f, side);
    // The inner end lies lower than the outer, 1.42 against 1.9 radii above the eye, which gives
    // the determined slant.
    const Vector2 inner = c + Vector2{-side * r.x * 0.75f, -r.y * 1.42f};
    const Vector2 outer = c + Vector2{side * r.x * 0.85f, -r.y * 1.9f};
    Stroke(mesh, Bezier{inner, Mix(inner, outer, 0.5f), outer}, 1, 0.018f, 0.01f, kInk);
}

void Mouth(Mesh& mesh, const Figure& f, EMouth style)
{
    const Vector2 c = f.m_Head + Vector2{0.0f, f.m_HeadRadii.y * 0.56f};
    const float m = f.m_HeadRadii.x * 0.2f;
    const float line = 0.013f;
    switch (style)
    {
        case EMouth::Grin:
        case EMouth::Fangs:
            // Angles 0 to pi are the lower half of the ellipse with y pointing down: an open mouth
            // with a flat upper edge.
            Segment(mesh, c, {m, m * 0.9f}, 0.0f, kPi, 6, kMouth, kMouth);
            Disc(mesh, c + Vector2{0.0f, 0.55f * m}, {0.5f * m, 0.28f * m}, 6, kTongue);
            // For a plain grin the condition fails at once and no fangs are drawn.
            for (int fang = 0; style == EMouth::Fangs && fang < 2; ++fang)
            {
                const float side = fang == 0 ? -1.0f : 1.0f;
                Spike(mesh, c + Vector2{side * 0.55f * m, 0.02f * m},
                      c + Vector2{side * 0.48f * m, 0.5f * m}, 0.17f * m, kWhite);
            }
            break;
        case EMouth::Smirk:
            Stroke(mesh,
                   Bezier{c + Vector2{-0.8f * m, 0.1f * m}, c + Vector2{0.1f * m, 0.6f * m},
                          c + Vector2{m, -0.2f * m}},
                   3, line, line, kInk);
            break;
        case EMouth::Smile:
        case EMouth::Tongue:
            if (style == EMouth::Tongue)
            {
                // Painted before the line of the mouth, so the line crosses it and the tongue
                // seems to hang out.
                Disc(mesh, c + Vector2{0.3f * m, 0.5f * m}, {0.32f * m, 0.42f * m}, 8, kTongue);
            }
            Stroke(mesh,
                   Bezier{c + Vector2{-m, 0.0f}, c + Vector2{0.0f, 0.7f * m}, c + Vector2{m, 0.0f}},
                   3, line, line, kInk);
            break;
    }
}

void PaintFace(Mesh& mesh, const Figure& f)
{
    struct FaceParts
    {
        EEye m_Left;
        EEye m_Right;
        EMouth m_Mouth;
        bool m_Brows;
        bool m_Cheeks;
    };
    // One row for each EFace value, in the order of the enum. Left means the side -1, which is the
    // left of the picture.
    static constexpr std::array<FaceParts, DragonPainter::kFaceCount> kFaces = {{
        {EEye::Open, EEye::Open, EMouth::Grin, false, true},
        {EEye::Open, EEye::Open, EMouth::Smirk, true, true},
        {EEye::Resting, EEye::Resting, EMouth::Smile, false, true},
        {EEye::Fierce, EEye::Fierce, EMouth::Fangs, false, false},
        {EEye::Open, EEye::Smiling, EMouth::Tongue, false, true},
        {EEye::Smiling, EEye::Smiling, EMouth::Grin, false, true},
    }};
    const FaceParts& face = kFaces[static_cast<std::size_t>(f.m_Face)];
    const Vector2 h = f.m_Head;
    const Vector2 r = f.m_HeadRadii;
    for (const float side : {-1.0f, 1.0f})
    {
        if (face.m_Cheeks)
        {
            Disc(mesh, h + Vector2{side * r.x * 0.68f, r.y * 0.3f}, {r.x * 0.16f, r.y * 0.1f}, 6,
                 kBlush.WithAlpha(110));
        }
        Eye(mesh, f, side, side < 0.0f ? face.m_Left : face.m_Right);
        if (face.m_Brows)
        {
            Brow(mesh, f, side);
        }
    }
    Mouth(mesh, f, face.m_Mouth);
}

void PaintHead(Mesh& mesh, const Figure& f)
{
    const KindLook& look = *f.m_Look;
    const Vector2 h = f.m_Head;
    const Vector2 r = f.m_HeadRadii;
    // Horns, ears and crest go first, so the head's disc covers their roots.
    PaintHorns(mesh, f);
    PaintEars(mesh, f);
    PaintCrest(mesh, f);
    Disc(mesh, h, r + Vector2{1.0f, 1.0f} * OutlineWidth(f), 14, OutlineColor(f));
    Ball(mesh, h, r, 16, look.m_Body, look.m_BodyShade);
    Shine(mesh, h, r);
    Disc(mesh, h + Vector2{0.0f, r.y * 0.42f}, {r.x * 0.56f, r.y * 0.4f}, 9,
         Lighter(look.m_Belly, 0.1f));
    for (const float side : {-1.0f, 1.0f})
    {
        Disc(mesh, h + Vector2{side * r.x * 0.17f, r.y * 0.3f}, {0.012f, 0.008f}, 4,
             Darker(look.m_Belly, 0.45f));
    }
    if (f.m_Tier >= 1)
    {
        // Three wedges centred on the top of the head, 0.42 radians apart.
        Stripes(mesh, h, r, -kPi / 2.0f - 0.42f, 0.42f, 3, 0.028f, look.m_Stripe);
    }
    PaintFace(mesh, f);
    if (f.m_Tier >= 2)
    {
        Gem(mesh, h + Vector2{0.0f, -r.y * 0.6f}, 0.02f, look.m_Gem,
            f.m_Tier >= 3 ? kGold : kSilver);
    }
    if (f.m_Tier >= 3)
    {
        // Goes on after the stripes and the forehead gem, because it sits over the top of the
        // head.
        PaintCrown(mesh, f);
    }
    if (f.m_Kind == 5)
    {
        PaintHalo(mesh, f);
    }
}

// Painted after the rest of the dragon: the bowl has to cover the lower body, so that the
// hatchling looks out of it, and the cap has to lie on top of the head.
void PaintEggShell(Mesh& mesh, const Figure& f)
{
    const Color shell = f.m_Tier >= 3 ? kGold : kShell;
    const Vector2 bowl{0.0f, 0.81f};
    // The lower limit gives slim kinds a proper bowl too: a body width of 0.15 gives only 0.15 *
    // 0.82 * 1.2 = 0.148 and is raised to 0.2, while 0.25 gives 0.246 and stays.
    const Vector2 bowlRadii{std::max(f.m_BodyRadii.x * 1.2f, 0.2f), 0.15f};
    Shell(mesh, bowl, bowlRadii, 4, false, 0.0f, shell);
    Disc(mesh, bowl + Vector2{-0.08f, 0.05f}, {0.025f, 0.02f}, 5, f.m_Look->m_Accent);
    Disc(mesh, bowl + Vector2{0.09f, 0.03f}, {0.018f, 0.015f}, 4, f.m_Look->m_Accent);
    Shell(mesh, f.m_Head + Vector2{f.m_HeadRadii.x * 0.2f, -f.m_HeadRadii.y * 0.78f},
          {f.m_HeadRadii.x * 0.5f, f.m_HeadRadii.y * 0.36f}, 2, true, 0.3f, shell);
}

}  // namespace

// Levels below 1 count as 1. Level 1 is the hatchling, and after kVariantCount levels the dragon
// starts over as a hatchling, now with the next tier's decoration.
int DragonPainter::LookVariant(int level)
{
    return (std::max(level, 1) - 1) % kVariantCount;
}

// The number of complete runs of variants behind this level. After the last tier it wraps to 0, so
// very high levels look plain again.
int DragonPainter::OverlayTier(int level)
{
    return ((std::max(level, 1) - 1) / kVariantCount) % kOverlayTierCount;
}

// Kinds start at different faces, and each completed run of variants moves on by one, so a
// dragon's expression changes together with its tier.
int DragonPainter::FaceIndex(int kind, int level)
{
    // Added in 64 bits, so large arguments cannot overflow.
    const long long turn = static_cast<long long>(kind) + (std::max(level, 1) - 1) / kVariantCount;
    // The remainder of a negative number is negative in C++, so it is shifted up and reduced
    // again: -1 becomes kFaceCount - 1.
    return static_cast<int>(((turn % kFaceCount) + kFaceCount) % kFaceCount);
}

void DragonPainter::Paint(DrawList& draw, const Rect& rect, int kind, int level, Color tint,
                          float animationTime)
{
    // Position and size are tested for NaN and infinity, which would otherwise spread into the
    // vertices. An empty rectangle or an unknown kind draws nothing.
    const bool usable = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) &&
                        std::isfinite(rect.h) && rect.w > 0.0f && rect.h > 0.0f;
    if (kind < 0 || kind >= kKindCount || !usable)
    {
        return;
    }
    // An unusable time still gives a picture, the pose at time 0, instead of NaN coordinates from
    // the waves.
    const float time = std::isfinite(animationTime) ? animationTime : 0.0f;
    const Figure f = Pose(kind, level, time);
    // The box is a square of the shorter side, standing in the middle of the rectangle's bottom
    // edge: 100 by 160 gives the lowest 100 by 100.
    Mesh mesh(draw, {rect.x + rect.w * 0.5f, rect.y + rect.h}, std::min(rect.w, rect.h), tint);
    if (f.m_Tier >= 3)
    {
        // Drawn before SetSize, so the aura fills the whole box however small the dragon in it is.
        PaintAura(mesh, f);
    }
    mesh.SetSize(f.m_Size);
    PaintShadow(mesh, f);
    PaintWings(mesh, f);
    PaintTail(mesh, f);
    PaintNeck(mesh, f);
    PaintBody(mesh, f);
    PaintLimbs(mesh, f);
    PaintHead(mesh, f);
    if (f.m_Variant == 0)
    {
        PaintEggShell(mesh, f);
    }
    if (f.m_Tier >= 3)
    {
        // Back to the whole box, because the sparkles have fixed places in it, as the aura does.
        mesh.SetSize(1.0f);
        PaintSparkles(mesh, f);
    }
}

Color DragonPainter::KindColor(int kind)
{
    // An unknown kind gets a fixed colour instead of an index outside the table.
    return (kind >= 0 && kind < kKindCount) ? kLooks[kind].m_Body : Color::Rgb(0x9AA0B4);
}

}  // namespace wyrm
