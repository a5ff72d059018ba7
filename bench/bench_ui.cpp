// The UI's cost per frame with a main-window-sized tree (a HUD of two panels and a window
// with a scroll list of 40 rows, about 360 nodes): layout, a few hit tests and the draw
// list; and a tap routed to a row button. Heap allocations are counted, the figures must be
// zero in steady state.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "AllocCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// One screen and the pointers the benchmarks need to change it later. The click handlers hold this
// object's address, so a Tree must stay where it was built until its scene objects are destroyed.
// The raw pointers refer to nodes under root, and none may be used after root is gone.
struct Tree {
  engine::UiSystem ui;
  GameObject* root = nullptr;
  engine::Label* gold = nullptr;
  engine::ScrollList* list = nullptr;
  engine::UiImage* fill = nullptr;
  int clicks = 0;
  // Counts what Node creates: 369 after Build, of which the 40 rows make 280. The root is created
  // directly and isn't included.
  int nodes = 0;

  void OnClick() { ++clicks; }

  // The other helpers create their objects through here, which keeps the node count right. Where
  // the two anchors coincide on an axis, size is the length itself; where they span the parent, it
  // is added to the parent's length. The bar inside the 240 by 50 level box, given -10 by -10,
  // therefore comes out 230 by 40.
  GameObject* Node(const char* name, GameObject* parent, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform& rt = RectTransform::Ensure(*go);
    rt.SetSizeDelta(size);
    rt.SetAnchors(aMin, aMax);
    rt.SetAnchoredPosition(pos);
    ++nodes;
    return go;
  }
  GameObject* Full(const char* name, GameObject* parent) { return Node(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0}); }
  engine::UiImage* Img(GameObject* go) { return go->AddComponent<engine::UiImage>(); }
  engine::Label* Text(GameObject* parent, const char* text, float size) {
    auto* l = Node("txt", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<engine::Label>();
    l->SetText(text);
    l->SetFontSize(size);
    return l;
  }
  // Every button reports to the same counter, so clicks tells that some button was pressed, not
  // which one.
  GameObject* Btn(const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Img(go);
    go->AddComponent<engine::Button>()->onClick.Add<&Tree::OnClick>(this);
    return go;
  }

  // Call once per Tree: a second call would add another root and overwrite the pointer to the
  // first, which then couldn't be destroyed through it.
  void Build() {
    ui.SetScreen(1080, 1920);
    root = GameObject::Create("UIRoot");
    ui.AddCanvas(*root->AddComponent<engine::Canvas>());
    GameObject* layers[4];
    const char* names[4] = {"Normal", "Modal", "Tips", "System"};
    for (int i = 0; i < 4; ++i) {
      layers[i] = Full(names[i], root);
      // The index is the sort order, so the window in layer 1 lies over the main window in layer
      // 0. Layers 2 and 3 stay empty.
      layers[i]->AddComponent<engine::Canvas>()->SetSortOrder(i);
    }
    // The main window: input catcher, top panel, bottom panel.
    GameObject* main = Full("Win_MainWindow", layers[0]);
    GameObject* ctrl = Full("imgCtrl", main);
    // Alpha 0 leaves the full-layer catcher invisible.
    Img(ctrl)->SetColour({1, 1, 1, 0});
    ctrl->AddComponent<engine::PointerArea>();
    GameObject* top = Node("TopPanel", main, {0, 1}, {1, 1}, {0, 0}, {0, 300});
    GameObject* head = Full("Head", top);
    for (int i = 0; i < 2; ++i) {
      GameObject* bag = Node("bottomGold", head, {0, 1}, {0, 1}, {150.0f + 250 * i, -60}, {220, 60});
      Img(bag);
      Img(Node("icon", bag, {0, 0.5f}, {0, 0.5f}, {30, 0}, {50, 50}));
      // Both bags assign this pointer, so the second one's label is the one Frame rewrites.
      gold = Text(bag, "1.23aa", 30);
    }
    GameObject* level = Node("levelProgress", head, {1, 1}, {1, 1}, {-150, -60}, {240, 50});
    Img(level);
    fill = Img(Node("imgFill", level, {0, 0}, {1, 1}, {0, 0}, {-10, -10}));
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    Text(level, "Level 12", 24);
    for (int i = 0; i < 6; ++i) {
      GameObject* b = Btn("btn", top, {-300.0f + 120 * i, -20}, {100, 100});
      Img(Node("hand", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -20}, {60, 60}))->SetColour({1, 1, 1, 0.9f});
      Text(b, "00:59", 20);
    }
    GameObject* bottom = Node("BottomPanel", main, {0, 0}, {1, 0}, {0, 0}, {0, 400});
    GameObject* row = Node("content", bottom, {0.5f, 0}, {0.5f, 0}, {0, 100}, {700, 180});
    // The items below all ask for position 0,0 and rely on this group to spread them. Three widths
    // of 220 and two gaps of 10 take 680 of the row's 700.
    auto* h = row->AddComponent<engine::HorizontalLayout>();
    h->spacing = 10;
    h->childAlignment = engine::Align::MiddleCenter;
    for (int i = 0; i < 3; ++i) {
      GameObject* item = Btn("btnBottom", row, {0, 0}, {220, 170});
      Img(Node("icon", item, {0.5f, 1}, {0.5f, 1}, {0, -50}, {80, 80}));
      // These three labels all fill the item and so overlap; each is still a separate node to lay
      // out and draw.
      Text(item, "Speed", 24);
      Text(item, "Lv. 25", 20);
      Text(item, "12.5ab", 26);
      auto* f = Img(Node("imgFill", item, {0, 0}, {1, 0}, {0, 10}, {-20, 12}));
      f->SetType(engine::ImageType::Filled);
      f->SetFillMethod(engine::FillMethod::Radial360);
      f->SetFillAmount(0.4f);
    }
    for (int i = 0; i < 7; ++i) {
      GameObject* b = Btn("btnFacility", bottom, {-330.0f + 110 * i, 120}, {96, 96});
      Img(Node("imgNew", b, {1, 1}, {1, 1}, {-10, -10}, {24, 24}));
      Img(Node("hand", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -30}, {60, 60}));
    }
    // A window over it: mask, panel, tabs, a clipped list of 40 rows.
    GameObject* win = Full("Win_FacilitiesWindow", layers[1]);
    win->AddComponent<engine::Group>();
    Img(Full("Mask", win))->SetColour({0, 0, 0, 0.6f});
    GameObject* panel = Node("Root", win, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {680, 1100});
    Img(panel)->SetType(engine::ImageType::Sliced);
    for (int i = 0; i < 4; ++i) Text(Btn("tab", panel, {-240.0f + 160 * i, 500}, {150, 70}), "Refit", 24);
    GameObject* sr = Node("SR", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {640, 900});
    Img(sr);
    sr->AddComponent<engine::RectClip>();
    list = sr->AddComponent<engine::ScrollList>();
    // Created with no height of its own: the vertical group has to supply it from the rows. With
    // the pivot on the top edge, that growth goes downwards and the first row stays at the top.
    GameObject* content = Node("content", sr, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    RectTransform::Of(*content)->SetPivot({0.5f, 1});
    auto* v = content->AddComponent<engine::VerticalLayout>();
    v->spacing = 8;
    v->fitHeight = true;
    v->controlChildSize = true;
    list->SetContent(RectTransform::Of(*content));
    for (int i = 0; i < 40; ++i) {
      GameObject* item = Node("refitting", content, {0, 1}, {0, 1}, {0, 0}, {600, 140});
      Img(item);
      Img(Node("imgIcon", item, {0, 0.5f}, {0, 0.5f}, {70, 0}, {100, 100}));
      Text(item, "Car wash", 26);
      Text(item, "+15% income", 22);
      Text(Btn("btnUpgrade", item, {200, 0}, {160, 80}), "12.5ab", 24);
      Img(Node("lock", item, {1, 1}, {1, 1}, {-20, -20}, {30, 30}));
    }
    // Components get their first update before the first layout, so neither falls inside a
    // measured loop.
    engine::Scene::Get().Update();
    ui.Layout();
  }
};

