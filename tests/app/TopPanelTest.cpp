// The HUD's top panel in a running game: its captions follow the balances, the level and the
// language; the experience bar jumps once and then slides; a level-up swaps the bar for a
// button that asks for the collect; the side buttons slide in at their tutorial steps, also
// when the step came while the main window was closed; tips and experience sparks fly once
// each and go back to the pool once.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boosters/SignMgr.h"
#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/BottomDataInfo.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyTypes.h"
#include "economy/RefitInfo.h"
#include "economy/RefitMgr.h"
#include "engine/render/atlas/SpriteAtlas.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "economy/GradeMgr.h"
#include "economy/TeachInfo.h"
#include "economy/TeachMgr.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "scene/EarnProxy.h"
#include "station/EffectLinks.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/MainWindow.h"
#include "ui/StationPoint.h"
#include "ui/TopPanelProxy.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// A started game with its main window open, the top panel's nodes by path, and the bus
// messages the panel posts.
struct Panel {
  Panel() {
    EXPECT_TRUE(h.StartUp());
    main = MainWindow::Instance();
    EXPECT_NE(main, nullptr);
    panel = main->topPanel();
    EXPECT_NE(panel, nullptr);
    heard.Hear({SendType::OpenLevelCollect, SendType::NexTeach});
    engine::Audio::SetCurrent(&audio);
    Layout();
  }
  ~Panel() {
    engine::Audio::SetCurrent(nullptr);
  }
  engine::GameObject* At(std::string_view path) const { return main->gameObject().Find(path); }
  template <class T>
  T* Get(std::string_view path) const {
    engine::GameObject* o = At(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::string Text(std::string_view path) const {
    const auto* l = Get<engine::Label>(path);
    return l ? l->text() : "<no label>";
  }
  bool Active(std::string_view path) const {
    const engine::GameObject* o = At(path);
    return o && o->activeInHierarchy();
  }
  void Layout() { h.game->ui().Layout(); }
  void Run(double seconds) {
    h.game->RunSeconds(seconds);
    Layout();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) h.game->Frame();
    Layout();
  }
  int Heard(SendType type) const {
    return static_cast<int>(heard.With("msg " + std::string(SendTypeName(type))).size());
  }
  long Sounds(std::string_view clip) const { return audio.Count(engine::AudioRequest::Kind::Sound, clip); }
  // Reaches the step's Car level and lets its time all but run out: the next frames post
  // its notice.
  static void Mature(TeachInfo& step) {
    BottomDataInfo* car = BottomDataMgr::Instance().GetDatas(0).carData;
    while (!step.IsEnoguhLevel()) car->FreeUpgrade();
    step.SetCurTime(step.teach_Time - 0.01f);
  }
  void Reopen() {
    WindowMgr::Instance().CloseWindow<MainWindow>();
    Frames(30);
    WindowMgr::Instance().OpenWindow<MainWindow>();
    Frames(2);
  }

  GameHarness h;
  testing::Recorder heard;
  engine::RecordingAudioPlayer audio;
  MainWindow* main = nullptr;
  TopPanelProxy* panel = nullptr;
};

constexpr std::string_view kGold = "Root/TopPanel/Head/bottomGold/txtGold";
constexpr std::string_view kDiamond = "Root/TopPanel/Head/bottomDiamond/txtSuper";
constexpr std::string_view kLevel = "Root/TopPanel/Head/levelProgress/txtLevel";
constexpr std::string_view kLevelGroup = "Root/TopPanel/Head/levelProgress";
constexpr std::string_view kLevelButton = "Root/TopPanel/Head/btnLevel";
constexpr std::string_view kFill = "Root/TopPanel/Head/levelProgress/imgBG/imgFill";
constexpr std::string_view kBar = "Root/TopPanel/Head/levelProgress/imgBG";

TEST(TopPanel, CaptionsFollowTheBalancesTheLevelAndTheLanguage) {
  Panel p;
  EXPECT_EQ(p.Text(kGold), ToolMgr::ACNum(CurrencyMgr::Instance().Gold(), false, 3));
  EXPECT_EQ(p.Text(kDiamond), "0");
  EXPECT_EQ(p.Text(kLevel), "Level 1");
  const struct {
    double gold, diamond;
    const char* goldText;
    const char* diamondText;
  } balances[] = {{2.5e6, 0, "2.5M", "0"}, {1500, 35, "1.5K", "35"}, {999, 1000, "999", "1.0K"}, {100, 0, "100", "0"}};
  for (const auto& b : balances) {
    CurrencyMgr::Instance().SetGold(b.gold);
    CurrencyMgr::Instance().SetDiamond(b.diamond);
    EXPECT_EQ(p.Text(kGold), b.goldText) << b.gold;
    EXPECT_EQ(p.Text(kDiamond), b.diamondText) << b.diamond;
  }
  // A lap pays and the caption follows without another message.
  const std::string before = p.Text(kGold);
  p.Run(40);
  EXPECT_NE(p.Text(kGold), before);
  EXPECT_EQ(p.Text(kGold), ToolMgr::ACNum(CurrencyMgr::Instance().Gold(), false, 3));

  GradeMgr::Instance().SetCurGrade(12);
  EXPECT_EQ(p.Text(kLevel), "Level 12");
  for (const LanguageInfo& lang : kLanguages) {
    SettingsMgr::Instance().SetCurLang(lang.language);
    EXPECT_EQ(p.Text(kLevel), RefLanguage::GetValue("Level") + " 12") << lang.column;
    EXPECT_EQ(p.Text(std::string(kLevelButton) + "/txtUp"), RefLanguage::GetValue("Upgrade")) << lang.column;
  }
  SettingsMgr::Instance().SetCurLang(Language::ChineseSimplified);
  EXPECT_EQ(p.Text(kLevel), "等级 12");
  SettingsMgr::Instance().SetCurLang(Language::Thai);
  EXPECT_EQ(p.Text(kLevel), "เลเวล 12");
}

TEST(TopPanel, TheExperienceBarJumpsAtTheFirstUpdateAndSlidesAfterwards) {
  Panel p;
  auto* fill = p.Get<engine::UiImage>(kFill);
  ASSERT_NE(fill, nullptr);
  GradeMgr& grade = GradeMgr::Instance();
  EXPECT_FLOAT_EQ(fill->fillAmount(), grade.GradeProgress()) << "the open set the bar at once";
  EXPECT_FALSE(p.panel->fillTweening());
  Send::SendMsg(SendType::AddExp, 40.0);
  const float target = grade.GradeProgress();
  ASSERT_GT(target, 0.2f);
  ASSERT_LT(target, 1.0f);
  EXPECT_TRUE(p.panel->fillTweening());
  p.Frames(3);
  EXPECT_GT(fill->fillAmount(), 0.0f);
  EXPECT_LT(fill->fillAmount(), target) << "still sliding after three frames";
  p.Run(0.25);
  EXPECT_FLOAT_EQ(fill->fillAmount(), target);
  // Experience past the maximum fills the bar, never past it.
  grade.SetCurExp(400);
  Send::SendMsg(SendType::ExpChange, 400.0f / 130.0f);
  p.Run(0.25);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

TEST(TopPanel, ALevelUpSwapsTheBarForAButtonThatAsksForTheCollect) {
  Panel p;
  EXPECT_TRUE(p.Active(kLevelGroup));
  EXPECT_FALSE(p.Active(kLevelButton));
  Send::SendMsg(SendType::AddExp, 140.0);
  EXPECT_TRUE(p.Active(kLevelButton));
  EXPECT_FALSE(p.Active(kLevelGroup));
  // Every lap says so again while the level-up waits; the button stays as it is.
  p.Run(2);
  Send::SendMsg(SendType::AddExp, 10.0);
  EXPECT_TRUE(p.Active(kLevelButton));
  EXPECT_FALSE(p.Active(kLevelGroup));

  auto* button = p.Get<engine::Button>(kLevelButton);
  ASSERT_NE(button, nullptr);
  const long clicks = p.Sounds("Sound/Click");
  button->Click();
  EXPECT_EQ(p.Heard(SendType::OpenLevelCollect), 1);
  EXPECT_EQ(p.Sounds("Sound/Click"), clicks + 1);

  // The collect pays and raises the grade: the bar comes back, empty, with the new level.
  Send::SendMsg(SendType::GradeUpClick, 1);
  EXPECT_TRUE(p.Active(kLevelGroup));
  EXPECT_FALSE(p.Active(kLevelButton));
  EXPECT_EQ(p.Text(kLevel), "Level 2");
  p.Run(0.3);
  EXPECT_FLOAT_EQ(p.Get<engine::UiImage>(kFill)->fillAmount(), GradeMgr::Instance().GradeProgress());
}

void LoadTuning(std::string_view json) {
  test::TempDir dir;
  std::ofstream(dir / "tuning.json") << json;
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
}

TEST(TopPanel, TheSideButtonsSlideInWhenTheirStepsComeAndOnlyThen) {
  Panel p;
  const struct {
    const char* what;
    int step;
    const char* path;
    float from, to;
    int nextTeaches;  // the step's NexTeach posts: the bottom panel's shop buttons share step 5
  } cases[] = {
      {"new skin at step 5", TeachMgr::TEACH_SKIN, "Root/TopPanel/btnNewCar", 500, 307, 3},
      {"spin at step 10", TeachMgr::TEACH_SPIN, "Root/TopPanel/btnSpin", -450, -310, 1},
  };
  for (const auto& c : cases) {
    TeachInfo& step = TeachMgr::Instance().GetTeachInfo(c.step);
    const int nexts = p.Heard(SendType::NexTeach);
    EXPECT_FALSE(p.Active(c.path)) << c.what;
    Panel::Mature(step);
    p.Frames(3);
    EXPECT_TRUE(p.Active(c.path)) << c.what;
    EXPECT_TRUE(step.HasTeach()) << c.what;
    EXPECT_EQ(p.Heard(SendType::NexTeach), nexts + c.nextTeaches) << c.what;
    auto* rt = p.Get<engine::RectTransform>(c.path);
    EXPECT_GT(std::abs(rt->anchoredPosition().x - c.to), 10.0f) << c.what << ": still sliding";
    EXPECT_LT(std::abs(rt->anchoredPosition().x - c.from), std::abs(c.to - c.from)) << c.what;
    p.Run(0.7);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.to) << c.what;
    // The tutorial hand points at the new button while the Car level is the step's.
    EXPECT_EQ(p.Active(std::string(c.path) + "/hand"), step.IsEqualLevel()) << c.what;
    // Taught steps show their button at once, in place, on later openings.
    p.Reopen();
    EXPECT_TRUE(p.Active(c.path)) << c.what;
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.to) << c.what;
  }
}

