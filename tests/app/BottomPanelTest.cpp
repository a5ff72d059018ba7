// The bottom panel in the running game: the statistic buttons following gold, purchases,
// world changes and the language; the facility buttons sliding in at their tutorial steps,
// also when a step matured while the main window was closed; the repair button and the
// timer tips sliding with their messages; the red points and the super manager's clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/TeachMgr.h"
#include "economy/WaitingMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/GameHarness.h"
#include "ui/BottomPanelProxy.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

class BottomPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.StartUp());
    main = MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    panel = main->bottomPanel();
    ASSERT_NE(panel, nullptr);
    h.game->Frame();
  }

  engine::GameObject* At(const std::string& path) const { return main->gameObject().Find("Root/BottomPanel/" + path); }
  bool Shown(const std::string& path) const {
    const engine::GameObject* o = At(path);
    return o && o->activeInHierarchy();
  }
  std::string Text(const std::string& path) const {
    const engine::GameObject* o = At(path);
    const engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->text() : "<no label>";
  }
  float X(const std::string& path) const { return engine::RectTransform::Of(*At(path))->anchoredPosition().x; }
  engine::Button* ButtonAt(const std::string& path) const { return At(path)->GetComponent<engine::Button>(); }
  std::string Sprite(const std::string& path) const { return At(path)->GetComponent<engine::UiImage>()->spriteName(); }

  void Play(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) h.game->Frame();
  }
  static BottomDataInfo& Car() { return *BottomDataMgr::Instance().GetDatas(0).carData; }
  // The first world's Car level at which the step is reached.
  static void ReachStep(int index) {
    const TeachInfo& step = TeachMgr::Instance().GetTeachInfo(index);
    while (!step.IsEnoguhLevel()) Car().FreeUpgrade();
  }
  // Plays until the step's time has run (bounded).
  void PlayUntilDue(int index) {
    const TeachInfo& step = TeachMgr::Instance().GetTeachInfo(index);
    for (int i = 0; i < 60 * 120 && !step.CanShow(); ++i) h.game->Frame();
    ASSERT_TRUE(step.CanShow()) << "step " << index;
    h.game->Frame();
  }
  static bool Taught(int index) { return TeachMgr::Instance().GetTeachInfo(index).HasTeach(); }

  GameHarness h;
  MainWindow* main = nullptr;
  BottomPanelProxy* panel = nullptr;
};

// Counts a message and keeps its first pointer argument.
struct Heard {
  Heard(std::initializer_list<SendType> types) {
    for (SendType t : types) Send::RegisterMsg(t, BroadcastCallBack::Function<&Heard::On>(this));
  }
  ~Heard() { Send::UnregisterReceiver(this); }
  static void On(void* self, const MsgArgs& args) {
    auto* h = static_cast<Heard*>(self);
    h->names.emplace_back(SendTypeName(args.message()));
    if (args.KindAt(0) == MsgArg::Kind::Pointer) h->rects.push_back(args.Ptr<const engine::RectTransform>(0));
  }
  int Count(std::string_view name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
  std::vector<std::string> names;
  std::vector<const engine::RectTransform*> rects;
};

TEST_F(BottomPanel, TheCarButtonAloneUntilStepTwoFollowsGoldAndBuys) {
  EXPECT_TRUE(Shown("content/btnCar"));
  EXPECT_FALSE(Shown("content/btnSpeed"));
  EXPECT_FALSE(Shown("content/btnPrice"));
  EXPECT_FALSE(Shown("content/btnBottom")) << "the template itself stays hidden";
  EXPECT_EQ(Text("content/btnCar/txtDes"), "Cars");
  EXPECT_EQ(Text("content/btnCar/txtValue"), "x1");
  EXPECT_EQ(Text("content/btnCar/txtUpgrade/txtCost"), "$90");
  EXPECT_EQ(Sprite("content/btnCar/imgIcon"), "icon_Cars");

  // Too little gold: the grey look, no arrow, and a press does nothing.
  CurrencyMgr::Instance().SetGold(89);
  EXPECT_EQ(Sprite("content/btnCar/imgBG"), "bottomLock");
  EXPECT_FALSE(Shown("content/btnCar/imgArrow"));
  EXPECT_FALSE(ButtonAt("content/btnCar")->interactable());
  ButtonAt("content/btnCar")->Click();
  EXPECT_EQ(Car().DataLevel(), 0);

  CurrencyMgr::Instance().SetGold(100);
  EXPECT_EQ(Sprite("content/btnCar/imgBG"), "bottomUnlock");
  EXPECT_TRUE(Shown("content/btnCar/imgArrow"));
  ASSERT_TRUE(ButtonAt("content/btnCar")->interactable());
  ButtonAt("content/btnCar")->Click();
  EXPECT_EQ(Car().DataLevel(), 1);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 10);
  EXPECT_EQ(Text("content/btnCar/txtValue"), "x2");
  EXPECT_EQ(Text("content/btnCar/txtUpgrade/txtCost"), "$720");
  EXPECT_EQ(Sprite("content/btnCar/imgBG"), "bottomLock") << "the rest of the gold does not buy the next level";

