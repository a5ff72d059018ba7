// The cars on screen, on the headless game: one view per placed car of the current world,
// matched by its car's key and rebuilt on a world change; the model, gold look and
// transparency each car asks for; the trails and their pool; the flash of a new car.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "core/bus/Send.h"
#include "game/Launch.h"
#include "core/base/ObjectPool.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "economy/BottomDataMgr.h"
#include "scene/CarItemView.h"
#include "station/CarLinks.h"
#include "station/CarMgr.h"
#include "scene/CarModelParts.h"
#include "scene/CarTrail.h"
#include "scene/CarViews.h"
#include "station/ParkMgr.h"
#include "station/PlayerMgr.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

std::vector<CarInfo*>& Cars(int world = 0) { return *CarMgr::Instance().GetCarInfoList(world); }

void AddCars(int world, int n) {
  for (int i = 0; i < n; ++i) BottomDataMgr::Instance().GetDatas(world).carData->FreeUpgrade();
}

void Frames(GameHarness& h, int n) {
  for (int i = 0; i < n; ++i) h.game->Frame();
}

CarItemView& ViewOf(const CarInfo* car) {
  CarItemView* v = CarViews::Instance().ViewOf(car);
  EXPECT_NE(v, nullptr) << car->SaveKey();
  return *v;
}

std::string ModelName(const CarItemView& v) { return v.Model() ? v.Model()->name() : "<none>"; }

const engine::Material* ModelMaterial(const CarItemView& v) {
  engine::MeshRenderer* r = ModelRenderer(v.Model());
  return r ? r->sharedMaterial().get() : nullptr;
}

// New skins stand in as addresses in this array: the index is the skin's.
const int g_skins[24] = {};
const SkinInfo* Skin(int i) { return reinterpret_cast<const SkinInfo*>(&g_skins[i]); }
void UseFakeSkins() {
  CarLinks::Get().skinIndex = [](const SkinInfo* s) {
    return static_cast<int>(reinterpret_cast<const int*>(s) - g_skins);
  };
}

TEST(CarViews, EveryPlacedCarHasOneViewMatchedByItsKeyThatFollowsItsAnchor) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  AddCars(0, 23);
  Frames(h, 30);
  const auto& cars = Cars(0);
  ASSERT_EQ(cars.size(), 24u);
  const auto& views = CarViews::Instance().ItemViewList();
  ASSERT_EQ(views.size(), 24u);
  std::set<std::string> keys;
  for (const CarInfo* car : cars) {
    CarItemView& v = ViewOf(car);
    EXPECT_EQ(v.SaveKey, car->SaveKey());
    EXPECT_TRUE(v.gameObject().activeInHierarchy());
    EXPECT_EQ(v.gameObject().parent(), CarViews::Instance().CarViewRoot());
    keys.insert(v.SaveKey);
    const glm::vec3 d = v.gameObject().WorldPosition() - car->Anchor()->WorldPosition();
    EXPECT_LT(glm::length(d), 1e-4f);
  }
  EXPECT_EQ(keys.size(), 24u);
  // Every car stands in a space of its own, and its view shows it there.
  std::set<std::pair<float, float>> places;
  for (const CarInfo* car : cars) {
    const glm::vec3 p = ViewOf(car).gameObject().WorldPosition();
    places.insert({p.x, p.z});
    ASSERT_NE(car->CurParkInfo(), nullptr);
    EXPECT_LT(glm::length(p - car->CurParkInfo()->ParkPos()), 1e-3f) << car->SaveKey();
  }
  EXPECT_EQ(places.size(), 24u);

  // Asking again binds the same views to the same cars: nothing new is made.
  std::vector<CarItemView*> before(views.begin(), views.end());
  Send::SendMsg(SendType::CurrentCarInfoChange);
  EXPECT_EQ(std::vector<CarItemView*>(views.begin(), views.end()), before);
  for (const CarInfo* car : cars) EXPECT_EQ(ViewOf(car).SaveKey, car->SaveKey());

  // A car on its lap leans by its drift angle and the view keeps up with it.
  CarInfo* car = cars.front();
  car->DriveCar();
  Frames(h, 90);
  ASSERT_NE(car->CurCarState(), CarState::WaitMove);
  car->SetPointData(1.0f, 0.0f);  // a drift to the right
  Frames(h, 40);
  const CarItemView& v = ViewOf(car);
  EXPECT_LT(glm::length(v.gameObject().WorldPosition() - car->Anchor()->WorldPosition()), 1e-4f);
  const float lean = v.Part("Car")->LocalEulerAngles().y;
  EXPECT_NEAR(lean, car->DriftAngel(), 0.01f);
  EXPECT_GT(std::abs(lean), 10.0f);
}

