// Anchored rectangles on canvases of different heights, pivots, turned and scaled elements,
// and how the rectangle and the object's own position stay in step.

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "UiKit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UiRect;
using uitest::ExpectRect;
using uitest::Place;

namespace {

struct ScreenCase {
  int w, h;
  float canvasHeight;
};

// A phone, a tall phone and a tablet.
const ScreenCase kScreens[] = {{750, 1334, 1334.0f}, {1125, 2436, 1624.0f}, {1536, 2048, 1000.0f}};

struct ElementCase {
  const char* name;
  Place place;
  // Expected canvas rectangle for a canvas of height H.
  UiRect (*expected)(float H);
};

const ElementCase kElements[] = {
    {"top bar stretched across the top", {{0, 1}, {1, 1}, {0, 0}, {0, 120}, {0.5f, 1}},
     [](float H) { return UiRect{{0, H - 120}, {750, H}}; }},
    {"button pinned bottom-left", {{0, 0}, {0, 0}, {20, 30}, {100, 50}, {0, 0}},
     [](float) { return UiRect{{20, 30}, {120, 80}}; }},
    {"centred panel raised by 100", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {640, 900}, {0.5f, 0.5f}},
     [](float H) { return UiRect{{55, H / 2 + 100 - 450}, {695, H / 2 + 100 + 450}}; }},
    {"full stretch with margins", {{0, 0}, {1, 1}, {0, 0}, {-40, -60}, {0.5f, 0.5f}},
     [](float H) { return UiRect{{20, 30}, {730, H - 30}}; }},
    {"pinned bottom-right by its own corner", {{1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1, 0}},
     [](float) { return UiRect{{690, 10}, {740, 60}}; }},
    {"pivot at the top centre, anchored mid-left", {{0, 0.5f}, {0, 0.5f}, {100, 0}, {80, 40}, {0.5f, 1}},
     [](float H) { return UiRect{{60, H / 2 - 40}, {140, H / 2}}; }},
    {"stretched along the right edge, half the height", {{1, 0.25f}, {1, 0.75f}, {-5, 0}, {30, 0}, {1, 0.5f}},
     [](float H) { return UiRect{{715, H * 0.25f}, {745, H * 0.75f}}; }},
};

class UiLayoutTest : public uitest::UiTest {};

}  // namespace

TEST_F(UiLayoutTest, CanvasIs750WideAndAsTallAsTheScreenShape) {
  for (const ScreenCase& s : kScreens) {
    ui.SetScreen(s.w, s.h);
    EXPECT_FLOAT_EQ(ui.canvasSize().x, 750.0f);
    EXPECT_NEAR(ui.canvasSize().y, s.canvasHeight, 1e-3f) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(ui.pixelsPerUnit(), static_cast<float>(s.w) / 750.0f);
    // Screen pixels have y down from the top; the canvas has y up from the bottom.
    const glm::vec2 topLeft = ui.ScreenToCanvas({0, 0});
    const glm::vec2 bottomRight = ui.ScreenToCanvas({static_cast<float>(s.w), static_cast<float>(s.h)});
    EXPECT_NEAR(topLeft.y, s.canvasHeight, 1e-3f);
    EXPECT_NEAR(bottomRight.x, 750.0f, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 0.0f, 1e-3f);
    const glm::vec2 back = ui.CanvasToScreen(ui.ScreenToCanvas({123, 456}));
    EXPECT_NEAR(back.x, 123.0f, 1e-3f);
    EXPECT_NEAR(back.y, 456.0f, 1e-3f);
  }
}

