// Group opacity multiplies down the tree into what is drawn; groups can let taps through or
// turn the buttons below them off.

#include "engine/ui/Group.h"
#include "UiKit.h"

using engine::GameObject;

namespace {

class UiGroupTest : public uitest::UiTest {
 protected:
  // Commands carry no object name, so the element is found by its lower-left and upper-right
  // corners. The caller must run Layout() first, and no other drawn element may have the same
  // rectangle, as the first match wins.
  float DrawnAlpha(const char* name) {
    const engine::DrawList& list = ui.BuildDrawList();
    GameObject* go = rootObject->Find(name);
    const engine::UiRect b = Bounds(go);
    for (const engine::DrawCmd& c : list.cmds) {
      if (c.pos[0] == b.min && c.pos[2] == b.max) return c.colour.a;
    }
    return -1;  // not drawn
  }
};

struct AlphaCase {
  float outer, inner, tint;
  float drawn;  // -1: not drawn at all
};

// The drawn value is outer × inner × tint, for example 0.5 × 0.4 × 0.5 = 0.1. A product of zero
// leaves no command at all, rather than one with alpha 0.
const AlphaCase kAlphas[] = {
    {1.0f, 1.0f, 1.0f, 1.0f},   {0.5f, 1.0f, 1.0f, 0.5f}, {0.5f, 0.4f, 1.0f, 0.2f},
    {0.5f, 0.4f, 0.5f, 0.1f},   {0.0f, 1.0f, 1.0f, -1},   {1.0f, 1.0f, 0.0f, -1},
    {2.0f, 1.0f, 1.0f, 1.0f},  // clamped to 1
};

}  // namespace

TEST_F(UiGroupTest, OpacityMultipliesDownTheTree) {
  GameObject* outer = Box("outer", {0, 0}, {750, 1334});
  GameObject* inner = Box("inner", {0, 0}, {750, 1334}, outer);
  GameObject* img = Box("img", {100, 100}, {50, 50}, inner);
  auto* image = img->AddComponent<engine::UiImage>();
  auto* go = outer->AddComponent<engine::Group>();
  auto* gi = inner->AddComponent<engine::Group>();
  for (const AlphaCase& c : kAlphas) {
    go->SetAlpha(c.outer);
    gi->SetAlpha(c.inner);
    image->SetColour({1, 0, 0, c.tint});
    ui.Layout();
    const float drawn = DrawnAlpha("outer/inner/img");
    // The -1 is a marker and can be compared exactly; the products need a tolerance for float
    // rounding.
    if (c.drawn < 0) {
      EXPECT_EQ(drawn, -1) << c.outer << " " << c.inner << " " << c.tint;
    } else {
      EXPECT_NEAR(drawn, c.drawn, 1e-6f) << c.outer << " " << c.inner << " " << c.tint;
    }
  }
  // A disabled group counts for nothing.
  go->SetAlpha(0.5f);
  gi->SetAlpha(0.5f);
  image->SetColour({1, 1, 1, 1});
  // The inner component keeps its 0.5 but no longer takes part, so the result is 0.5 and not 0.25.
  gi->SetEnabled(false);
  ui.Layout();
  EXPECT_NEAR(DrawnAlpha("outer/inner/img"), 0.5f, 1e-6f);
}

// "under" and "over" cover the same square, 100 to 200 both ways, so one tap at (150, 150) shows
// which of them gets it. Hit and click are checked apart because a button that is turned off still
// takes the tap.
TEST_F(UiGroupTest, BlockingAndInteractableDecideWhereTapsGo) {
  GameObject* under = Box("under", {100, 100}, {100, 100});
  ButtonOn(under);
  GameObject* window = Box("window", {0, 0}, {750, 1334});
  auto* g = window->AddComponent<engine::Group>();
  GameObject* inner = Box("inner", {0, 0}, {750, 1334}, window);
  auto* gi = inner->AddComponent<engine::Group>();
  ButtonOn(Box("over", {100, 100}, {100, 100}, inner));
  struct Case {
    bool blocks, interactable, innerInteractable;
    const char* hit;
    const char* clicked;
  };
  const Case cases[] = {
      {true, true, true, "over", "over"},
      {false, true, true, "under", "under"},   // taps pass through the whole window
      {true, false, true, "over", ""},         // taken, but no button below reacts
      {true, false, false, "over", ""},
      {true, true, false, "over", ""},         // an inner group alone turns its buttons off
  };
  for (const Case& c : cases) {
    g->SetBlocksInput(c.blocks);
    g->SetInteractable(c.interactable);
    // Both groups are set in every case, as the tree is shared and a value from the case before
    // would carry over.
    gi->SetInteractable(c.innerInteractable);
    ui.Layout();
    GameObject* hit = ui.HitTest({150, 150});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.hit) << c.blocks << c.interactable << c.innerInteractable;
    Down({150, 150});
    Up({150, 150});
    // Taking the journal also empties it, so a click cannot be counted for the next case.
    const std::vector<std::string> clicks = journal.Take();
    EXPECT_EQ(clicks.empty() ? std::string() : clicks.front(), c.clicked) << c.blocks << c.interactable;
  }
}
