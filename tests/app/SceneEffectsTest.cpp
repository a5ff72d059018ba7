// The station's effects on a booted game: the road's alarm flash, the floating earned
// amount handed out again by the pool, the periodic glints of the super decorations, every
// kind of particle effect, and the station sign's counters and tip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boosters/BonusMgr.h"
#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/tool/ToolMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/TeachInfo.h"
#include "economy/TeachMgr.h"
#include "economy/WaitingMgr.h"
#include "economy/WorldMgr.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "scene/CreateEffect.h"
#include "scene/EarnProxy.h"
#include "scene/ParticleMgr.h"
#include "scene/RecycleParticle.h"
#include "scene/RefitViews.h"
#include "scene/RoadChangeColor.h"
#include "scene/RoadViews.h"
#include "scene/SceneItemView.h"
#include "scene/SceneViews.h"
#include "station/CarMgr.h"
#include "station/HumanMgr.h"
#include "support/GameHarness.h"
#include "ui/MainWindow.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// Kept at file level because the road asks for its alarm through the plain function below, which
// has no other way to reach a test's state. The test changes it between frames.
RoadAlarm g_alarm = RoadAlarm::None;
RoadAlarm Alarm() { return g_alarm; }

// Compares every channel with a tolerance of 0.0001, since a tweened colour may not return to
// exactly the same floats.
bool Same(const glm::vec4& a, const glm::vec4& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(1e-4f))); }

TEST(RoadAlarm, FlashesOncePerPeriodAndShowsItsLightsOnlyWhileDestroying) {
  struct Case {
    int world;
    RoadAlarm state;
    // 8 frames are 1 second and 12 frames are 1.5 seconds.
    int periodFrames;  // at 1/8 s a frame
    const char* colour;
    bool light;
  };
  const Case cases[] = {
      {0, RoadAlarm::Wait, 8, "FF8B8BFF", false},
      {0, RoadAlarm::Destory, 12, "FF8B8BFF", true},
      {2, RoadAlarm::Wait, 8, "FFDBD328", false},
      {2, RoadAlarm::Destory, 12, "FF8B8B28", true},
  };
  // One eighth is exact in binary floating point, so eight steps add up to exactly 1.0. With a
  // step such as 0.1, rounding could move a flash by a frame and break the counts below.
  GameHarness h({}, 0.125f);
  ASSERT_TRUE(h.StartUp());
  RoadChangeColor::SetAlarmSource(&Alarm);
  for (const Case& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world) + " state " + std::to_string(static_cast<int>(c.state)));
    // Each case starts without an alarm, so the previous case's state cannot start a flash on the
    // new world's road.
    g_alarm = RoadAlarm::None;
    WorldMgr::Instance().SetWorldID(c.world);
    engine::GameObject* view = RoadViews::Instance().RoadView(c.world);
    ASSERT_NE(view, nullptr);
    RoadChangeColor* road = view->children()[0]->GetComponent<RoadChangeColor>();
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->lightEffect(), nullptr);
    // One quiet frame lets the road settle in its normal colour, the baseline for everything
    // measured after it.
    h.game->Frame();
    EXPECT_TRUE(Same(road->CurrentColor(), road->roadColor()));
    EXPECT_FALSE(road->lightEffect()->activeSelf());

    g_alarm = c.state;
    const float period = static_cast<float>(c.periodFrames) * 0.125f;
    std::vector<int> starts;
    bool reached = false;
    bool flashing = false;
    // Long enough for at least three starts: flashes come periodFrames + 1 apart, so 40 frames
    // hold four gaps of 9, and 56 frames hold four gaps of 13.
    for (int f = 1; f <= 4 * (c.periodFrames + 2); ++f) {
      h.game->Frame();
      // Reaching the period exactly starts one flash; the next frames wait for it.
      EXPECT_LE(road->curTime(), period) << "frame " << f;
      const bool off = !Same(road->CurrentColor(), road->roadColor());
      // Notes a flash on its first frame alone. While the colour stays off, flashing is true and
      // no further start is added.
      if (off && !flashing) starts.push_back(f);
      flashing = off;
      // Most of the way to the flash colour by the end of the flash's first frame.
      const glm::vec4 toFlash = ToolMgr::HexToColor(c.colour) - road->roadColor();
      // The dot product measures how far the colour has moved towards the flash colour, as a share
      // of the squared full distance. Halfway gives 0.5 and passes the limit of 0.3, while a move
      // in another direction adds little or nothing.
      reached = reached || glm::dot(road->CurrentColor() - road->roadColor(), toFlash) > 0.3f * glm::dot(toFlash, toFlash);
      // Checked on every frame, so the light has to stay on between flashes too, not just during
      // them.
      EXPECT_EQ(road->lightEffect()->activeSelf(), c.light);
    }
    EXPECT_TRUE(reached) << "the flash reaches its colour";
    // Three starts give two gaps to compare. With fewer, the loop below could pass without
    // checking anything.
    ASSERT_GE(starts.size(), 3u);
    // The flash's two colour steps take the tween passes of the frame that starts it and
    // the next one; the count starts again after them.
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], c.periodFrames + 1);
    // The third world's road flashes its tint, on a material of its own; the others their
    // colour, with no tint.
    const engine::Material& m = *view->children()[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    if (c.world == 2) {
      EXPECT_TRUE(Same(m.colour, glm::vec4(1.0f))) << "the tinted road keeps its colour";
    } else {
      EXPECT_EQ(m.emissive, glm::vec3(0.0f));
    }

    // Mid-flash, the saboteur cleared: the normal colour at once.
    while (Same(road->CurrentColor(), road->roadColor())) h.game->Frame();
    Send::SendMsg(SendType::ClearSaboteur);
    // No frame runs between the message and this check, so the reset has to happen while the
    // message is handled.
    EXPECT_TRUE(Same(road->CurrentColor(), road->roadColor()));
    EXPECT_EQ(road->curTime(), 0.0f);
  }
  g_alarm = RoadAlarm::None;
  // The source is static and would otherwise stay in place for the tests that run after this one.
  RoadChangeColor::SetAlarmSource(nullptr);
}

