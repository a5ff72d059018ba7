// Taps against a small tree with overlapping, clipped, inactive, transparent, passing and
// ignoring elements and a higher canvas layer; and what a press, a drag and a release do.

#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectClip.h"
#include "UiKit.h"

using engine::GameObject;
using engine::PointerData;
using engine::PointerEvent;

namespace {

class UiInputTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui.onUnhandled = [this](const PointerEvent& e) { station.push_back(e); };
  }
  std::vector<PointerEvent> station;
};

// Tree (canvas units, lower-left corners):
//   tips      a layer with sort order 10, first in the tree: btnTip 250..350 square
//   btnA      100..300 square, with a label (no taps) on its lower strip
//   btnB      200..400 square, after btnA: on top where they overlap
//   list      400..700 x 600..900, clipped; its row 850..1000 reaches past the clip
//   hidden    inactive button 500..700 x 100..300
//   ghost     fully transparent button across the top (the tap-outside closer)
//   faded     a group passing taps through, with btnC 500..700 x 400..500
//   btnE      0..300 x 600..800, under
//   closing   a subtree ignoring input, with btnD right over btnE
class UiRoutingTable : public UiInputTest {
 protected:
  void SetUp() override {
    UiInputTest::SetUp();
    GameObject* tips = Box("tips", {0, 0}, {750, 1334});
    tips->AddComponent<engine::Canvas>()->SetSortOrder(10);
    ButtonOn(Box("btnTip", {250, 250}, {100, 100}, tips));
    ButtonOn(Box("btnA", {100, 100}, {200, 200}));
    Box("caption", {0, 0}, {200, 50}, Find("btnA"))->AddComponent<engine::Label>()->SetText("A");
    ButtonOn(Box("btnB", {200, 200}, {200, 200}));
    GameObject* list = Box("list", {400, 600}, {300, 300});
    list->AddComponent<engine::UiImage>();
    list->AddComponent<engine::RectClip>();
    GameObject* content = Box("content", {0, 0}, {300, 300}, list);
    ButtonOn(Box("row", {0, 250}, {300, 150}, content));
    ButtonOn(Box("hidden", {500, 100}, {200, 200}))->gameObject().SetActive(false);
    GameObject* ghost = Box("ghost", {0, 1200}, {750, 134});
    ButtonOn(ghost);
    ghost->GetComponent<engine::UiImage>()->SetColour({1, 1, 1, 0});
    GameObject* faded = Box("faded", {0, 0}, {750, 1334});
    auto* g = faded->AddComponent<engine::Group>();
    g->SetAlpha(0.5f);
    g->SetBlocksInput(false);
    ButtonOn(Box("btnC", {500, 400}, {200, 100}, faded));
    ButtonOn(Box("btnE", {0, 600}, {300, 200}));
    GameObject* closing = Box("closing", {0, 0}, {750, 1334});
    engine::RectTransform::Of(*closing)->SetIgnoreInput(true);
    ButtonOn(Box("btnD", {0, 600}, {300, 200}, closing));
  }
  GameObject* Find(const char* path) { return rootObject->Find(path); }
};

struct TapCase {
  const char* what;
  glm::vec2 at;
  const char* hit;      // "" for nothing
  const char* clicked;  // "" for no click
};

const TapCase kTaps[] = {
    {"a lone button", {150, 250}, "btnA", "btnA"},
    {"a label on a button takes no taps", {120, 120}, "btnA", "btnA"},
    {"overlap: the later sibling is on top", {250, 220}, "btnB", "btnB"},
    {"a higher layer beats the tree order", {300, 300}, "btnTip", "btnTip"},
    {"an inactive button is not there", {550, 200}, "", ""},
    {"a row inside the list's clip", {550, 870}, "row", "row"},
    {"a row outside the list's clip", {550, 950}, "", ""},
    {"the list's own background takes it without a click", {550, 700}, "list", ""},
    {"a transparent button still takes taps", {375, 1250}, "ghost", "ghost"},
    {"a group that passes taps", {600, 450}, "", ""},
    {"an ignoring subtree lets the tap reach what is under it", {150, 700}, "btnE", "btnE"},
    {"empty canvas", {700, 50}, "", ""},
    {"the right edge belongs to the next element", {400, 250}, "", ""},
};

}  // namespace