TEST(TopPanel, WithTheSpinSwitchedOffItsButtonNeverShows) {
  Panel p;
  LoadTuning(R"({"spin_enabled": false})");
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SPIN);
  Panel::Mature(step);
  p.Frames(3);
  EXPECT_FALSE(p.Active("Root/TopPanel/btnSpin"));
  p.Reopen();
  EXPECT_FALSE(p.Active("Root/TopPanel/btnSpin"));
  EXPECT_FALSE(step.HasTeach()) << "the step waits for the switch";
  EXPECT_EQ(p.Heard(SendType::NexTeach), 0);
  // Switched on again, the next opening slides it in.
  LoadTuning(R"({"spin_enabled": true})");
  p.Reopen();
  EXPECT_TRUE(p.Active("Root/TopPanel/btnSpin"));
  EXPECT_TRUE(step.HasTeach());
}

TEST(TopPanel, AStepThatCameWhileTheMainWindowWasClosedShowsAtTheNextOpening) {
  Panel p;
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SKIN);
  WindowMgr::Instance().CloseWindow<MainWindow>();
  p.Frames(30);
  Panel::Mature(step);
  p.Frames(3);
  ASSERT_TRUE(step.CanShow());
  EXPECT_FALSE(step.HasTeach()) << "nobody heard the notice";
  WindowMgr::Instance().OpenWindow<MainWindow>();
  p.Frames(2);
  EXPECT_TRUE(p.Active("Root/TopPanel/btnNewCar"));
  EXPECT_TRUE(step.HasTeach());
  EXPECT_EQ(p.Heard(SendType::NexTeach), 1);
  auto* rt = p.Get<engine::RectTransform>("Root/TopPanel/btnNewCar");
  EXPECT_GT(rt->anchoredPosition().x, TopPanelProxy::showPos + 10) << "it slides in as if the notice came now";
  p.Run(0.7);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, TopPanelProxy::showPos);
}

