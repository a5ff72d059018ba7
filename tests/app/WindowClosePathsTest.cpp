// Every window of the catalog, one table: it opens as its opener opens it, shows its
// content, and closes on each of its ways of closing as the player takes them (its close
// buttons, a tap beside it where that closes it), each running the window's closing
// effect once. A window added to the catalog without a row here fails the first test.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ScriptUi.h"
#include "boosters/BonusMgr.h"
#include "boosters/OrderMgr.h"
#include "boosters/SignMgr.h"
#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/ScreenLinks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/GameHarness.h"
#include "ui/CollectWindow.h"
#include "ui/FlyConfirmWindow.h"
#include "ui/FlyWindow.h"
#include "ui/NewCarWindow.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/RewardTipWindow.h"
#include "ui/ShowCarWindow.h"
#include "ui/SignTipWindow.h"
#include "ui/SpinTipWindow.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// The way of closing by a tap beside the window, not on one of its elements.
constexpr const char* kOutside = "@outside";

using Opener = void (*)(GameHarness& h);

// One row per situation a window is opened in, so a window may have several rows: CollectWindow
// has one for a level gained and one for offline earnings. The parameterised test below runs each
// row in a game of its own.
struct CloseCase {
  const char* row;     // the test's name
  // Must match the catalog's name exactly. It is compared with the catalog and also put in front
  // of the element paths.
  const char* window;  // the window's name
  // A plain function pointer, so the lambdas in the table cannot capture. It runs once per way of
  // closing in the same game and has to work again after the window was closed.
  Opener open;         // as its opener opens it (again, before each way of closing)
  // Element paths below the window, without its name, or kOutside.
  std::vector<const char*> paths;
  // A row without an effect registers no listener, so messages its closing might post go
  // unnoticed.
  std::optional<SendType> effect;  // what every way of closing posts once; none: nothing
  // A function rather than a number, since some amounts are known only in the running game. It is
  // called when the window is open and before the tap. Without one, the gold is expected to stay
  // as it was.
  double (*pays)() = nullptr;      // the gold every way of closing pays; null: none
};

void Open(std::string_view name) { WindowMgr::Instance().OpenWindow(name); }

// The first refit of list 0, which therefore must not be empty.
RefitInfo* FirstRefit() { return &RefitMgr::Instance().GetRefitInfoList(0)[0]; }

// Brings the order rows to a chosen order. Several of them rely on it before they set the time or
// the state they need.
void SelectAnOrder() {
  OrderMgr& orders = OrderMgr::Instance();
  // An order that is already under way is kept, so calling this again in the same game does not
  // choose a second one.
  if (orders.State() == OrderState::None) {
    Send::SendMsg(SendType::SelectOrder, &orders.OrderShowInfoList()[0]);
    // Whatever the choice opened is closed again, so the window a row tests is the one the row
    // itself opens.
    WindowMgr::Instance().CloseWindow("OrderWindow");
  }
}