TEST(RoadParts, WorldsSharingARoadModelEachShowTheirOwnPart) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Worlds 0, 6 and 7 share one model, so moving between them must switch parts on the same view.
  // World 3 has a model of its own and serves as the contrast.
  for (int world : {0, 6, 7, 3}) {
    SCOPED_TRACE(world);
    WorldMgr::Instance().SetWorldID(world);
    engine::GameObject* view = RoadViews::Instance().RoadView(world);
    ASSERT_NE(view, nullptr);
    // World numbers start at 0 and view names at 1, so world 3 shows View_4.
    EXPECT_EQ(view->name(), world == 3 ? "View_4" : "View_1");
    int shownLevels = 0;
    for (engine::GameObject* road : view->children()) {
      // The children are the road's levels. Hidden ones are skipped, and the count after the loop
      // makes sure that exactly one was shown and its parts really checked.
      if (!road->activeSelf()) continue;
      ++shownLevels;
      engine::GameObject* parts = road->FindChild("Parts");
      ASSERT_NE(parts, nullptr);
      ASSERT_EQ(parts->children().size(), 8u);
      // The parts are ordered by world: for world 6 the part at index 6 is on and the other seven
      // are off.
      for (size_t j = 0; j < 8; ++j) EXPECT_EQ(parts->children()[j]->activeSelf(), static_cast<int>(j) == world) << j;
      EXPECT_NE(parts->children()[static_cast<size_t>(world)]->GetComponent<engine::MeshRenderer>(), nullptr)
          << "the world's own part has something to show";
    }
    EXPECT_EQ(shownLevels, 1);
  }
}

