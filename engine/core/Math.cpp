// Geometry helpers for design space.
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

bool Rect::containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    // Negates the four ways to lie apart. With x ranges 0 to 10 and 10 to 20, 10 < 10 is false, so
    // touching rectangles intersect.
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
}

AffineTransform AffineTransform::translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

Vec2 AffineTransform::apply(Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// Rotation can make any corner the extreme one, so all four are mapped. A quarter turn (a=0, b=1,
// c=-1, d=0) takes the rectangle (0, 0, 2, 1) to (-1, 0, 1, 2).
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 corners[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                             apply(Vec2(r.maxX(), r.maxY())), apply(Vec2(r.minX(), r.maxY()))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Scale 2 with tx 10 has det 4 and inverts to scale 0.5 with tx -5: x 1 maps to 12, and 12 maps
// back to 1.
AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    if (det == 0) return identity();  // a collapsed node: nothing sensible to map back to
    const float inv = 1 / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// The translation of o passes through this one's linear part, so order matters: a shift by 10
// times a scale by 2 takes x 1 to 12, the reverse product takes it to 22.
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

}  // namespace engine
