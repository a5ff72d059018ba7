// The station's decorations on a booted game: what each refit shows at each of its levels
// and road levels, in every world; what a purchase animates (and what a change in another
// world does not); the balloon the money bag sets off from; and views too short for what
// they are asked to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/RoadInfo.h"
#include "economy/RoadMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "scene/Refit.h"
#include "scene/RefitViews.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

struct Booted {
  Booted() { EXPECT_TRUE(h.StartUp()); }
  void Seconds(double s) { h.game->RunSeconds(s); }
  GameHarness h;
};

RefitInfo& RefitOf(int world, int id) {
  for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(world)) {
    if (r.refRefit().RefitID == id) return r;
  }
  ADD_FAILURE() << "no refit " << id << " in world " << world;
  return RefitMgr::Instance().GetRefitInfoList(world).front();
}

engine::GameObject* ParentOf(int world, int id) {
  Refit* view = RefitViews::Instance().RefitOf(world);
  return view ? view->gameObject().FindChild(IntText(id)) : nullptr;
}

// The elements that show of a refit's parent (of its road level's child when it has them),
// and whether the shown ones wear the look asked for.
struct Shown {
  int count = 0;
  bool looks = true;
};
Shown ShownOf(const engine::GameObject& parent, bool super) {
  Shown s;
  for (const engine::GameObject* e : parent.children()) {
    if (!e->activeSelf()) continue;
    ++s.count;
    const auto& looks = e->children();
    if (looks.size() != 2) {
      s.looks = false;
      continue;
    }
    if (looks[0]->activeSelf() == super || looks[1]->activeSelf() != super) s.looks = false;
  }
  return s;
}

// Tips heard, with the icon they carry.
struct TipLog {
  TipLog() { Send::RegisterMsg(SendType::CreateRefitTip, BroadcastCallBack::Function<&TipLog::On>(this)); }
  ~TipLog() { Send::UnregisterReceiver(this); }
  static void On(void* self, const MsgArgs& args) {
    auto* log = static_cast<TipLog*>(self);
    log->icons.emplace_back(args.Str(1));
    log->scales.push_back(args.Float(2));
    log->hadPoint = log->hadPoint && args.Ptr<const glm::vec3>(0) != nullptr;
  }
  std::vector<std::string> icons;
  std::vector<float> scales;
  bool hadPoint = true;
};

size_t LiveEffects(std::string_view name) {
  size_t n = 0;
  for (const engine::GameObject* o : ObjectPool::Instance().PoolTrans()->children()) {
    if (o->name() == name && o->activeSelf()) ++n;
  }
  return n;
}

TEST(RefitViews, EveryRefitShowsOneElementMoreForEveryViewLevelBegun) {
  struct Case {
    int id, level;
    bool super;
    int shown;
  };
  // ViewLevel 2 for all but the speed boost (1): a first level shows one, the tenth five.
  const Case cases[] = {
      {1001, 0, false, 0}, {1001, 1, false, 1}, {1001, 2, false, 1}, {1001, 3, false, 2},
      {1001, 10, false, 5}, {1001, 10, true, 5}, {1002, 1, false, 1}, {1002, 6, true, 3},
      {1003, 5, false, 3},  {1003, 8, false, 4}, {1005, 9, true, 5},  {1006, 8, false, 4},
  };
  Booted b;
  GradeMgr::Instance().SetCurGrade(1000);
  for (int world : {0, 2, 6}) {
    WorldMgr::Instance().SetWorldID(world);
    for (const Case& c : cases) {
      SCOPED_TRACE("world " + std::to_string(world) + " refit " + std::to_string(c.id) + " level " +
                   std::to_string(c.level) + (c.super ? " super" : ""));
      RefitInfo& r = RefitOf(world, c.id);
      r.SetCurLevel(c.level);
      if (c.super != r.IsSuperRefit()) r.SetIsSuperRefit(c.super);
      Send::SendMsg(SendType::RefitInfoAllChange, int32_t{world});
      engine::GameObject* parent = ParentOf(world, c.id);
      ASSERT_NE(parent, nullptr);
      const Shown s = ShownOf(*parent, c.super);
      EXPECT_EQ(s.count, c.shown);
      EXPECT_TRUE(s.looks) << "the normal look, or the super one once the refit is super";
      EXPECT_EQ(RefitViews::Instance().ShownElements(world, IntText(c.id)), c.shown);
    }
  }
}

