#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

enum class ETextAlign
{
    Left,
    Center,
    Right
};

// One frame's drawing, in reference units, in the order it is to be painted: coloured
// triangles (every shape is tessellated here, so a backend only needs triangles) and texts,
// each under the clip rectangle that was active when it was added. The SDL renderer paints
// it; the null renderer drops it; tests read it to check what a screen shows.
class DrawList
{
public:
    struct Vertex
    {
        Vector2 m_Position;
        Color m_Color;
    };

    struct Text
    {
        std::string m_Text;
        Rect m_Rect;
        float m_Size = 40.0f;
        Color m_Color;
        ETextAlign m_Align = ETextAlign::Center;
        bool m_Bold = false;
        // The path of the object that drew it, so tests can find a label by object path.
        std::string m_Source;
    };

    struct Command
    {
        enum class EKind
        {
            Triangles,
            Text
        };
        EKind m_Kind;
        std::size_t m_First;  // first vertex, or the text's index
        std::size_t m_Count;  // vertex count (a multiple of 3); 1 for a text
        Rect m_Clip;
    };

    void Clear();

    void AddTriangles(std::span<const Vertex> vertices);
    void FillRect(const Rect& rect, Color color);
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    // A rectangle with a vertical gradient from `top` to `bottom`.
    void FillGradientRect(const Rect& rect, Color top, Color bottom);
    void FillEllipse(const Vector2& center, const Vector2& radii, Color color, int segments = 32);
    // A convex polygon (its points in order around it).
    void FillConvexPolygon(std::span<const Vector2> points, Color color);
    // An outline of the given thickness around a rounded rectangle.
    void StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color);
    void AddText(Text text);

    // Everything added until PopClip is cut to `clip` (within the current clip).
    void PushClip(const Rect& clip);
    void PopClip();

    const std::vector<Command>& Commands() const { return m_Commands; }
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<Text>& Texts() const { return m_Texts; }
    // The first text drawn by the object at this path, or nothing.
    const Text* FindText(std::string_view sourcePath) const;

    static constexpr Rect kReferenceRect{0.0f, 0.0f, 1080.0f, 1920.0f};

private:
    void AppendTriangleRun(std::size_t first);
    Rect CurrentClip() const;

    std::vector<Command> m_Commands;
    std::vector<Vertex> m_Vertices;
    std::vector<Text> m_Texts;
    std::vector<Rect> m_ClipStack;
};

}  // namespace wyrm