TEST(TopPanel, TheOrdersStillToComeStayHidden) {
  Panel p;
  p.Frames(3);
  EXPECT_FALSE(p.Active("Root/TopPanel/Order"));
}

TEST(TopPanel, TheSpinButtonMakesRoomForTheBonusPanel) {
  Panel p;
  auto* rt = p.Get<engine::RectTransform>("Root/TopPanel/btnSpin");
  ASSERT_NE(rt, nullptr);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, TopPanelProxy::spinUpPos);
  for (const auto& [down, y] : {std::pair{true, TopPanelProxy::spinDownPos}, std::pair{false, TopPanelProxy::spinUpPos}}) {
    Send::SendMsg(SendType::MoveBoostRoot, down);
    p.Frames(3);
    EXPECT_GT(std::abs(rt->anchoredPosition().y - y), 1.0f) << "moving, not jumping";
    p.Run(0.3);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, y);
  }
}

// A station point in front of the camera, and another one.
constexpr glm::vec3 kTipFrom{98.27f, 14.45f, 27.54f};
constexpr glm::vec3 kCarAt{90.0f, 0.0f, 10.0f};

std::vector<engine::GameObject*> TipsUnder(engine::GameObject* panel, std::string_view name) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* c : panel->children()) {
    if (c->name() == name && c->activeSelf()) out.push_back(c);
  }
  return out;
}