TEST_F(UiLayoutTest, ABadScreenSizeIsRefusedAndTheCanvasKept) {
  ui.SetScreen(1080, 1920);
  engine::LogCapture log;
  ui.SetScreen(0, 1920);
  ui.SetScreen(1080, -5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_NEAR(ui.canvasSize().y, 1333.333f, 1e-2f);
}

TEST_F(UiLayoutTest, AnchoredRectsAcrossCanvasHeightsAndPivots) {
  std::vector<GameObject*> nodes;
  for (const ElementCase& e : kElements) nodes.push_back(Node(e.name, e.place));
  for (const ScreenCase& s : kScreens) {
    ui.SetScreen(s.w, s.h);
    ui.Layout();
    for (size_t i = 0; i < nodes.size(); ++i) {
      const ElementCase& e = kElements[i];
      ExpectRect(Bounds(nodes[i]), e.expected(s.canvasHeight).min, e.expected(s.canvasHeight).max,
                 std::string(e.name) + " on " + std::to_string(s.w) + "x" + std::to_string(s.h));
      // The scene sees the same place: the object's world position is its pivot on the canvas.
      const RectTransform& rt = *RectTransform::Of(*nodes[i]);
      const glm::vec2 pivot = rt.LocalToCanvas({0, 0});
      EXPECT_NEAR(nodes[i]->WorldPosition().x, pivot.x, 1e-3f) << e.name;
      EXPECT_NEAR(nodes[i]->WorldPosition().y, pivot.y, 1e-3f) << e.name;
    }
  }
}

TEST_F(UiLayoutTest, ChildrenFollowTheirParentsRectangle) {
  GameObject* panel = Node("panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}, {0.5f, 0.5f}});
  GameObject* title = Node("title", {{0, 1}, {1, 1}, {0, -10}, {-20, 40}, {0.5f, 1}}, panel);
  GameObject* corner = Node("close", {{1, 1}, {1, 1}, {0, 0}, {60, 60}, {0.5f, 0.5f}}, panel);
  for (const ScreenCase& s : kScreens) {
    ui.SetScreen(s.w, s.h);
    ui.Layout();
    const float cy = s.canvasHeight / 2;
    ExpectRect(Bounds(title), {185, cy + 150 - 50}, {565, cy + 140}, "title");
    ExpectRect(Bounds(corner), {545, cy + 120}, {605, cy + 180}, "close");
  }
  // The parent grows: the stretched child grows with it, the pinned one moves with the corner.
  ui.SetScreen(750, 1334);
  RectTransform::Of(*panel)->SetSizeDelta({600, 300});
  ui.Layout();
  ExpectRect(Bounds(title), {85, 1334.0f / 2 + 100}, {665, 1334.0f / 2 + 140}, "title, wider panel");
  ExpectRect(Bounds(corner), {645, 1334.0f / 2 + 120}, {705, 1334.0f / 2 + 180}, "close, wider panel");
}

TEST_F(UiLayoutTest, RotationAndScaleTurnAboutThePivot) {
  GameObject* card = Box("card", {100, 100}, {200, 100});  // pivot lower-left, at (100, 100)
  card->SetLocalEulerAngles({0, 0, 90});
  ui.Layout();
  glm::vec2 c[4];
  RectTransform::Of(*card)->CanvasCorners(c);
  // A quarter turn counter-clockwise about the lower-left corner.
  const glm::vec2 want[4] = {{100, 100}, {100, 300}, {0, 300}, {0, 100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c[i].x, want[i].x, 1e-3f) << i;
    EXPECT_NEAR(c[i].y, want[i].y, 1e-3f) << i;
  }
  card->SetLocalRotation(glm::quat(1, 0, 0, 0));
  RectTransform::Of(*card)->SetPivot({0.5f, 0.5f});  // now centred on (100, 100)
  card->SetLocalScale({2, 0.5f, 1});
  ui.Layout();
  ExpectRect(Bounds(card), {-100, 75}, {300, 125}, "scaled about the centre");
  // A scale of 0 maps nothing back: no point is inside.
  card->SetLocalScale({0, 0, 1});
  ui.Layout();
  EXPECT_FALSE(RectTransform::Of(*card)->ContainsCanvasPoint({100, 100}));
}

TEST_F(UiLayoutTest, ADirectMoveOfTheObjectBecomesTheAnchoredPosition) {
  GameObject* parent = Node("parent", {{0, 0}, {0, 0}, {100, 200}, {300, 300}, {0, 0}});
  GameObject* item = Node("item", {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 50}, {0.5f, 0.5f}}, parent);
  ui.Layout();
  RectTransform& rt = *RectTransform::Of(*item);
  EXPECT_EQ(item->LocalPosition(), glm::vec3(160, 170, 0));  // parent's pivot is its corner
  // A tween on the object's local position, as the window framework's slide does.
  item->SetLocalPosition({150, 150, 5});
  ui.Layout();
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(0, 0));
  ExpectRect(Bounds(item), {225, 325}, {275, 375}, "moved object");
  EXPECT_EQ(item->LocalPosition().z, 5.0f);
  // Re-parented keeping the world place: it stays where it was on the canvas.
  GameObject* other = Node("other", {{1, 1}, {1, 1}, {-100, -100}, {100, 100}, {0.5f, 0.5f}});
  ui.Layout();
  item->SetParent(other, true);
  ui.Layout();
  ExpectRect(Bounds(item), {225, 325}, {275, 375}, "re-parented keeping the world place");
  // Re-parented keeping the local values: the anchored position holds in the new parent.
  rt.SetAnchoredPosition({0, 0});
  item->SetParent(parent, false);
  ui.Layout();
  ExpectRect(Bounds(item), {225, 325}, {275, 375}, "back, anchored at the centre");
  // The anchored position set in code wins over the object's stale position.
  rt.SetAnchoredPosition({-50, 0});
  ui.Layout();
  ExpectRect(Bounds(item), {175, 325}, {225, 375}, "anchored in code");
}

TEST_F(UiLayoutTest, SetSizeAndLocalPositionWorkAgainstTheParent) {
  GameObject* parent = Box("parent", {0, 0}, {400, 200});
  GameObject* bar = Node("bar", {{0, 0}, {1, 0}, {0, 0}, {0, 10}, {0, 0}}, parent);
  ui.Layout();
  RectTransform& rt = *RectTransform::Of(*bar);
  rt.SetSize({300, 20});  // the anchors stretch 400 wide: the delta becomes -100
  EXPECT_EQ(rt.sizeDelta(), glm::vec2(-100, 20));
  EXPECT_EQ(rt.CurrentSize(), glm::vec2(300, 20));
  rt.SetLocalPosition({50, 60, 0});
  ui.Layout();
  ExpectRect(Bounds(bar), {50, 60}, {350, 80}, "bar");
}

TEST_F(UiLayoutTest, InactiveNodesAreNotLaidOutAndComeBackWhenShown) {
  GameObject* panel = Box("panel", {0, 0}, {100, 100});
  panel->AddComponent<engine::UiImage>();
  panel->SetActive(false);
  ui.Layout();
  EXPECT_EQ(ui.nodeCount(), 0u);
  RectTransform::Of(*panel)->SetAnchoredPosition({40, 40});
  panel->SetActive(true);
  ui.Layout();
  EXPECT_EQ(ui.nodeCount(), 1u);
  ExpectRect(Bounds(panel), {40, 40}, {140, 140}, "shown");
}
