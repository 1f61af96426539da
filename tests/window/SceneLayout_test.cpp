/*
 * Checks where SceneLayout puts each object, in what order it paints them and which one a tap
 * reaches. Each test loads a small JSON scene into a headless engine, builds the layout and
 * compares the resulting items with rectangles worked out by hand. Results are in pixels of a 1920
 * by 1080 screen, measured from the top left with y downwards, while scene positions count
 * upwards. The layout is a picture of the scene at the moment of Build, so a test that scrolls,
 * plays an animation or hides something builds again before it looks.
 */
#include "engine/sdl/SceneLayout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

// A label measures ten units per character on one line of 40 units.
class FixedMeasurer : public TextMeasurer {
 public:
  // Ignores the width it is offered, so a label never wraps and its size follows from its length
  // alone. The length is in bytes, which equals characters for the plain ASCII labels used here.
  Vec2 Measure(const Text& text, float) override { return {10.0f * text.text.size(), 40.0f}; }
};

class SceneLayoutTest : public ::testing::Test {
 protected:
  // Builds the layout once. Tests that change the scene afterwards call Build themselves.
  void Load(const char* json) {
    auto problems = LoadScene(nlohmann::json::parse(json), "test", engine_.scene, {});
    ASSERT_TRUE(problems.empty()) << problems[0];
    layout_.Build(engine_.scene.root(), &measurer_);
  }
  // A missing object or item is reported with its path and gives an empty rectangle, so the test
  // fails without following a null pointer.
  FRect RectOf(const std::string& path) {
    SceneObject* object = engine_.scene.Find(path);
    EXPECT_NE(object, nullptr) << path;
    const DrawItem* item = object ? layout_.Find(object) : nullptr;
    EXPECT_NE(item, nullptr) << path << " is not laid out";
    return item ? item->rect : FRect{};
  }
  // The items are stored in the order they are painted, the last one on top.
  std::vector<std::string> PaintOrder() {
    std::vector<std::string> names;
    for (const auto& item : layout_.items()) names.push_back(item.object->name);
    return names;
  }
  void ExpectRect(const std::string& path, FRect expected) {
    FRect r = RectOf(path);
    EXPECT_FLOAT_EQ(r.x, expected.x) << path;
    EXPECT_FLOAT_EQ(r.y, expected.y) << path;
    EXPECT_FLOAT_EQ(r.w, expected.w) << path;
    EXPECT_FLOAT_EQ(r.h, expected.h) << path;
  }

  HeadlessBackend backend_;
  Engine engine_{DataFolder{}, backend_};
  FixedMeasurer measurer_;
  SceneLayout layout_;
};

// Anchor (1, 0) is the parent's bottom-right corner, here (1920, 1080). With the same pivot, the
// position (-30, 30) puts the object's own corner at (1890, 1050), so its top left is 200 and 100
// less: (1690, 950).
TEST_F(SceneLayoutTest, AnchorsPivotsAndPositionsCountUpwardsAndScaleReachesTheChildren) {
  Load(R"({"objects": [{"name": "Canvas", "rect": {"size": [1920, 1080]}, "children": [
    {"name": "BottomRight", "rect": {"size": [200, 100], "anchor": [1, 0], "pivot": [1, 0], "position": [-30, 30]}},
    {"name": "TopCentre", "rect": {"size": [400, 80], "anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -40]}},
    {"name": "Big", "rect": {"size": [100, 100], "position": [100, 0], "scale": [2, 2]}, "children": [
      {"name": "Inner", "rect": {"size": [20, 10], "anchor": [1, 1], "pivot": [0, 0], "position": [5, 5]}}]}]}]})");
  ExpectRect("Canvas/BottomRight", {1690, 950, 200, 100});
  ExpectRect("Canvas/TopCentre", {760, 40, 400, 80});
  // Centred at (1060, 540), 200 wide once doubled.
  ExpectRect("Canvas/Big", {960, 440, 200, 200});
  // Its bottom-left corner 5 units right of and above Big's top-right
  // corner (1160, 440), doubled like its size.
  ExpectRect("Canvas/Big/Inner", {1170, 410, 40, 20});
}