TEST(CarViews, AWorldChangeFreesEveryViewAndBindsTheNewWorldsCars) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  AddCars(0, 5);
  Frames(h, 30);
  ASSERT_EQ(CarViews::Instance().ItemViewList().size(), 6u);
  // A drift trail on a car of world 0 goes back to the pool at once with the world change.
  CarInfo* drifting = Cars(0).front();
  drifting->SetPointData(-1.0f, 0.0f);
  Frames(h, 2);
  CarTrail* trail = ViewOf(drifting).DriftTrail();
  ASSERT_NE(trail, nullptr);
  const size_t parked = ObjectPool::Instance().ParkedCount("Trail(Clone)");

  GradeMgr::Instance().SetCurGrade(200);
  CurrencyMgr::Instance().SetGold(1e30);
  WorldInfo* world1 = WorldMgr::Instance().GetWorldInfo(1);
  world1->TryUnlcock();
  if (WorldMgr::Instance().WorldID() != 1) world1->TryChoose();
  ASSERT_EQ(WorldMgr::Instance().WorldID(), 1);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("Trail(Clone)"), parked + 1);
  EXPECT_FALSE(trail->gameObject().activeSelf());

  Frames(h, 5);
  const int cars1 = CarMgr::Instance().GetCarCount(1);
  ASSERT_GT(cars1, 0);
  int bound = 0;
  for (CarItemView* v : CarViews::Instance().ItemViewList()) {
    if (v->SaveKey.empty()) {
      EXPECT_FALSE(v->gameObject().activeSelf());
      EXPECT_EQ(v->Model(), nullptr);
      continue;
    }
    ++bound;
    ASSERT_NE(v->CurCarInfo, nullptr);
    EXPECT_EQ(v->CurCarInfo->WorldID(), 1);
    EXPECT_EQ(v->SaveKey.rfind("Car_1_", 0), 0u) << v->SaveKey;
  }
  EXPECT_EQ(bound, cars1);
  // The six views were enough for world 1's cars: nothing was made beyond what was needed.
  EXPECT_EQ(CarViews::Instance().ItemViewList().size(), std::max<size_t>(6u, static_cast<size_t>(cars1)));
}

struct LookCase {
  const char* name;
  int skinIndex;   // the plain model
  int newSkin;     // -1: none
  bool special;
  bool doubleGold;
  const char* model;
  const char* parent;
  bool gold;
};

class CarLook : public ::testing::TestWithParam<LookCase> {};

bool g_doubleGold = false;

TEST_P(CarLook, TheViewShowsTheModelAndLookTheCarAsksFor) {
  const LookCase& c = GetParam();
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  UseFakeSkins();
  g_doubleGold = c.doubleGold;
  WorldLinks::Get().goldUp = [] { return g_doubleGold; };
  CarInfo* car = Cars(0).front();
  car->SkinIndex = c.skinIndex;
  if (c.newSkin >= 0) car->SetNewSkinData(Skin(c.newSkin));
  car->SetCurCarType(c.special ? CarType::Special : CarType::Normal);
  Send::SendMsg(SendType::CurrentCarInfoChange);
  Frames(h, 1);
  CarItemView& v = ViewOf(car);
  EXPECT_EQ(ModelName(v), c.model);
  ASSERT_NE(v.Model(), nullptr);
  EXPECT_EQ(v.Model()->parent()->name(), c.parent);
  EXPECT_TRUE(v.Model()->parent()->activeSelf());
  EXPECT_EQ(v.Part("Vip")->activeSelf(), c.gold);
  EXPECT_EQ(v.Part("Car")->activeSelf(), !c.gold);
  EXPECT_EQ(ModelMaterial(v), CarViews::Instance().matOpacity.get());
  // The model's mesh is the one built for it.
  const engine::MeshRenderer* r = ModelRenderer(v.Model());
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->mesh(), nullptr);
  EXPECT_GT(r->mesh()->triangleCount(), 100u);

  // Double gold ending takes the gold look away on the next frame (a special car keeps it).
  g_doubleGold = false;
  Frames(h, 1);
  EXPECT_EQ(v.Part("Vip")->activeSelf(), c.special);
}