TEST(EarnText, ATextTakenBackMidFadeShowsItsNextAmountWhole) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  EarnProxy* first = EarnProxy::Show(10.0);
  ASSERT_NE(first, nullptr);
  // Kept apart from the component, so the same object can be followed through the pool and out
  // again.
  engine::GameObject* text = &first->gameObject();
  h.game->RunSeconds(0.8);
  ASSERT_LT(first->txtEarn()->colour().a, 1.0f) << "fading";
  // Given back before its sequence ended, and handed out again at once.
  ObjectPool::Instance().Recycle(text);
  EarnProxy* second = EarnProxy::Show(20.0);
  // Fatal, because with a different object the checks below would say nothing about reuse.
  ASSERT_EQ(second, first) << "the pool hands the same text out again";
  for (int f = 0; f < 36; ++f) {  // 0.6 s: before this amount's own fade
    h.game->Frame();
    ASSERT_FLOAT_EQ(second->txtEarn()->colour().a, 1.0f) << "frame " << f;
  }
  EXPECT_EQ(second->txtEarn()->text(), "+20");
  EXPECT_GT(text->WorldPosition().y, EarnProxy::SpawnPos.y + 3.0f) << "rising from its own start";
  // With the 0.6 seconds above this makes 1.1, just past the one second a text is shown.
  h.game->RunSeconds(0.5);
  EXPECT_FALSE(text->activeSelf()) << "back in the pool after its second";
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("txtEarn(Clone)"), 1u);

  // Set again while still rising: the text starts over, whole, at the new place, and its
  // first sequence no longer recycles it.
  EarnProxy* third = EarnProxy::Show(30.0);
  // 0.9 of the one second: late enough to be fading, early enough that the sequence has not ended.
  h.game->RunSeconds(0.9);
  third->SetData(30.0, {10.0f, 0.0f, 0.0f});
  h.game->Frame();
  EXPECT_FLOAT_EQ(third->txtEarn()->colour().a, 1.0f);
  EXPECT_LT(third->gameObject().WorldPosition().y, 1.0f);
  h.game->RunSeconds(0.3);
  // Counted from the first Show, about 1.2 seconds have passed. The first sequence would have
  // recycled the text at 1.0, so an active text means SetData stopped it.
  EXPECT_TRUE(third->gameObject().activeSelf());
}

TEST(Glints, TheLightEffectPlaysEveryTwoSecondsAndGoesBackToThePool) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  GradeMgr::Instance().SetCurGrade(1000);
  // Taken by reference, so the changes land in the manager's own list and not in copies.
  for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) {
    if (r.refRefit().RefitID != 1001) continue;
    r.SetCurLevel(10);
    r.SetIsSuperRefit(true);
  }
  // Sent after both values are set, so the views refresh from the finished state.
  Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
  ASSERT_EQ(RefitViews::Instance().ShownElements(0, "1001"), 5);
  // Counts the glints in the whole scene, whether shown or parked, and apart from them those that
  // are active and still have live particles.
  auto lights = [] {
    size_t all = 0, playing = 0;
    for (engine::GameObject* root : engine::Scene::Get().roots()) {
      // A std::function because the walk calls itself, which a plain lambda cannot do by its own
      // name.
      std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
        if (o->name() == "light(Clone)") {
          ++all;
          auto* ps = o->GetComponent<engine::ParticleSystem>();
          if (o->activeInHierarchy() && ps && ps->IsAlive()) ++playing;
        }
        for (engine::GameObject* c : o->children()) walk(c);
      };
      walk(root);
    }
    return std::pair{all, playing};
  };
  // Just past the first two-second mark, so the first round has started and is still playing.
  h.game->RunSeconds(2.05);
  const auto [firstAll, firstPlaying] = lights();
  EXPECT_EQ(firstPlaying, 5u) << "one glint a lamp, playing";
  h.game->RunSeconds(60.0);
  const auto [laterAll, laterPlaying] = lights();
  // 60 seconds are about 30 rounds of 5 glints, some 150 in all if each were made anew. The limit
  // of 10 leaves room for two overlapping rounds.
  EXPECT_LE(laterAll, 10u) << "glints are reused, not made anew";
  EXPECT_LE(laterPlaying, 5u);
  // The glints that are not playing have to be parked. One that finished but was not given back
  // would make the left side too small.
  EXPECT_GE(ObjectPool::Instance().ParkedCount("light(Clone)") + laterPlaying, laterAll);
}

