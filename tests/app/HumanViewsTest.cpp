// The customers on screen, on a booted game: a figure per customer of the current world in
// its look, hidden inside, freed when its customer goes and rebuilt on a world change; the
// walk and the idle gesture following the record at the customers' speed; the nitro of the
// tap boost; and the earning effects (coins, the floating amount) from their pools.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/Launch.h"
#include "core/base/ObjectPool.h"
#include "station/EarnMgr.h"
#include "station/EffectLinks.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePathComponent.h"
#include "scene/EarnProxy.h"
#include "scene/FigureAnimator.h"
#include "station/HumanInfo.h"
#include "scene/HumanItemView.h"
#include "station/HumanMgr.h"
#include "scene/HumanViews.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

HumanViews& Views() { return HumanViews::Instance(); }
std::vector<HumanInfo*>& Current() { return *HumanMgr::Instance().GetCurrentInfoList(); }

struct Booted {
  Booted() {
    EXPECT_TRUE(h.StartUp());
    // Three customers with their head starts, as a returning player's station begins.
    for (int i = 0; i < 3; ++i) Send::SendMsg(SendType::CreateHuman, WorldMgr::Instance().WorldID(), true);
    h.game->RunSeconds(0.25);
  }
  void Seconds(double s) { h.game->RunSeconds(s); }
  GameHarness h;
};

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// The customer that `make` adds to the current world's list; null when none.
HumanInfo* Made(const std::function<void()>& make) {
  const std::set<HumanInfo*> old(Current().begin(), Current().end());
  make();
  for (HumanInfo* c : Current()) {
    if (!old.contains(c)) return c;
  }
  return nullptr;
}

// A customer still on the way in, with room to walk before the door.
HumanInfo* OnTheWay() {
  for (HumanInfo* h : Current()) {
    if (h->State() == HumanState::Enter && h->MoveTime() < HumanInfo::MOVE_END_TIME - 3) return h;
  }
  return nullptr;
}

// Every customer of the current world who is not free has exactly one view, bound to it.
void ExpectOneViewPerCustomer() {
  std::set<const HumanItemView*> seen;
  size_t live = 0;
  for (HumanInfo* h : Current()) {
    if (h->State() == HumanState::None) continue;
    ++live;
    HumanItemView* v = Views().ViewOf(h);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->humanInfo(), h);
    EXPECT_TRUE(seen.insert(v).second) << "two customers share a view";
  }
  EXPECT_EQ(Views().UseViewList().size(), live);
}

TEST(HumanViews, AFigurePerCustomerInItsLookWhereTheCustomerIs) {
  Booted b;
  ASSERT_FALSE(Current().empty());
  ExpectOneViewPerCustomer();
  for (HumanInfo* h : Current()) {
    SCOPED_TRACE(h->SkinID);
    HumanItemView* v = Views().ViewOf(h);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->mr(), nullptr);
    EXPECT_EQ(v->mr()->sharedMaterial()->name, "Human" + std::to_string(h->SkinID + 1));
    EXPECT_EQ(v->mr()->sharedMaterial(), Views().MaterialOf(h->SkinID));
    // Every part of the figure wears the look, and only the third look its cap.
    for (const engine::GameObject* part : v->manTR()->children()) {
      if (const auto* r = part->GetComponent<engine::MeshRenderer>()) {
        EXPECT_EQ(r->sharedMaterial(), Views().MaterialOf(h->SkinID));
      }
    }
    EXPECT_EQ(Shown(v->manTR()->FindChild("Cap")), h->SkinID == HumanItemView::kCapLook);
    EXPECT_EQ(v->gameObject().WorldPosition(), h->HumanPosition);
    EXPECT_EQ(Shown(v->humanGO()), h->State() == HumanState::Enter || h->State() == HumanState::Outer);
  }
  // The looks really differ: three materials with three textures.
  std::set<std::string> textures;
  for (int i = 0; i < HumanViews::HUMAN_KINDS; ++i) textures.insert(Views().MaterialOf(i)->texture);
  EXPECT_EQ(textures.size(), 3u);
  EXPECT_EQ(Views().MaterialOf(7), Views().MaterialOf(0));
}