INSTANTIATE_TEST_SUITE_P(
    Models, CarLook,
    ::testing::Values(LookCase{"FirstPlain", 0, -1, false, false, "Car1(Clone)", "noraml", false},
                      LookCase{"LastPlain", 5, -1, false, false, "Car6(Clone)", "noraml", false},
                      LookCase{"FirstNewSkin", 3, 0, false, false, "CarSkin1(Clone)", "skin", false},
                      LookCase{"LastNewSkin", 3, 23, false, false, "CarSkin24(Clone)", "skin", false},
                      LookCase{"Special", 2, -1, true, false, "Car3(Clone)", "noraml", true},
                      LookCase{"DoubleGold", 1, -1, false, true, "Car2(Clone)", "noraml", true},
                      LookCase{"SpecialNewSkinDoubleGold", 1, 11, true, true, "CarSkin12(Clone)", "skin", true}),
    [](const ::testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

TEST(CarViews, EachModelDiffersFromTheOthers) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  std::set<std::pair<size_t, uint32_t>> looks;  // triangle count and a colour fingerprint
  for (int i = 1; i <= 30; ++i) {
    const std::string name = i <= 6 ? "Car" + std::to_string(i) : "CarSkin" + std::to_string(i - 6);
    engine::GameObject* model = ObjectPool::Instance().Get("CarSkin", name, false);
    ASSERT_NE(model, nullptr) << name;
    const engine::MeshRenderer* r = ModelRenderer(model);
    ASSERT_NE(r, nullptr) << name;
    const engine::Mesh& mesh = *r->mesh();
    uint32_t print = 0;
    for (const engine::Vertex& vx : mesh.vertices) {
      print = print * 31u + static_cast<uint32_t>(vx.colour.r * 255.0f) * 7u + static_cast<uint32_t>(vx.colour.g * 255.0f) * 13u +
              static_cast<uint32_t>(vx.position.y * 100.0f);
    }
    looks.insert({mesh.triangleCount(), print});
    // Within a parking space (4 wide, 6.6 deep) and on the ground.
    EXPECT_LT(mesh.bounds().max.x - mesh.bounds().min.x, 3.0f) << name;
    EXPECT_LT(mesh.bounds().max.z - mesh.bounds().min.z, 6.0f) << name;
    EXPECT_NEAR(mesh.bounds().min.y, 0.0f, 0.01f) << name;
  }
  EXPECT_EQ(looks.size(), 30u);
}

TEST(CarViews, AModelIsReusedOnlyUnderItsWholeName) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CarItemView& v = ViewOf(Cars(0).front());
  engine::GameObject* parent = v.Part("skin");
  v.ShowSkin("CarSkin12", parent);
  engine::GameObject* twelve = v.Model();
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(twelve->name(), "CarSkin12(Clone)");
  v.ShowSkin("CarSkin12", parent);
  EXPECT_EQ(v.Model(), twelve);
  // "CarSkin1" is part of "CarSkin12(Clone)", yet another model.
  v.ShowSkin("CarSkin1", parent);
  ASSERT_NE(v.Model(), nullptr);
  EXPECT_EQ(v.Model()->name(), "CarSkin1(Clone)");
  EXPECT_FALSE(twelve->activeSelf());
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("CarSkin12(Clone)"), 1u);
}

TEST(CarViews, ASeeThroughCarTurnsOpaqueWhenTheLotIsWhole) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CarInfo* car = Cars(0).front();
  car->IsTransparent = true;
  Send::SendMsg(SendType::CurrentCarInfoChange);
  CarItemView& v = ViewOf(car);
  EXPECT_EQ(ModelMaterial(v), CarViews::Instance().matTransparent.get());
  EXPECT_TRUE(CarViews::Instance().matTransparent->blended());
  EXPECT_FALSE(CarViews::Instance().matOpacity->blended());
  car->SetTransparent();  // posts Opaque
  EXPECT_EQ(ModelMaterial(v), CarViews::Instance().matOpacity.get());
  // A model with a material of its own gets that one back.
  auto own = std::make_shared<engine::Material>();
  v.Model()->AddComponent<MatProxy>()->mat = own;
  v.SetTransparentMat(true);
  EXPECT_EQ(ModelMaterial(v), CarViews::Instance().matTransparent.get());
  v.SetTransparentMat(false);
  EXPECT_EQ(ModelMaterial(v), own.get());
}

