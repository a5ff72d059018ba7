// Objects from templates by name, parked and handed out again.

#include "core/base/ObjectPool.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/TempDir.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using lapyard::ObjectPool;

namespace {

// Notes the name its object has when it wakes, and counts OnEnable.
struct Probe : engine::Component {
  // Shared by all probes, so it outlives a case and SetUp has to clear it. One name is added per
  // Awake, which lets the cases read its size as the number of instances built.
  static inline std::vector<std::string> awakeNames;
  // Kept per object, so it tells how often this one instance was switched on, whether freshly
  // built or taken from the pool.
  int enables = 0;

 protected:
  void Awake() override { awakeNames.push_back(gameObject().name()); }
  void OnEnable() override { ++enables; }
};

// gtest makes a new fixture object for each case, so each case works on its own data_ directory,
// while the pool, the scene and the component registry are shared singletons.
class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy of the fixtures, so a case may change a template file under the pool.
    std::filesystem::copy(std::string(LAPYARD_TEST_DIR) + "/core/base/fixtures", data_.Path(),
                          std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(data_.Path());
    // Templates name their components by text, so "Probe" must be known before the first Get
    // builds a car. The JSON settings are ignored because a probe has none.
    engine::ComponentRegistry::Register("Probe", [](GameObject& go, const nlohmann::json&) {
      return go.AddComponent<Probe>();
    });
    Probe::awakeNames.clear();
    pool().Init();
  }
  static ObjectPool& pool() { return ObjectPool::Instance(); }

  lapyard::test::TempDir data_;
};

}  // namespace

TEST_F(ObjectPoolTest, GetBuildsANamedActiveInstanceUnderTheParent) {
  GameObject* root = GameObject::Create("carRoot");
  GameObject* car = pool().Get("Env", "Car", root, false);
  ASSERT_NE(car, nullptr);
  // The instance carries the template's name plus "(Clone)". ParkedCount in the later cases is
  // asked with this full name, not with "Car".
  EXPECT_EQ(car->name(), "Car(Clone)");
  EXPECT_EQ(car->parent(), root);
  EXPECT_TRUE(car->activeInHierarchy());
  EXPECT_NE(car->Find("Body"), nullptr);
  EXPECT_FLOAT_EQ(car->LocalPosition().x, 4.0f) << "not reset: the template's placement";
  EXPECT_EQ(Probe::awakeNames, (std::vector<std::string>{"Car(Clone)"})) << "wakes already named";

  // Nothing has been recycled yet, so this is a second build. With the last argument true the
  // template's placement (x = 4) gives way to zero position and rotation.
  GameObject* reset = pool().Get("Env", "Car", root, true);
  EXPECT_EQ(reset->LocalPosition(), glm::vec3(0.0f));
  EXPECT_NEAR(reset->LocalEulerAngles().y, 0.0f, 1e-5f);

  // Without a parent argument the object goes under the pool's own root.
  GameObject* underPool = pool().Get("Env", "Car", true);
  EXPECT_EQ(underPool->parent(), pool().PoolTrans());
  EXPECT_EQ(pool().PoolTrans()->name(), "Pool");
  EXPECT_EQ(pool().GetTrans(), pool().PoolTrans());
  EXPECT_EQ(engine::Scene::Get().Find("Pool"), pool().PoolTrans());

  GameObject* view = pool().Get("View", 1, root, false);  // a number as the name
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "1(Clone)");
  EXPECT_NE(view->Find("Parts"), nullptr);
}