// Several windows need their data before they open, while FlyConfirmWindow, RefitUpgradeWindow and
// RestoreTipWindow get theirs, or their message, after opening. Keep the order within a row when
// editing it.
const CloseCase kCases[] = {
    {"CollectLevelUp", "CollectWindow",
     [](GameHarness&) {
       // Fills the experience to its maximum before asking for the level reward. It is repeated at
       // each opening, because collecting may have changed it.
       GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp());
       Send::SendMsg(SendType::OpenLevelCollect);
     },
     {"Root/btnCollect2"}, SendType::GradeUpClick, [] { return GradeMgr::Instance().GetColletGold(); }},
    {"CollectOffline", "CollectWindow",
     [](GameHarness&) { ScreenLinks::Get().OpenCollectWin(CollectType::Offline, 500); },
     {"Root/btnCollect2", "Root/btnClose"}, SendType::CollectOffline},
    {"UnlockRoad", "UnlockWindow",
     [](GameHarness&) { ScreenLinks::Get().OpenUnlockWin(UnlockType::Road, nullptr, UnlockWinMode::Normal); },
     {kOutside, "Root/btnClose", "Root/btnSure"}, std::nullopt},
    {"UnlockRefit", "UnlockWindow",
     [](GameHarness&) { ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, FirstRefit(), UnlockWinMode::Normal); },
     {kOutside, "Root/btnClose", "Root/btnSure"}, SendType::RefitInfoChange},
    {"WorldTip", "WorldTipWindow", [](GameHarness&) { Open("WorldTipWindow"); }, {"Root/btnSure"}, std::nullopt,
     [] { return 10000.0; }},
    {"Station", "StationWindow", [](GameHarness&) { Open("StationWindow"); }, {"Root/btnClose"},
     SendType::CloseStationWin},
    {"Spin", "SpinWindow", [](GameHarness&) { Open("SpinWindow"); }, {"Root/btnClose"}, std::nullopt},
    {"SpinTip", "SpinTipWindow",
     [](GameHarness&) {
       // The result window is filled directly, without a spin, so this row tests the closing
       // alone.
       SpinTipWindow::Instance()->SetData(&SpinMgr::Instance().SpinInfoList()[1]);
       Open("SpinTipWindow");
     },
     {"Root/btnSure", "Root/btnClose"}, SendType::RewardSpinResult},
    {"Setting", "SettingWindow", [](GameHarness&) { Open("SettingWindow"); }, {"Root/CloseRoot/btnSingleClose"},
     std::nullopt},
    {"Language", "LanguageWindow",
     [](GameHarness& h) {
       // The language window is reached through its button in the settings, which need a moment to
       // open before the button is pressed.
       Open("SettingWindow");
       h.game->RunSeconds(0.5);
       // A missing button leaves the language window closed, and the test then reports that it did
       // not open instead of crashing here.
       if (auto* b = WindowMgr::Instance().GetWindow("SettingWindow")->gameObject().FindComponent<engine::Button>(
               "Root/proxyRoot/SettingRoot/Language/Button")) {
         b->Click();
       }
     },
     {"Root/BG/btnClose", kOutside, "Root/BG/Bg/Layout/Button_EN"}, std::nullopt},
    {"SignTip", "SignTipWindow",
     [](GameHarness&) {
       // SetData can refuse. The window then stays closed and the test fails at its check that it
       // opened.
       if (SignTipWindow::Instance()->SetData(&SignMgr::Instance().SignInfoList()[0], 20)) Open("SignTipWindow");
     },
     {"Root/btnSure"}, std::nullopt},
    {"OrderSelect", "OrderSelectWindow", [](GameHarness&) { Open("OrderSelectWindow"); }, {"Root/btnClose"},
     std::nullopt},
    {"Order", "OrderWindow",
     [](GameHarness&) {
       SelectAnOrder();
       Open("OrderWindow");
     },
     {"Root/btnClose"}, std::nullopt},
    {"OrderOutTime", "OrderOutTimeWindow",
     [](GameHarness&) {
       SelectAnOrder();
       // The chosen order is left with no time, the state this window is about.
       OrderMgr::Instance().SetOrderTime(0);
       Open("OrderOutTimeWindow");
     },
     {"Root/btnClose"}, std::nullopt},
    {"OrderGetReward", "OrderGetRewardWindow",
     [](GameHarness&) {
       SelectAnOrder();
       // The reward is worked out before the order is marked as done and its window opens.
       OrderMgr::Instance().CalcRwardGold();
       OrderMgr::Instance().SetState(OrderState::Done);
       Open("OrderGetRewardWindow");
     },
     {"Root/btnNormal", "Root/btnClose"}, SendType::CollectOrderReward},
    {"TipSaboteur", "TipSaboteurWindow", [](GameHarness&) { Open("TipSaboteurWindow"); }, {"Root/btnClose"},
     SendType::ConfirmStopSaboteur},
    {"RepairSaboteur", "RepairSaboteurWindow", [](GameHarness&) { Open("RepairSaboteurWindow"); },
     {"Root/btnNoThank"}, std::nullopt},
    {"Skin", "SkinWindow", [](GameHarness&) { Open("SkinWindow"); }, {"Root/btnBack"}, SendType::CloseNewSkin},
    {"NewCar", "NewCarWindow",
     [](GameHarness&) {
       NewCarWindow::Instance()->SetData("10");
       Open("NewCarWindow");
     },
     {"Root/btnSure"}, SendType::NewCarWinClose},
    {"ShowCar", "ShowCarWindow",
     [](GameHarness&) {
       ShowCarWindow::Instance()->SetData("Skin14(Clone)");
       Open("ShowCarWindow");
     },
     {"Root/btnSure"}, std::nullopt},
    {"SkinTip", "SkinTipWindow", [](GameHarness&) { Open("SkinTipWindow"); }, {"Root/btnSure"}, std::nullopt},
    {"Bonus", "BonusWindow", [](GameHarness&) { Open("BonusWindow"); }, {"Root/btnClose"}, std::nullopt},
    {"FlyConfirm", "FlyConfirmWindow",
     [](GameHarness&) {
       // Its close shows once the free flyer has been had.
       BonusMgr::Instance().SetHasFree(BonusMgr::FREE_FLY_KEY, true);
       Open("FlyConfirmWindow");
       // The data is given after the opening here, the other way round from FlyWindow below.
       FlyConfirmWindow::Instance()->SetData(0);
     },
     {"Root/btnClose"}, std::nullopt},
    {"Fly", "FlyWindow",
     [](GameHarness&) {
       // The same 500 that the row expects to be paid. Change both together.
       FlyWindow::Instance()->SetData(500);
       Open("FlyWindow");
     },
     {"Root/btnSure"}, SendType::CollectFlyBonus, [] { return 500.0; }},
    {"RewardTip", "RewardTipWindow",
     [](GameHarness&) {
       RewardTipWindow::Instance()->SetData("BonusSpeed", "Double speed", 1.0f);
       Open("RewardTipWindow");
     },
     {"Root/btnSure"}, std::nullopt},
    {"Facilities", "FacilitiesWindow", [](GameHarness&) { Open("FacilitiesWindow"); },
     {"Root/closeRoot/btnSingleClose"}, SendType::CloseWaitWin},
    // The facilities window behind it closes with it.
    {"RefitUpgrade", "RefitUpgradeWindow",
     [](GameHarness& h) {
       Open("FacilitiesWindow");
       // The facilities window gets time to open first, so the upgrade window comes up on top of
       // it.
       h.game->RunSeconds(0.5);
       Open("RefitUpgradeWindow");
       RefitUpgradeWindow::Instance()->SetData(FirstRefit());
     },
     {"Root/btnClose"}, SendType::CloseWaitWin},
    {"Purch", "PurchWindow", [](GameHarness&) { Open("PurchWindow"); }, {"Root/btnClose"}, std::nullopt},
    {"RemoveAD", "RemoveADWindow", [](GameHarness&) { Open("RemoveADWindow"); }, {"Root/BG/btnClose"}, std::nullopt},
    // Its close comes once the store has answered.
    {"RestoreTip", "RestoreTipWindow",
     [](GameHarness&) {
       Open("RestoreTipWindow");
       // The answer goes out after the window has opened, so that the window is there to receive
       // it.
       Send::SendMsg(SendType::PurchaseRestoreResult, false);
     },
     {"Root/btnSure"}, std::nullopt},
    // Only its rate button says the player rated.
    {"Rate", "RateWindow", [](GameHarness&) { Open("RateWindow"); }, {"Root/btnClose", "Root/btnSure"},
     std::nullopt},
    {"Cheat", "CheatWindow", [](GameHarness&) { Open("CheatWindow"); },
     {kOutside, "Root/btnClose", "Root/btn/btnLog"}, std::nullopt},
};