// The label has no size of its own and takes all of the button's: 1920 - 420 = 1500 across and
// 1080 - 140 = 940 down.
TEST_F(SceneLayoutTest, AnObjectAuthoredWithoutARectCoversItsParent) {
  Load(R"({"objects": [{"name": "Button", "rect": {"size": [420, 140], "anchor": [1, 0], "pivot": [1, 0]},
    "children": [{"name": "Label", "text": {"text": "Play"}}]}]})");
  ExpectRect("Button/Label", {1500, 940, 420, 140});
}

// The layout overrides the position written for A. The hidden child takes neither room nor
// spacing, and C counts with its scaled height of 20.
TEST_F(SceneLayoutTest, AOneColumnLayoutStacksShownChildrenAndAFitterSizesToThem) {
  Load(R"({"objects": [{"name": "List", "rect": {"size": [300, 10], "anchor": [0, 1], "pivot": [0, 1]},
    "layout": {"spacing": 10}, "fitter": {"vertical": true}, "children": [
      {"name": "A", "rect": {"size": [300, 100], "position": [999, 999]}},
      {"name": "Hidden", "shown": false, "rect": {"size": [300, 500]}},
      {"name": "B", "rect": {"size": [100, 50]}},
      {"name": "C", "rect": {"size": [200, 40], "scale": [1, 0.5]}}]}]})");
  ExpectRect("List", {0, 0, 300, 100 + 10 + 50 + 10 + 20});
  ExpectRect("List/A", {0, 0, 300, 100});
  // Each child is centred across the list: (300 - 100) / 2 = 100. Its top is A's height plus one
  // spacing.
  ExpectRect("List/B", {100, 110, 100, 50});
  ExpectRect("List/C", {50, 170, 200, 20});
}

TEST_F(SceneLayoutTest, AGridFillsRowsOfItsColumnCountEachCentredAndAFitterSizesToTheRows) {
  // Rows of two: A and B (B the taller), then C alone; the hidden child takes no cell.
  Load(R"({"objects": [{"name": "Grid", "rect": {"size": [400, 10], "anchor": [0, 1], "pivot": [0, 1]},
    "layout": {"spacing": 10, "columns": 2}, "fitter": {"vertical": true}, "children": [
      {"name": "A", "rect": {"size": [100, 50]}},
      {"name": "Hidden", "shown": false, "rect": {"size": [300, 500]}},
      {"name": "B", "rect": {"size": [150, 80]}},
      {"name": "C", "rect": {"size": [120, 40]}}]}]})");
  ExpectRect("Grid", {0, 0, 400, 80 + 10 + 40});
  // The first row is 100 + 10 + 150 = 260 wide, so it starts at (400 - 260) / 2 = 70. A lies at
  // the top of the row, whose height is B's 80.
  ExpectRect("Grid/A", {70, 0, 100, 50});
  ExpectRect("Grid/B", {180, 0, 150, 80});
  // Alone in its row, C is centred by itself: (400 - 120) / 2 = 140, below 80 of row and 10 of
  // spacing.
  ExpectRect("Grid/C", {140, 90, 120, 40});
}

// Six characters measure 60 by 40. The pivot is the top-left corner, so that corner stays at the
// middle of the screen while the label grows right and down from it.
TEST_F(SceneLayoutTest, AFittedLabelTakesItsMeasuredSize) {
  Load(R"({"objects": [{"name": "Label", "rect": {"size": [10, 10], "pivot": [0, 1]},
    "text": {"text": "abcdef"}, "fitter": {"vertical": true, "horizontal": true}}]})");
  ExpectRect("Label", {960, 540, 60, 40});
}