TEST_F(ObjectPoolTest, RecycledInstancesAreHandedOutFirstInOrder) {
  GameObject* a = pool().Get("Env", "Car", false);
  GameObject* b = pool().Get("Env", "Car", false);
  // The probe belongs to a, and its pointer stays good through parking because recycling keeps the
  // object alive.
  auto* probe = a->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(pool().Recycle(a, true), a);
  pool().Recycle(b, true);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), pool().PoolTrans());
  // Both cars lie under one key, in the order they were recycled: a, then b.
  EXPECT_EQ(pool().ParkedCount("Car(Clone)"), 2u);

  GameObject* park = GameObject::Create("park");
  // Moved while parked, to a place neither the template nor a reset would give, so the check below
  // can tell "left alone" from both.
  a->SetLocalPosition({9, 9, 9});
  GameObject* first = pool().Get("Env", "Car", park, false);
  EXPECT_EQ(first, a) << "the first parked comes out first";
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->parent(), park);
  EXPECT_EQ(first->LocalPosition(), glm::vec3(9.0f)) << "not reset: where it was";
  // One enable when it was built and one when it was taken out again; parking in between switched
  // it off.
  EXPECT_EQ(probe->enables, 2);
  EXPECT_EQ(pool().Get("Env", "Car", park, true), b);
  EXPECT_EQ(b->LocalPosition(), glm::vec3(0.0f));
  // The two names are those of a and b from the start of the case, so both later Gets were served
  // from the parked ones.
  EXPECT_EQ(Probe::awakeNames.size(), 2u) << "no new instance was built";
}

TEST_F(ObjectPoolTest, TemplateIsLoadedOnce) {
  GameObject* first = pool().Get("Env", "Car", false);
  ASSERT_NE(first, nullptr);
  // Replace the file: later instances still come from the template read the first time.
  lapyard::test::WriteFile(data_ / "Env/Car.json", R"({"name": "Other", "children": []})");
  // The first car is still out and nothing is parked, so this one must be built. The new file has
  // no Body, so finding one shows the earlier template was used.
  GameObject* second = pool().Get("Env", "Car", false);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(second->Find("Body"), nullptr);
  std::filesystem::remove(data_ / "Env/Car.json");
  // With the file gone, a pool that went back to disk would have nothing to build from.
  EXPECT_NE(pool().Get("Env", "Car", false), nullptr);
}

TEST_F(ObjectPoolTest, AnObjectRecycledTwiceIsParkedOnce) {
  GameObject* car = pool().Get("Env", "Car", false);
  pool().Recycle(car, true);
  // The flag differs from the first call on purpose: neither value may park the object a second
  // time.
  pool().Recycle(car, false);
  EXPECT_EQ(pool().ParkedCount("Car(Clone)"), 1u);
  GameObject* x = pool().Get("Env", "Car", false);
  // The only parked car went to x, so y has to be a new build. Had car been listed twice, x and y
  // would be the same object and two users would move it at once.
  GameObject* y = pool().Get("Env", "Car", false);
  EXPECT_EQ(x, car);
  EXPECT_NE(y, car) << "two Gets never share one object";
}

TEST_F(ObjectPoolTest, RecyclingStopsTheObjectsTweens) {
  GameObject* car = pool().Get("Env", "Car", false);
  engine::Tween move = engine::Tweens::Main().Move(car, glm::vec3(10, 0, 0), 1.0f);
  // Only 0.1 s of the 1 s move has run, so the tween cannot have ended by itself before the
  // recycle.
  engine::Tweens::Main().Advance(0.1f, 0.1f);
  ASSERT_TRUE(move.IsActive());
  pool().Recycle(car, true);
  EXPECT_FALSE(move.IsActive());
  // Read after the recycle, since parking changes the parent. The 0.5 s that follow still fall
  // inside the tween's 1 s, so a tween left running would shift the car.
  const glm::vec3 parkedAt = car->WorldPosition();
  engine::Tweens::Main().Advance(0.5f, 0.5f);
  EXPECT_EQ(car->WorldPosition(), parkedAt);
}

