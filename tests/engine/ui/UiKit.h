#pragma once
// A small UI world per test: an empty scene, a 750 × 1334 screen (one pixel per canvas unit),
// a root canvas, a fixed-advance text measurer and an atlas double.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

class AtlasDouble : public engine::SpriteSource {
 public:
  std::map<std::string, engine::SpriteInfo> sprites;  // "atlas/name"
  bool Find(std::string_view atlas, std::string_view name, engine::SpriteInfo& out) const override {
    auto it = sprites.find(std::string(atlas) + "/" + std::string(name));
    if (it == sprites.end()) return false;
    out = it->second;
    return true;
  }
};

// Collects which receivers ran, in order.
struct Journal {
  std::vector<std::string> lines;
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
};

// A click receiver that writes its name.
struct Clicker {
  Journal* journal = nullptr;
  std::string name;
  void OnClick() { journal->lines.push_back(name); }
};

struct Place {
  glm::vec2 anchorMin{0.0f};
  glm::vec2 anchorMax{0.0f};
  glm::vec2 pos{0.0f};
  glm::vec2 size{100.0f};
  glm::vec2 pivot{0.0f};
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& scene = engine::Scene::Get();
    while (!scene.roots().empty()) engine::GameObject::Destroy(scene.roots().back());
    scene.EndFrame();
    engine::SetTextMeasurer(&measurer);
    engine::SetSpriteSource(&atlas);
    ui.SetScreen(750, 1334);
    rootObject = engine::GameObject::Create("UIRoot");
    canvas = rootObject->AddComponent<engine::Canvas>();
    ui.AddCanvas(*canvas);
  }
  void TearDown() override {
    engine::SetSpriteSource(nullptr);
    engine::SetTextMeasurer(nullptr);
  }

  // A node with a rectangle; parent null: the root canvas.
  engine::GameObject* Node(const char* name, const Place& p, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : rootObject);
    engine::RectTransform& rt = engine::RectTransform::Ensure(*go);
    rt.SetSizeDelta(p.size);
    rt.SetPivot(p.pivot);
    rt.SetAnchors(p.anchorMin, p.anchorMax);
    rt.SetAnchoredPosition(p.pos);
    return go;
  }
  // A node pinned at the canvas's lower-left with its lower-left corner at `min`.
  engine::GameObject* Box(const char* name, glm::vec2 min, glm::vec2 size, engine::GameObject* parent = nullptr) {
    return Node(name, Place{{0, 0}, {0, 0}, min, size, {0, 0}}, parent);
  }
  engine::Button* ButtonOn(engine::GameObject* go) {
    if (!go->GetComponent<engine::UiImage>()) go->AddComponent<engine::UiImage>();
    auto* b = go->AddComponent<engine::Button>();
    clickers.push_back(std::make_unique<Clicker>(Clicker{&journal, go->name()}));
    b->onClick.Add<&Clicker::OnClick>(clickers.back().get());
    return b;
  }

  // The pointer in canvas units (the test screen has one pixel per unit, y down).
  bool Tap(glm::vec2 c, engine::PointerEvent::Kind kind) {
    const glm::vec2 px = ui.CanvasToScreen(c);
    return ui.Route(engine::PointerEvent{kind, px.x, px.y, 0});
  }
  bool Down(glm::vec2 c) { return Tap(c, engine::PointerEvent::Kind::Down); }
  bool Move(glm::vec2 c) { return Tap(c, engine::PointerEvent::Kind::Move); }
  bool Up(glm::vec2 c) { return Tap(c, engine::PointerEvent::Kind::Up); }
  bool Wheel(glm::vec2 c, float notches) {
    const glm::vec2 px = ui.CanvasToScreen(c);
    return ui.Route(engine::PointerEvent{engine::PointerEvent::Kind::Wheel, px.x, px.y, notches});
  }

  // One frame of the scene at a fixed step, then the UI's layout.
  void Frame(float dt = 1.0f / 60.0f) {
    engine::Time().Advance(dt, false);
    engine::Scene::Get().Update();
    ui.Layout();
    engine::Scene::Get().EndFrame();
  }

  static engine::UiRect Bounds(engine::GameObject* go) { return engine::RectTransform::Of(*go)->CanvasBounds(); }

  engine::FixedAdvanceMeasurer measurer{0.5f, 1.25f};
  AtlasDouble atlas;
  engine::UiSystem ui;
  engine::GameObject* rootObject = nullptr;
  engine::Canvas* canvas = nullptr;
  Journal journal;
  std::vector<std::unique_ptr<Clicker>> clickers;
};

inline void ExpectRect(const engine::UiRect& r, glm::vec2 min, glm::vec2 max, const std::string& what = "") {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
  EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
  EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
  EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

}  // namespace uitest