TEST(CarTrails, ADetachedTrailFadesThenGoesBackToThePoolAndAnInactiveOneAtOnce) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject* anchor = engine::GameObject::Create("TrailAnchor");
  engine::GameObject* o = ObjectPool::Instance().Get("Car", "Trail", anchor, true);
  ASSERT_NE(o, nullptr);
  CarTrail* t = o->GetComponent<CarTrail>();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->TrailList().size(), 2u);
  t->ShowTrail();
  // At car speed 2 the ribbons last 0.75 s; a standing car keeps what they had.
  t->SetTrailTime(2.0f);
  for (const engine::TrailRenderer* r : t->TrailList()) EXPECT_FLOAT_EQ(r->time, 0.75f);
  t->SetTrailTime(0.0f);
  t->SetTrailTime(-1.0f);
  t->SetTrailTime(NAN);
  for (const engine::TrailRenderer* r : t->TrailList()) EXPECT_FLOAT_EQ(r->time, 0.75f);
  EXPECT_FLOAT_EQ(t->delayTime, 0.75f);

  anchor->SetWorldPosition({5.0f, 0.0f, 3.0f});
  t->ClearTrail(false);
  EXPECT_EQ(o->parent(), ObjectPool::Instance().PoolTrans());
  EXPECT_EQ(o->WorldPosition(), glm::vec3(5.0f, 0.0f, 3.0f));  // left where the car was
  EXPECT_TRUE(t->IsFading());
  for (const engine::TrailRenderer* r : t->TrailList()) EXPECT_FALSE(r->emitting);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("Trail(Clone)"), 0u);
  Frames(h, 30);  // 0.5 s
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("Trail(Clone)"), 0u);
  Frames(h, 20);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("Trail(Clone)"), 1u);
  EXPECT_FALSE(o->activeSelf());

  // Out again, hidden before it is let go: still parked, not lost to the pool.
  engine::GameObject* again = ObjectPool::Instance().Get("Car", "Trail", anchor, true);
  ASSERT_EQ(again, o);
  t->ShowTrail();
  for (const engine::TrailRenderer* r : t->TrailList()) EXPECT_TRUE(r->emitting);
  o->SetActive(false);
  t->ClearTrail(false);
  EXPECT_FALSE(t->IsFading());
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("Trail(Clone)"), 1u);
  EXPECT_EQ(ObjectPool::Instance().Get("Car", "Trail", anchor, true), o);
}

float g_bonus = 1.0f;

TEST(CarTrails, DriftAndClickTrailsComeAndGoWithTheCarEvenWhenTheWorldStandsStill) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CarInfo* car = Cars(0).front();
  CarItemView& v = ViewOf(car);
  EXPECT_EQ(v.DriftTrail(), nullptr);
  EXPECT_EQ(v.ClickTrail(), nullptr);

  // A speed bonus of 0 stops the world: the drift still shows, with a finite time.
  g_bonus = 0.0f;
  WorldLinks::Get().speedBonus = [] { return g_bonus; };
  ASSERT_EQ(CarMgr::Instance().GetGlobalSpeed(0), 0.0f);
  car->SetPointData(1.0f, 0.0f);
  ASSERT_EQ(car->CurCarState(), CarState::Drift);
  Frames(h, 1);
  EXPECT_TRUE(std::isfinite(v.DriftTime));
  EXPECT_GT(v.DriftTime, 0.0f);
  ASSERT_NE(v.DriftTrail(), nullptr);
  EXPECT_TRUE(v.AlreadyDrift);
  for (const engine::TrailRenderer* r : v.DriftTrail()->TrailList()) EXPECT_TRUE(std::isfinite(r->time));

  g_bonus = 2.0f;
  Frames(h, 1);
  EXPECT_FLOAT_EQ(v.DriftTime, CarItemView::TRAIL_TIME / CarMgr::Instance().GetGlobalSpeed(0));
  CarTrail* drift = v.DriftTrail();
  // Set from the car's speed of that frame, which the drift is still easing.
  EXPECT_NEAR(drift->delayTime * car->GetCarSpeed(), CarTrail::DEFAULT_TIME, 0.1f);
  for (const engine::TrailRenderer* r : drift->TrailList()) EXPECT_FLOAT_EQ(r->time, drift->delayTime);

  // Out of the bend: the marks stay behind to fade.
  car->SetPointData(0.0f, 0.0f);
  Frames(h, 1);
  EXPECT_EQ(v.DriftTrail(), nullptr);
  EXPECT_FALSE(v.AlreadyDrift);
  EXPECT_TRUE(drift->IsFading());

  // The tap boost's streaks while it runs.
  PlayerMgr::Instance().SetClickTime(2.0f);
  Frames(h, 1);
  CarTrail* click = v.ClickTrail();
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->gameObject().parent(), v.Part("ClickEffect"));
  PlayerMgr::Instance().SetClickTime(0.0f);
  Frames(h, 1);
  EXPECT_EQ(v.ClickTrail(), nullptr);
  EXPECT_TRUE(click->IsFading());
}