TEST(TopPanel, ATipFliesBetweenItsStationPointsAndGoesBackToThePoolOnce) {
  Panel p;
  engine::GameObject* panel = p.At("Root/TopPanel");
  ObjectPool& pool = ObjectPool::Instance();
  const size_t parked = pool.ParkedCount("imgDrive(Clone)");
  EXPECT_EQ(parked, static_cast<size_t>(TopPanelProxy::MAX_DRIVE_TIPS)) << "made when the panel was built";
  Send::SendMsg(SendType::CreateDriveTip, &kTipFrom, &kCarAt, "icon_human", 0.75f);
  EXPECT_EQ(pool.ParkedCount("imgDrive(Clone)"), parked - 1);
  const auto tips = TipsUnder(panel, "imgDrive(Clone)");
  ASSERT_EQ(tips.size(), 1u);
  engine::GameObject* tip = tips[0];
  EXPECT_FLOAT_EQ(tip->LocalScale().x, 0.0f);
  auto* rt = engine::RectTransform::Of(*tip);
  glm::vec2 start, end;
  ASSERT_TRUE(StationToLocal(kTipFrom, *engine::RectTransform::Of(*panel), start));
  ASSERT_TRUE(StationToLocal(kCarAt, *engine::RectTransform::Of(*panel), end));
  EXPECT_NEAR(rt->anchoredPosition().x, start.x, 0.01f);
  EXPECT_NEAR(rt->anchoredPosition().y, start.y, 0.01f);
  p.Run(0.5);
  EXPECT_FLOAT_EQ(tip->LocalScale().x, 1.0f);
  EXPECT_GT(glm::distance(rt->anchoredPosition(), start), 1.0f);
  p.Run(0.4);
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_EQ(p.panel->tipCount(), 0u);
  EXPECT_EQ(pool.ParkedCount("imgDrive(Clone)"), parked);

  // A refit tip starts at the panel's origin and shows the refit's icon; with 0.1 s in
  // all it moves in no time between its two scale steps.
  const glm::vec3 refitAt = kCarAt;
  Send::SendMsg(SendType::CreateRefitTip, &refitAt, "Refit1002", 0.1f);
  const auto refits = TipsUnder(panel, "imgRefit(Clone)");
  ASSERT_EQ(refits.size(), 1u);
  EXPECT_EQ(refits[0]->GetComponent<engine::UiImage>()->spriteName(), "Refit1002");
  EXPECT_NEAR(engine::RectTransform::Of(*refits[0])->anchoredPosition().x, 0.0f, 0.01f);
  p.Frames(7);  // the first 0.1 s and one step of the zero-time move
  EXPECT_NEAR(engine::RectTransform::Of(*refits[0])->anchoredPosition().x, end.x, 0.01f);
  EXPECT_NEAR(engine::RectTransform::Of(*refits[0])->anchoredPosition().y, end.y, 0.01f);
}

