/*
 * Adds the fixed details of three body types: pieces to go behind the body and pieces to go over
 * it. The keys of the two tables are names from BodyTypes, and most bodies have no entry, so a
 * lookup can miss. Coordinates are written out to fit the shapes in Bodies.cpp and do not follow
 * the anchors, so both must change together.
 */
#include "art/character/Parts.h"

namespace zark::art {

namespace {

void KettleBack(const PartContext& c) {
  // The spout starts at x 194, inside a body that reaches x 210, so the body hides the joint.
  c.Inked(Curve({194, 166}, {236, 160}, {240, 112}, 9), c.palette.body, 4);
  c.Inked(Outline(Ellipse({48, 160}, 24, 30), 10), c.palette.detail, 3);
}

void LanternBack(const PartContext& c) { c.Inked(Outline(Circle({128, 70}, 22), 5), c.palette.detail, 3); }

void LanternOver(const PartContext& c) {
  // The cap and base straddle the ends of the glass at y 90 and 210 and cover its edges.
  c.Inked(Box({128, 90}, {42, 9}, 4), c.palette.detail, 3);
  c.Inked(Box({128, 212}, {46, 10}, 4), c.palette.detail, 3);
  c.Flat(Capsule({84, 100}, {84, 200}, 2.5f), WithAlpha(c.palette.detail, 0.8f));
  c.Flat(Capsule({172, 100}, {172, 200}, 2.5f), WithAlpha(c.palette.detail, 0.8f));
  c.Flat(Capsule({96, 110}, {100, 140}, 4), WithAlpha({1, 1, 1, 1}, 0.45f));
}

void MechBack(const PartContext& c) {
  for (int side : {-1, 1}) {
    // The legs begin at y 204, tucked 14 under the hull, which ends at 218.
    c.Inked(Box({128 + side * 46.0f, 222}, {16, 18}, 5), Darker(c.palette.body, 0.15f));
    c.Inked(Box({128 + side * 50.0f, 240}, {26, 7}, 4), c.palette.detail);
  }
}

void MechOver(const PartContext& c) {
  c.Inked(Box({128, 116}, {30, 10}, 4), c.palette.detail, 3);
  // The head goes on after the neck and hides the neck's upper part.
  c.Inked(Circle({128, 82}, 36), c.palette.belly);
  for (int side : {-1, 1}) {
    c.Inked(Polygon({{128 + side * 30.0f, 74}, {128 + side * 66.0f, 60}, {128 + side * 34.0f, 92}}), c.palette.belly,
            3);
  }
  for (float x = 64; x <= 192; x += 32) c.Flat(Box({x, 208}, {9, 4}, 1), c.palette.accent);
  c.Flat(Box({128, 164}, {50, 20}, 8), Darker(c.palette.body, 0.25f));
  c.Flat(Box({128, 164}, {44, 14}, 6), c.palette.accent);
}

}  // namespace

const PartTable& BodyBackdrops() {
  static const PartTable t = {{"kettle", KettleBack}, {"lantern", LanternBack}, {"mech", MechBack}};
  return t;
}

const PartTable& BodyOverlays() {
  static const PartTable t = {{"lantern", LanternOver}, {"mech", MechOver}};
  return t;
}

}  // namespace zark::art