TEST_F(UiRoutingTable, TapsReachTheTopmostElementOrTheStation) {
  for (const TapCase& c : kTaps) {
    ui.Layout();
    GameObject* hit = ui.HitTest(c.at);
    EXPECT_EQ(hit ? hit->name() : std::string(), c.hit) << c.what;
    station.clear();
    const bool downTaken = Down(c.at);
    const bool upTaken = Up(c.at);
    const bool uiTakes = *c.hit != '\0';
    EXPECT_EQ(downTaken, uiTakes) << c.what;
    EXPECT_EQ(upTaken, uiTakes) << c.what;
    EXPECT_EQ(station.size(), uiTakes ? 0u : 2u) << c.what;
    std::vector<std::string> clicks = journal.Take();
    if (*c.clicked) {
      EXPECT_EQ(clicks, std::vector<std::string>{c.clicked}) << c.what;
    } else {
      EXPECT_TRUE(clicks.empty()) << c.what;
    }
  }
}

TEST_F(UiInputTest, APressBelongsToWhoeverTookItsDown) {
  ButtonOn(Box("btn", {100, 100}, {100, 100}));
  // Pressed on the station: its moves and release go there, even across the button.
  EXPECT_FALSE(Down({500, 500}));
  EXPECT_FALSE(Move({150, 150}));
  EXPECT_FALSE(Up({150, 150}));
  ASSERT_EQ(station.size(), 3u);
  EXPECT_EQ(station[0].kind, PointerEvent::Kind::Down);
  EXPECT_EQ(station[2].kind, PointerEvent::Kind::Up);
  EXPECT_TRUE(journal.Take().empty());
  // Pressed on the button and released off it: no click, and nothing for the station.
  station.clear();
  EXPECT_TRUE(Down({150, 150}));
  EXPECT_TRUE(Move({500, 500}));
  EXPECT_TRUE(Up({500, 500}));
  EXPECT_TRUE(station.empty());
  EXPECT_TRUE(journal.Take().empty());
  // Released over another button: neither clicks.
  ButtonOn(Box("other", {300, 100}, {100, 100}));
  Down({150, 150});
  Up({350, 150});
  EXPECT_TRUE(journal.Take().empty());
  // The wheel over nothing is the station's.
  station.clear();
  EXPECT_FALSE(Wheel({600, 600}, 1));
  ASSERT_EQ(station.size(), 1u);
  EXPECT_EQ(station[0].kind, PointerEvent::Kind::Wheel);
}

namespace {

// Writes every pointer event it gets, with its name.
struct Spy : engine::PointerTarget {
  explicit Spy(uitest::Journal* j)
      : PointerTarget(engine::kPointerDown | engine::kPointerUp | engine::kPointerClick | engine::kPointerEnter |
                      engine::kPointerExit | engine::kPointerBeginDrag | engine::kPointerDrag | engine::kPointerEndDrag),
        journal(j) {}
  uitest::Journal* journal;
  void Note(const char* what) { journal->lines.push_back(gameObject().name() + "." + what); }
  void OnPointerDown(const PointerData&) override { Note("Down"); }
  void OnPointerUp(const PointerData&) override { Note("Up"); }
  void OnPointerClick(const PointerData&) override { Note("Click"); }
  void OnPointerEnter(const PointerData&) override { Note("Enter"); }
  void OnPointerExit(const PointerData&) override { Note("Exit"); }
  void OnBeginDrag(const PointerData&) override { Note("BeginDrag"); }
  void OnDrag(const PointerData&) override { Note("Drag"); }
  void OnEndDrag(const PointerData&) override { Note("EndDrag"); }
};

}  // namespace

TEST_F(UiInputTest, EnterAndExitFollowThePointerThroughNestedElements) {
  GameObject* outer = Box("outer", {100, 100}, {300, 300});
  outer->AddComponent<engine::UiImage>();
  outer->AddComponent<Spy>(&journal);
  GameObject* inner = Box("inner", {50, 50}, {100, 100}, outer);
  inner->AddComponent<engine::UiImage>();
  inner->AddComponent<Spy>(&journal);
  GameObject* plain = Box("plain", {200, 200}, {50, 50}, outer);  // no receiver of its own
  plain->AddComponent<engine::UiImage>();
  Move({200, 200});  // inner (inside outer)
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"outer.Enter", "inner.Enter"}));
  Move({320, 320});  // plain: outer is still under the pointer
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"inner.Exit"}));
  Move({600, 600});
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"outer.Exit"}));
  Move({600, 610});
  EXPECT_TRUE(journal.Take().empty());
}

TEST_F(UiInputTest, ADragOnTheSameReceiverKeepsTheClickOneElsewhereCancelsIt) {
  GameObject* pad = Box("pad", {100, 100}, {300, 300});
  pad->AddComponent<engine::UiImage>();
  pad->AddComponent<Spy>(&journal);
  Down({150, 150});
  Move({155, 150});  // under the threshold
  Move({200, 150});
  Move({210, 150});
  Up({210, 150});
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"pad.Enter", "pad.Down", "pad.BeginDrag", "pad.Drag",
                                                      "pad.Drag", "pad.Up", "pad.Click", "pad.EndDrag"}));
  // A button inside a drag area: the drag takes the gesture from the button.
  GameObject* btn = Box("btn", {0, 0}, {100, 100}, pad);
  engine::Button* b = ButtonOn(btn);
  Down({150, 150});
  EXPECT_TRUE(b->pressed());
  Move({150, 200});
  EXPECT_FALSE(b->pressed());
  Up({150, 200});
  std::vector<std::string> events = journal.Take();
  EXPECT_EQ(events, (std::vector<std::string>{"pad.BeginDrag", "pad.Drag", "pad.EndDrag"}));
}

