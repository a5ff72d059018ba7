// Taps on the running station, through the real pointer path (backend, UI, the main
// window's catcher) and the real camera: the tap boost and its countdown, the station and
// money-bag hits, the money bag's cycle, the showroom's camera drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/TeachMgr.h"
#include "core/bus/Send.h"
#include "game/Launch.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "station/EffectLinks.h"
#include "economy/FlyNum.h"
#include "economy/GradeMgr.h"
#include "economy/RoadInfo.h"
#include "economy/RefitMgr.h"
#include "economy/RoadMgr.h"
#include "economy/WorldMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "core/base/ObjectPool.h"
#include "scene/ClickGold.h"
#include "scene/EarnProxy.h"
#include "station/StationTypes.h"
#include "scene/PlaneView.h"
#include "scene/SceneViews.h"
#include "economy/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/HumanMgr.h"
#include "station/PlayerMgr.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using Kind = engine::PointerEvent::Kind;

// The messages of a tap, with the float or 2-vector each carries.
struct TapLog {
  TapLog() {
    for (SendType t : {SendType::ClickTimeChange, SendType::CreateClickEffect, SendType::ClickStationGold,
                       SendType::OnWaitStationClick, SendType::ClickSaboteur, SendType::SkinCtrlDown,
                       SendType::SkinCtrlUp, SendType::MoveSkinCamera}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&TapLog::On>(this));
    }
  }
  ~TapLog() { Send::UnregisterReceiver(this); }
  static void On(void* self, const MsgArgs& a) {
    auto* log = static_cast<TapLog*>(self);
    log->names.emplace_back(SendTypeName(a.message()));
    if (a.message() == SendType::ClickTimeChange) log->clickTimes.push_back({engine::Time().time, a.Float(0, -99)});
    if (a.KindAt(0) == MsgArg::Kind::Pointer) {
      if (const auto* v = a.Ptr<glm::vec2>(0)) log->vectors.push_back(*v);
    }
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& s : names) n += s == name;
    return n;
  }
  struct TimedValue {
    double time;
    float value;
  };
  std::vector<std::string> names;
  std::vector<TimedValue> clickTimes;
  std::vector<glm::vec2> vectors;
};

// A started game whose loading screen has faded out, so taps reach the main window.
struct Station {
  Station() {
    EXPECT_TRUE(h.StartUp());
    for (int i = 0; i < 30; ++i) h.game->Frame();
  }
  engine::Camera& camera() { return *engine::Camera::Main(); }
  // Where a world point shows, in viewport pixels (origin bottom-left, as rays take them).
  glm::vec2 ScreenOf(const glm::vec3& world) { return glm::vec2(camera().WorldToScreenPoint(world)); }
  // The same in the screen's pixels (origin top-left, as pointers come).
  glm::vec2 PixelOf(const glm::vec3& world) {
    const glm::vec2 p = ScreenOf(world);
    return {p.x, static_cast<float>(camera().pixelHeight()) - p.y};
  }
  void Pointer(Kind kind, glm::vec2 px) {
    h.backend.Push(engine::PointerEvent{kind, px.x, px.y, 0});
    h.game->Frame();
  }
  void Tap(glm::vec2 px) {
    Pointer(Kind::Down, px);
    Pointer(Kind::Up, px);
  }
  void Seconds(double s) { h.game->RunSeconds(s); }
  // The money bag sets off from the balloon refit's decoration.
  void GiveBalloon() {
    for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) {
      if (r.refRefit().RefitID == 1002) r.SetCurLevel(1);
    }
    Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
  }

  GameHarness h;
};

// Points of the first world's picture: the shop's front and its roof (in the lower half of
// the phone's framing) and open ground beside the lot.
const glm::vec3 kShop{78.0f, 8.0f, 26.0f};
const glm::vec3 kShopRoof{79.0f, 11.8f, 20.0f};
const glm::vec3 kGround{128.0f, 0.0f, -40.0f};

void ReachFabricStep() {
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
  BottomDataInfo* car = BottomDataMgr::Instance().GetDatas(0).carData;
  while (!step.IsEnoguhLevel()) car->FreeUpgrade();
}

void UseTuning(const std::string& json) {
  lapyard::test::TempDir dir;
  lapyard::test::WriteFile(dir / "tuning.json", json);
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
}

