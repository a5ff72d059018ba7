// The scene calls only the components that have an Update of their own, and walks only the
// subtrees that hold one when it collects its order. Whatever sequence of changes is made
// to the tree, each frame must update exactly what a walk of the whole tree finds, in the
// same order, and a component without an Update must still get its Start once.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/scene/Recorder.h"

using engine::Component;
using engine::GameObject;
using scenetest::Drain;
using scenetest::Frame;
using scenetest::Recorder;
using scenetest::Updates;

namespace {

// Reacts to hooks only, like most of the game's components.
class StartOnly : public Component {
 public:
  int starts = 0;

 protected:
  void Start() override { ++starts; }
};

// The recorders that must update: enabled ones on active objects, depth-first in child order.
void Expected(const GameObject* o, std::string& out) {
  if (!o->activeSelf()) return;
  for (size_t i = 0; i < o->componentCount(); ++i) {
    const auto* r = dynamic_cast<const Recorder*>(o->componentAt(i));
    if (r && r->enabled() && !r->destroyed()) out += r->label() + " ";
  }
  for (const GameObject* child : o->children()) Expected(child, out);
}

std::string Expected() {
  std::string out;
  for (const GameObject* root : engine::Scene::Get().roots()) Expected(root, out);
  return out;
}

class SceneWork : public scenetest::SceneTest {};

TEST_F(SceneWork, EveryFrameUpdatesWhatAWalkOfTheWholeTreeFinds) {
  std::mt19937 rng(7);
  std::vector<GameObject*> objects;
  std::vector<StartOnly*> quiet;
  int made = 0;
  const auto pick = [&]() -> GameObject* {
    return objects.empty() ? nullptr : objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(rng)];
  };
  const auto make = [&](GameObject* parent) {
    GameObject* o = GameObject::Create("o" + std::to_string(made++), parent);
    // A third of the objects update, a third only start, a third have no component.
    switch (rng() % 3) {
      case 0:
        o->AddComponent<Recorder>(o->name());
        break;
      case 1:
        quiet.push_back(o->AddComponent<StartOnly>());
        break;
      default:
        break;
    }
    objects.push_back(o);
  };
  for (int i = 0; i < 12; ++i) make(pick());
  Frame();
  Drain();

  for (int step = 0; step < 600; ++step) {
    GameObject* o = pick();
    switch (rng() % 7) {
      case 0:
        if (o) o->SetActive(!o->activeSelf());
        break;
      case 1: {
        GameObject* to = rng() % 4 == 0 ? nullptr : pick();
        if (o && to != o && !(to && to->IsDescendantOf(o))) o->SetParent(to);
        break;
      }
      case 2:
        if (o) o->SetSiblingIndex(static_cast<int>(rng() % 4));
        break;
      case 3:
        if (o && o->componentCount() > 0) {
          Component* c = o->componentAt(0);
          c->SetEnabled(!c->enabled());
        }
        break;
      case 4:
        if (o && o->componentCount() > 0 && rng() % 3 == 0) {
          std::erase_if(quiet, [&](StartOnly* q) { return q == o->componentAt(0); });
          o->DestroyComponent(o->componentAt(0));
        }
        break;
      case 5:
        if (o && objects.size() > 6 && rng() % 2 == 0) {
          GameObject::Destroy(o);
          std::erase_if(objects, [](GameObject* g) { return g->destroyed(); });
          std::erase_if(quiet, [](StartOnly* q) { return q->destroyed(); });
        }
        break;
      default:
        make(rng() % 3 == 0 ? nullptr : o);
        break;
    }
    const std::string expect = Expected();
    Frame();
    ASSERT_EQ(Updates(Drain()), expect) << "after step " << step;
    for (const StartOnly* q : quiet) {
      ASSERT_EQ(q->starts, q->isActiveAndEnabled() || q->starts > 0 ? 1 : 0) << "after step " << step;
    }
  }
}

TEST_F(SceneWork, AComponentWithoutUpdateStartsWithTheOthersAndIsNotCalledAfter) {
  GameObject* a = GameObject::Create("a");
  auto* quiet = a->AddComponent<StartOnly>();
  a->AddComponent<Recorder>("a");
  Frame();
  EXPECT_EQ(quiet->starts, 1);
  EXPECT_EQ(Updates(Drain()), "a ");
  a->SetActive(false);
  a->SetActive(true);
  Frame();
  EXPECT_EQ(quiet->starts, 1) << "Start runs once";
  EXPECT_EQ(Updates(Drain()), "a ");
}

}  // namespace