  // Step 2 (two seconds at Car level 1) brings the speed and price buttons.
  PlayUntilDue(TeachMgr::TEACH_BOTTOM);
  EXPECT_TRUE(Taught(TeachMgr::TEACH_BOTTOM));
  EXPECT_TRUE(Shown("content/btnSpeed"));
  EXPECT_TRUE(Shown("content/btnPrice"));
  EXPECT_EQ(Text("content/btnSpeed/txtDes"), "Speed");
  EXPECT_EQ(Text("content/btnPrice/txtDes"), "Earnings");
  EXPECT_EQ(Text("content/btnPrice/txtUpgrade/txtCost"), "$120");
  EXPECT_EQ(Sprite("content/btnPrice/imgIcon"), "icon_Earnings");
}

TEST_F(BottomPanel, AWorldChangeRebindsTheButtonsAndALanguageChangeRetranslatesThem) {
  const BottomDatas one = BottomDataMgr::Instance().GetDatas(1);
  WorldMgr::Instance().SetWorldID(1);
  h.game->Frame();
  ASSERT_EQ(panel->itemViews().size(), 3u) << "rebound, not rebuilt";
  EXPECT_EQ(panel->itemViews()[0]->DataInfo(), one.speedData);
  EXPECT_EQ(panel->itemViews()[2]->DataInfo(), one.carData);
  EXPECT_EQ(Text("content/btnCar/txtUpgrade/txtCost"), one.carData->GetCostDes());
  EXPECT_NE(Text("content/btnCar/txtUpgrade/txtCost"), "$90");
  // A press buys the new world's level.
  CurrencyMgr::Instance().SetGold(std::ceil(one.carData->GetCost()));  // gold is whole
  ASSERT_TRUE(ButtonAt("content/btnCar")->interactable());
  ButtonAt("content/btnCar")->Click();
  EXPECT_EQ(one.carData->DataLevel(), 1);
  EXPECT_EQ(Car().DataLevel(), 0);

  SettingsMgr::Instance().SetCurLang(Language::German);
  EXPECT_EQ(Text("content/btnCar/txtDes"), "Autos");
  EXPECT_EQ(Text("content/btnSpeed/txtDes"), "Tempo");
  EXPECT_EQ(Text("content/btnPrice/txtDes"), "Einnahmen");
}

TEST_F(BottomPanel, FacilityButtonsSlideInAtTheirSteps) {
  Heard heard({SendType::NexTeach});
  // The boosters' steps come due on the way and post a NexTeach of their own; taught
  // beforehand, what is counted is the panel's, and the top panel's for its new-skin and
  // spin buttons.
  for (int step : {TeachMgr::TEACH_FLY_BONUS, TeachMgr::TEACH_BONUS, TeachMgr::TEACH_BOOST}) {
    TeachMgr::Instance().GetTeachInfo(step).SetHasTeach(true);
  }
  struct Step {
    int index;
    std::vector<std::string> buttons;
    float hideX, showX;
    int topPanelNexts = 0;
  };
  const Step steps[] = {
      {TeachMgr::TEACH_FABRIC, {"btnWait"}, 450, 315},
      {TeachMgr::TEACH_SKIN, {"btnPurch", "NoAds"}, -450, -315, 1},
      {TeachMgr::TEACH_WORLD, {"btnWorld"}, 450, 315},
      {TeachMgr::TEACH_SPIN, {}, 0, 0, 1},
      {TeachMgr::TEACH_ORDER, {"btnOrder"}, 450, 315},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(s.index));
    heard.names.clear();
    for (const std::string& b : s.buttons) EXPECT_FALSE(Shown(b));
    ReachStep(s.index);
    PlayUntilDue(s.index);
    EXPECT_TRUE(Taught(s.index));
    EXPECT_EQ(heard.Count("NexTeach"), static_cast<int>(s.buttons.size()) + s.topPanelNexts);
    for (const std::string& b : s.buttons) {
      EXPECT_TRUE(Shown(b)) << b;
      EXPECT_NEAR(X(b), s.hideX, 20) << b << " starts at the screen's edge";
    }
    Play(0.7f);
    for (const std::string& b : s.buttons) EXPECT_FLOAT_EQ(X(b), s.showX) << b;
  }
  // The order hand points at its button while its step is the current one, and the red
  // point says offers wait.
  EXPECT_TRUE(Shown("btnOrder/hand"));
  EXPECT_TRUE(Shown("btnOrder/imgNew"));

  // The shop's step is the new-skin button's too: both shop buttons came with it.
  EXPECT_TRUE(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SKIN).CanShow());
  EXPECT_TRUE(Shown("btnPurch"));
  EXPECT_TRUE(Shown("NoAds"));
  EXPECT_FALSE(Shown("btnRepair"));
}