TEST(RefitViews, EachWorldHasItsOwnViewShownOnlyWhileItIsCurrent) {
  Booted b;
  GradeMgr::Instance().SetCurGrade(1000);
  engine::LogCapture log;  // every view, its elements' meshes and components made cleanly
  for (int w = 0; w < kWorldCount; ++w) {
    SCOPED_TRACE(w);
    RefitOf(w, 1003).SetCurLevel(w + 1);  // one element for levels 1-2, two for 3-4 ...
    // World 0's view was built at the start; the others are built from the saved levels
    // when their world first shows.
    if (w == 0) Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
    WorldMgr::Instance().SetWorldID(w);
    Refit* view = RefitViews::Instance().RefitOf(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().name(), "refit" + IntText(w + 1) + "(Clone)");
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    for (int other = 0; other < w; ++other) {
      EXPECT_FALSE(RefitViews::Instance().RefitOf(other)->gameObject().activeInHierarchy()) << other;
    }
    EXPECT_EQ(RefitViews::Instance().ShownElements(w, "1003"), (w + 2) / 2);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  // Going back shows the first view again, not a new one.
  Refit* first = RefitViews::Instance().RefitOf(0);
  WorldMgr::Instance().SetWorldID(0);
  EXPECT_EQ(RefitViews::Instance().RefitOf(0), first);
  EXPECT_TRUE(first->gameObject().activeInHierarchy());
}

TEST(RefitViews, TheSpeedBoostShowsTheChildOfTheRoadLevelOnly) {
  Booted b;
  RefitInfo& boost = RefitOf(0, 1004);
  ASSERT_TRUE(boost.refRefit().Mul);
  for (int level = 1; level <= 3; ++level) {
    for (int bought = 0; bought <= 3; ++bought) {
      SCOPED_TRACE("road level " + std::to_string(level) + ", boost level " + std::to_string(bought));
      GradeMgr::Instance().SetCurGrade((level - 1) * RoadInfo::ROAD_UPGRADE_LEVEL + 1);
      ASSERT_EQ(RoadMgr::Instance().GetRoadLevel(0), level);
      boost.SetCurLevel(bought);
      Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
      engine::GameObject* parent = ParentOf(0, 1004);
      ASSERT_NE(parent, nullptr);
      ASSERT_EQ(parent->children().size(), 3u);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(parent->children()[static_cast<size_t>(k)]->activeSelf(), k == level - 1) << "child " << k;
      }
      EXPECT_EQ(ShownOf(*parent->children()[static_cast<size_t>(level - 1)], false).count, bought);
      EXPECT_EQ(RefitViews::Instance().ShownElements(0, "1004"), bought);
    }
  }
}

