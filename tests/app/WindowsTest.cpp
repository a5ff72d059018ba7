// The windows in the running game: the loading window while the tables load, then the main
// window over the station; pointer input through the UI first and on to the station; the
// main window's catcher posting the station's Ctrl messages; device adaptation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "game/BattleMgr.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "game/Launch.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/GameHarness.h"
#include "ui/ClickTeach.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// Ctrl messages with the canvas position they carry.
struct CtrlLog {
  // Registers this object's address with the message bus for three messages, so a log must not be
  // copied or moved while it is listening.
  CtrlLog() {
    for (SendType t : {SendType::CtrlDown, SendType::CtrlUp, SendType::CtrlDrag}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&CtrlLog::OnMsg>(this));
    }
  }
  // The bus holds a pointer to this object. Without this, the next Ctrl message after the log's
  // end would be delivered to a dead object.
  ~CtrlLog() { Send::UnregisterReceiver(this); }
  static void OnMsg(void* self, const MsgArgs& args) {
    // The event may be missing. The line then says so and no position is stored, so the two lists
    // have equal length only if each message carried an event.
    const auto* d = args.Ptr<const engine::PointerData>(0);
    static_cast<CtrlLog*>(self)->lines.push_back(std::string(SendTypeName(args.message())) + (d ? "" : " (no event)"));
    // The position is copied, since the event itself belongs to the sender.
    if (d) static_cast<CtrlLog*>(self)->positions.push_back(d->position);
  }
  std::vector<std::string> lines;
  std::vector<glm::vec2> positions;
};

// Queues one event given in canvas units. Nothing happens until the next frame takes it from the
// backend.
void Push(GameHarness& h, engine::PointerEvent::Kind kind, glm::vec2 canvas) {
  const glm::vec2 px = h.game->ui().CanvasToScreen(canvas);
  h.backend.Push(engine::PointerEvent{kind, px.x, px.y, 0});
}

// Press and release are handled within a single frame, the shortest tap there can be.
void Tap(GameHarness& h, glm::vec2 canvas) {
  Push(h, engine::PointerEvent::Kind::Down, canvas);
  Push(h, engine::PointerEvent::Kind::Up, canvas);
  h.game->Frame();
}

// Computed from the current canvas, whose height depends on the shape of the display.
glm::vec2 Centre(GameHarness& h) { return h.game->ui().canvasSize() * 0.5f; }

