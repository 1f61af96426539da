/*
 * Builds shapes as distance functions, and operators that wrap shapes into new ones. Each call
 * returns a closure holding its own copies of its inputs, so shapes nest freely and depend on no
 * outside lifetime. Sampling a point runs down through the nested closures; moves and turns change
 * the point, while unions and cuts combine the results.
 */
#include "art/Geometry.h"

namespace zark::art {

Shape Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return Length(p - c) - r; };
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  return [=](Vec2 p) {
    Vec2 q = p - c;
    float k0 = Length({q.x / rx, q.y / ry});
    float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
    // At the centre both lengths vanish and the quotient below would be 0/0; the nearest edge is
    // the shorter radius away.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
  };
}

Shape Box(Vec2 c, Vec2 half, float r) {
  return [=](Vec2 p) {
    // Shrinking the box by r here and taking r off at the end rounds the corners without changing
    // the outer size.
    Vec2 q = {std::abs(p.x - c.x) - half.x + r, std::abs(p.y - c.y) - half.y + r};
    Vec2 outside = {std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

namespace {
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len = Dot(ba, ba);
  float h = len > 0 ? std::clamp(Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
  return Length(pa - ba * h);
}
}  // namespace

Shape Capsule(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b) - r; };
}

Shape Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i], w = p - v[i];
      float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
      Vec2 b = w - e * h;
      d = std::min(d, Dot(b, b));
      // Each edge that crosses the point's row on one side flips the sign, so an odd count means
      // inside, whichever way the points wind. Pairing >= with < counts a shared corner once.
      bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Shape Polyline(std::vector<Vec2> v, float r) {
  return [v = std::move(v), r](Vec2 p) {
    // With fewer than two points this start value stands, so no sample falls inside.
    float d = 1e9f;
    for (size_t i = 1; i < v.size(); ++i) d = std::min(d, SegmentDistance(p, v[i - 1], v[i]));
    return d - r;
  };
}

Shape Curve(Vec2 a, Vec2 b, Vec2 c, float r, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    float u = 1 - t;
    points.push_back(a * (u * u) + b * (2 * u * t) + c * (t * t));
  }
  return Polyline(std::move(points), r);
}

Shape Star(Vec2 c, float outer, float inner, int n, float rotation) {
  std::vector<Vec2> points;
  for (int i = 0; i < 2 * n; ++i) {
    float angle = rotation + kPi * static_cast<float>(i) / static_cast<float>(n);
    points.push_back(c + Polar(i % 2 == 0 ? outer : inner, angle));
  }
  return Polygon(std::move(points));
}

Shape RegularPolygon(Vec2 c, float r, int sides, float rotation) {
  std::vector<Vec2> points;
  for (int i = 0; i < sides; ++i)
    points.push_back(c + Polar(r, rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides)));
  return Polygon(std::move(points));
}

Shape Outline(Shape s, float width) {
  return [=](Vec2 p) { return std::abs(s(p)) - width / 2; };
}

Shape Union(Shape a, Shape b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape SmoothUnion(Shape a, Shape b, float k) {
  return [=](Vec2 p) {
    float da = a(p), db = b(p);
    // Where both distances are equal h is 0.5 and the result drops by k / 4: distances of 1 with k
    // = 8 give -1, which fills the seam. k must not be zero.
    float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
    return db + (da - db) * h - k * h * (1 - h);
  };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](Vec2 p) {
    float d = 1e9f;
    for (const auto& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Grow(Shape s, float amount) {
  return [=](Vec2 p) { return s(p) - amount; };
}

Shape Translate(Shape s, Vec2 offset) {
  return [=](Vec2 p) { return s(p - offset); };
}

Shape Turn(Shape s, Vec2 pivot, float radians) {
  // Turning the sample point backwards turns the shape forwards; with y downwards, positive
  // radians look clockwise.
  return [=](Vec2 p) { return s(pivot + Rotate(p - pivot, -radians)); };
}

Shape MirrorX(Shape s, float axis) {
  return [=](Vec2 p) { return s({2 * axis - p.x, p.y}); };
}

Shape Symmetric(Shape s, float axis) {
  // Folds the point to the right of the axis, so s is read only there and its left part is
  // replaced by the mirror image.
  return [=](Vec2 p) { return s({axis + std::abs(p.x - axis), p.y}); };
}

}  // namespace zark::art