TEST_F(BottomPanel, AStepThatMaturesWhileTheMainWindowIsClosedShowsOnTheNextOpen) {
  // The new-skin button's step, the top panel's, goes by first.
  ReachStep(TeachMgr::TEACH_SKIN);
  PlayUntilDue(TeachMgr::TEACH_SKIN);
  ReachStep(TeachMgr::TEACH_WORLD);
  PlayUntilDue(TeachMgr::TEACH_FABRIC);  // the earlier steps go by with the window open
  WindowMgr::Instance().CloseWindow<MainWindow>();
  Play(1);
  ASSERT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));
  PlayUntilDue(TeachMgr::TEACH_WORLD);
  EXPECT_FALSE(Shown("btnWorld"));
  EXPECT_FALSE(Taught(TeachMgr::TEACH_WORLD));

  Heard heard({SendType::NexTeach});
  WindowMgr::Instance().OpenWindow<MainWindow>();
  Play(0.1f);
  EXPECT_TRUE(Taught(TeachMgr::TEACH_WORLD));
  EXPECT_TRUE(Shown("btnWorld"));
  EXPECT_TRUE(Shown("btnWorld/hand"));
  EXPECT_EQ(heard.Count("NexTeach"), 1);
  Play(0.7f);
  EXPECT_FLOAT_EQ(X("btnWorld"), 315);

  // Once taught, a reopening shows it in place without a slide.
  WindowMgr::Instance().CloseWindow<MainWindow>();
  Play(1);
  WindowMgr::Instance().OpenWindow<MainWindow>();
  Play(0.1f);
  EXPECT_EQ(heard.Count("NexTeach"), 1);
  EXPECT_FLOAT_EQ(X("btnWorld"), 315);
}

TEST_F(BottomPanel, TheWorldButtonPostsItsClickAsksForTheMapAndClearsItsHand) {
  ReachStep(TeachMgr::TEACH_WORLD);
  PlayUntilDue(TeachMgr::TEACH_WORLD);
  Play(0.7f);
  ASSERT_TRUE(Shown("btnWorld/hand"));
  Heard heard({SendType::ClickStation});
  engine::LogCapture log;
  ButtonAt("btnWorld")->Click();
  h.game->Frame();
  EXPECT_EQ(heard.Count("ClickStation"), 1);
  EXPECT_FALSE(Shown("btnWorld/hand"));
  // The map is asked for by its name; until its window is built the request is one log line.
  bool asked = WindowMgr::Instance().IsOpen("StationWindow");
  for (const auto& line : log.Lines()) asked |= line.text.find("StationWindow") != std::string::npos;
  EXPECT_TRUE(asked);
}

TEST_F(BottomPanel, RedPointsFollowWhatCanBeBought) {
  CurrencyMgr::Instance().SetGold(0);
  EXPECT_FALSE(Shown("btnWait/imgNew"));
  EXPECT_FALSE(Shown("btnWorld/imgNew"));
  // Gold for the waiting area's next level.
  CurrencyMgr::Instance().SetGold(1e6);
  EXPECT_TRUE(WaitingMgr::Instance().IsCanUpgrade(0));
  EXPECT_TRUE(At("btnWait/imgNew")->activeSelf());
  EXPECT_FALSE(At("btnWorld/imgNew")->activeSelf()) << "world 1 needs a higher level";
  GradeMgr::Instance().SetCurGrade(WorldMgr::WORLD_LEVEL);
  CurrencyMgr::Instance().SetGold(1e12);
  ASSERT_TRUE(WorldMgr::Instance().IsCanUnlock());
  EXPECT_TRUE(At("btnWorld/imgNew")->activeSelf());
  CurrencyMgr::Instance().SetGold(0);
  EXPECT_FALSE(At("btnWorld/imgNew")->activeSelf());
  EXPECT_FALSE(At("btnWait/imgNew")->activeSelf());
  // Offers wait until an order is taken.
  EXPECT_TRUE(At("btnOrder/imgNew")->activeSelf());
  Send::SendMsg(SendType::SelectOrder, &OrderMgr::Instance().OrderShowInfoList()[0]);
  EXPECT_FALSE(At("btnOrder/imgNew")->activeSelf());
}

