#pragma once
// Windows made for the framework's tests, from the templates in fixtures/ui, on a UI of
// 750 × 1334 canvas units (one pixel per unit). Every hook a test window receives is
// written to one journal as "Name.Hook"; each window counts its closing effects (what a
// reward window pays when it closes) and the taps on its action button, which it connects
// when its open animation ends and disconnects when its close animation ends.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/FrameTime.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

namespace wintest {

using engine::GameObject;
using lapyard::ChildNeed;
using lapyard::Need;

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

inline std::vector<std::string> Drain() {
  std::vector<std::string> out;
  out.swap(Journal());
  return out;
}

template <class T>
class TestWindow : public lapyard::BaseWindowWrapper<T> {
 public:
  static constexpr std::array<ChildNeed, 0> kNeeds{};

  int effects = 0;  // closing effects run
  int acts = 0;     // taps on btnAct that reached the window
  engine::Button* closeButton() const { return close_; }
  engine::Button* actButton() const { return act_; }

 protected:
  void InitCtrl() override {
    Note("InitCtrl");
    close_ = this->template Child<engine::Button>("Root/btnClose");
    act_ = this->template Child<engine::Button>("Root/btnAct");
  }
  void OnPreOpen() override { Note("OnPreOpen"); }
  void InitMsg() override {
    Note("InitMsg");
    if (close_) close_->onClick.template Add<&TestWindow::OnBtnClose>(this);
  }
  void OnOpen() override {
    Note("OnOpen");
    if (act_) act_->onClick.template Add<&TestWindow::OnBtnAct>(this);
  }
  void ClearMsg() override {
    Note("ClearMsg");
    if (close_) close_->onClick.template Remove<&TestWindow::OnBtnClose>(this);
  }
  void OnPreClose() override {
    Note("OnPreClose");
    ++effects;
  }
  void OnClose() override {
    Note("OnClose");
    if (act_) act_->onClick.template Remove<&TestWindow::OnBtnAct>(this);
    lapyard::BaseWindow::OnClose();
  }

 private:
  void Note(const char* hook) { Journal().push_back(std::string(T::kName) + "." + hook); }
  void OnBtnClose() { this->CloseWindow(); }
  void OnBtnAct() { ++acts; }

  engine::Button* close_ = nullptr;
  engine::Button* act_ = nullptr;
};

// Modal, group 3, mask, closes on an empty tap; opens with scale and alpha, closes by scale.
struct PopupWindow : TestWindow<PopupWindow> {
  static constexpr std::string_view kName = "PopupWindow";
};
// Modal, group 3, mask; opens by scale, closes with scale and alpha.
struct OtherPopupWindow : TestWindow<OtherPopupWindow> {
  static constexpr std::string_view kName = "OtherPopupWindow";
};
// Normal layer, no group, no animation.
struct PlainWindow : TestWindow<PlainWindow> {
  static constexpr std::string_view kName = "PlainWindow";
};
// Normal layer, no group, mask; slides in from below to (0, 100) in 0.5 s and back out.
struct SlideWindow : TestWindow<SlideWindow> {
  static constexpr std::string_view kName = "SlideWindow";
};
// Tips layer; Custom animations both ways.
struct CustomWindow : TestWindow<CustomWindow> {
  static constexpr std::string_view kName = "CustomWindow";
};
// Its template lacks the window component.
struct NoScriptWindow : TestWindow<NoScriptWindow> {
  static constexpr std::string_view kName = "NoScriptWindow";
};
// No template at all.
struct GhostWindow : TestWindow<GhostWindow> {
  static constexpr std::string_view kName = "GhostWindow";
};
// Its template lacks two of these.
struct LackingWindow : TestWindow<LackingWindow> {
  static constexpr std::array<ChildNeed, 3> kNeeds = {
      Need<engine::RectTransform>("Root", "RectTransform"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/txtTitle", "Label"),
  };
  static constexpr std::string_view kName = "LackingWindow";
};

template <class T>
void RegisterTestWindow() {
  engine::ComponentRegistry::Register(std::string(T::kName), [](GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<T>());
  });
}

class WindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/core/ui/fixtures");
    lapyard::WindowMgr::Instance();  // registers the framework's components
    RegisterTestWindow<PopupWindow>();
    RegisterTestWindow<OtherPopupWindow>();
    RegisterTestWindow<PlainWindow>();
    RegisterTestWindow<SlideWindow>();
    RegisterTestWindow<CustomWindow>();
    RegisterTestWindow<LackingWindow>();
    ui.SetScreen(750, 1334);
    ui.AddCanvas(lapyard::UIRootTwoD::Instance().canvas());
    Journal().clear();
  }
  void TearDown() override { engine::Resources::SetRoot({}); }

  static lapyard::WindowMgr& Mgr() { return lapyard::WindowMgr::Instance(); }

  // Frames of real time with the game's time stopped: window animations must still play.
  void Play(float seconds, float step = 1.0f / 60.0f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) {
      engine::FrameTime& time = engine::Time();
      time.timeScale = 0.0f;
      time.Advance(step, false);
      engine::Scene::Get().Update();
      engine::Tweens::Main().Advance(time.deltaTime, time.unscaledDeltaTime);
      ui.Layout();
      engine::Scene::Get().EndFrame();
    }
  }

  // A tap (press and release) at a canvas point; true when the UI took it.
  bool Tap(glm::vec2 c) {
    const glm::vec2 px = ui.CanvasToScreen(c);
    const bool down = ui.Route({engine::PointerEvent::Kind::Down, px.x, px.y, 0});
    ui.Route({engine::PointerEvent::Kind::Up, px.x, px.y, 0});
    return down;
  }
  glm::vec2 CentreOf(const engine::Button* b) {
    ui.Layout();
    return engine::RectTransform::Of(b->gameObject())->CanvasBounds().center();
  }

  static float Alpha(lapyard::BaseWindow* w) { return w->canvasGroup().alpha(); }
  static float Scale(lapyard::BaseWindow* w) { return w->gameObject().LocalScale().x; }
  static GameObject* Layer(lapyard::WindowType t) { return lapyard::UIRootTwoD::Instance().LayerRoot(t); }

  engine::UiSystem ui;
};

}  // namespace wintest