TEST(CarViews, NitroShowsWithACubesBoostOrTheSpeedBonusOnTheLap) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CarInfo* car = Cars(0).front();
  CarItemView& v = ViewOf(car);
  Frames(h, 1);
  EXPECT_FALSE(v.Part("Nitro")->activeSelf());
  car->SpeedUpTime = 1.0f;
  Frames(h, 1);
  EXPECT_TRUE(v.Part("Nitro")->activeSelf());
  car->SpeedUpTime = 0.0f;
  Frames(h, 1);
  EXPECT_FALSE(v.Part("Nitro")->activeSelf());
  // The speed bonus lights it only once the car is on its lap.
  WorldLinks::Get().speedBonus = [] { return 2.0f; };
  Frames(h, 1);
  EXPECT_FALSE(v.Part("Nitro")->activeSelf());
  car->DriveCar();
  for (int i = 0; i < 600 && car->GetMoveProgress() < CarItemView::SHOW_PROGRESS; ++i) Frames(h, 1);
  Frames(h, 1);
  EXPECT_TRUE(v.Part("Nitro")->activeSelf());
}

TEST(CarViews, ANewCarFlashesForItsSpawnTimeAndShowsItsNewSkinEffectOnce) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  UseFakeSkins();
  // The cars of the start-up are no new cars.
  Frames(h, 1);
  EXPECT_FALSE(ViewOf(Cars(0).front()).Part("spawnAnim")->activeSelf());
  CarLinks::Get().unlockNewSkins = [] { return std::vector<const SkinInfo*>{Skin(4), Skin(7)}; };

  AddCars(0, 1);  // bought: a new car
  ASSERT_EQ(Cars(0).size(), 2u);
  CarInfo* fresh = nullptr;
  for (CarInfo* c : Cars(0)) {
    if (c->IsSpawn) fresh = c;
  }
  ASSERT_NE(fresh, nullptr);
  CarItemView& v = ViewOf(fresh);
  ASSERT_TRUE(fresh->IsNewSkin);
  EXPECT_FALSE(fresh->IsShowNewEffect);  // shown, and only once
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("NewSkin(Clone)"), 0u);
  Frames(h, 3);
  engine::GameObject* flash = v.Part("spawnAnim");
  EXPECT_TRUE(flash->activeSelf());
  const engine::MeshRenderer* fr = flash->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(fr->mesh(), ModelRenderer(v.Model())->mesh());
  const float early = flash->GetComponent<SpawnAnim>()->NormalizedTime();
  Frames(h, 20);
  const float later = flash->GetComponent<SpawnAnim>()->NormalizedTime();
  EXPECT_GT(later, early);
  // Posed in the frame before the spawn timer moved on.
  EXPECT_NEAR(later, fresh->GetSpawnAnimProgress(), 0.03f);
  // 0.67 s in all: gone by 42 frames.
  Frames(h, 25);
  EXPECT_FALSE(flash->activeSelf());
  EXPECT_FLOAT_EQ(v.Part("Car")->LocalScale().x, 1.0f);
  // The new-skin stars went back to the pool when they were done.
  Frames(h, 60);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("NewSkin(Clone)"), 1u);
  // Another refresh of the lot plays no second effect.
  Send::SendMsg(SendType::CurrentCarInfoChange);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("NewSkin(Clone)"), 1u);
}

}  // namespace
}  // namespace lapyard