// The value 3 between 2 and 6 is a quarter of the way, so the minimum must be taken off first; 3 /
// 6 would give a half.
TEST_F(SceneLayoutTest, ASliderStretchesItsFillAndMovesItsHandleToItsFraction) {
  Load(R"({"objects": [{"name": "Bar", "rect": {"size": [400, 40]}, "slider": {"value": 3, "min": 2, "max": 6},
    "children": [
      {"name": "Background", "rect": {"size": [400, 40]}, "image": {}},
      {"name": "FillArea", "rect": {"size": [400, 40]}, "children": [{"name": "Fill", "rect": {"size": [400, 40]}, "image": {}}]},
      {"name": "HandleArea", "rect": {"size": [400, 40]}, "children": [{"name": "Handle", "rect": {"size": [20, 40]}, "image": {}}]}]}]})");
  // A quarter of 400 is 100 from the bar's left edge at 760. The handle's centre goes to that
  // point, 860, so its left edge is half its width before it.
  ExpectRect("Bar/FillArea/Fill", {760, 520, 100, 40});
  ExpectRect("Bar/HandleArea/Handle", {850, 520, 20, 40});
}

TEST_F(SceneLayoutTest, AnAnimationPoseMovesAndScalesItsObjectWithoutTouchingIt) {
  Load(R"({"objects": [{"name": "Card", "rect": {"size": [100, 100]},
    "animation": {"clips": [{"name": "Pop", "keys": [{"time": 0, "scale": [2, 2], "position": [50, -20], "color": [1, 1, 1, 0.5]}]}]},
    "children": [{"name": "Label", "rect": {"size": [50, 20]}}]}]})");
  SceneObject& card = *engine_.scene.Find("Card");
  engine_.animator.Play(card, "Pop");
  // Playing the clip does not alter the layout already built, so it is built again to take in the
  // pose.
  layout_.Build(engine_.scene.root(), &measurer_);
  // The pose moves the centre to (1010, 560), as -20 is downwards, and doubles the size, which
  // gives a top left of (910, 460).
  ExpectRect("Card", {910, 460, 200, 200});
  ExpectRect("Card/Label", {960, 540, 100, 40});
  // The pose's alpha reaches the child too, although the clip names only the card.
  EXPECT_FLOAT_EQ(layout_.Find(card.FindChild("Label"))->opacity, 0.5f);
  // The pose is added during layout only. Were it written into the rect, each further build would
  // move the card again.
  EXPECT_EQ(card.rect.anchoredPosition, (Vec2{0, 0}));
}

// Popup comes before Panel in the tree but paints after it, and takes its button along. Above has
// the same order as the outer canvas, so it keeps its place in the tree.
TEST_F(SceneLayoutTest, CanvasesPaintByOrderAndTiesKeepTreeOrder) {
  Load(R"({"objects": [{"name": "Canvas", "canvas": {"order": 0}, "children": [
      {"name": "Popup", "canvas": {"order": 5}, "children": [{"name": "PopupButton"}]},
      {"name": "Panel", "children": [{"name": "Dim"}, {"name": "Above", "canvas": {"order": 0}}]}]},
    {"name": "Overlay", "canvas": {"order": -1}}]})");
  EXPECT_EQ(PaintOrder(),
            (std::vector<std::string>{"Overlay", "Canvas", "Panel", "Dim", "Above", "Popup", "PopupButton"}));
}

// A road three screens wide in a full-width view: it moves within its
// reach, clips to the view, and what lies outside the view takes no tap.
const char* kRoad = R"({"objects": [{"name": "View", "rect": {"size": [1920, 400]},
  "scroll": {"content": "Road", "vertical": false}, "children": [
    {"name": "Title", "rect": {"size": [400, 60], "position": [0, 300]}, "text": {"text": "Road"}},
    {"name": "Road", "rect": {"size": [5760, 300], "anchor": [0, 0.5], "pivot": [0, 0.5]}, "children": [
      {"name": "Far", "rect": {"size": [200, 200], "anchor": [0, 0.5], "position": [4000, 0]}, "image": {}, "button": {}}]}]}]})";

