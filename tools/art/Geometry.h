#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace zark::art {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
};
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline Vec2 Rotate(Vec2 p, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}
inline Vec2 Polar(float radius, float radians) { return {radius * std::cos(radians), radius * std::sin(radians)}; }
inline constexpr float kPi = 3.14159265358979f;

// A shape is its signed distance: negative inside, positive outside, in the
// units of the design space it is drawn in (y grows downwards).
using Shape = std::function<float(Vec2)>;

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry);
Shape Box(Vec2 centre, Vec2 half, float cornerRadius = 0);
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points);
// A thick line through the points (a capsule per segment).
Shape Polyline(std::vector<Vec2> points, float radius);
// A quadratic curve from a to c bending towards b, as a thick line.
Shape Curve(Vec2 a, Vec2 b, Vec2 c, float radius, int steps = 16);
Shape Star(Vec2 centre, float outer, float inner, int points, float rotation = -kPi / 2);
Shape RegularPolygon(Vec2 centre, float radius, int sides, float rotation = -kPi / 2);
// A band of `width` along the outline of `shape`.
Shape Outline(Shape shape, float width);

Shape Union(Shape a, Shape b);
// A union whose seam is rounded over `k` units, for organic bodies.
Shape SmoothUnion(Shape a, Shape b, float k);
Shape Union(std::vector<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The shape grown by `amount` (shrunk when negative).
Shape Grow(Shape shape, float amount);
// The shape moved, turned about `pivot` or mirrored about the vertical line x = axis.
Shape Translate(Shape shape, Vec2 offset);
Shape Turn(Shape shape, Vec2 pivot, float radians);
Shape MirrorX(Shape shape, float axis);
// The shape and its mirror image.
Shape Symmetric(Shape shape, float axis);

}  // namespace zark::art
