// Sibling order: reading and moving an object's place among its parent's children (or the
// scene roots), which the UI draws in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Recorder.h"

using engine::GameObject;
using engine::Scene;

namespace {

std::string Order(const std::vector<GameObject*>& list) {
  std::string s;
  for (const GameObject* o : list) s += o->name();
  return s;
}

}  // namespace

class SiblingOrder : public scenetest::SceneTest {};

TEST_F(SiblingOrder, MovesWithinTheListAndClampsOutOfRangePlaces) {
  struct Case {
    const char* move;
    int to;  // -100: first, 100: last
    const char* expect;
  };
  const Case cases[] = {
      {"d", 0, "dabc"},   {"a", 3, "bcda"},  {"b", 1, "abcd"}, {"c", 1, "acbd"},
      {"a", 100, "bcda"}, {"d", -5, "dabc"}, {"a", 2, "bcad"},
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::Create("p");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, parent);
    GameObject* moved = parent->FindChild(c.move);
    moved->SetSiblingIndex(c.to);
    EXPECT_EQ(Order(parent->children()), c.expect) << c.move << " to " << c.to;
    EXPECT_EQ(moved->SiblingIndex(), static_cast<int>(Order(parent->children()).find(c.move))) << c.move;
    GameObject::Destroy(parent);
  }
}

TEST_F(SiblingOrder, FirstAndLastAndTheSceneRoots) {
  GameObject* parent = GameObject::Create("p");
  GameObject* a = GameObject::Create("a", parent);
  GameObject* b = GameObject::Create("b", parent);
  GameObject* c = GameObject::Create("c", parent);
  c->SetAsFirstSibling();
  EXPECT_EQ(Order(parent->children()), "cab");
  c->SetAsLastSibling();
  a->SetAsLastSibling();
  EXPECT_EQ(Order(parent->children()), "bca");
  EXPECT_EQ(b->SiblingIndex(), 0);

  GameObject* r2 = GameObject::Create("q");
  EXPECT_EQ(parent->SiblingIndex(), 0);
  EXPECT_EQ(r2->SiblingIndex(), 1);
  r2->SetAsFirstSibling();
  EXPECT_EQ(Order(Scene::Get().roots()), "qp");

  // A destroyed object is in no list: it has no place and moving it changes nothing.
  GameObject::Destroy(b);
  EXPECT_EQ(b->SiblingIndex(), -1);
  b->SetAsFirstSibling();
  EXPECT_EQ(Order(parent->children()), "ca");
  EXPECT_EQ(Order(Scene::Get().roots()), "qp");
}