TEST(Particles, EveryKindIsItsOwnEffectAndGoesBackToThePool) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Asking for no effect gives null and not an empty object.
  EXPECT_EQ(ParticleMgr::Instance().CreateParticle(ParticleType::None, glm::vec3(0.0f)), nullptr);
  // A UI layer of its own: a panel and, beside it, the layer effects of the UI move to.
  engine::GameObject* ui = engine::GameObject::Create("UiTest");
  ui->AddComponent<engine::RectTransform>();
  engine::GameObject* panel = engine::GameObject::Create("Panel", ui);
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  engine::GameObject* clickRoot = engine::GameObject::Create("ClickRoot", ui);
  clickRoot->AddComponent<engine::RectTransform>();

  std::vector<engine::GameObject*> made;
  for (int t = 1; t <= 11; ++t) {
    const auto type = static_cast<ParticleType>(t);
    const std::string name(ParticleTypeName(type));
    SCOPED_TRACE(name);
    // These three kinds are placed by a 2D offset from a UI element, the rest by a point in the
    // world. The flag picks both the overload to call and the checks that fit it.
    const bool inUi = type == ParticleType::click || type == ParticleType::autoClick || type == ParticleType::Exp;
    engine::GameObject* effect = inUi ? ParticleMgr::Instance().CreateParticle(type, glm::vec2(12.0f, -4.0f), panelRect)
                                      : ParticleMgr::Instance().CreateParticle(type, glm::vec3(5.0f, 1.0f, 2.0f));
    ASSERT_NE(effect, nullptr);
    // The pool's clones carry this suffix, so the name shows that each kind came from its own
    // template.
    EXPECT_EQ(effect->name(), name + "(Clone)");
    auto* recycle = effect->GetComponent<RecycleParticle>();
    ASSERT_NE(recycle, nullptr);
    EXPECT_TRUE(recycle->waiting()) << "playing";
    if (inUi) {
      EXPECT_EQ(effect->parent(), clickRoot) << "drawn on the click layer";
      // No frame has run yet, so the effect has to have live particles from the moment it is
      // created.
      EXPECT_GT(effect->GetComponentInChildren<engine::UiParticles>()->alive(), 0);
    } else {
      EXPECT_EQ(effect->WorldPosition(), glm::vec3(5.0f, 1.0f, 2.0f));
      EXPECT_TRUE(effect->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
    }
    // The pointers stay usable after the effects end, because recycling parks an object and does
    // not destroy it.
    made.push_back(effect);
  }
  // Longer than any of the effects lasts, so none may still be playing when the loop below looks.
  h.game->RunSeconds(3.0);
  for (engine::GameObject* effect : made) {
    EXPECT_FALSE(effect->activeSelf()) << effect->name();
    // Holds for the UI effects too: they leave the click layer and go under the pool's own root,
    // so nothing piles up on the window.
    EXPECT_EQ(effect->parent(), ObjectPool::Instance().PoolTrans()) << effect->name();
  }
}

TEST(Particles, AUiEffectKeepsItsPlaceOnTheScreenOnTheMainWindowsClickLayer) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  MainWindow* main = MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  // Rectangles are worked out by the layout pass, so the button's place can be read only after it.
  h.game->ui().Layout();
  engine::GameObject* button = main->gameObject().Find("Root/TopPanel/Head/btnSetting");
  engine::GameObject* layer = main->gameObject().Find("ClickRoot");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(layer, nullptr);
  auto* rect = engine::RectTransform::Of(*button);
  ASSERT_NE(rect, nullptr);
  const glm::vec2 offset(10.0f, -6.0f);
  // Where a child pinned to the middle of the button, moved by the offset, stands.
  const glm::vec2 want = rect->canvasTransform().Apply(rect->rect().center() + offset);

  engine::GameObject* effect = ParticleMgr::Instance().CreateParticle(ParticleType::autoClick, offset, rect);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), layer);
  // The new effect needs a layout pass of its own before its rectangle can be read.
  h.game->ui().Layout();
  const auto* placed = engine::RectTransform::Of(*effect);
  const glm::vec2 got = placed->canvasTransform().Apply(placed->rect().center());
  // Half a canvas unit allows for rounding in the conversion between the two parents.
  EXPECT_NEAR(got.x, want.x, 0.5f);
  EXPECT_NEAR(got.y, want.y, 0.5f);
}