TEST(PlayerTap, ATapAnywhereBoostsTheStationAndShowsTheTapEffect) {
  Station s;
  TapLog log;
  const glm::vec2 px = s.PixelOf(kGround);
  ASSERT_EQ(PlayerMgr::Instance().RayToStation(s.ScreenOf(kGround)), nullptr);
  EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.0f);
  const float carSpeed = CarMgr::Instance().GetGlobalSpeed(0);
  const float walk = HumanMgr::Instance().HumanSpeed;
  ASSERT_GT(walk, 0.0f);
  s.Pointer(Kind::Down, px);
  EXPECT_FLOAT_EQ(PlayerMgr::Instance().ClickTime(), 2.0f);
  EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(CarMgr::Instance().GetGlobalSpeed(0), carSpeed * 1.5f);
  EXPECT_FLOAT_EQ(HumanMgr::Instance().HumanSpeed, walk * 1.5f);
  EXPECT_TRUE(PlayerMgr::Instance().IsClickRightSpeedUp());
  ASSERT_EQ(log.clickTimes.size(), 1u);
  EXPECT_FLOAT_EQ(log.clickTimes[0].value, 2.0f);
  // The effect on a canvas 750 wide, from the bottom-left.
  ASSERT_EQ(log.vectors.size(), 1u);
  EXPECT_NEAR(log.vectors[0].x, px.x * 750.0f / 720.0f, 0.01f);
  EXPECT_NEAR(log.vectors[0].y, (1280.0f - px.y) * 750.0f / 720.0f, 0.01f);
  s.Pointer(Kind::Up, px);
  // Empty ground is no station and no bag, however the press and release agree.
  ReachFabricStep();
  s.Tap(px);
  EXPECT_EQ(log.Count("ClickStationGold"), 0);
  EXPECT_EQ(log.Count("OnWaitStationClick"), 0);
  EXPECT_EQ(log.Count("ClickSaboteur"), 0);
  // Over, every speed is back.
  s.Seconds(2.1);
  EXPECT_FLOAT_EQ(CarMgr::Instance().GetGlobalSpeed(0), carSpeed);
  EXPECT_FLOAT_EQ(HumanMgr::Instance().HumanSpeed, walk);
}

TEST(PlayerTap, TheBoostEndsOneToTwoSecondsAfterTheLastTap) {
  struct Case {
    const char* what;
    std::vector<double> taps;  // seconds after the first tap
  };
  const Case cases[] = {
      {"one tap", {0}},
      {"a second tap just before the count", {0, 0.95}},
      {"a second tap just after the count", {0, 1.05}},
      {"a burst", {0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1}},
      {"taps a second apart", {0, 1, 2, 3}},
  };
  Station s;
  const glm::vec2 px = s.PixelOf(kGround);
  for (const Case& c : cases) {
    TapLog log;
    const double start = engine::Time().time;
    for (double at : c.taps) {
      if (at > 0) s.Seconds(start + at - engine::Time().time);
      s.Tap(px);
    }
    const double last = engine::Time().time;
    s.Seconds(3.0);
    ASSERT_FALSE(log.clickTimes.empty()) << c.what;
    const TapLog::TimedValue end = log.clickTimes.back();
    EXPECT_LE(end.value, 0.0f) << c.what;
    // The press came a frame before the release that ends Tap.
    EXPECT_GT(end.time - last, 1.0 - 1.0 / 60 - 1e-6) << c.what;
    EXPECT_LE(end.time - last, 2.0 + 1e-6) << c.what;
    EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.0f) << c.what;
    // Only the presses and the end are told: the count from 2 to 1 changes no speed.
    EXPECT_EQ(log.clickTimes.size(), c.taps.size() + 1) << c.what;
  }
}