TEST(Windows, TheLoadingWindowShowsTheTablesProgressThenGivesWayToTheMainWindow) {
  // Created before the harness, so that errors logged from the very start are part of the count at
  // the end.
  engine::LogCapture log;
  GameHarness h;
  CtrlLog ctrl;
  std::vector<engine::PointerEvent> station;
  h.game->onStationPointer = [&](const engine::PointerEvent& e) { station.push_back(e); };
  h.game->Frame();
  LoadingWindow* loading = LoadingWindow::Instance();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->hasOpen);
  EXPECT_EQ(loading->gameObject().parent(), UIRootTwoD::Instance().systemCanvas);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));
  // Tapped while the tables are still loading: neither the Ctrl messages nor the station may
  // receive it.
  Tap(h, Centre(h));
  EXPECT_TRUE(ctrl.lines.empty()) << "the loading screen takes the taps";
  EXPECT_TRUE(station.empty());

  std::vector<float> seen{loading->progress()};
  // The limit of 100 frames keeps a load that never finishes from hanging the test. The assertion
  // after the loop then reports it.
  for (int i = 0; i < 100 && !h.game->launch().started(); ++i) {
    h.game->Frame();
    // A value is kept only if it differs from the one before, so frames without progress do not
    // break the strict rise checked below.
    if (loading->progress() != seen.back()) seen.push_back(loading->progress());
  }
  ASSERT_TRUE(h.game->launch().started());
  EXPECT_GE(seen.size(), 5u) << "the bar moves table by table";
  // Strictly greater: a bar that fell back even once would fail.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(loading->gameObject().Find("Root/txtProgress")->GetComponent<engine::Label>()->text(), "100%");

  MainWindow* main = MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->hasOpen);
  EXPECT_EQ(main->gameObject().parent(), UIRootTwoD::Instance().normalCanvas);
  // The loading screen fades out above the station's HUD and lets the taps through.
  EXPECT_FALSE(loading->hasOpen);
  // Closed and still active at the same time: hasOpen drops at once, while the object stays until
  // its fade has ended.
  EXPECT_TRUE(loading->gameObject().activeSelf());
  // Brings the rectangles up to date before the hit test below relies on them.
  h.game->ui().Layout();
  // The loading screen still lies on top here, so reaching the catcher shows that the fading
  // screen lets pointers pass.
  EXPECT_EQ(h.game->ui().HitTest(Centre(h)), main->gameObject().Find("imgCtrl"));
  for (int i = 0; i < 30; ++i) h.game->Frame();
  EXPECT_FALSE(loading->gameObject().activeSelf());
  EXPECT_EQ(WindowMgr::Instance().openList(), std::vector<std::string>{"MainWindow"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The loading tip, in the language the player last chose (stored) or the machine's on a
// first run, following a language change while it shows, and kept as the load ends.
void ExpectLoadingTip(int stored, Language language, const std::string& expected) {
  // One run for each language, from the first frame to the end of the load. On the way it switches
  // to Russian and back, to show that the label follows the setting while it is visible.
  GameHarness h;
  // A negative value leaves the key unset, which is what a first run looks like. The store is
  // filled before the first frame, ahead of the loading window.
  if (stored >= 0) h.store.SetInt(SettingsMgr::CUR_LANGUAGE_KEY, stored);
  h.game->Frame();
  LoadingWindow* loading = LoadingWindow::Instance();
  ASSERT_NE(loading, nullptr);
  const engine::Label* tip = loading->gameObject().Find("txtTip")->GetComponent<engine::Label>();
  // Waits for the language table alone. The tip has to be readable long before the rest has
  // loaded.
  for (int i = 0; i < 100 && RefLanguage::cacheMap.empty(); ++i) h.game->Frame();
  // If the whole load had finished by now, the checks below would no longer test the tip during
  // loading.
  ASSERT_FALSE(h.game->launch().started()) << "the tables took no frames to load";
  h.game->Frame();
  EXPECT_EQ(tip->text(), expected);
  // No frame is run between the change and the check, so the label must be updated within the
  // call.
  SettingsMgr::Instance().SetCurLang(Language::Russian);
  EXPECT_EQ(tip->text(), "Совет: быстрые машины проезжают больше кругов и приносят больше золота");
  SettingsMgr::Instance().SetCurLang(language);
  EXPECT_EQ(tip->text(), expected);
  // Finishes the load, after which the tip must still show the same text.
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(tip->text(), expected);
  EXPECT_EQ(SettingsMgr::CurLang(), language);
}

TEST(Windows, TheLoadingTipOfAFirstRunIsEnglishOnAnEnglishMachine) {
  // With nothing stored, the language comes from the machine.
  ExpectLoadingTip(-1, Language::English, "Tip: faster cars drive more laps and earn more gold");
}

TEST(Windows, TheLoadingTipSpeaksTheStoredLanguage) {
  ExpectLoadingTip(static_cast<int>(Language::German), Language::German, "Tipp: Schnellere Autos fahren mehr Runden und verdienen mehr Gold");
}

TEST(Windows, TheLoadingTipSpeaksTheStoredLanguageInItsOwnScript) {
  ExpectLoadingTip(static_cast<int>(Language::Japanese), Language::Japanese, "ヒント：速い車ほど多く周回して、多くのゴールドを稼ぎます");
}

TEST(Windows, TheMainWindowsCatcherPostsTheStationsCtrlMessages) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  CtrlLog ctrl;
  const glm::vec2 c = Centre(h);
  Push(h, engine::PointerEvent::Kind::Down, c);
  h.game->Frame();
  // This move must leave no trace: five events go in and four messages come out. The move by 40 is
  // the first one reported as a drag.
  Push(h, engine::PointerEvent::Kind::Move, c + glm::vec2(3, 0));  // within the drag threshold
  Push(h, engine::PointerEvent::Kind::Move, c + glm::vec2(40, 0));
  Push(h, engine::PointerEvent::Kind::Move, c + glm::vec2(80, 10));
  h.game->Frame();
  Push(h, engine::PointerEvent::Kind::Up, c + glm::vec2(80, 10));
  h.game->Frame();
  EXPECT_EQ(ctrl.lines, (std::vector<std::string>{"CtrlDown", "CtrlDrag", "CtrlDrag", "CtrlUp"}));
  // Fatal, because the loop below reads four positions.
  ASSERT_EQ(ctrl.positions.size(), 4u);
  // Canvas units from the bottom-left, whatever the screen's pixels.
  const glm::vec2 expect[] = {c, c + glm::vec2(40, 0), c + glm::vec2(80, 10), c + glm::vec2(80, 10)};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(ctrl.positions[i].x, expect[i].x, 0.01f) << i;
    EXPECT_NEAR(ctrl.positions[i].y, expect[i].y, 0.01f) << i;
  }

  // Closed, the main window hands nothing on any more.
  WindowMgr::Instance().CloseWindow<MainWindow>();
  // Forgets the drag recorded above, so what the list holds after the tap can come from the closed
  // window alone.
  ctrl.lines.clear();
  Tap(h, c);
  EXPECT_TRUE(ctrl.lines.empty());
}