TEST(HumanViews, ANewCustomerShowsWhereItsPathStartsBeforeItsFirstStep) {
  Booted b;
  // Created between frames, as the world's timer does: no step has placed the record yet.
  HumanInfo* fresh = Made([] { Send::SendMsg(SendType::CreateHuman, WorldMgr::Instance().WorldID(), false); });
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh->CurPath(), nullptr);
  const HumanItemView* v = Views().ViewOf(fresh);
  ASSERT_NE(v, nullptr);
  const glm::vec3 start = fresh->CurPath()->Sample(0.0f, engine::EndOfPath::Stop).position;
  EXPECT_NE(fresh->HumanPosition, start) << "the record itself is not placed yet";
  EXPECT_EQ(v->gameObject().WorldPosition(), start);
  b.Seconds(1.0 / 60);
  EXPECT_EQ(v->gameObject().WorldPosition(), fresh->HumanPosition);
}

TEST(HumanViews, HiddenInsideAndInTheCarFreedWhenTheCustomerGoes) {
  Booted b;
  ASSERT_FALSE(Current().empty());
  HumanInfo* h = Current().front();
  HumanItemView* v = Views().ViewOf(h);
  ASSERT_NE(v, nullptr);
  const HumanState was = h->State();
  for (HumanState inside : {HumanState::WaitDrive, HumanState::WaitOuter}) {
    h->SetState(inside);
    b.Seconds(1.0 / 60);
    EXPECT_FALSE(Shown(v->humanGO()));
    EXPECT_TRUE(v->gameObject().activeSelf()) << "the view itself keeps following its customer";
  }
  h->SetState(was);
  b.Seconds(1.0 / 60);
  EXPECT_TRUE(Shown(v->humanGO()));

  // Gone: the view is hidden, free, and the next customer gets the same figure.
  const size_t used = Views().UseViewList().size();
  h->ClearData();
  EXPECT_EQ(Views().ViewOf(h), nullptr);
  EXPECT_FALSE(v->gameObject().activeSelf());
  EXPECT_EQ(v->humanInfo(), nullptr);
  EXPECT_EQ(Views().UseViewList().size(), used - 1);
  ASSERT_EQ(Views().WaitViewList().size(), 1u);
  const size_t figures = Views().HumanViewRoot()->children().size();
  HumanInfo* fresh = Made([] { HumanMgr::Instance().CreateEnterHuman(WorldMgr::Instance().WorldID(), -1); });
  ASSERT_NE(fresh, nullptr);
  Send::SendMsg(SendType::CurrentHumanInfoChange, fresh);
  EXPECT_EQ(Views().ViewOf(fresh), v);
  EXPECT_TRUE(Views().WaitViewList().empty());
  EXPECT_EQ(Views().HumanViewRoot()->children().size(), figures);
  ExpectOneViewPerCustomer();
}

TEST(HumanViews, ARecordThatSlipsBackToItsPoolUnannouncedIsLetGoAndNeverDoubled) {
  Booted b;
  ASSERT_GE(Current().size(), 2u);
  // Back in the pool without RemoveHumanInfo: the view lets go on its next frame.
  HumanInfo* h = Current().front();
  HumanItemView* v = Views().ViewOf(h);
  ASSERT_NE(v, nullptr);
  h->SetState(HumanState::None);
  b.Seconds(1.0 / 60);
  EXPECT_EQ(Views().ViewOf(h), nullptr);
  EXPECT_FALSE(v->gameObject().activeSelf());
  h->SetState(HumanState::Enter);

  // Announced twice (a record reused before its view noticed): still one view.
  HumanInfo* other = Current().back();
  HumanItemView* first = Views().ViewOf(other);
  Send::SendMsg(SendType::CurrentHumanInfoChange, other);
  EXPECT_EQ(Views().ViewOf(other), first);
  size_t bound = 0;
  for (const HumanItemView* u : Views().UseViewList()) bound += u->humanInfo() == other;
  EXPECT_EQ(bound, 1u);
}