// The changes come first, then layout, so the hit tests and the draw list work on this frame's
// rectangles. The results go to DoNotOptimize so that the compiler can't drop the calls.
void Frame(Tree& t, int i) {
  // What changes in a typical frame: the gold counter, a bar, the list gliding.
  char buf[16];
  // The number runs from 100000 to 101023: always six digits, which fits the buffer, and different
  // from the frame before. to_chars writes no terminator, so the length is taken from the end
  // pointer.
  auto r = std::to_chars(buf, buf + sizeof buf, 100000 + (i & 1023));
  t.gold->SetText(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  // Sweeps the whole range in 64 frames: 0 gives 0, 63 gives exactly 1, and 64 starts again at 0.
  t.fill->SetFillAmount(static_cast<float>(i & 63) / 63.0f);
  t.list->SetScrollOffset(static_cast<float>(i % 400));
  t.ui.Layout();
  benchmark::DoNotOptimize(t.ui.HitTest({375, 700}));
  benchmark::DoNotOptimize(t.ui.HitTest({100, 1600}));
  benchmark::DoNotOptimize(t.ui.HitTest({375, 150}));
  benchmark::DoNotOptimize(t.ui.HitTest({700, 50}));
  benchmark::DoNotOptimize(t.ui.BuildDrawList().cmds.size());
}

void BM_UiFrame(benchmark::State& state) {
  Tree t;
  t.Build();
  // 2048 frames go through all 1024 counter texts twice, the bar's 64 steps 32 times and the 400
  // scroll offsets five times, so each value has been seen before counting starts.
  for (int i = 0; i < 2048; ++i) Frame(t, i);  // every buffer reaches its size
  int i = 0;
  const long before = bench::Allocations();
  for (auto _ : state) Frame(t, i++);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["nodes"] = t.nodes;
  // Reads the list left by the last frame, so it has to come before the tree is destroyed.
  state.counters["draw_cmds"] = static_cast<double>(t.ui.drawList().cmds.size());
  // Done while t still exists, because the buttons' handlers point into it.
  GameObject::Destroy(t.root);
  engine::Scene::Get().EndFrame();
}
BENCHMARK(BM_UiFrame);

// A tap on a row's button in the list: down and up routed (each lays out first), then drawn.
void BM_UiTap(benchmark::State& state) {
  Tree t;
  t.Build();
  // The tap point is worked out for an unscrolled list, and the layout after this puts the rows in
  // place before the point is converted.
  t.list->SetScrollOffset(0);
  t.ui.Layout();
  const glm::vec2 at = t.ui.CanvasToScreen({575, 667 + 410 - 40 - 70});  // first row's upgrade button
  // Down and up share one point, so the pointer doesn't travel between press and release.
  const engine::PointerEvent down{engine::PointerEvent::Kind::Down, at.x, at.y, 0};
  const engine::PointerEvent up{engine::PointerEvent::Kind::Up, at.x, at.y, 0};
  for (int i = 0; i < 64; ++i) {
    t.ui.Route(down);
    t.ui.Route(up);
    t.ui.BuildDrawList();
  }
  // The warm-up taps have already raised the counter, so only the difference belongs to the
  // measured loop.
  const int clicksBefore = t.clicks;
  const long before = bench::Allocations();
  for (auto _ : state) {
    t.ui.Route(down);
    t.ui.Route(up);
    benchmark::DoNotOptimize(t.ui.BuildDrawList().cmds.size());
  }
  state.counters["allocs_per_tap"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  // Shows whether the taps reach a button: 1 means each down and up pair made one click, 0 that
  // the loop timed taps which pressed nothing.
  state.counters["clicks_per_tap"] =
      static_cast<double>(t.clicks - clicksBefore) / static_cast<double>(state.iterations());
  GameObject::Destroy(t.root);
  engine::Scene::Get().EndFrame();
}
BENCHMARK(BM_UiTap);

}  // namespace