TEST(TopPanel, AWorldChangeTakesEveryFlyingTipAtOnceAndLaterTipsFlyOnTheirOwn) {
  Panel p;
  engine::GameObject* panel = p.At("Root/TopPanel");
  const size_t parked = ObjectPool::Instance().ParkedCount("imgDrive(Clone)");
  for (int i = 0; i < 3; ++i) Send::SendMsg(SendType::CreateDriveTip, &kTipFrom, &kCarAt, "icon_human", 0.75f);
  p.Run(0.3);
  ASSERT_EQ(TipsUnder(panel, "imgDrive(Clone)").size(), 3u);
  CurrencyMgr::Instance().SetGold(1e30);
  GradeMgr::Instance().SetCurGrade(1000);
  WorldInfo* world = WorldMgr::Instance().GetWorldInfo(1);
  ASSERT_NE(world, nullptr);
  world->TryUnlcock();
  world->TryChoose();
  ASSERT_EQ(WorldMgr::Instance().WorldID(), 1);
  EXPECT_EQ(TipsUnder(panel, "imgDrive(Clone)").size(), 0u);
  EXPECT_EQ(p.panel->tipCount(), 0u);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("imgDrive(Clone)"), parked);
  // The pool hands the same three nodes out again at once; the cut chains must not come
  // back for them half-way through their new flights.
  for (int i = 0; i < 3; ++i) Send::SendMsg(SendType::CreateDriveTip, &kTipFrom, &kCarAt, "icon_human", 0.75f);
  const auto later = TipsUnder(panel, "imgDrive(Clone)");
  ASSERT_EQ(later.size(), 3u);
  EXPECT_NE(later[0], later[1]);
  EXPECT_NE(later[1], later[2]);
  EXPECT_NE(later[0], later[2]);
  p.Run(0.5);
  EXPECT_EQ(TipsUnder(panel, "imgDrive(Clone)").size(), 3u) << "still in flight";
  p.Run(0.4);
  EXPECT_EQ(TipsUnder(panel, "imgDrive(Clone)").size(), 0u);
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("imgDrive(Clone)"), parked);
}

TEST(TopPanel, AFullWaveOfCarsFliesAFewBoardingTipsFromThePoolMadeInAdvance) {
  Panel p;
  engine::GameObject* panel = p.At("Root/TopPanel");
  const size_t parked = ObjectPool::Instance().ParkedCount("imgDrive(Clone)");
  for (int i = 0; i < 24; ++i) Send::SendMsg(SendType::CreateDriveTip, &kTipFrom, &kCarAt, "icon_human", 0.75f);
  EXPECT_EQ(TipsUnder(panel, "imgDrive(Clone)").size(), static_cast<size_t>(TopPanelProxy::MAX_DRIVE_TIPS));
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("imgDrive(Clone)"), parked - TopPanelProxy::MAX_DRIVE_TIPS)
      << "no node made during play";
  // A refit changing still shows, whatever the cars are doing.
  const glm::vec3 refitAt = kCarAt;
  Send::SendMsg(SendType::CreateRefitTip, &refitAt, "Refit1001", 0.75f);
  EXPECT_EQ(TipsUnder(panel, "imgRefit(Clone)").size(), 1u);
  p.Run(0.9);
  Send::SendMsg(SendType::CreateDriveTip, &kTipFrom, &kCarAt, "icon_human", 0.75f);
  EXPECT_EQ(TipsUnder(panel, "imgDrive(Clone)").size(), 1u) << "room again once they landed";
}

TEST(TopPanel, AnExperienceSparkFliesInTheTapLayerFromTheLapToTheBarsCentre) {
  Panel p;
  engine::GameObject* layer = p.At("ClickRoot");
  const glm::vec3 lap{85.0f, 8.0f, 5.0f};
  glm::vec2 lapCanvas;
  ASSERT_TRUE(StationToCanvas(lap, lapCanvas));
  Send::SendMsg(SendType::CreateExpEffect, &lap);
  engine::GameObject* spark = layer->FindChild("Exp(Clone)");
  ASSERT_NE(spark, nullptr);
  auto* rt = engine::RectTransform::Of(*spark);
  p.Layout();
  const glm::vec2 startCanvas = rt->LocalToCanvas(rt->rect().center());
  EXPECT_NEAR(startCanvas.x, lapCanvas.x, 0.5f);
  EXPECT_NEAR(startCanvas.y, lapCanvas.y, 0.5f);
  auto* bar = p.Get<engine::RectTransform>(kBar);
  const glm::vec2 barCentre = bar->LocalToCanvas(bar->rect().center());
  p.Run(0.6);
  ASSERT_TRUE(spark->activeSelf()) << "still flying";
  const glm::vec2 nearEnd = rt->LocalToCanvas(rt->rect().center());
  EXPECT_LT(glm::distance(nearEnd, barCentre), glm::distance(startCanvas, barCentre) * 0.2f);
  p.Run(0.1);
  EXPECT_FALSE(spark->activeSelf()) << "gone into the bar";
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("Exp(Clone)"), static_cast<size_t>(TopPanelProxy::SPARKS_READY));
  const engine::AnimClip* clip = p.Get<engine::Animator>(kBar)->current();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "expAnim");

  // While the level-up button stands in for the bar, no spark flies.
  Send::SendMsg(SendType::AddExp, 500.0);
  Send::SendMsg(SendType::CreateExpEffect, &lap);
  EXPECT_EQ(layer->FindChild("Exp(Clone)"), nullptr);
}

