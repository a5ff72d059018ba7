// A vertical list 300 tall over a content 1000 tall (range 700): dragging, gliding on a
// fling at fixed frame steps, the bounds, the wheel and the normalised position.

#include <cmath>

#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollList.h"
#include "UiKit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollList;

namespace {

class UiScrollListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* view = Box("list", {100, 100}, {300, 300});
    view->AddComponent<engine::UiImage>();
    view->AddComponent<engine::RectClip>();
    list = view->AddComponent<ScrollList>();
    content = Node("content", {{0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1}}, view);
    for (int i = 0; i < 10; ++i) {
      ButtonOn(Node(("row" + std::to_string(i)).c_str(), {{0, 1}, {1, 1}, {0, -100.0f * i}, {0, 100}, {0.5f, 1}},
                    content));
    }
    list->SetContent(RectTransform::Of(*content));
    Frame();
  }
  // A drag on the list from y0 by `step` units a frame for `frames` frames, not released.
  void DragFrames(float y0, float step, int frames) {
    Down({250, y0});
    for (int k = 1; k <= frames; ++k) {
      Move({250, y0 + step * static_cast<float>(k)});
      Frame();
    }
  }
  // Frames until the glide stops; returns how many.
  int Settle(int limit = 2000) {
    for (int n = 0; n < limit; ++n) {
      if (list->velocity() == 0.0f) return n;
      Frame();
    }
    return limit;
  }
  ScrollList* list = nullptr;
  GameObject* content = nullptr;
};

// The glide speed falls to `deceleration` of itself each second: the distance of a fling is
// v0 / ln(1 / deceleration).
float GlideDistance(float v0, float deceleration) { return v0 / std::log(1.0f / deceleration); }

}  // namespace

TEST_F(UiScrollListTest, ADragPastTheThresholdMovesTheContentWithThePointer) {
  Down({250, 200});
  Move({250, 205});  // under the threshold
  Frame();
  EXPECT_EQ(list->scrollOffset(), 0.0f);
  EXPECT_FALSE(list->dragging());
  Move({250, 215});
  EXPECT_TRUE(list->dragging());
  Move({250, 315});
  EXPECT_FLOAT_EQ(list->scrollOffset(), 100.0f);
  Move({250, 265});
  EXPECT_FLOAT_EQ(list->scrollOffset(), 50.0f);
  Move({250, 2000});  // far past the end: held at the bound
  EXPECT_FLOAT_EQ(list->scrollOffset(), 700.0f);
  Move({250, -2000});
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
  Up({250, -2000});
  EXPECT_FALSE(list->dragging());
  // The rows moved with the content and the clip still decides what takes a tap.
  list->SetScrollOffset(250);
  ui.Layout();
  EXPECT_EQ(ui.HitTest({250, 350})->name(), "row2");
  EXPECT_EQ(ui.HitTest({250, 450}), nullptr);  // row1 sticks out above the viewport
}

TEST_F(UiScrollListTest, ATapOnARowClicksItADragFromItScrollsInstead) {
  Down({250, 350});
  Up({250, 352});
  EXPECT_EQ(journal.Take(), std::vector<std::string>{"row0"});
  Down({250, 350});
  Move({250, 380});
  Move({250, 420});
  Up({250, 420});
  EXPECT_TRUE(journal.Take().empty());
  EXPECT_FLOAT_EQ(list->scrollOffset(), 40.0f);
}

TEST_F(UiScrollListTest, AFlingGlidesAndSlowsToRestAtFixedSteps) {
  DragFrames(150, 20, 8);
  const float released = list->scrollOffset();
  Up({250, 150 + 20 * 8});
  const float v0 = list->velocity();
  EXPECT_GT(v0, 600.0f);   // following the drag's 1200 units a second
  EXPECT_LE(v0, 1200.0f);
  float last = released, lastStep = 1e9f;
  int frames = 0;
  while (list->velocity() != 0.0f && frames < 2000) {
    Frame();
    ++frames;
    const float step = list->scrollOffset() - last;
    EXPECT_GE(step, 0.0f) << frames;
    EXPECT_LE(step, lastStep + 1e-4f) << "the glide never speeds up, frame " << frames;
    last = list->scrollOffset();
    lastStep = step;
  }
  EXPECT_LT(frames, 2000);
  const float glide = list->scrollOffset() - released;
  EXPECT_NEAR(glide, GlideDistance(v0, list->deceleration), 0.03f * glide);
  // At rest it stays.
  Frame();
  EXPECT_EQ(list->scrollOffset(), last);
}

TEST_F(UiScrollListTest, AGlideStopsAtTheBoundAndAPressCatchesIt) {
  list->SetScrollOffset(600);
  DragFrames(150, 30, 6);
  Up({250, 150 + 30 * 6});
  Settle();
  EXPECT_FLOAT_EQ(list->scrollOffset(), 700.0f);
  // A new fling the other way, caught by a press on the list.
  DragFrames(300, -25, 6);
  Up({250, 300 - 25 * 6});
  Frame();
  ASSERT_NE(list->velocity(), 0.0f);
  Down({250, 250});
  EXPECT_EQ(list->velocity(), 0.0f);
  const float held = list->scrollOffset();
  Frame();
  EXPECT_EQ(list->scrollOffset(), held);
  Up({250, 250});
}

TEST_F(UiScrollListTest, HoldingStillBeforeTheReleaseLeavesNoGlide) {
  DragFrames(150, 20, 6);
  for (int i = 0; i < 60; ++i) Frame();  // a second without moving
  const float held = list->scrollOffset();
  Up({250, 150 + 20 * 6});
  Settle();
  EXPECT_NEAR(list->scrollOffset(), held, 1.0f);
}

TEST_F(UiScrollListTest, TheGlideRunsOnRealTimeWhileTheGameIsPaused) {
  engine::Time().timeScale = 0.0f;
  DragFrames(150, 20, 6);
  Up({250, 150 + 20 * 6});
  const float released = list->scrollOffset();
  Frame();
  EXPECT_GT(list->scrollOffset(), released);
  engine::Time().timeScale = 1.0f;
}

TEST_F(UiScrollListTest, TheWheelStepsAndTheNormalisedPositionMapsTheRange) {
  EXPECT_TRUE(Wheel({250, 350}, -1));  // towards the player: down the list (over a row: it bubbles)
  EXPECT_FLOAT_EQ(list->scrollOffset(), 60.0f);
  Wheel({250, 350}, 2);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
  struct Case {
    float normalised, offset;
  };
  const Case cases[] = {{1, 0}, {0, 700}, {0.5f, 350}, {2, 0}, {-1, 700}, {std::nanf(""), 700}};
  for (const Case& c : cases) {
    list->SetVerticalNormalized(c.normalised);
    EXPECT_FLOAT_EQ(list->scrollOffset(), c.offset) << c.normalised;
    EXPECT_NEAR(list->verticalNormalized(), 1.0f - c.offset / 700.0f, 1e-6f);
  }
}

TEST_F(UiScrollListTest, AShortOrShrinkingContentStaysWithinBounds) {
  list->SetScrollOffset(600);
  RectTransform::Of(*content)->SetSizeDelta({0, 500});  // range 200 now
  Frame();
  EXPECT_FLOAT_EQ(list->scrollOffset(), 200.0f);
  RectTransform::Of(*content)->SetSizeDelta({0, 200});  // shorter than the viewport
  Frame();
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
  EXPECT_EQ(list->ScrollRange(), 0.0f);
  EXPECT_EQ(list->verticalNormalized(), 1.0f);
  Down({250, 350});
  Move({250, 450});
  Up({250, 450});
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
}