TEST(PlayerTap, ATapOnTheStationOpensTheFacilitiesOnlyOnceTheirStepIsReached) {
  Station s;
  static int opened = 0;
  ScreenLinks::Get().openFacilitiesWindow = [] { ++opened; };
  TapLog log;
  for (const glm::vec3& p : {kShop, kShopRoof}) {
    const glm::vec2 px = s.PixelOf(p);
    ASSERT_TRUE(px.x > 0 && px.x < 720 && px.y > 0 && px.y < 1280) << "in the picture";
    EXPECT_NE(PlayerMgr::Instance().RayToStation(s.ScreenOf(p)), nullptr);
  }
  s.Tap(s.PixelOf(kShop));
  EXPECT_EQ(log.Count("OnWaitStationClick"), 0) << "before the step, a station tap only boosts";
  EXPECT_EQ(log.clickTimes.size(), 1u);

  ReachFabricStep();
  struct Case {
    const char* what;
    glm::vec3 press, release;
    int opens;
  };
  const Case cases[] = {
      {"a tap on the shop", kShop, kShop, 1},
      {"from the front to the roof: one building", kShop, kShopRoof, 1},
      {"dragged off onto the ground", kShop, kGround, 0},
      {"pressed on the ground, released on the shop", kGround, kShop, 0},
      {"on the ground", kGround, kGround, 0},
  };
  for (const Case& c : cases) {
    opened = 0;
    log.names.clear();
    s.Pointer(Kind::Down, s.PixelOf(c.press));
    s.Pointer(Kind::Move, s.PixelOf(c.release));
    s.Pointer(Kind::Up, s.PixelOf(c.release));
    EXPECT_EQ(log.Count("OnWaitStationClick"), c.opens) << c.what;
    EXPECT_EQ(opened, c.opens) << c.what;
  }
  ScreenLinks::Get().openFacilitiesWindow = nullptr;
}

TEST(PlayerTap, TheMoneyBagStaysAwayWhileTheTuningKeepsItOff) {
  Station s;
  ClickGold* bag = SceneViews::Instance().clickGold();
  ASSERT_NE(bag, nullptr);
  s.Seconds(200);
  EXPECT_EQ(bag->state(), ClickGold::State::Hidden);
  EXPECT_FALSE(bag->rootGO()->activeInHierarchy());
  EXPECT_EQ(bag->curTime(), 0.0f);
}

// What the bag's reward asked the presentation to show.
struct RewardShown {
  std::string particle;
  glm::vec3 particleAt{0.0f}, textAt{0.0f};
  double text = 0;
};
RewardShown g_shown;

TEST(PlayerTap, TheMoneyBagFliesInLandsAndPaysForATapOnIt) {
  Station s;
  UseTuning(R"({"station_money_enabled": true, "station_money_frequency": 5, "station_money_multiplier": 0.5})");
  s.GiveBalloon();
  ClickGold* bag = SceneViews::Instance().clickGold();
  ASSERT_NE(bag, nullptr);
  engine::GameObject* root = bag->rootGO();
  TapLog log;
  s.Seconds(4.9);
  EXPECT_EQ(bag->state(), ClickGold::State::Hidden);
  s.Seconds(0.2);
  ASSERT_EQ(bag->state(), ClickGold::State::Flying);
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_FALSE(bag->effectGO()->activeInHierarchy());
  EXPECT_FALSE(bag->boxCollider()->enabled());
  // High over the roof half way, on the curve from the balloon.
  s.Seconds(0.5);
  EXPECT_GT(root->WorldPosition().y, ClickGold::rootPos.y + 10.0f);
  const glm::vec2 px = s.PixelOf(ClickGold::rootPos);
  EXPECT_EQ(PlayerMgr::Instance().RayToClickGold(s.ScreenOf(ClickGold::rootPos)), nullptr) << "no collider in flight";
  s.Seconds(0.6);
  ASSERT_EQ(bag->state(), ClickGold::State::Landed);
  EXPECT_LT(glm::distance(root->WorldPosition(), ClickGold::rootPos), 1e-4f);
  EXPECT_TRUE(bag->effectGO()->activeInHierarchy());
  EXPECT_EQ(PlayerMgr::Instance().RayToClickGold(s.ScreenOf(ClickGold::rootPos)), root->Find("New_01"));
  // The timer waits while the bag is out.
  s.Seconds(30);
  EXPECT_EQ(bag->state(), ClickGold::State::Landed);

  // Dragged off the bag: no reward.
  const double before = CurrencyMgr::Instance().Gold();
  s.Pointer(Kind::Down, px);
  s.Pointer(Kind::Move, s.PixelOf(kGround));
  s.Pointer(Kind::Up, s.PixelOf(kGround));
  EXPECT_EQ(log.Count("ClickStationGold"), 0);
  EXPECT_EQ(bag->state(), ClickGold::State::Landed);

  const double amount = GetFlyNum() * static_cast<double>(0.5f);
  EXPECT_GE(amount, 250.0);
  EffectLinks& effects = EffectLinks::Get();
  const EffectLinks shown = effects;
  effects.createParticle = [](std::string_view type, glm::vec3 at) {
    g_shown.particle = type;
    g_shown.particleAt = at;
  };
  effects.showEarnTextAt = [](double amount, glm::vec3 at) {
    g_shown.text = amount;
    g_shown.textAt = at;
  };
  s.Tap(px);
  // Coins just in front of the reward's spot, and the amount over it.
  EXPECT_EQ(g_shown.particle, "coinMore");
  EXPECT_EQ(g_shown.particleAt, ClickGold::txtSpawnPos + glm::vec3(0, 0, -5));
  EXPECT_DOUBLE_EQ(g_shown.text, amount);
  EXPECT_EQ(g_shown.textAt, ClickGold::txtSpawnPos);
  EXPECT_EQ(log.Count("ClickStationGold"), 1);
  EXPECT_EQ(bag->state(), ClickGold::State::Hidden);
  EXPECT_FALSE(root->activeInHierarchy());
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + amount);
  // A second tap, or a message on its own, finds no bag to pay for.
  s.Tap(px);
  Send::SendMsg(SendType::ClickStationGold);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + amount);
  // And the timer starts again.
  s.Seconds(5.1);
  EXPECT_EQ(bag->state(), ClickGold::State::Flying);

  // The next bag's amount rises from its spot on the station, as the views show it.
  effects = shown;
  s.Seconds(1.1);
  s.Tap(px);
  EXPECT_EQ(bag->state(), ClickGold::State::Hidden);
  int texts = 0;
  for (const engine::GameObject* o : ObjectPool::Instance().PoolTrans()->children()) {
    const auto* text = o->activeSelf() ? o->GetComponent<EarnProxy>() : nullptr;
    if (!text || text->lastNum() != amount) continue;
    ++texts;
    EXPECT_NEAR(o->WorldPosition().x, ClickGold::txtSpawnPos.x, 1e-3f);
    EXPECT_NEAR(o->WorldPosition().z, ClickGold::txtSpawnPos.z, 1e-3f);
    EXPECT_GE(o->WorldPosition().y, ClickGold::txtSpawnPos.y);
  }
  EXPECT_EQ(texts, 1);
}

