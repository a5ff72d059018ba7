// What the renderer gets: commands in drawing order with canvas corners, sprite regions,
// colours, clips and layers; text lines as runs.

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "UiKit.h"

using engine::DrawCmd;
using engine::DrawKind;
using engine::GameObject;

namespace {

// The key "UI/btnSure" joins the two names a test passes to SetSprite("UI", "btnSure") with a
// slash, so an entry added under another form would not be found.
class UiDrawListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::SpriteInfo sure;
    sure.texture = 7;
    // The region is left, bottom, right, top in texture fractions: 0.5 to 0.75 across and 0.25 to
    // 0.5 up.
    sure.uv = {0.5f, 0.25f, 0.75f, 0.5f};
    sure.size = {120, 48};
    atlas.sprites["UI/btnSure"] = sure;
  }
  // Laying out before building lets a test change components and simply call Draw() again. The
  // result is a reference, not a copy.
  const engine::DrawList& Draw() {
    ui.Layout();
    return ui.BuildDrawList();
  }
};

}  // namespace

TEST_F(UiDrawListTest, OrderFollowsLayersThenTheTree) {
  // The x positions 0, 20, 40 and 60 double as names, since the test tells the commands apart by
  // their first corner. "high" is created first and still has to come out last.
  GameObject* high = Box("high", {0, 0}, {10, 10});
  high->AddComponent<engine::Canvas>()->SetSortOrder(5);
  high->AddComponent<engine::UiImage>()->SetColour({0, 0, 1, 1});
  GameObject* a = Box("a", {20, 0}, {10, 10});
  a->AddComponent<engine::UiImage>()->SetColour({1, 0, 0, 1});
  // A child at (0, 0) in "a" shares its lower-left corner, hence 20 twice in the expected list.
  Box("a1", {0, 0}, {5, 5}, a)->AddComponent<engine::UiImage>()->SetColour({1, 1, 0, 1});
  GameObject* low = Box("low", {40, 0}, {10, 10});
  low->AddComponent<engine::Canvas>()->SetSortOrder(-1);
  low->AddComponent<engine::UiImage>()->SetColour({0, 1, 0, 1});
  Box("b", {60, 0}, {10, 10})->AddComponent<engine::UiImage>()->SetColour({1, 1, 1, 1});
  const engine::DrawList& list = Draw();
  std::vector<float> xs;
  std::vector<int> layers;
  for (const DrawCmd& c : list.cmds) {
    xs.push_back(c.pos[0].x);
    layers.push_back(c.layer);
  }
  // low layer; then the root layer in tree order (parent before child); then the high layer.
  EXPECT_EQ(xs, (std::vector<float>{40, 20, 20, 60, 0}));
  EXPECT_EQ(layers, (std::vector<int>{-1, 0, 0, 0, 5}));
  EXPECT_EQ(list.canvasSize, ui.canvasSize());
}

TEST_F(UiDrawListTest, ASpriteCommandCarriesItsRegionTintAndTurnedCorners) {
  GameObject* btn = Box("btn", {100, 100}, {10, 10});
  auto* img = btn->AddComponent<engine::UiImage>();
  img->SetSprite("UI", "btnSure");
  img->SetColour({1, 0.5f, 0.25f, 0.8f});
  // This has to follow SetSprite: it replaces the 10 × 10 box with the sprite's own 120 × 48.
  img->SetNativeSize();
  // A quarter turn counter-clockwise takes (x, y) to (-y, x) about the corner. The far corner
  // (120, 48) becomes (-48, 120), which is (52, 220) on the canvas.
  btn->SetLocalEulerAngles({0, 0, 90});
  const engine::DrawList& list = Draw();
  ASSERT_EQ(list.cmds.size(), 1u);
  const DrawCmd& c = list.cmds[0];
  EXPECT_EQ(c.kind, DrawKind::Sprite);
  EXPECT_EQ(c.texture, 7u);
  EXPECT_EQ(c.colour, glm::vec4(1, 0.5f, 0.25f, 0.8f));
  EXPECT_FALSE(c.clip.active);
  // 120 × 48 at its native size, turned a quarter about its lower-left corner at (100, 100).
  const glm::vec2 want[4] = {{100, 100}, {100, 220}, {52, 220}, {52, 100}};
  // The regions stay with the corners of the unturned sprite, from lower-left round to upper-left,
  // so turning the node moves the positions and leaves these alone.
  const glm::vec2 uv[4] = {{0.5f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.pos[i].x, want[i].x, 1e-3f) << i;
    EXPECT_NEAR(c.pos[i].y, want[i].y, 1e-3f) << i;
    EXPECT_EQ(c.uv[i], uv[i]) << i;
  }
}