// The content may move left only until its right end meets the view's: 1920 - 5760 = -3840. It may
// never move right of its start at 0.
TEST_F(SceneLayoutTest, AScrollAreaMovesItsContentWithinReachAndClipsIt) {
  Load(kRoad);
  SceneObject& view = *engine_.scene.Find("View");
  ExpectRect("View/Road", {0, 390, 5760, 300});
  EXPECT_EQ(RectOf("View/Road/Far").x, 3900);
  // The button is at x 3900 to 4100, beyond the view's right edge at 1920.
  EXPECT_EQ(layout_.TargetAt(3950, 540), nullptr);  // off the view

  layout_.Scroll(view, -3000, 500);  // dragged left (and down, which this road ignores)
  // Scrolling changes the offset; the items and the tap targets follow only with the next build.
  layout_.Build(engine_.scene.root(), &measurer_);
  EXPECT_EQ(view.scroll->offset, (Vec2{-3000, 0}));
  EXPECT_EQ(RectOf("View/Road/Far").x, 900);
  EXPECT_EQ(layout_.TargetAt(950, 540), engine_.scene.Find("View/Road/Far"));
  EXPECT_EQ(layout_.ScrollAreaAt(950, 540), &view);
  // The title is the view's own: it stays, and is not clipped.
  ExpectRect("View/Title", {760, 210, 400, 60});
  FRect clip = layout_.Find(engine_.scene.Find("View/Road/Far"))->clip;
  // The clip is the view's own rectangle, from 540 - 200 = 340 and 400 high.
  EXPECT_EQ(clip.y, 340);
  EXPECT_EQ(clip.h, 400);

  layout_.Scroll(view, -9000, 0);  // past the end: the road's end meets the view's edge
  layout_.Build(engine_.scene.root(), &measurer_);
  EXPECT_EQ(view.scroll->offset.x, -3840);
  layout_.Scroll(view, 99999, 0);
  layout_.Build(engine_.scene.root(), &measurer_);
  EXPECT_EQ(view.scroll->offset.x, 0);
}

// Two cards make the list 400 high in a view of 600, so there is nothing to scroll and the offset
// stays at 0.
TEST_F(SceneLayoutTest, ContentThatFitsItsScrollAreaStaysPut) {
  Load(R"({"objects": [{"name": "View", "rect": {"size": [800, 600]}, "scroll": {"content": "List"}, "children": [
    {"name": "List", "rect": {"size": [800, 10], "anchor": [0.5, 1], "pivot": [0.5, 1]}, "layout": {}, "fitter": {},
     "children": [{"name": "A", "rect": {"size": [800, 200]}}, {"name": "B", "rect": {"size": [800, 200]}}]}]}]})");
  SceneObject& view = *engine_.scene.Find("View");
  layout_.Scroll(view, 0, -300);
  layout_.Build(engine_.scene.root(), &measurer_);
  EXPECT_EQ(view.scroll->offset, (Vec2{0, 0}));
  // Grown past the view, the list scrolls up as far as its last card.
  engine_.scene.Find("View/List")->AddChild(std::make_unique<SceneObject>("C")).rect.size = {800, 500};
  // Built before scrolling, so that the list has its new height of 900 when the drag is applied.
  layout_.Build(engine_.scene.root(), &measurer_);
  layout_.Scroll(view, 0, -5000);
  layout_.Build(engine_.scene.root(), &measurer_);
  // The reach is 900 - 600 = 300. The drag was negative because it goes up the screen, while the
  // offset is positive because it counts upwards.
  EXPECT_EQ(view.scroll->offset, (Vec2{0, 300}));
  // Its top, 300 above the view, leaves the card after two others at 340.
  ExpectRect("View/List/C", {560, 340, 800, 500});
}

