// The update order is kept from frame to frame; every change of the tree, of an object's
// activity or of a component's state between two frames must show in the next frame, and
// the frame after it must keep that order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Recorder.h"

using engine::GameObject;
using scenetest::Drain;
using scenetest::Frame;
using scenetest::Recorder;
using scenetest::Updates;

namespace {

// The tree a { a1, a2 }, b with one recorder each, labelled by the object's name.
struct Tree {
  GameObject* a = GameObject::Create("a");
  GameObject* a1 = GameObject::Create("a1", a);
  GameObject* a2 = GameObject::Create("a2", a);
  GameObject* b = GameObject::Create("b");
  Tree() {
    for (GameObject* o : {a, a1, a2, b}) o->AddComponent<Recorder>(o->name());
  }
  Recorder* R(GameObject* o) { return o->GetComponent<Recorder>(); }
};

}  // namespace

class UpdateOrder : public scenetest::SceneTest {};

TEST_F(UpdateOrder, FollowsEveryChangeMadeBetweenFrames) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    const char* expect;
  };
  const Case cases[] = {
      {"nothing", [](Tree&) {}, "a a1 a2 b "},
      {"sibling index", [](Tree& t) { t.a2->SetSiblingIndex(0); }, "a a2 a1 b "},
      {"last sibling of the roots", [](Tree& t) { t.a->SetAsLastSibling(); }, "b a a1 a2 "},
      {"parent deactivated", [](Tree& t) { t.a->SetActive(false); }, "b "},
      {"child deactivated", [](Tree& t) { t.a1->SetActive(false); }, "a a2 b "},
      {"reparented", [](Tree& t) { t.a1->SetParent(t.b); }, "a a2 b a1 "},
      {"to the roots", [](Tree& t) { t.a1->SetParent(nullptr); }, "a a2 b a1 "},
      {"component disabled", [](Tree& t) { t.R(t.a2)->SetEnabled(false); }, "a a1 b "},
      {"component destroyed", [](Tree& t) { t.a1->DestroyComponent(t.R(t.a1)); }, "a a2 b "},
      {"component added", [](Tree& t) { t.a1->AddComponent<Recorder>("a1x"); }, "a a1 a1x a2 b "},
      {"object destroyed", [](Tree& t) { GameObject::Destroy(t.a); }, "b "},
      {"child created", [](Tree& t) { GameObject::Create("a3", t.a)->AddComponent<Recorder>("a3"); },
       "a a1 a2 a3 b "},
      {"root created", [](Tree&) { GameObject::Create("c")->AddComponent<Recorder>("c"); }, "a a1 a2 b c "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Tree tree;
    Frame();
    EXPECT_EQ(Updates(Drain()), "a a1 a2 b ");
    c.change(tree);
    Frame();
    EXPECT_EQ(Updates(Drain()), c.expect);
    Frame();
    EXPECT_EQ(Updates(Drain()), c.expect) << "the order holds in the frame after";
  }
}

TEST_F(UpdateOrder, ComesBackWhenAChangeIsUndone) {
  Tree t;
  Frame();
  Drain();
  t.a->SetActive(false);
  t.R(t.b)->SetEnabled(false);
  Frame();
  EXPECT_EQ(Updates(Drain()), "");
  t.a->SetActive(true);
  t.R(t.b)->SetEnabled(true);
  Frame();
  EXPECT_EQ(Updates(Drain()), "a a1 a2 b ");
}

TEST_F(UpdateOrder, AChangeMadeDuringTheUpdateShowsFromTheNextFrame) {
  Tree t;
  Frame();
  Drain();
  // a moves its second child to the front during its own Update.
  t.R(t.a)->onUpdate = [&](Recorder&) {
    t.a2->SetSiblingIndex(0);
    t.R(t.a)->onUpdate = nullptr;
  };
  Frame();
  EXPECT_EQ(Updates(Drain()), "a a1 a2 b ") << "this frame keeps the order it started with";
  Frame();
  EXPECT_EQ(Updates(Drain()), "a a2 a1 b ");
}
