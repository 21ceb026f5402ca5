/*
 * Maps designs laid out in 0..1 onto a real square by scaling and shifting, then hands the result
 * to the DrawList.
 */
#include "art/UnitSquare.h"

#include <vector>

#include "platform/render/DrawList.h"

namespace wyrm
{

Vector2 UnitSquare::At(const Rect& square, float u, float v)
{
    return {square.x + square.w * u, square.y + square.h * v};
}

Rect UnitSquare::Part(const Rect& square, float u, float v, float w, float h)
{
    return {square.x + square.w * u, square.y + square.h * v, square.w * w, square.h * h};
}

void UnitSquare::Polygon(DrawList& draw, const Rect& square,
                         std::initializer_list<Vector2> unitPoints, Color color)
{
    std::vector<Vector2> points;
    points.reserve(unitPoints.size());
    for (const Vector2& p : unitPoints)
    {
        points.push_back(At(square, p.x, p.y));
    }
    // The points keep the caller's order, so they must already trace a convex outline.
    draw.FillConvexPolygon(points, color);
}

void UnitSquare::Circle(DrawList& draw, const Rect& square, float u, float v, float radius,
                        Color color)
{
    // Width and height scale the radius separately, so the disc is round only when both are equal;
    // otherwise it becomes an ellipse.
    draw.FillEllipse(At(square, u, v), {square.w * radius, square.h * radius}, color, 40);
}

}  // namespace wyrm
