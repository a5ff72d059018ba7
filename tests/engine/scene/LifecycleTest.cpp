// The order and the conditions of the component hooks.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Recorder.h"

using engine::GameObject;
using engine::Scene;
using scenetest::Drain;
using scenetest::Frame;
using scenetest::Recorder;
using V = std::vector<std::string>;

// Takes components through creation, activation, enabling, frames and destruction, and compares
// the hooks they received with an exact expected sequence. Drain empties the shared journal, so an
// expectation covers only what happened since the previous Drain, and an unchecked Drain discards
// the entries from setup. Frame runs Update and then EndFrame, where destroyed components are
// freed; some cases call EndFrame alone to look at memory before and after. Callbacks set on a
// Recorder run inside its hook, which lets a case change the tree in the middle of a pass.
class Lifecycle : public scenetest::SceneTest {};

TEST_F(Lifecycle, HooksOfAComponentOnAnActiveObjectRunInOrder) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // On an active object both hooks run inside AddComponent, before any frame; Start waits for the
  // next Update pass.
  EXPECT_EQ(Drain(), (V{"a.Awake", "a.OnEnable"}));
  EXPECT_TRUE(r->isActiveAndEnabled());

  Frame();
  EXPECT_EQ(Drain(), (V{"a.Start", "a.Update"}));
  Frame();
  EXPECT_EQ(Drain(), (V{"a.Update"}));

  GameObject::Destroy(go);
  EXPECT_EQ(Drain(), (V{"a.OnDisable", "a.OnDestroy"}));
  Frame();
  EXPECT_TRUE(Drain().empty());
}