TEST(StationSign, CountsCarsAndCustomersAndPointsAtTheWaitingAreaWhenItCanGrow) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  SceneItemView* sign = SceneViews::Instance().sceneItemView();
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(sign->txtCar(), nullptr);
  ASSERT_NE(sign->txtHuman(), nullptr);
  EXPECT_EQ(sign->txtCar()->text(), CarMgr::Instance().GetCurCarCountDes());
  EXPECT_EQ(sign->txtHuman()->text(), HumanMgr::Instance().GetCurHumanCountDes());
  // Kept to show below that the text really changed. Comparing it with the manager alone would
  // also pass if neither had moved.
  const std::string before = sign->txtCar()->text();

  // Enough gold that no upgrade in the loop fails for lack of it.
  CurrencyMgr::Instance().SetGold(1e12);
  TeachInfo& fabric = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
  ASSERT_NE(sign->stationTip(), nullptr);
  EXPECT_FALSE(sign->stationTip()->activeSelf()) << "before the facilities step";
  // Upgrades until the facilities step is reached. The limit of 40 keeps a step that cannot be
  // reached from hanging the test, and the ASSERT after the loop reports it.
  for (int i = 0; i < 40 && !fabric.IsEnoguhLevel(); ++i) {
    // Fetched again on each pass, so the loop does not hold on to a pointer from before an
    // upgrade.
    BottomDataInfo* car = BottomDataMgr::Instance().GetCurDatas().carData;
    ASSERT_NE(car, nullptr);
    car->TryUpgrade(false);
  }
  ASSERT_TRUE(fabric.IsEnoguhLevel());
  EXPECT_NE(sign->txtCar()->text(), before) << "more cars on the sign";
  EXPECT_EQ(sign->txtCar()->text(), CarMgr::Instance().GetCurCarCountDes());
  h.game->RunSeconds(0.5);
  // The tip is worked out again when this message arrives, so it is sent before the tip is
  // checked.
  Send::SendMsg(SendType::GoldChange);
  ASSERT_TRUE(WaitingMgr::Instance().CanUpgrade());
  engine::GameObject* tip = sign->stationTip();
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_EQ(tip->LocalPosition(), SceneItemView::kTipPosition);
  EXPECT_EQ(tip->LocalScale(), glm::vec3(SceneItemView::kTipScale));
  CurrencyMgr::Instance().SetGold(0);
  Send::SendMsg(SendType::GoldChange);
  // Compared with the manager's answer and not with a fixed false, so the test holds the sign to
  // the rule and not to a price.
  EXPECT_EQ(tip->activeSelf(), WaitingMgr::Instance().CanUpgrade());
}

TEST(StationSign, FireworksBurstWhileDoubleExperienceRunsOutsideTheShowroom) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  SceneItemView* sign = SceneViews::Instance().sceneItemView();
  ASSERT_NE(sign, nullptr);
  engine::GameObject* fire = sign->fireGO();
  ASSERT_NE(fire, nullptr);
  EXPECT_FALSE(fire->activeSelf());
  // Another bonus comes first, to show that the fireworks do not react to just any reward.
  BonusMgr::Instance().RewardBonus(AdType::DoubleGold);
  EXPECT_FALSE(fire->activeSelf()) << "only double experience";
  BonusMgr::Instance().RewardBonus(AdType::Exp);
  ASSERT_TRUE(BonusMgr::Instance().IsGlobalExpUp());
  EXPECT_TRUE(fire->activeSelf());
  EXPECT_TRUE(fire->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
  Send::SendMsg(SendType::EnterSkin, true);
  EXPECT_FALSE(fire->activeSelf()) << "hidden in the showroom";
  // Each tick of the running bonus is a chance to show the fireworks again by mistake, so some
  // time has to pass before the next check.
  h.game->RunSeconds(1.5);  // the bonus ticks on in the showroom
  EXPECT_FALSE(fire->activeSelf());
  Send::SendMsg(SendType::EnterSkin, false);
  EXPECT_TRUE(fire->activeSelf());
  // One second more than a whole bonus, so it has run out whatever part of it was already used.
  h.game->RunSeconds(BonusMgr::TOTAL_BONUS_TIME + 1.0);
  EXPECT_FALSE(BonusMgr::Instance().IsGlobalExpUp());
  EXPECT_FALSE(fire->activeSelf()) << "gone with the bonus";
  // The same message brought the fireworks back above. Now that the bonus is over, it must leave
  // them hidden.
  Send::SendMsg(SendType::EnterSkin, false);
  EXPECT_FALSE(fire->activeSelf()) << "leaving the showroom brings none back";
}

}  // namespace
}  // namespace lapyard