TEST(TopPanel, ACollectedRewardsCoinsFlyFromItsAmountIntoTheGoldBalance) {
  Panel p;
  Send::SendMsg(SendType::AddExp, 500.0);
  Send::SendMsg(SendType::OpenLevelCollect);
  p.Run(1.5);  // the reward's parts have popped in
  ASSERT_TRUE(WindowMgr::Instance().IsOpen("CollectWindow"));
  BaseWindow* reward = WindowMgr::Instance().GetWindow("CollectWindow");
  auto* amount = engine::RectTransform::Of(*reward->gameObject().Find("Root/img/gold/txtGold"));
  const glm::vec2 from = amount->LocalToCanvas(amount->rect().center());
  auto* gold = p.Get<engine::RectTransform>(kGold);
  const glm::vec2 to = gold->LocalToCanvas(gold->rect().center());

  reward->CloseWindow();
  ASSERT_EQ(p.panel->coinsInFlight(), static_cast<size_t>(TopPanelProxy::COIN_COUNT));
  engine::GameObject* layer = p.At("ClickRoot");
  std::vector<engine::RectTransform*> coins;
  for (engine::GameObject* c : layer->children()) {
    if (c->name() == "imgCoin(Clone)" && c->activeSelf()) coins.push_back(engine::RectTransform::Of(*c));
  }
  ASSERT_EQ(coins.size(), static_cast<size_t>(TopPanelProxy::COIN_COUNT));
  p.Layout();
  for (engine::RectTransform* c : coins) {
    EXPECT_LT(glm::distance(c->LocalToCanvas(c->rect().center()), from), 80.0f) << "a handful at the amount";
  }
  // The last one leaves after the others' gaps, then flies; all land on the balance.
  p.Run(TopPanelProxy::COIN_GAP * (TopPanelProxy::COIN_COUNT - 1) + 0.08 + TopPanelProxy::COIN_FLY_TIME - 0.05);
  ASSERT_EQ(p.panel->coinsInFlight(), 1u);
  for (engine::RectTransform* c : coins) {
    if (c->gameObject().activeSelf()) {
      EXPECT_LT(glm::distance(c->LocalToCanvas(c->rect().center()), to), glm::distance(from, to) * 0.2f);
    }
  }
  p.Run(0.1);
  EXPECT_EQ(p.panel->coinsInFlight(), 0u);
  // Every coin back in the pool, which holds those the panel made in advance for the laps.
  EXPECT_EQ(ObjectPool::Instance().ParkedCount("imgCoin(Clone)"),
            static_cast<size_t>(std::max(TopPanelProxy::COIN_COUNT, TopPanelProxy::MAX_COINS_IN_FLIGHT)));
}

