// The two widgets of the daily free attempts: the count beside a capped reward's button and
// the button that shows the time until tomorrow once the attempts are used up, each on a
// small tree made from a template, over the ads door on a save in memory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/bus/Send.h"
#include "core/services/AdsFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "ui/RewardPlusBtnProxy.h"
#include "ui/RewardPlusProxy.h"
#include "ui/WindowMgr.h"

namespace lapyard::test {
namespace {

using nlohmann::json;

class RewardPlus : public AdsFixture {
 public:
  void SetUp() override {
    AdsFixture::SetUp();
    WindowMgr::Instance();  // the template factories
    Start();
  }
  static engine::GameObject* Build(const char* text) {
    return engine::InstantiateTemplate(json::parse(text), nullptr, "test", false);
  }
  static std::string LabelOf(engine::GameObject& o) {
    const auto* l = o.GetComponent<engine::Label>();
    return l ? l->text() : "<none>";
  }
  static void Count(AdType type, int count) { LocalSave::SetInt("Reward_Plus_" + std::string(AdTypeName(type)), count); }
};

constexpr const char* kCountLabel = R"({"name": "txtFree", "components": [
    {"type": "RectTransform"}, {"type": "Label", "text": "x"},
    {"type": "RewardPlusProxy", "adType": "NewSkin"}]})";

TEST_F(RewardPlus, TheCountShowsTheAttemptsLeftOnlyWhileEveryAdvertIsRemoved) {
  struct Case {
    RemoveADType removal;
    int used;
    const char* text;
  };
  const Case cases[] = {
      {RemoveADType::None, 3, ""},
      {RemoveADType::Older, 3, ""},  // the interstitials only: the reward asks for an advert
      {RemoveADType::Plus, 0, "Free attempts today: 10/10"},
      {RemoveADType::LimitDay, 3, "Free attempts today: 7/10"},
      {RemoveADType::LimitDay, 10, "Free attempts today: 0/10"},
      {RemoveADType::Plus, 99, "Free attempts today: 0/10"},  // a damaged count is none left
  };
  for (const Case& c : cases) {
    Ads().SetRemoveADPlus(false);
    Ads().SetRemoveADLimitDay(false);
    Ads().SetOlderRemoveAD(false);
    Ads().RemoveAD(c.removal);
    Count(AdType::NewSkin, c.used);
    engine::GameObject* o = Build(kCountLabel);
    EXPECT_EQ(LabelOf(*o), c.text) << static_cast<int>(c.removal) << " " << c.used;
    engine::GameObject::Destroy(o);
  }
}

TEST_F(RewardPlus, TheCountFollowsEachGrantAndTheNewDayWhileItShows) {
  Ads().RemoveAD(RemoveADType::Plus);
  engine::GameObject* o = Build(kCountLabel);
  Ads().ShowRewardAD(AdType::NewSkin, [] {});
  Ads().ShowRewardAD(AdType::NewSkin, [] {});
  EXPECT_EQ(LabelOf(*o), "Free attempts today: 8/10");
  Ads().ShowRewardAD(AdType::DoubleIncome, [] {});  // counted apart
  EXPECT_EQ(LabelOf(*o), "Free attempts today: 8/10");
  // Hidden, it does not listen; shown again, it reads the count anew.
  o->SetActive(false);
  Ads().ResetRewardPlusCount();
  EXPECT_EQ(LabelOf(*o), "Free attempts today: 8/10");
  o->SetActive(true);
  EXPECT_EQ(LabelOf(*o), "Free attempts today: 10/10");
}

TEST_F(RewardPlus, TheCountGoesWhenTheSevenDaysRunOut) {
  Ads().RemoveAD(RemoveADType::LimitDay);
  engine::GameObject* o = Build(kCountLabel);
  EXPECT_EQ(LabelOf(*o), "Free attempts today: 10/10");
  clock.AdvanceSeconds(7 * 86400);
  Seconds(6);  // the check comes within five seconds of play
  EXPECT_FALSE(Ads().IsRemoveADLimitDay());
  EXPECT_EQ(LabelOf(*o), "");
}

constexpr const char* kButton = R"({"name": "btnAD", "components": [
    {"type": "RectTransform"}, {"type": "Button"},
    {"type": "RewardPlusBtnProxy", "adType": "DoubleIncome", "icon": "imgAD", "description": "txtDes"}],
  "children": [
    {"name": "imgAD", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "txtDes", "components": [{"type": "RectTransform"}, {"type": "Label", "text": "Watch"}]},
    {"name": "txtTime", "components": [{"type": "RectTransform"}, {"type": "Label", "text": ""}]}]})";

TEST_F(RewardPlus, TheButtonShowsTheTimeUntilTomorrowOnceTheAttemptsAreUsedUp) {
  Ads().RemoveAD(RemoveADType::LimitDay);
  Count(AdType::DoubleIncome, 9);
  engine::GameObject* b = Build(kButton);
  auto* proxy = b->GetComponent<RewardPlusBtnProxy>();
  engine::GameObject* icon = b->Find("imgAD");
  engine::GameObject* des = b->Find("txtDes");
  engine::GameObject* time = b->Find("txtTime");
  EXPECT_FALSE(proxy->showsTime());
  EXPECT_TRUE(icon->activeSelf() && des->activeSelf());
  EXPECT_FALSE(time->activeSelf());

  Ads().ShowRewardAD(AdType::DoubleIncome, [] {});  // the tenth
  EXPECT_TRUE(proxy->showsTime());
  EXPECT_FALSE(icon->activeSelf() || des->activeSelf());
  // At once, not at the next second: 12:00 on the fixture's clock, twelve hours to go.
  EXPECT_EQ(LabelOf(*time), "12:00:00");
  Send::SendMsg(SendType::RefreshRewardPlusTime, std::string_view("01:02:03"));
  EXPECT_EQ(LabelOf(*time), "01:02:03");

  // The new day gives the attempts back.
  Ads().ResetRewardPlusCount();
  EXPECT_FALSE(proxy->showsTime());
  EXPECT_TRUE(icon->activeSelf() && des->activeSelf());
  Send::SendMsg(SendType::RefreshRewardPlusTime, std::string_view("00:59:59"));
  EXPECT_EQ(LabelOf(*time), "01:02:03") << "not written while hidden";
}

TEST_F(RewardPlus, AButtonOfAnUncappedRewardNeverShowsTheTimeAndOneWithoutItsTextSaysSo) {
  Ads().RemoveAD(RemoveADType::Plus);
  json uncapped = json::parse(kButton);
  uncapped["components"][2]["adType"] = "Spin";
  Count(AdType::Spin, 50);
  engine::GameObject* b = engine::InstantiateTemplate(uncapped, nullptr, "test", false);
  EXPECT_FALSE(b->GetComponent<RewardPlusBtnProxy>()->showsTime());

  json bare = json::parse(kButton);
  bare["children"].erase(2);
  engine::LogCapture log;
  engine::GameObject* lone = engine::InstantiateTemplate(bare, nullptr, "test", false);
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Lines()[0].text, "RewardPlusBtnProxy  is null : btnAD");
  Count(AdType::DoubleIncome, 10);
  Ads().ResetRewardPlusCount();  // no text to show: nothing breaks
  EXPECT_FALSE(lone->GetComponent<RewardPlusBtnProxy>()->showsTime());
}

}  // namespace
}  // namespace lapyard::test