TEST(HumanViews, AWorldChangeReleasesEveryFigureAndBuildsTheNewWorlds) {
  Booted b;
  const int start = WorldMgr::Instance().WorldID();
  std::vector<HumanInfo*> before(Current().begin(), Current().end());
  ASSERT_FALSE(before.empty());
  const size_t figures = Views().HumanViewRoot()->children().size();

  WorldMgr::Instance().SetWorldID(start + 1);
  for (HumanInfo* h : before) EXPECT_EQ(Views().ViewOf(h), nullptr);
  ExpectOneViewPerCustomer();
  for (const engine::GameObject* f : Views().HumanViewRoot()->children()) {
    const auto* v = f->GetComponent<HumanItemView>();
    if (v && !v->humanInfo()) {
      EXPECT_FALSE(f->activeSelf());
    }
  }

  // Back home the customers who waited there get their figures again, from the same pool.
  WorldMgr::Instance().SetWorldID(start);
  for (HumanInfo* h : before) {
    if (h->State() != HumanState::None) {
      EXPECT_NE(Views().ViewOf(h), nullptr);
    }
  }
  ExpectOneViewPerCustomer();
  EXPECT_EQ(Views().HumanViewRoot()->children().size(), figures);
}

TEST(HumanViews, WalksWhileTheCustomerWalksAndWavesAfterSpeedScaledStanding) {
  Booted b;
  HumanInfo* h = OnTheWay();
  ASSERT_NE(h, nullptr);
  HumanItemView* v = Views().ViewOf(h);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->animator(), nullptr);

  // Walking: the Walk flag on, played at a third of the walking speed, no idle count.
  h->SetTargetTime(HumanInfo::MOVE_END_TIME);
  b.Seconds(1.0 / 60);

  EXPECT_TRUE(v->animator()->walking());
  EXPECT_FALSE(v->isIdleAnim());
  EXPECT_FLOAT_EQ(v->animator()->speed, HumanMgr::Instance().HumanSpeed / 3.0f);
  const float idleBefore = v->curTime();
  b.Seconds(0.5);
  EXPECT_EQ(v->curTime(), idleBefore);

  // Standing: the flag off; the idle count runs at the walking speed until the wait is up,
  // then the gesture plays and a new wait in [2, 4] is drawn.
  HumanMgr::Instance().HumanSpeed = 2.0f;
  // Without a path a customer stands where it is, whatever the queue says.
  h->SetData(h->WorldID(), nullptr, HumanState::Enter, false, -1);
  b.Seconds(1.0 / 60);
  EXPECT_FALSE(v->animator()->walking());
  EXPECT_TRUE(v->isIdleAnim());
  const float wait = v->waitTime();
  EXPECT_GE(wait, 2.0f);
  EXPECT_LE(wait, 4.0f);
  const float t0 = v->curTime();
  b.Seconds(0.25);
  EXPECT_NEAR(v->curTime() - t0, 0.25f * 2.0f, 1e-3f);
  // Speed 2: the wait passes in half its length of game time.
  int frames = 0;
  while (!v->animator()->gesturing() && frames < 240) {
    b.Seconds(1.0 / 60);
    ++frames;
  }
  EXPECT_TRUE(v->animator()->gesturing());
  EXPECT_NEAR((static_cast<float>(frames) / 60.0f + 0.25f + 1.0f / 60.0f) * 2.0f, wait, 2.0f * 2.0f / 60.0f);
  EXPECT_LT(v->curTime(), 0.1f);
  EXPECT_GE(v->waitTime(), 2.0f);
  EXPECT_LE(v->waitTime(), 4.0f);
}