TEST_F(UiDrawListTest, AnUnknownSpriteLogsOnceAndDrawsAsPlainColour) {
  GameObject* go = Box("icon", {0, 0}, {30, 30});
  auto* img = go->AddComponent<engine::UiImage>();
  // The capture starts before the sprite is named, so an error from naming, sizing or drawing
  // would be counted.
  engine::LogCapture log;
  img->SetSprite("UI", "flag_Nowhere");
  img->SetNativeSize();
  const engine::DrawList& list = Draw();
  // A second pass shows that the error is not repeated for each frame drawn.
  Draw();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "flag_Nowhere"));
  // With no sprite to take a size from, SetNativeSize leaves the box as it was.
  EXPECT_EQ(engine::RectTransform::Of(*go)->sizeDelta(), glm::vec2(30, 30));
  ASSERT_EQ(list.cmds.size(), 1u);
  EXPECT_EQ(list.cmds[0].texture, 0u);
  // Installing the atlas later resolves it.
  atlas.sprites["UI/flag_Nowhere"] = engine::SpriteInfo{3, {0, 0, 1, 1}, {40, 20}, {}};
  // The image is not given its sprite name again: setting the source is enough for the next Draw()
  // to pick up the new entry.
  engine::SetSpriteSource(&atlas);
  EXPECT_EQ(Draw().cmds[0].texture, 3u);
}

TEST_F(UiDrawListTest, ClippedRowsAreCutAndRowsOutsideAreLeftOut) {
  GameObject* view = Box("view", {100, 100}, {200, 100});
  view->AddComponent<engine::RectClip>();
  for (int i = 0; i < 5; ++i) {
    // Rows 60 tall from the top of the view down: 0 and 1 show, 2 is half in, 3 and 4 are out.
    Box(("row" + std::to_string(i)).c_str(), {0, 40.0f - 60.0f * static_cast<float>(i)}, {200, 60}, view)
        ->AddComponent<engine::UiImage>();
  }
  const engine::DrawList& list = Draw();
  // In the view's own 0 to 100, row 0 covers 40 to 100 and row 1 covers -20 to 40. Row 2 already
  // ends at -20, so two commands are left.
  ASSERT_EQ(list.cmds.size(), 2u);
  for (const DrawCmd& c : list.cmds) {
    EXPECT_TRUE(c.clip.active);
    // The clip is the view in canvas units, not relative to it: (100, 100) plus its size of 200 ×
    // 100.
    EXPECT_EQ(c.clip.rect, (engine::UiRect{{100, 100}, {300, 200}}));
  }
}

TEST_F(UiDrawListTest, LabelLinesBecomeTextRunsWithTheirBoxes) {
  GameObject* go = Box("txt", {100, 100}, {200, 100});
  auto* label = go->AddComponent<engine::Label>();
  label->SetFontSize(20);  // 10 units a character, 25 a line
  label->SetText("ab\nabcd");
  label->SetFont(2);
  label->SetColour({0, 0, 0, 1});
  struct Case {
    engine::Align align;
    glm::vec2 first;   // lower-left of "ab"
    glm::vec2 second;  // lower-left of "abcd"
  };
  // The two lines form a block 50 tall in a box from (100, 100) to (300, 200). Centred, the block
  // spans y 125 to 175, so "ab" sits at 150; being 20 wide, it starts at 200 - 10 = 190.
  const Case cases[] = {
      {engine::Align::UpperLeft, {100, 175}, {100, 150}},
      {engine::Align::MiddleCenter, {190, 150}, {180, 125}},
      {engine::Align::LowerRight, {280, 125}, {260, 100}},
  };
  for (const Case& c : cases) {
    label->SetAlignment(c.align);
    const engine::DrawList& list = Draw();
    ASSERT_EQ(list.cmds.size(), 2u);
    EXPECT_EQ(list.cmds[0].kind, DrawKind::Text);
    EXPECT_EQ(list.cmds[0].text, "ab");
    EXPECT_EQ(list.cmds[1].text, "abcd");
    EXPECT_EQ(list.cmds[1].font, 2);
    EXPECT_EQ(list.cmds[1].fontSize, 20.0f);
    EXPECT_EQ(list.cmds[0].pos[0], c.first) << static_cast<int>(c.align);
    EXPECT_EQ(list.cmds[1].pos[0], c.second) << static_cast<int>(c.align);
    // The run's box fits its own line, 4 characters × 10 wide and 25 tall, not the label's width.
    EXPECT_EQ(list.cmds[1].pos[2], c.second + glm::vec2(40, 25));
  }
}
