// Scene-wide components: found, or made on first use; a duplicate gives way alone.

#include "core/base/SceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Scene;

namespace {

// The type passes itself to the base, so each singleton type has a slot of its own. Runner keeps
// the base Awake, which claims that slot.
struct Runner : lapyard::SceneSingleton<Runner> {
  // Used as the name of the object made on first use, and it appears in the duplicate warning.
  static constexpr std::string_view kTypeName = "Runner";
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Does its own set-up instead of the claim, as the start-up component does.
struct OwnAwake : lapyard::SceneSingleton<OwnAwake> {
  // Overriding Awake leaves the slot empty, so the first Instance() call has to search the scene
  // for the component.
  static constexpr std::string_view kTypeName = "OwnAwake";
  bool setUp = false;

 protected:
  void Awake() override { setUp = true; }
};

struct Neighbour : engine::Component {};

}  // namespace

TEST(SceneSingleton, MadeOnFirstUseOnAnObjectNamedAfterTheType) {
  // Asking does not create anything; only Instance() does. The case needs a scene with no Runner
  // at its start.
  EXPECT_FALSE(Runner::HasInstance());
  Runner& r = Runner::Instance();
  EXPECT_TRUE(Runner::HasInstance());
  EXPECT_EQ(&Runner::Instance(), &r);
  EXPECT_EQ(r.gameObject().name(), "Runner");
  EXPECT_EQ(Scene::Get().Find("Runner"), &r.gameObject());
  Scene::Get().Update();
  EXPECT_EQ(r.updates, 1) << "a live component of the scene";
}

TEST(SceneSingleton, FoundInTheSceneWhenOneExists) {
  GameObject* launch = GameObject::Create("Launch");
  auto* own = launch->AddComponent<OwnAwake>();
  EXPECT_TRUE(own->setUp);
  EXPECT_FALSE(OwnAwake::HasInstance()) << "its own Awake made no claim";
  // Counted after Launch was made, so a holder object created by Instance() would show as one more
  // root.
  size_t roots = Scene::Get().roots().size();
  EXPECT_EQ(&OwnAwake::Instance(), own);
  EXPECT_EQ(Scene::Get().roots().size(), roots) << "no object was made";
}

TEST(SceneSingleton, ADuplicateDestroysOnlyItselfNeverTheSharedObject) {
  GameObject* launch = GameObject::Create("Launch");
  auto* neighbour = launch->AddComponent<Neighbour>();
  Runner* first = launch->AddComponent<Runner>();
  EXPECT_EQ(&Runner::Instance(), first);

  LogCapture log;
  GameObject* other = GameObject::Create("Other");
  // Two kinds of duplicate: one alone on another object, one beside the real instance on the same
  // object.
  Runner* onOther = other->AddComponent<Runner>();
  Runner* onSame = launch->AddComponent<Runner>();
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has instance destory Runner"));
  // The duplicates are marked destroyed at once but freed only at EndFrame, so these pointers may
  // be read here and not after it.
  EXPECT_TRUE(onOther->destroyed());
  EXPECT_TRUE(onSame->destroyed());
  EXPECT_FALSE(launch->destroyed());
  EXPECT_FALSE(other->destroyed());
  EXPECT_EQ(launch->GetComponent<Neighbour>(), neighbour);
  EXPECT_EQ(launch->GetComponent<Runner>(), first);
  EXPECT_EQ(&Runner::Instance(), first);
  Scene::Get().Update();
  Scene::Get().EndFrame();
  EXPECT_EQ(first->updates, 1);
  // Neighbour and the first Runner remain; the duplicate on Launch has been removed.
  EXPECT_EQ(launch->componentCount(), 2u);
}

TEST(SceneSingleton, DestroyingTheInstanceEmptiesTheSlot) {
  Runner* first = &Runner::Instance();
  GameObject* holder = &first->gameObject();
  // Only the component goes. Its object stays, which is why holder can take a second Runner below.
  holder->DestroyComponent(first);
  EXPECT_FALSE(Runner::HasInstance()) << "at once, before the memory is freed";
  Scene::Get().EndFrame();
  EXPECT_FALSE(Runner::HasInstance());

  // A later one claims the free slot instead of being taken for a duplicate.
  LogCapture log;
  Runner* second = holder->AddComponent<Runner>();
  EXPECT_FALSE(second->destroyed());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(&Runner::Instance(), second);

  // Destroying the whole object must empty the slot just as destroying the component did, or
  // Instance() would return a dead component.
  GameObject::Destroy(holder);
  EXPECT_FALSE(Runner::HasInstance());
  Scene::Get().EndFrame();
  // The old holder is freed by now, so this makes a new object and a new component.
  Runner& third = Runner::Instance();
  EXPECT_FALSE(third.destroyed());
  EXPECT_EQ(third.gameObject().name(), "Runner");
}