TEST_F(UiInputTest, PressingAButtonSelectsItAndAnythingElseClearsIt) {
  GameObject* btn = Box("btn", {100, 100}, {100, 100});
  engine::Button* b = ButtonOn(btn);
  Box("panel", {300, 100}, {100, 100})->AddComponent<engine::UiImage>();
  Down({150, 150});
  EXPECT_EQ(ui.selected(), btn);
  Up({150, 150});
  EXPECT_EQ(ui.selected(), btn);  // still selected on release (a pressed button's scale checks it)
  Down({350, 150});
  Up({350, 150});
  EXPECT_EQ(ui.selected(), nullptr);
  Down({150, 150});
  Up({150, 150});
  Down({600, 600});  // the station
  Up({600, 600});
  EXPECT_EQ(ui.selected(), nullptr);
  b->SetInteractable(false);
  Down({150, 150});
  Up({150, 150});
  EXPECT_EQ(ui.selected(), nullptr);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"btn", "btn"}));
}

// Every button answers a finger at once: darker while held, its own colour again when the
// finger lifts, is dragged away or the button goes away; a button that cannot react stays
// as it is.
TEST_F(UiInputTest, AHeldButtonIsDrawnDarkerUntilTheFingerLeavesIt) {
  GameObject* btn = Box("btn", {100, 100}, {100, 100});
  engine::Button* b = ButtonOn(btn);
  auto* image = btn->GetComponent<engine::UiImage>();
  const glm::vec4 own{0.9f, 0.6f, 0.3f, 0.8f};
  image->SetColour(own);
  const glm::vec4 held{glm::vec3(own) * engine::Button::kPressShade, own.a};
  enum class End { ReleaseOn, ReleaseElsewhere, Hidden };
  const std::pair<const char*, End> ends[] = {
      {"a release on it", End::ReleaseOn}, {"a release elsewhere", End::ReleaseElsewhere}, {"the button hidden", End::Hidden}};
  for (const auto& [what, end] : ends) {
    Down({150, 150});
    EXPECT_EQ(image->colour(), held) << what;
    switch (end) {
      case End::ReleaseOn: Up({150, 150}); break;
      case End::ReleaseElsewhere: Move({500, 500}), Up({500, 500}); break;
      case End::Hidden: btn->SetActive(false), btn->SetActive(true); break;
    }
    EXPECT_EQ(image->colour(), own) << what;
    Up({150, 150});
    EXPECT_EQ(image->colour(), own) << what;
  }
  b->SetInteractable(false);
  Down({150, 150});
  EXPECT_EQ(image->colour(), own) << "not interactable";
  Up({150, 150});
}

TEST_F(UiInputTest, AReceiverThatDestroysItsObjectMidPressEndsTheGestureSafely) {
  GameObject* area = Box("area", {100, 100}, {100, 100});
  area->AddComponent<engine::UiImage>();
  auto* pa = area->AddComponent<engine::PointerArea>();
  struct Killer {
    GameObject* target;
    int ups = 0;
    void OnDown(const PointerData&) { GameObject::Destroy(target); }
    void OnUp(const PointerData&) { ++ups; }
  } killer{area};
  pa->onDown.Add<&Killer::OnDown>(&killer);
  pa->onUp.Add<&Killer::OnUp>(&killer);
  EXPECT_TRUE(Down({150, 150}));
  EXPECT_TRUE(Move({160, 190}));
  // The press stays the UI's: the station never hears a release without its press.
  EXPECT_TRUE(Up({150, 150}));
  EXPECT_TRUE(station.empty());
  EXPECT_EQ(killer.ups, 0);
  engine::Scene::Get().EndFrame();
  EXPECT_EQ(ui.HitTest({150, 150}), nullptr);
}

TEST_F(UiInputTest, ADownWithoutTheLastUpReleasesTheOldPressFirst) {
  GameObject* pad = Box("pad", {100, 100}, {300, 300});
  pad->AddComponent<engine::UiImage>();
  pad->AddComponent<Spy>(&journal);
  Down({150, 150});
  Down({200, 200});
  Up({200, 200});
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"pad.Enter", "pad.Down", "pad.Up", "pad.Down", "pad.Up",
                                                      "pad.Click"}));
}