// Taps land on the topmost graphic and go up to its button; a picture above
// a button takes the tap; hidden objects take nothing.
struct HitCase {
  const char* what;
  float x;
  float y;
  const char* expected;  // nullptr: nothing is reached
};

// Runs one scene against many points, with the scene loaded afresh for each.
class SceneLayoutHits : public SceneLayoutTest, public ::testing::WithParamInterface<HitCase> {};

// Play covers x 360 to 760 and y 440 to 640, and its label reaches from 260 to 860 in a narrow
// band around 540. Sticker lies over Play's right end, from 660 to 760, and is a sibling, so going
// up from it meets no button.
TEST_P(SceneLayoutHits, ATapReachesTheButtonUnderTheTopmostGraphic) {
  Load(R"({"objects": [{"name": "Canvas", "rect": {"size": [1920, 1080]}, "children": [
    {"name": "Play", "rect": {"size": [400, 200], "position": [-400, 0]}, "image": {}, "button": {},
     "children": [{"name": "Label", "rect": {"size": [600, 50]}, "text": {"text": "PLAY"}}]},
    {"name": "Toggle", "rect": {"size": [200, 100], "position": [400, 0]}, "button": {},
     "children": [{"name": "On", "rect": {"size": [200, 100]}, "image": {"color": [1, 1, 1, 0.004]}}]},
    {"name": "Sticker", "rect": {"size": [100, 100], "position": [-250, 0]}, "image": {}},
    {"name": "Gone", "shown": false, "rect": {"size": [1920, 1080]}, "image": {}, "button": {}},
    {"name": "Name", "rect": {"size": [400, 60], "position": [0, -300]}, "image": {}, "input": {"text": ""}}]}]})");
  // The object returned is the one that reacts, such as Toggle, and not the picture inside it that
  // was hit.
  SceneObject* hit = layout_.TargetAt(GetParam().x, GetParam().y);
  if (!GetParam().expected) {
    EXPECT_EQ(hit, nullptr) << GetParam().what;
  } else {
    ASSERT_NE(hit, nullptr) << GetParam().what;
    EXPECT_EQ(hit->name, GetParam().expected) << GetParam().what;
  }
}

// The point (400, 500) is above the label's band, which starts at 515, so it tests Play's own
// picture. An alpha of 0.004 still takes a tap, whereas a hidden object does not, whatever its
// size.
INSTANTIATE_TEST_SUITE_P(Taps, SceneLayoutHits,
                         ::testing::Values(HitCase{"the button's own picture", 400, 500, "Play"},
                                           HitCase{"its label, even past the button's edge", 280, 540, "Play"},
                                           HitCase{"an almost invisible child picture", 1400, 540, "Toggle"},
                                           HitCase{"a picture drawn over the button", 710, 540, nullptr},
                                           HitCase{"an input field", 960, 840, "Name"},
                                           HitCase{"empty layout under a hidden full-screen button", 100, 100,
                                                   nullptr}),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.what); });

// Locked is painted last and the test's filter accepts it, so only its not being interactable can
// rule it out.
TEST_F(SceneLayoutTest, TheTopmostButtonIsTheOneOfTheLastPaintedPanel) {
  Load(R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Lower", "children": [{"name": "Close", "button": {}}]},
    {"name": "Upper", "children": [{"name": "Close", "button": {}}, {"name": "Locked", "button": {"interactable": false}}]}]}]})");
  auto isClose = [](const SceneObject& o) { return o.name == "Close" || o.name == "Locked"; };
  SceneObject* top = layout_.TopmostButton(isClose);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Path(), "Canvas/Upper/Close");
  engine_.scene.Find("Canvas/Upper")->SetActive(false);
  // Without a new build the layout would still hold the hidden panel's buttons.
  layout_.Build(engine_.scene.root(), &measurer_);
  EXPECT_EQ(layout_.TopmostButton(isClose)->Path(), "Canvas/Lower/Close");
}

}  // namespace
}  // namespace zark::engine::sdl