engine::GameObject* g_balloon = nullptr;

TEST(PlayerTap, TheBagSetsOffFromTheBalloonAndWaitsForOneWhenThereIsNone) {
  Station s;
  UseTuning(R"({"station_money_enabled": true, "station_money_frequency": 2})");
  ClickGold* bag = SceneViews::Instance().clickGold();
  bag->SetBalloonSource([] { return g_balloon; });
  s.Seconds(2.1);
  EXPECT_EQ(bag->state(), ClickGold::State::Hidden) << "no balloon in this world";
  EXPECT_LT(bag->curTime(), 0.2f) << "the timer started again";

  g_balloon = engine::GameObject::Create("balloon");
  g_balloon->SetWorldPosition({110.0f, 40.0f, 10.0f});
  s.Seconds(2.0);
  ASSERT_EQ(bag->state(), ClickGold::State::Flying);
  // The flight's first frame starts at the balloon.
  EXPECT_LT(glm::distance(bag->rootGO()->WorldPosition(), g_balloon->WorldPosition()), 6.0f);
  s.Seconds(1.1);
  EXPECT_EQ(bag->state(), ClickGold::State::Landed);
  bag->SetBalloonSource(nullptr);
}

TEST(PlayerTap, ASaboteurUnderTheTapIsTold) {
  Station s;
  TapLog log;
  engine::GameObject* saboteur = engine::GameObject::Create("Saboteur");
  saboteur->SetWorldPosition(kGround);
  auto* box = saboteur->AddComponent<engine::BoxCollider>();
  box->size = glm::vec3(6.0f);
  box->SetLayer(kSaboteurLayer);
  s.Tap(s.PixelOf(kGround));
  EXPECT_EQ(log.Count("ClickSaboteur"), 1);
  s.Tap(s.PixelOf(kShop));
  EXPECT_EQ(log.Count("ClickSaboteur"), 1);
}