TEST(RefitViews, APurchaseInTheWorldOnScreenPopsItsElementInWithATipAndRibbons) {
  Booted b;
  GradeMgr::Instance().SetCurGrade(1000);
  RefitInfo& lamps = RefitOf(0, 1001);
  lamps.SetCurLevel(2);
  Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
  engine::GameObject* parent = ParentOf(0, 1001);
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(ShownOf(*parent, false).count, 1);

  TipLog tips;
  lamps.SetCurLevel(3);
  Send::SendMsg(SendType::RefitInfoChange, int32_t{0}, std::string_view("1001"));
  engine::GameObject* second = parent->children()[1];
  EXPECT_TRUE(second->activeSelf());
  ASSERT_EQ(tips.icons.size(), 1u) << "one tip for the one element that appeared";
  EXPECT_EQ(tips.icons[0], lamps.GetIconDes());
  EXPECT_FLOAT_EQ(tips.scales[0], 0.75f);
  EXPECT_TRUE(tips.hadPoint);
  EXPECT_EQ(LiveEffects("ribbon(Clone)"), 1u);
  // From nothing to full size in 0.65 s, evenly.
  EXPECT_FLOAT_EQ(second->LocalScale().x, 0.0f);
  b.Seconds(0.325);
  EXPECT_NEAR(second->LocalScale().x, 0.5f, 0.05f);
  b.Seconds(0.4);
  EXPECT_FLOAT_EQ(second->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(parent->children()[0]->LocalScale().x, 1.0f) << "the element already there stays";

  // The super upgrade: a tip and a ribbon for each element that changes its look.
  tips.icons.clear();
  lamps.SetIsSuperRefit(true);
  Send::SendMsg(SendType::RefitInfoChange, int32_t{0}, std::string_view("1001"));
  EXPECT_EQ(tips.icons.size(), 2u);
  EXPECT_TRUE(ShownOf(*parent, true).looks);
  EXPECT_EQ(LiveEffects("ribbon(Clone)"), 4u) << "the first ribbon still plays, two for the looks, one at the last";
}

TEST(RefitViews, AChangeInAWorldNotOnScreenOnlyReSyncsItsView) {
  Booted b;
  GradeMgr::Instance().SetCurGrade(1000);
  WorldMgr::Instance().SetWorldID(1);
  WorldMgr::Instance().SetWorldID(0);
  ASSERT_NE(RefitViews::Instance().RefitOf(1), nullptr);
  TipLog tips;
  RefitOf(1, 1005).SetCurLevel(4);
  Send::SendMsg(SendType::RefitInfoChange, int32_t{1}, std::string_view("1005"));
  EXPECT_EQ(RefitViews::Instance().ShownElements(1, "1005"), 2);
  EXPECT_TRUE(tips.icons.empty());
  EXPECT_EQ(LiveEffects("ribbon(Clone)"), 0u);
  for (const engine::GameObject* e : ParentOf(1, 1005)->children()) {
    EXPECT_FLOAT_EQ(e->LocalScale().x, 1.0f) << "nothing pops in off screen";
  }
}

TEST(RefitViews, TheBalloonIsTheLastOneUpInTheLookItShows) {
  Booted b;
  GradeMgr::Instance().SetCurGrade(1000);
  EXPECT_EQ(RefitViews::Instance().GetBallonTrans(), nullptr) << "no balloon bought";
  RefitInfo& balloon = RefitOf(0, 1002);
  balloon.SetCurLevel(3);  // two balloons
  Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
  engine::GameObject* parent = ParentOf(0, 1002);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(RefitViews::Instance().GetBallonTrans(), parent->children()[1]->children()[0]);
  balloon.SetIsSuperRefit(true);
  Send::SendMsg(SendType::RefitInfoAllChange, int32_t{0});
  // The super look is the one up, so the bag still has a balloon to set off from.
  EXPECT_EQ(RefitViews::Instance().GetBallonTrans(), parent->children()[1]->children()[1]);
}

TEST(RefitViews, ViewsShorterThanTheirRefitsAskAreLoggedAndSkipped) {
  Booted b;
  GradeMgr::Instance().SetCurGrade(2 * RoadInfo::ROAD_UPGRADE_LEVEL + 1);  // road level 3
  ASSERT_EQ(RoadMgr::Instance().GetRoadLevel(0), 3);
  // A view of world 0's refits whose speed boost has only a child for the first road level,
  // and whose lamps have fewer elements than the level shows.
  engine::GameObject* root = engine::GameObject::Create("refitShort");
  Refit* view = root->AddComponent<Refit>();
  engine::GameObject* boost = engine::GameObject::Create("1004", root);
  engine::GameObject* firstLevel = engine::GameObject::Create("Road1", boost);
  engine::GameObject::Create("Pad1", firstLevel);
  engine::GameObject* lamps = engine::GameObject::Create("1001", root);
  engine::GameObject::Create("Lamp1", lamps);
  view->Refresh();  // no list yet

  engine::LogCapture log;
  view->Refresh();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refitInfoList is null"));
  view->SetRefitInfoList(RefitMgr::Instance().GetRefitInfoList(0));
  view->SetHasList(true);
  RefitOf(0, 1004).SetCurLevel(3);
  RefitOf(0, 1001).SetCurLevel(10);
  log.Clear();
  view->Refresh();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "none for road level 3"));
  EXPECT_TRUE(firstLevel->activeSelf()) << "left as it was";
  EXPECT_EQ(view->ShownElements("1001"), 1) << "the one element there shows";
  view->Refresh("1004");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace lapyard
