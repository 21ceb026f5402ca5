#pragma once

#include <initializer_list>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;

// Drawing in the unit square: the icon painters lay their shapes out in 0..1 both ways and
// these map them into the square they are given, so one design fits every size.
class UnitSquare
{
public:
    // A point of the unit square mapped into `square`.
    static Vector2 At(const Rect& square, float u, float v);
    // The part of `square` at (u, v) of size (w, h), all in unit-square terms.
    static Rect Part(const Rect& square, float u, float v, float w, float h);
    static void Polygon(DrawList& draw, const Rect& square,
                        std::initializer_list<Vector2> unitPoints, Color color);
    // A disc at (u, v) whose radius is a share of the square's side.
    static void Circle(DrawList& draw, const Rect& square, float u, float v, float radius,
                       Color color);
};

}  // namespace wyrm