TEST(PlayerTap, InTheShowroomThePointerTurnsTheCameraInsteadOfBoosting) {
  Station s;
  TapLog log;
  Send::SendMsg(SendType::OpenNewSkin);
  EXPECT_EQ(PlayerMgr::Instance().CurOperationState(), OperationState::SkinScene);
  const glm::vec2 px = s.PixelOf(kShop);
  s.Pointer(Kind::Down, px);
  s.Pointer(Kind::Move, px + glm::vec2(20, 0));
  s.Pointer(Kind::Move, px + glm::vec2(50, 0));
  s.Pointer(Kind::Up, px + glm::vec2(50, 0));
  EXPECT_EQ(log.Count("SkinCtrlDown"), 1);
  EXPECT_EQ(log.Count("SkinCtrlUp"), 1);
  EXPECT_TRUE(log.clickTimes.empty()) << "no boost in the showroom";
  EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.0f);
  // The whole way since the press each time, in thousandths; screen pixels are canvas
  // pixels here, 720 wide.
  ASSERT_EQ(log.Count("MoveSkinCamera"), 2);
  const glm::vec2 last = log.vectors.back();
  EXPECT_NEAR(last.x, 0.05f, 1e-4f);
  EXPECT_NEAR(last.y, 0.0f, 1e-4f);
  // The press's tap effect still shows.
  EXPECT_EQ(log.Count("CreateClickEffect"), 1);

  Send::SendMsg(SendType::CloseNewSkin);
  log.names.clear();
  s.Tap(px);
  EXPECT_EQ(log.Count("SkinCtrlDown"), 0);
  EXPECT_EQ(log.clickTimes.size(), 1u);

  // A press in the showroom and a release on the station after it closed: no station tap,
  // even with an earlier press's hit on record.
  ReachFabricStep();
  s.Pointer(Kind::Down, px);
  Send::SendMsg(SendType::OpenNewSkin);
  s.Pointer(Kind::Up, px);
  s.Pointer(Kind::Down, px);
  Send::SendMsg(SendType::CloseNewSkin);
  log.names.clear();
  s.Pointer(Kind::Up, px);
  EXPECT_EQ(log.Count("OnWaitStationClick"), 0);
  s.Tap(px);
  EXPECT_EQ(log.Count("OnWaitStationClick"), 1) << "a whole tap in the station still counts";
}

TEST(PlayerTap, TheSuperManagersBoostEveryFrameTellsOnlyItsStartAndEnd) {
  // The same speeds each frame as a post every frame would give, with two posts in all.
  Station s;
  TapLog log;
  PlayerMgr& player = PlayerMgr::Instance();
  for (int i = 0; i < 300; ++i) {
    player.AutoRunData();
    s.h.game->Frame();
    ASSERT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.5f) << i;
    ASSERT_GT(player.ClickTime(), 0.0f) << i;
  }
  EXPECT_EQ(log.clickTimes.size(), 1u);
  s.Seconds(2.1);
  EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.0f);
  ASSERT_EQ(log.clickTimes.size(), 2u);
  EXPECT_LE(log.clickTimes.back().value, 0.0f);
}

TEST(PlayerTap, RaysFindTheStationAndTheLandedBagInEveryWorldAndRoadLevel) {
  Station s;
  UseTuning(R"({"station_money_enabled": true, "station_money_frequency": 1})");
  s.GiveBalloon();
  s.Seconds(2.2);
  ClickGold* bag = SceneViews::Instance().clickGold();
  ASSERT_EQ(bag->state(), ClickGold::State::Landed);
  engine::GameObject* bagObject = bag->rootGO()->Find("New_01");
  for (int w = 0; w < 8; ++w) {
    for (int level = 1; level <= 3; ++level) {
      GradeMgr::Instance().SetCurGrade(w * WorldMgr::WORLD_LEVEL + (level - 1) * RoadInfo::ROAD_UPGRADE_LEVEL + 1);
      WorldMgr::Instance().SetWorldID(w);
      const std::string what = "world " + std::to_string(w) + " road level " + std::to_string(level);
      ASSERT_EQ(RoadMgr::Instance().GetRoadLevel(w), level) << what;
      engine::GameObject* hit = PlayerMgr::Instance().RayToStation(s.ScreenOf(kShop));
      ASSERT_NE(hit, nullptr) << what;
      EXPECT_EQ(hit->parent(), PlaneView::Instance().currentPlane()) << what;
      EXPECT_EQ(PlayerMgr::Instance().RayToClickGold(s.ScreenOf(ClickGold::rootPos)), bagObject) << what;
      EXPECT_EQ(PlayerMgr::Instance().RayToClickGold(s.ScreenOf(kGround)), nullptr) << what;
    }
  }
}

}  // namespace
}  // namespace lapyard