TEST(Windows, TheTapHandAsksANewPlayerToTapTheStationUntilTheFirstTap) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject& root = MainWindow::Instance()->gameObject();
  // The hand and the mask are fetched once and still used after the main window was closed and
  // reopened, which relies on the window keeping its objects.
  auto* hand = root.Find("Root/ClickTeach")->GetComponent<ClickTeach>();
  auto* mask = root.Find("Root/Mask")->GetComponent<MaskProxy>();
  EXPECT_FALSE(hand->handShown());
  EXPECT_FALSE(mask->shown());
  h.game->RunSeconds(3.2);  // the first step's time
  EXPECT_TRUE(hand->handShown());
  EXPECT_TRUE(mask->shown()) << "the hand dims the screen behind it";

  Tap(h, Centre(h));
  EXPECT_FALSE(hand->handShown());
  EXPECT_FALSE(mask->shown());
  // The default is false, so this passes only if the first tap really stored the step.
  EXPECT_TRUE(LocalSave::GetBool("TeachCar", false));
  // Taught for good: neither time nor a reopened main window brings the hand back.
  h.game->RunSeconds(5);
  WindowMgr::Instance().CloseWindow<MainWindow>();
  WindowMgr::Instance().OpenWindow<MainWindow>();
  EXPECT_FALSE(hand->handShown());
  EXPECT_FALSE(mask->shown());
}

// Counts the test button's clicks. The button calls it through a pointer, so it must stay where it
// is.
struct Clicks {
  int n = 0;
  void OnClick() { ++n; }
};