TEST(HumanViews, TheNitroBurnsOnlyForWalkersDuringTheTapBoost) {
  Booted b;
  HumanInfo* h = OnTheWay();
  ASSERT_NE(h, nullptr);
  HumanItemView* v = Views().ViewOf(h);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->nitroGO(), nullptr);
  WorldLinks& links = WorldLinks::Get();
  const auto saved = links.clickSpeed;
  struct Case {
    bool boost, walking;
    HumanState state;
    bool nitro;
  };
  for (const Case& c : {Case{false, true, HumanState::Enter, false}, Case{true, true, HumanState::Enter, true},
                        Case{true, true, HumanState::Outer, true}, Case{true, false, HumanState::Enter, false},
                        Case{true, true, HumanState::WaitDrive, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    links.clickSpeed = c.boost ? +[] { return 1.5f; } : +[] { return 1.0f; };
    h->SetState(c.state);
    h->IsStopMove = !c.walking;
    h->SetTargetTime(c.walking ? HumanInfo::MOVE_END_TIME : h->MoveTime());
    b.Seconds(1.0 / 60);
    EXPECT_EQ(v->nitroGO()->activeSelf(), c.nitro);
  }
  links.clickSpeed = saved;
}

TEST(EarnEffects, TheFloatingAmountRisesFadesAndReturnsToItsPool) {
  Booted b;
  EffectLinks::Get().ShowEarnText(1500.0);
  engine::GameObject* pool = ObjectPool::Instance().PoolTrans();
  engine::GameObject* text = pool->FindChild("txtEarn(Clone)");
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->activeSelf());
  auto* proxy = text->GetComponent<EarnProxy>();
  ASSERT_NE(proxy, nullptr);
  ASSERT_NE(proxy->txtEarn(), nullptr);
  EXPECT_EQ(proxy->txtEarn()->text(), "+1.5K");
  EXPECT_EQ(text->WorldPosition(), EarnProxy::SpawnPos);

  b.Seconds(0.5);
  EXPECT_GT(text->WorldPosition().y, EarnProxy::SpawnPos.y + 1.0f);
  EXPECT_FLOAT_EQ(proxy->txtEarn()->colour().a, 1.0f);
  b.Seconds(0.3);
  EXPECT_LT(proxy->txtEarn()->colour().a, 1.0f);
  EXPECT_LE(text->WorldPosition().y, EarnProxy::SpawnPos.y + EarnProxy::END_HEIGH);
  b.Seconds(0.3);
  EXPECT_FALSE(text->activeSelf());
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("txtEarn(Clone)"), 1u);

  // The next lap takes the same text back, fully visible again; one object serves them all.
  EffectLinks::Get().ShowEarnText(45.0);
  EXPECT_TRUE(text->activeSelf());
  EXPECT_EQ(proxy->txtEarn()->text(), "+45");
  EXPECT_FLOAT_EQ(proxy->txtEarn()->colour().a, 1.0f);
  EXPECT_EQ(text->WorldPosition(), EarnProxy::SpawnPos);
  b.Seconds(1.1);
  EffectLinks::Get().ShowEarnText(45.0);
  size_t texts = 0;
  for (const engine::GameObject* c : pool->children()) texts += c->name() == "txtEarn(Clone)";
  EXPECT_EQ(texts, 1u);
  // Two laps at once need two texts.
  EXPECT_NE(EarnProxy::Show(45.0), proxy);
}

TEST(EarnEffects, CoinsBurstWhereTheLapPaidAndGoBackToThePool) {
  engine::LogCapture log;
  Booted b;
  const glm::vec3 at{10.0f, 8.0f, -12.0f};
  for (const char* kind : {"coin", "moreCoin"}) {
    SCOPED_TRACE(kind);
    const std::string name = std::string(kind) + "(Clone)";
    EffectLinks::Get().CreateParticle(kind, at);
    engine::GameObject* fx = ObjectPool::Instance().PoolTrans()->FindChild(name);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->WorldPosition(), at);
    auto* ps = fx->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->isPlaying());
    // The window's renderer moves the particles; here the test does.
    ps->Simulate(1.0f / 60);
    EXPECT_GT(ps->particleCount(), 0u);
    b.Seconds(ps->TotalDuration() + 0.1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(ObjectPool::Instance().ParkedCount(name), 1u);
    EffectLinks::Get().CreateParticle(kind, at);
    EXPECT_EQ(ObjectPool::Instance().PoolTrans()->FindChild(name), fx);
    EXPECT_TRUE(fx->activeSelf());
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EffectLinks::Get().CreateParticle("sparkles", at);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(EarnEffects, ALapOnScreenShowsItsAmountAboveTheStationAndCoinsAtTheCar) {
  Booted b;
  engine::GameObject* pool = ObjectPool::Instance().PoolTrans();
  int frames = 0;
  while (EarnMgr::Instance().LapCount() == 0 && frames < 60 * 120) {
    b.Seconds(1.0 / 60);
    ++frames;
  }
  ASSERT_EQ(EarnMgr::Instance().LapCount(), 1);
  engine::GameObject* text = pool->FindChild("txtEarn(Clone)");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->activeSelf());
  EXPECT_EQ(text->GetComponent<EarnProxy>()->txtEarn()->text(), "+45");
  engine::GameObject* coins = pool->FindChild("coin(Clone)");
  ASSERT_NE(coins, nullptr);
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_GT(coins->WorldPosition().y, 7.0f) << "above the car that paid";
}

}  // namespace
}  // namespace lapyard
