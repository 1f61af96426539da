#include <gtest/gtest.h>

#include "app/check/LabelContrast.h"
#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"

namespace zark::app {
namespace {

const std::string kFolder = std::string(ZARKBOX_TEST_FIXTURES_DIR) + "/scene/contrast/";

// Gives a card a claimable tint and a title a defeat colour at run time.
class Looks : public engine::Component {
 public:
  void Bind(engine::Binder& b) override {
    b.Field("card", card);
    b.Field("claimable", claimable);
    b.Field("title", title);
    b.Field("defeat", defeat);
  }
  std::vector<RuntimeColour> RuntimeColours() const override {
    std::vector<RuntimeColour> given;
    if (card) given.push_back({card.get(), RuntimeColour::On::Image, claimable});
    if (title) given.push_back({title.get(), RuntimeColour::On::Text, defeat});
    return given;
  }

  engine::ObjectRef card;
  engine::Color claimable;
  engine::ObjectRef title;
  engine::Color defeat;
};

class LabelContrast : public ::testing::Test {
 protected:
  std::vector<std::string> Check(const std::string& file) {
    engine::SceneSource source = engine::ReadSceneSource(kFolder + file);
    static const engine::ComponentFactory factory = {{"Looks", [] { return std::make_unique<Looks>(); }}};
    auto problems = engine::LoadScene(source, engine.scene, factory);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return CheckLabelContrast(engine.scene, kFolder, kFolder + file);
  }

  engine::HeadlessBackend backend;
  engine::Engine engine{engine::DataFolder{}, backend};
};

// White on a light sprite, on a light plate under a thin shade, in a
// gradient whose top is white, on a dark card that turns light when it can
// be claimed, in the bright middle of a soft glow, and on three copies of one
// light card; a dark title that turns orange for a defeat.
TEST_F(LabelContrast, RefusesEachLabelUnderItsPlateWithBothColoursAndTheRatio) {
  const std::vector<std::string> expected = {
      kFolder +
          "broken_card.json: Canvas/Card/Name: the label's colour #FFFFFF reads at 1.32:1 on its plate #E0E0E0 "
          "(Canvas/Card), needs 4.5:1",
      kFolder +
          "broken.json: Canvas/Sheet/Shade/Label: the label's colour #FFFFFF reads at 2.72:1 on its plate #9D9D9D "
          "(Canvas/Sheet/Shade), needs 4.5:1",
      kFolder +
          "broken.json: Canvas/BadgeText: the label's colour #FFFFFF reads at 1.56:1 on its plate #F2CC33 "
          "(Canvas/Badge), needs 4.5:1",
      kFolder +
          "broken.json: Canvas/Stage/Reward: the label's colour #FFFFFF reads at 1.56:1 on its plate #FFC733 "
          "(Canvas/Stage), needs 4.5:1",
      kFolder +
          "broken.json: Canvas/Board/Title: the label's colour #DB6E1A reads at 2.54:1 on its plate #E0E0E0 "
          "(Canvas/Board), needs 4.5:1",
      kFolder +
          "broken.json: Canvas/Gems/Amount: the label's colour #FFFFFF reads at 1.00:1 on its plate #FFFFFF "
          "(Canvas/Gems/Glow), needs 4.5:1",
      kFolder +
          "broken.json: Canvas/Row/0/Count: the label's colour #FFFFFF reads at 1.24:1 on its plate #E6E6F2 "
          "(Canvas/Row/0), needs 4.5:1 (and 2 copies like it)",
  };
  EXPECT_EQ(Check("broken.json"), expected);
}

// Dark on a light sprite and inside a frame open in the middle (seen
// through to the light tray under it); white over a picture (not known),
// beside a light plate of another state of the screen, under a thin light
// haze over the dark canvas, and on the faded rim of a soft glow; a dark
// label on a scrolled road, out of sight past the screen's edge.
TEST_F(LabelContrast, PassesLabelsThatReadOnWhatIsReallyUnderThem) {
  EXPECT_EQ(Check("sound.json"), std::vector<std::string>{});
}

}  // namespace
}  // namespace zark::app