TEST(Windows, TapsReachTheUiFirstAndTheStationOtherwise) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  for (int i = 0; i < 30; ++i) h.game->Frame();  // the loading screen has faded out
  std::vector<engine::PointerEvent> station;
  h.game->onStationPointer = [&](const engine::PointerEvent& e) { station.push_back(e); };
  // A button over the main window, 200 × 100 in the middle of the screen.
  engine::GameObject* btn = engine::GameObject::Create("btnTest", UIRootTwoD::Instance().modalCanvas);
  // Half of 200 by 100 is 100 by 50 from the centre. An offset of (-99, 49) therefore lies just
  // inside, and one of (101, 0) just outside.
  engine::RectTransform::Ensure(*btn).SetSizeDelta({200, 100});
  btn->AddComponent<engine::UiImage>();
  Clicks clicks;
  btn->AddComponent<engine::Button>()->onClick.Add<&Clicks::OnClick>(&clicks);

  // The one receiver a tap should have. The checks below also make sure that the other two got
  // nothing.
  enum class To { Button, Catcher, Station };
  struct Case {
    const char* what;
    glm::vec2 offset;  // from the centre, canvas units
    bool mainOpen;
    To to;
  };
  const Case cases[] = {
      {"on the button", {0, 0}, true, To::Button},
      {"on the button's edge", {-99, 49}, true, To::Button},
      {"just beside the button", {101, 0}, true, To::Catcher},
      {"far from the button", {0, -500}, true, To::Catcher},
      {"on the button, no main window", {0, 0}, false, To::Button},
      {"beside the button, no main window", {0, 200}, false, To::Station},
  };
  for (const Case& c : cases) {
    // The main window is not opened again, so the cases without it have to stay at the end of the
    // table.
    if (!c.mainOpen) WindowMgr::Instance().CloseWindow<MainWindow>();
    // A new log for each case, while the click counter runs on and is compared with its earlier
    // value.
    CtrlLog ctrl;
    const int clicksBefore = clicks.n;
    station.clear();
    Tap(h, Centre(h) + c.offset);
    EXPECT_EQ(clicks.n - clicksBefore, c.to == To::Button ? 1 : 0) << c.what;
    const std::vector<std::string> none, downUp{"CtrlDown", "CtrlUp"};
    EXPECT_EQ(ctrl.lines, c.to == To::Catcher ? downUp : none) << c.what;
    // A tap reaches the station as two events, the press and the release.
    EXPECT_EQ(station.size(), c.to == To::Station ? 2u : 0u) << c.what;
  }
}

// A display and what the main window should make of it. Besides the resolution, the topmost
// panel's offset and the lower panel's scale depend on the device type found for it.
struct DeviceCase {
  engine::DisplayInfo display;
  DeviceType device;
  float topY;         // the top panel's anchored y
  float bottomScale;  // the bottom panel's scale
};

class WindowsOnDevices : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(WindowsOnDevices, TheMainWindowAdaptsToTheDevice) {
  const DeviceCase& c = GetParam();
  GameHarness h(c.display);
  ASSERT_TRUE(h.StartUp());
  // Checked first and fatal: with the wrong device type, the panel values below would fail without
  // showing why.
  ASSERT_EQ(BattleMgr::Instance().deviceType, c.device);
  engine::GameObject& root = MainWindow::Instance()->gameObject();
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*root.Find("Root/TopPanel"))->anchoredPosition().y, c.topY);
  EXPECT_FLOAT_EQ(root.Find("Root/BottomPanel")->LocalScale().x, c.bottomScale);
  h.game->ui().Layout();
  // The canvas is 750 wide at every shape.
  EXPECT_FLOAT_EQ(h.game->ui().canvasSize().x, 750.0f);
  // The height follows the display's shape: 750 * 2400 / 1080 is about 1666.67, and 1536 by 2048
  // gives exactly 1000.
  EXPECT_NEAR(h.game->ui().canvasSize().y, 750.0f * c.display.height / c.display.width, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowsOnDevices,
                         ::testing::Values(DeviceCase{{1536, 2048, 60}, DeviceType::Ipad, 0.0f, 0.75f},
                                           DeviceCase{{1080, 2400, 60}, DeviceType::PhoneX, -60.0f, 1.0f},
                                           DeviceCase{{720, 1280, 60}, DeviceType::Phone, 0.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) {
                           // The device type names the test, so a second display of the same type
                           // would produce a duplicate name and need another naming.
                           return std::string(DeviceTypeName(info.param.device));
                         });

}  // namespace
}  // namespace lapyard