// The windows no player closes: the loading screen and the main window under everything.
const std::set<std::string_view> kNotClosedByThePlayer = {"LoadingWindow", "MainWindow"};

TEST(WindowClosePaths, EveryWindowOfTheCatalogHasItsRowAndEveryTapBesideItIsTried) {
  std::set<std::string_view> rows;
  // A set, so the several rows of one window count as one.
  for (const CloseCase& c : kCases) rows.insert(c.window);
  // The result is unused: the call makes sure the manager exists before the catalog is read.
  WindowMgr::Instance();
  for (const WindowEntry& w : AllWindows()) {
    if (kNotClosedByThePlayer.contains(w.name)) continue;
    EXPECT_TRUE(rows.contains(w.name)) << w.name << " has no row in the table of ways of closing";
  }
}

// Searches depth first and stops at the first filled label. It tells an empty window from a filled
// one, not whether the text is right or lies on the screen.
bool ShowsAText(const engine::GameObject& o) {
  // An inactive object hides its whole subtree, so texts below it do not count.
  if (!o.activeSelf()) return false;
  if (const auto* l = o.GetComponent<engine::Label>(); l && !l->text().empty()) return true;
  for (const engine::GameObject* c : o.children()) {
    if (ShowsAText(*c)) return true;
  }
  return false;
}