TEST_F(BottomPanel, TheRepairButtonSlidesInOnceAndComesBackWhenDamagedDuringItsSlideOut) {
  Send::SendMsg(SendType::ClearSaboteur);
  h.game->Frame();
  EXPECT_FALSE(Shown("btnRepair")) << "nothing to clear";

  Send::SendMsg(SendType::SaboteurDestorySuccess);
  Play(0.3f);
  const float midway = X("btnRepair");
  Send::SendMsg(SendType::SaboteurDestorySuccess);
  h.game->Frame();
  EXPECT_TRUE(Shown("btnRepair"));
  EXPECT_LT(X("btnRepair"), midway) << "the second notice does not restart the slide";
  EXPECT_GT(midway, 315);
  EXPECT_LT(midway, 450);
  Play(0.5f);
  EXPECT_FLOAT_EQ(X("btnRepair"), 315);

  // Cleared, then damaged again while it slides out: it ends shown, back in place.
  Send::SendMsg(SendType::ClearSaboteur);
  Play(0.3f);
  Send::SendMsg(SendType::SaboteurDestorySuccess);
  Play(0.5f);
  EXPECT_TRUE(Shown("btnRepair"));
  Play(0.8f);
  EXPECT_TRUE(Shown("btnRepair"));
  EXPECT_FLOAT_EQ(X("btnRepair"), 315);

  Send::SendMsg(SendType::ClearSaboteur);
  Play(0.8f);
  EXPECT_FALSE(Shown("btnRepair"));
}

TEST_F(BottomPanel, TimerTipsShowTheTimeLeftAndLeaveAtZero) {
  Send::SendMsg(SendType::UltraTimeChange, 0.0f);
  h.game->Frame();
  EXPECT_FALSE(Shown("ultraTip"));

  Send::SendMsg(SendType::UltraTimeChange, 65.5f);
  h.game->Frame();
  EXPECT_TRUE(Shown("ultraTip"));
  EXPECT_FALSE(Shown("managerTip"));
  EXPECT_EQ(Text("ultraTip/txtTime"), "01:06") << "a second begun counts whole";
  Play(0.3f);
  EXPECT_FLOAT_EQ(X("ultraTip"), 284);
  Send::SendMsg(SendType::UltraTimeChange, 65.01f);
  EXPECT_EQ(Text("ultraTip/txtTime"), "01:06");
  Send::SendMsg(SendType::UltraTimeChange, 64.99f);
  EXPECT_EQ(Text("ultraTip/txtTime"), "01:05");

  Send::SendMsg(SendType::UltraTimeChange, 0.0f);
  Play(0.1f);
  EXPECT_TRUE(Shown("ultraTip")) << "it slides out first";
  Send::SendMsg(SendType::UltraTimeChange, 0.0f);
  Play(0.3f);
  EXPECT_FALSE(Shown("ultraTip"));

  Send::SendMsg(SendType::SuperMgrTimeChange, 3.0f);
  h.game->Frame();
  EXPECT_TRUE(Shown("managerTip"));
  EXPECT_EQ(Text("managerTip/txtTime"), "00:03");
}

TEST_F(BottomPanel, TheSuperManagersClicksBurstOnTheButtonsItPressed) {
  Heard heard({SendType::CreateAutoClickEffect});
  Send::SendMsg(SendType::SuperMgrClickData, &Car());
  Send::SendMsg(SendType::SuperMgrClickWait);
  ASSERT_EQ(heard.rects.size(), 2u);
  EXPECT_EQ(heard.rects[0], engine::RectTransform::Of(*At("content/btnCar")));
  EXPECT_EQ(heard.rects[1], engine::RectTransform::Of(*At("btnWait")));
}

// Pressed, a button shrinks; released over it (still the selected one, the pointer still on
// it) it settles at its hover size; once the pointer leaves, at its own size.
TEST_F(BottomPanel, APressedButtonShrinksUntilReleased) {
  CurrencyMgr::Instance().SetGold(100);
  engine::GameObject* car = At("content/btnCar");
  const glm::vec2 centre = engine::RectTransform::Of(*car)->CanvasBounds().center();
  const glm::vec2 px = h.game->ui().CanvasToScreen(centre);
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) h.game->Frame();
  };
  h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, px.x, px.y, 0});
  frames(2);
  const float early = car->LocalScale().x;
  EXPECT_LT(early, 1.0f);
  EXPECT_GT(early, 0.97f);  // on its way, not there at once
  frames(15);
  EXPECT_FLOAT_EQ(car->LocalScale().x, 0.97f);
  h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, px.x, px.y, 0});
  frames(15);
  EXPECT_FLOAT_EQ(car->LocalScale().x, 1.03f);
  EXPECT_EQ(Car().DataLevel(), 1);
  h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Move, 20.0f, 20.0f, 0});
  frames(15);
  EXPECT_FLOAT_EQ(car->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace lapyard