TEST_F(Lifecycle, AwakeWaitsForTheFirstActivationAndRunsOnce) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent);
  // The child's component is added first, yet the parent's wakes first below: the order comes from
  // the tree, not from the time of adding.
  child->AddComponent<Recorder>("c");
  parent->AddComponent<Recorder>("p");
  Frame();
  EXPECT_TRUE(Drain().empty()) << "nothing runs on an object inactive in the hierarchy";

  parent->SetActive(true);
  EXPECT_EQ(Drain(), (V{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(Drain(), (V{"p.OnDisable", "c.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(Drain(), (V{"p.OnEnable", "c.OnEnable"}));

  // The child's own flag counts as well as its parent's.
  child->SetActive(false);
  EXPECT_EQ(Drain(), (V{"c.OnDisable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  // The child's own flag is off, so switching the parent passes it by and no "c" entry appears.
  EXPECT_EQ(Drain(), (V{"p.OnDisable", "p.OnEnable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  child->SetActive(true);
  EXPECT_EQ(Drain(), (V{"c.OnEnable"}));
}

TEST_F(Lifecycle, EnabledFlagGatesOnEnableStartAndUpdate) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // AddComponent has already run Awake and OnEnable by now, which is why the journal shows an
  // OnEnable before the OnDisable.
  r->SetEnabled(false);
  EXPECT_EQ(Drain(), (V{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  Frame();
  EXPECT_TRUE(Drain().empty()) << "a disabled component gets neither Start nor Update";

  r->SetEnabled(true);
  Frame();
  // The Start held back while the component was disabled is delivered in its first enabled frame.
  EXPECT_EQ(Drain(), (V{"a.OnEnable", "a.Start", "a.Update"}));
  r->SetEnabled(false);
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ(Drain(), (V{"a.OnDisable", "a.OnEnable", "a.Update"})) << "Start runs only once";

  // Disabled while the object is inactive: activation brings no OnEnable.
  go->SetActive(false);
  // The component already got its OnDisable from the deactivation, so clearing the flag now adds
  // no second one.
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(Drain(), (V{"a.OnDisable"}));
}

TEST_F(Lifecycle, ObjectNeverActivatedIsDestroyedWithoutHooks) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  GameObject::Destroy(go);
  EXPECT_TRUE(Drain().empty()) << "OnDestroy pairs with Awake";
}

TEST_F(Lifecycle, UpdateRunsDepthFirstInChildOrderWithEveryStartFirst) {
  GameObject* a = GameObject::Create("a");
  GameObject* a1 = GameObject::Create("a1", a);
  GameObject* a2 = GameObject::Create("a2", a);
  GameObject* a11 = GameObject::Create("a11", a1);
  GameObject* b = GameObject::Create("b");
  // Added in an order unlike the tree's, so the expected sequence can come only from walking the
  // hierarchy.
  for (GameObject* o : {b, a11, a2, a1, a}) o->AddComponent<Recorder>(o->name());
  Drain();
  Frame();
  EXPECT_EQ(Drain(), (V{"a.Start", "a1.Start", "a11.Start", "a2.Start", "b.Start", "a.Update", "a1.Update",
                        "a11.Update", "a2.Update", "b.Update"}));
  // Reordering children changes the order.
  a1->SetParent(a);  // same parent: no change
  a2->SetParent(nullptr);
  // Coming back from the roots, a2 is appended behind a1, the place it had before, so the sequence
  // expected below equals the first frame's updates.
  a2->SetParent(a);
  Frame();
  EXPECT_EQ(Drain(), (V{"a.Update", "a1.Update", "a11.Update", "a2.Update", "b.Update"}));
}

TEST_F(Lifecycle, WhatIsCreatedDuringUpdateStartsNextFrame) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>("a");
  bool made = false;
  r->onUpdate = [&](Recorder& self) {
    // Update runs in each frame; without this guard the second frame would create three more
    // components and spoil its expected journal.
    if (made) return;
    made = true;
    self.gameObject().AddComponent<Recorder>("late");
    GameObject::Create("child", &self.gameObject())->AddComponent<Recorder>("kid");
    GameObject::Create("root")->AddComponent<Recorder>("root");
  };
  Drain();
  Frame();
  // Awake and OnEnable run at once even in the middle of the pass, but neither Start nor Update
  // follows in this frame, whether the newcomer sits on the same object, on a child or on a new
  // root.
  EXPECT_EQ(Drain(), (V{"a.Start", "a.Update", "late.Awake", "late.OnEnable", "kid.Awake", "kid.OnEnable",
                        "root.Awake", "root.OnEnable"}));
  Frame();
  EXPECT_EQ(Drain(), (V{"late.Start", "kid.Start", "root.Start", "a.Update", "late.Update", "kid.Update",
                        "root.Update"}));
}

TEST_F(Lifecycle, ObjectDestroyedDuringUpdateIsNotUpdatedAfterwards) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  auto* ra = a->AddComponent<Recorder>("a");
  b->AddComponent<Recorder>("b");
  auto* rc = c->AddComponent<Recorder>("c");
  // Uses up the Start calls, so the next frame shows updates alone.
  Frame();
  Drain();
  // a destroys b, which comes later in the frame; a also disables c.
  ra->onUpdate = [&](Recorder&) {
    GameObject::Destroy(b);
    rc->SetEnabled(false);
  };
  Frame();
  // a is the first root and updates before the others. The missing "b.Update" and "c.Update" show
  // that the running pass respects both a destruction and a disabling made earlier in it.
  EXPECT_EQ(Drain(), (V{"a.Update", "b.OnDisable", "b.OnDestroy", "c.OnDisable"}));
  EXPECT_EQ(Scene::Get().roots(), (std::vector<GameObject*>{a, c}));
}

TEST_F(Lifecycle, DestroyLeavesTheTreeAtOnceAndIsFreedAtTheFrameEnd) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  GameObject* sibling = GameObject::Create("sibling", root);
  mid->AddComponent<Recorder>("mid");
  leaf->AddComponent<Recorder>("leaf");
  engine::ObjectRef leafRef = leaf->Ref();
  Drain();
  // The counter is static and carries over from earlier cases, so only the difference means
  // anything.
  int freedBefore = Recorder::freed;

  GameObject::Destroy(mid);
  // Each object finishes both hooks before its child begins, parent first.
  EXPECT_EQ(Drain(), (V{"mid.OnDisable", "mid.OnDestroy", "leaf.OnDisable", "leaf.OnDestroy"}));
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{sibling}));
  EXPECT_EQ(root->Find("mid/leaf"), nullptr);
  EXPECT_TRUE(mid->destroyed());
  EXPECT_TRUE(leaf->destroyed());
  EXPECT_FALSE(leaf->activeInHierarchy());
  // The reference turns false with the destruction, while the memory behind leaf still exists.
  EXPECT_FALSE(leafRef);
  EXPECT_EQ(Recorder::freed, freedBefore) << "memory stays until the frame ends";

  // Both pointers may still be used because EndFrame has not run; after it they would dangle.
  GameObject::Destroy(mid);  // twice is harmless
  GameObject::Destroy(leaf);
  EXPECT_TRUE(Drain().empty());

  Scene::Get().EndFrame();
  // Two Recorders were destroyed, on mid and leaf; root and sibling carry none.
  EXPECT_EQ(Recorder::freed, freedBefore + 2);
  EXPECT_EQ(Scene::Get().pendingFreeCount(), 0u);
  EXPECT_FALSE(leafRef) << "the reference stays null after the memory is freed";
}

TEST_F(Lifecycle, DestroyComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* keep = go->AddComponent<Recorder>("keep");
  auto* gone = go->AddComponent<Recorder>("gone");
  Frame();
  Drain();
  int freedBefore = Recorder::freed;

  go->DestroyComponent(gone);
  EXPECT_EQ(Drain(), (V{"gone.OnDisable", "gone.OnDestroy"}));
  EXPECT_TRUE(gone->destroyed());
  EXPECT_EQ(go->GetComponent<Recorder>(), keep);
  EXPECT_EQ(go->componentCount(), 1u);
  EXPECT_EQ(Recorder::freed, freedBefore);
  // The EndFrame inside this call frees gone, so the pointer must not be used from here on.
  Frame();
  EXPECT_EQ(Drain(), (V{"keep.Update"}));
  EXPECT_EQ(Recorder::freed, freedBefore + 1);
  EXPECT_FALSE(go->destroyed());

  // Someone else's component is refused.
  GameObject* other = GameObject::Create("other");
  engine::LogCapture log;
  other->DestroyComponent(keep);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(keep->destroyed());
}

TEST_F(Lifecycle, ComponentDestroyedInItsAwakeGetsNoOnEnableButOnDestroy) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("first");
  // Clears the way for the look-up at the end: with this Recorder left in place, GetComponent
  // could not return null.
  go->DestroyComponent(r);
  Drain();
  // A component that removes itself as soon as it wakes (a duplicate singleton does this).
  struct SelfRemover : Recorder {
    // The callback has to be set in the constructor, because Awake runs inside AddComponent,
    // before the caller gets a pointer to set it through.
    SelfRemover() : Recorder("self") {
      onAwake = [](Recorder& me) { me.gameObject().DestroyComponent(&me); };
    }
  };
  auto* s = go->AddComponent<SelfRemover>();
  // OnDisable is absent because OnEnable never ran, while OnDestroy is due because Awake did.
  EXPECT_EQ(Drain(), (V{"self.Awake", "self.OnDestroy"}));
  EXPECT_TRUE(s->destroyed());
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  Frame();
  EXPECT_TRUE(Drain().empty());
}

TEST_F(Lifecycle, OnDestroyStillFindsSiblingComponents) {
  struct Other : engine::Component {};
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  go->AddComponent<Other>();
  bool found = false;
  // Runs while the whole object is being taken down; the look-up must still reach a component
  // added after this one.
  r->onDestroy = [&](Recorder& me) { found = me.gameObject().GetComponent<Other>() != nullptr; };
  GameObject::Destroy(go);
  EXPECT_TRUE(found);
}

TEST_F(Lifecycle, HookThatDeactivatesItsObjectLeavesConsistentState) {
  GameObject* go = GameObject::Create("a");
  // Starting inactive delays the hooks until both components and the callback are in place.
  go->SetActive(false);
  auto* first = go->AddComponent<Recorder>("first");
  go->AddComponent<Recorder>("second");
  // Calls SetActive again from within the activation pass, which must then stop before it reaches
  // second.
  first->onEnable = [](Recorder& me) { me.gameObject().SetActive(false); };
  go->SetActive(true);
  // second never woke: the object went inactive before its turn.
  EXPECT_EQ(Drain(), (V{"first.Awake", "first.OnEnable", "first.OnDisable"}));
  Frame();
  EXPECT_TRUE(Drain().empty());
  // Without this the next activation would be undone in the same way.
  first->onEnable = nullptr;
  go->SetActive(true);
  // first woke in the earlier attempt and gets only OnEnable; second still needs its Awake.
  EXPECT_EQ(Drain(), (V{"first.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(Lifecycle, AddingUnderADestroyedObjectIsLoggedAndGoesDownWithIt) {
  GameObject* dead = GameObject::Create("dead");
  GameObject::Destroy(dead);
  engine::LogCapture log;
  GameObject* child = GameObject::Create("child", dead);
  auto* r = dead->AddComponent<Recorder>("late");
  // One error for the Create call and one for the AddComponent call. Both still return an object,
  // already marked as destroyed, so callers get no null pointer.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(child->destroyed());
  EXPECT_TRUE(r->destroyed());
  EXPECT_TRUE(Drain().empty());
  int freedBefore = Recorder::freed;
  Scene::Get().EndFrame();
  // Just the Recorder is counted; plain objects do not touch this counter.
  EXPECT_EQ(Recorder::freed, freedBefore + 1);
}