class WindowClosePath : public ::testing::TestWithParam<CloseCase> {};

// The ways of closing run one after another in a single game, so what one of them changed, such as
// gold or an unlock, is still there for the next. Gold and messages are therefore measured afresh
// for each way.
TEST_P(WindowClosePath, ClosesOnEachWayWithItsEffectOnce) {
  const CloseCase& c = GetParam();
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  h.game->RunSeconds(0.5);
  WindowMgr& windows = WindowMgr::Instance();
  // Fetched while the window is still closed and used for all its openings.
  BaseWindow* window = windows.GetWindow(c.window);
  ASSERT_NE(window, nullptr);
  // A window that closes on a tap beside it has that tried too.
  if (window->windowInfo().closeOnEmpty) {
    // The string_view makes find compare the text. With two plain char pointers it would compare
    // addresses.
    EXPECT_NE(std::find(c.paths.begin(), c.paths.end(), std::string_view(kOutside)), c.paths.end())
        << c.window << " closes on a tap beside it";
  }
  for (const char* path : c.paths) {
    SCOPED_TRACE(path);
    c.open(h);
    // Time for the opening to finish, so the tap lands on a window that is in place.
    h.game->RunSeconds(1.0);
    ASSERT_TRUE(windows.IsOpen(c.window)) << "opened";
    EXPECT_TRUE(ShowsAText(window->gameObject())) << "shows its content";
    // Built for each way and after the opening, so messages posted while the window opened are not
    // counted as its closing effect.
    testing::Recorder rec;
    const double goldBefore = CurrencyMgr::Instance().Gold();
    // Asked before the tap, because collecting may change the amount: after a level reward is
    // taken, the manager may already be working with the next level.
    const double pays = c.pays ? c.pays() : 0.0;
    if (c.effect) rec.Hear({*c.effect});
    glm::vec2 at{40.0f, 40.0f};  // beside every window's panel: the screen's lower left corner
    if (std::string_view(path) != kOutside) {
      // The full path joins window and element, as in "SpinTipWindow/Root/btnSure".
      const script::UiElement e = script::FindUi(h.game->ui(), std::string(c.window) + "/" + path);
      ASSERT_TRUE(e.object) << e.error;
      // An element that is there but covered by another fails here, and the message names what the
      // tap would have reached.
      ASSERT_TRUE(e.pressable) << "reaches " << e.cover;
      at = e.centre;
    }
    // Press and release come in two separate frames, as with a real finger.
    for (engine::PointerEvent::Kind kind : {engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up}) {
      // The positions are in canvas units, while the backend delivers screen pixels.
      const glm::vec2 px = h.game->ui().CanvasToScreen(at);
      h.backend.Push(engine::PointerEvent{kind, px.x, px.y, 0});
      h.game->Frame();
    }
    // Lets the closing effect and the payment finish before they are checked.
    h.game->RunSeconds(1.0);
    EXPECT_FALSE(windows.IsOpen(c.window)) << "closed";
    // The tolerance of 0.5 covers fractions of a coin: for a payment of 500, a gain between 499.5
    // and 500.5 passes. A row that pays nothing must stay within half a coin of where it began.
    EXPECT_NEAR(CurrencyMgr::Instance().Gold() - goldBefore, pays, 0.5) << "what it pays, to the whole coin";
    if (c.effect) {
      // Exactly one message, so an effect that was left out fails as well as one posted twice.
      EXPECT_EQ(rec.With("msg").size(), 1u) << "its closing effect, " << SendTypeName(*c.effect) << ", once";
    }
  }
}

// The row's name becomes the end of the test's name, so names in the table must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Windows, WindowClosePath, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace lapyard
