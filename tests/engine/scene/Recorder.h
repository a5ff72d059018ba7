#pragma once
// A component that writes every hook it receives into a shared journal, "label.Hook".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace scenetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
  ~Recorder() override { ++freed; }

  // Runs inside the named hook after it is journalled, to test what hooks may do.
  std::function<void(Recorder&)> onAwake, onEnable, onDisable, onStart, onUpdate, onDestroy;
  static inline int freed = 0;
  const std::string& label() const { return label_; }

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* hook, const std::function<void(Recorder&)>& then) {
    Journal().push_back(label_ + "." + hook);
    if (then) then(*this);
  }
  std::string label_;
};

// Takes what the journal holds and empties it.
inline std::vector<std::string> Drain() {
  std::vector<std::string> out;
  out.swap(Journal());
  return out;
}

// The labels whose Update ran, in order, each followed by a space.
inline std::string Updates(const std::vector<std::string>& journal) {
  std::string s;
  const std::string hook = ".Update";
  for (const std::string& e : journal) {
    if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0) {
      s += e.substr(0, e.size() - hook.size());
      s += ' ';
    }
  }
  return s;
}

// Runs one frame of the scene.
inline void Frame() {
  engine::Scene::Get().Update();
  engine::Scene::Get().EndFrame();
}

// Each case starts on an empty scene, also when all cases share one process.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    while (!engine::Scene::Get().roots().empty()) engine::GameObject::Destroy(engine::Scene::Get().roots().back());
    engine::Scene::Get().EndFrame();
    Journal().clear();
  }
};

}  // namespace scenetest