TEST_F(ObjectPoolTest, ADestroyedObjectIsNeverHandedOut) {
  // Recycled without asking for the pool root, then its old parent goes: the object was
  // parked under the pool root anyway and survives.
  GameObject* oldParent = GameObject::Create("world0");
  GameObject* kept = pool().Get("Env", "Car", oldParent, false);
  pool().Recycle(kept, false);
  EXPECT_EQ(kept->parent(), pool().PoolTrans());
  GameObject::Destroy(oldParent);
  // Destroy only marks an object; EndFrame frees it, so the pool is tested against memory that is
  // really gone.
  engine::Scene::Get().EndFrame();
  EXPECT_EQ(pool().Get("Env", "Car", false), kept);
  EXPECT_FALSE(kept->destroyed());

  // Parked, then destroyed behind the pool's back and freed: it is dropped, not handed out.
  GameObject* doomed = pool().Get("Env", "Car", false);
  pool().Recycle(doomed, true);
  // Taken while the object is alive, because the plain pointer may not be read after EndFrame. The
  // reference turns false instead.
  engine::ObjectRef doomedRef = doomed->Ref();
  GameObject::Destroy(doomed);
  engine::Scene::Get().EndFrame();
  // Counted after doomed was built, so the one extra name expected below can only come from fresh.
  size_t built = Probe::awakeNames.size();
  GameObject* fresh = pool().Get("Env", "Car", false);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->destroyed());
  EXPECT_TRUE(fresh->activeInHierarchy());
  EXPECT_EQ(Probe::awakeNames.size(), built + 1) << "a new instance was built";
  EXPECT_FALSE(doomedRef);

  // The pool root itself destroyed: a new one is made, and what was parked under it is gone.
  GameObject* parked = pool().Get("Env", "Car", false);
  pool().Recycle(parked, true);
  // Destroying the root takes its children with it, including the car just parked there.
  GameObject::Destroy(pool().PoolTrans());
  engine::Scene::Get().EndFrame();
  EXPECT_EQ(pool().ParkedCount("Car(Clone)"), 0u);
  GameObject* again = pool().Get("Env", "Car", false);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->destroyed());
  EXPECT_EQ(again->parent(), pool().PoolTrans());
  EXPECT_FALSE(pool().PoolTrans()->destroyed());
}

TEST_F(ObjectPoolTest, FailuresLogOneLineAndGiveNull) {
  LogCapture log;
  EXPECT_EQ(pool().Get("Env", "Truck", false), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains("Env/Truck"));

  log.Clear();
  GameObject* gone = GameObject::Create("gone");
  GameObject::Destroy(gone);
  // No EndFrame has run since the Destroy, so the pointer is still readable, yet a destroyed
  // parent is refused with an error instead of being given a child.
  EXPECT_EQ(pool().Get("Env", "Car", gone, false), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  log.Clear();
  EXPECT_EQ(pool().Get("../Env", "Car", false), nullptr) << "a name leaving the data folder loads nothing";
  EXPECT_GE(log.Count(LogLevel::Error), 1);

  // Null passes straight through, so a caller may recycle the result of a failed Get.
  EXPECT_EQ(pool().Recycle(nullptr, true), nullptr);
}

TEST_F(ObjectPoolTest, ParkedOrderSurvivesGrowthAndWrapAround) {
  // More parked at once than the list first holds, taken and parked across its end.
  std::vector<GameObject*> cars;
  // All twelve are taken before any is recycled, so they are twelve different objects.
  for (int i = 0; i < 12; ++i) cars.push_back(pool().Get("Env", "Car", false));
  for (GameObject* c : cars) pool().Recycle(c, true);
  std::vector<GameObject*> order;
  for (int i = 0; i < 5; ++i) order.push_back(pool().Get("Env", "Car", false));
  // Cars 0 to 4 left from the front and now queue behind car 11.
  for (GameObject* c : order) pool().Recycle(c, true);
  EXPECT_EQ(pool().ParkedCount("Car(Clone)"), 12u);
  std::vector<GameObject*> out;
  for (int i = 0; i < 12; ++i) out.push_back(pool().Get("Env", "Car", false));
  // First in, first out gives 5 to 11, then 0 to 4.
  std::vector<GameObject*> want(cars.begin() + 5, cars.end());
  want.insert(want.end(), cars.begin(), cars.begin() + 5);
  EXPECT_EQ(out, want);
}