// A lap's pair of coins sets off where the lap is paid and lands on the gold balance; while
// a full lot pays laps faster than they land, no more than a handful are in the air.
TEST(TopPanel, ALapsCoinsFlyFromWhereItIsPaidIntoTheGoldBalanceAFewAtATime) {
  Panel p;
  const glm::vec3 paid = EarnProxy::SpawnPos;
  glm::vec2 from;
  ASSERT_TRUE(StationToCanvas(paid, from));
  auto* gold = p.Get<engine::RectTransform>(kGold);
  const glm::vec2 to = gold->LocalToCanvas(gold->rect().center());
  EffectLinks::Get().FlyCoinsFrom(paid);
  ASSERT_EQ(p.panel->coinsInFlight(), static_cast<size_t>(TopPanelProxy::LAP_COIN_COUNT));
  p.Layout();
  std::vector<engine::RectTransform*> coins;
  for (engine::GameObject* c : p.At("ClickRoot")->children()) {
    if (c->name() == "imgCoin(Clone)" && c->activeSelf()) coins.push_back(engine::RectTransform::Of(*c));
  }
  ASSERT_EQ(coins.size(), static_cast<size_t>(TopPanelProxy::LAP_COIN_COUNT));
  for (engine::RectTransform* c : coins) EXPECT_LT(glm::distance(c->LocalToCanvas(c->rect().center()), from), 40.0f);
  for (int lap = 0; lap < 10; ++lap) EffectLinks::Get().FlyCoinsFrom(paid);
  EXPECT_EQ(p.panel->coinsInFlight(), static_cast<size_t>(TopPanelProxy::MAX_COINS_IN_FLIGHT));
  p.Run(TopPanelProxy::COIN_GAP + 0.08 + TopPanelProxy::COIN_FLY_TIME - 0.05);
  for (engine::RectTransform* c : coins) {
    if (c->gameObject().activeSelf()) {
      EXPECT_LT(glm::distance(c->LocalToCanvas(c->rect().center()), to), glm::distance(from, to) * 0.2f);
    }
  }
  p.Run(0.2);
  EXPECT_EQ(p.panel->coinsInFlight(), 0u);
}

TEST(TopPanel, TheSettingsButtonClicksAndAsksForTheSettingsWindow) {
  Panel p;
  engine::LogCapture log;
  const long clicks = p.Sounds("Sound/Click");
  p.Get<engine::Button>("Root/TopPanel/Head/btnSetting")->Click();
  EXPECT_EQ(p.Sounds("Sound/Click"), clicks + 1);
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("SettingWindow"));
  // The sign-in comes with the skin step: before it, the plain look and no pulse.
  EXPECT_EQ(p.Get<engine::UiImage>("Root/TopPanel/Head/btnSetting")->spriteName(), "btnSet");
  EXPECT_FALSE(p.Get<engine::Animator>("Root/TopPanel/Head/btnSetting")->enabled());
  WindowMgr::Instance().CloseWindow("SettingWindow");
  TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SKIN).SetHasTeach(true);
  p.Reopen();
  // A day to sign: the button shows the sign-in look and pulses; once signed it stops.
  EXPECT_EQ(p.Get<engine::UiImage>("Root/TopPanel/Head/btnSetting")->spriteName(), "btnSign");
  EXPECT_TRUE(p.Get<engine::Animator>("Root/TopPanel/Head/btnSetting")->enabled());
  ASSERT_TRUE(SignMgr::Instance().TrySign(SignMgr::Instance().CanSignInfo(), 1));
  p.Frames(2);
  EXPECT_FALSE(p.Get<engine::Animator>("Root/TopPanel/Head/btnSetting")->enabled());
}

// The pictures the panel asks for by name: every refit's icon in every world (the refit
// tip shows it), and the sprites of the tip and spark templates.
TEST(TopPanel, TheAtlasHasEveryPictureThePanelNames) {
  Panel p;
  engine::LogCapture log;
  engine::SpriteAtlases atlases;
  ASSERT_GE(atlases.LoadFolder("Atlas"), 1);
  std::vector<std::string> names = {"btnSet", "btnSign"};
  for (WorldId w = 0; w < kWorldCount; ++w) {
    for (const RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(w)) names.push_back(r.GetIconDes());
  }
  EXPECT_EQ(names.size(), 2u + 6u * kWorldCount);
  for (const char* path : {"Env/imgRefit", "Env/imgDrive", "Particles/Exp"}) {
    const nlohmann::json* t = engine::Resources::LoadTemplate(path);
    ASSERT_NE(t, nullptr) << path;
    const std::string text = t->dump();
    for (size_t at = text.find("\"UI/"); at != std::string::npos; at = text.find("\"UI/", at + 1)) {
      names.push_back(text.substr(at + 4, text.find('"', at + 4) - at - 4));
    }
  }
  for (const std::string& name : names) {
    engine::SpriteInfo info;
    EXPECT_TRUE(atlases.Find("UI", name, info)) << name;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace lapyard
