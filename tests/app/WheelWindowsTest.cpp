// The wheel's and the sign-in's windows on the headless game: the settings window's two
// layouts (with and without the sign-in), the sign-in page's double collect following the
// advert's readiness, the advert button's caption once the day's spins are used, and a
// spin paid for while the wheel was closed turning when it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tuning/JsonMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "services/SimAdNetwork.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/SettingWindow.h"
#include "ui/SpinWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// A started game with the sign-in step done, and helpers to look into its windows. The tests here
// open windows through WindowMgr and press buttons by calling them, so whether a pointer would
// reach a button is not covered.
struct Windows {
  Windows() {
    // The harness is a member, so it already exists when this body runs. The value is then in
    // place before the start below.
    LocalSave::SetInt("TeachSkin", 1);  // the sign-in comes with the skins' step
    // An ASSERT returns from its function and cannot be used in a constructor. After a failed
    // start the test therefore carries on and reports further failures.
    EXPECT_TRUE(h.StartUp());
  }
  // Runs whole frames until the unscaled clock has moved on by the given time, so it may overshoot
  // by part of a frame. Slowing or pausing the scaled game time does not make it wait longer.
  void Play(double seconds) {
    const double end = engine::Time().unscaledTime + seconds;
    while (engine::Time().unscaledTime < end) h.game->Frame();
  }
  // False for a null window and for a path that does not exist, as well as for a hidden object. A
  // check that something is not shown would therefore also pass with a misspelt path. An object
  // under an inactive parent counts as hidden.
  static bool Shown(BaseWindow* w, std::string_view path) {
    const engine::GameObject* o = w ? w->gameObject().Find(path) : nullptr;
    return o && o->activeInHierarchy();
  }
  template <class T>
  static T* Get(BaseWindow* w, std::string_view path) {
    return w ? w->gameObject().FindComponent<T>(path) : nullptr;
  }
  // Loads tuning through a real file, since JsonMgr is given a path. Call it before opening the
  // window that should follow the new values.
  static void Tuning(const std::string& json) {
    test::TempDir dir;
    {
      // The inner block closes the stream, and so flushes it, before LoadFile reads the file.
      // Without it the text could still be sitting in the buffer.
      std::ofstream out(dir.Path() / "tuning.json");
      out << json;
    }
    JsonMgr::Instance().LoadFile(dir.Path() / "tuning.json");
  }
  GameHarness h;
};

TEST(WheelWindows, TheSettingsWindowShowsTheSignInTabOnlyWhileTheSignInIsOn) {
  struct Case {
    const char* tuning;
    bool tabs;
  };
  Windows w;
  // Both cases run in one game with the sign-in off first, so the second pass also shows that a
  // window opened before changes its layout on reopening.
  for (const Case& c : {Case{R"({"sign_enable": false})", false}, Case{R"({"sign_enable": true})", true}}) {
    SCOPED_TRACE(c.tuning);
    Windows::Tuning(c.tuning);
    WindowMgr::Instance().OpenWindow<SettingWindow>();
    w.Play(1);
    SettingWindow* s = SettingWindow::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Windows::Shown(s, "Root/mulPage"), c.tabs);
    EXPECT_EQ(Windows::Shown(s, "Root/CloseRoot/btnClose"), c.tabs);
    EXPECT_EQ(Windows::Shown(s, "Root/singlePage"), !c.tabs);
    EXPECT_EQ(Windows::Shown(s, "Root/CloseRoot/btnSingleClose"), !c.tabs);
    EXPECT_EQ(Windows::Shown(s, "Root/proxyRoot/SignRoot"), c.tabs);
    EXPECT_EQ(Windows::Shown(s, "Root/proxyRoot/SettingRoot"), !c.tabs);
    if (c.tabs) {
      // With the sign-in on, the window opens on the sign-in page. This click checks that the tab
      // swaps the two pages rather than showing both.
      Windows::Get<engine::Button>(s, "Root/mulPage/settingPage")->Click();
      EXPECT_EQ(s->page(), SettingWindow::Page::Setting);
      EXPECT_FALSE(Windows::Shown(s, "Root/proxyRoot/SignRoot"));
      EXPECT_TRUE(Windows::Shown(s, "Root/proxyRoot/SettingRoot"));
    }
    // Closed and given a second to finish, so that the next case opens the window anew under its
    // own tuning.
    WindowMgr::Instance().CloseWindow<SettingWindow>();
    w.Play(1);
  }
}

TEST(WheelWindows, TheDoubleCollectIsPressableExactlyWhileAnAdvertCanBeHad) {
  Windows w;
  WindowMgr::Instance().OpenWindow<SettingWindow>();
  w.Play(1);
  SettingWindow* s = SettingWindow::Instance();
  // Looked up once and kept through the whole loop: the window stays open, and the same button has
  // to change as the advert comes and goes.
  auto* button = Windows::Get<engine::Button>(s, "Root/proxyRoot/SignRoot/Collect/btnCollectDouble");
  auto* image = Windows::Get<engine::UiImage>(s, "Root/proxyRoot/SignRoot/Collect/btnCollectDouble");
  ASSERT_NE(button, nullptr);
  // Ready comes twice to show that the button unlocks again after it was locked, not just that it
  // locks.
  for (AdMode mode : {AdMode::Ready, AdMode::Loading, AdMode::Ready}) {
    SCOPED_TRACE(AdModeName(mode));
    SimAdNetwork::Instance().SetMode(mode);
    // The mode is switched without telling the window, so it needs some frames to take notice.
    w.Play(0.1);
    const bool ready = mode == AdMode::Ready;
    EXPECT_EQ(button->interactable(), ready);
    EXPECT_EQ(image->spriteName(), ready ? "btnSure" : "btnCollectLock");
  }
}

TEST(WheelWindows, OnceTheDaysAdvertSpinsAreUsedTheAdvertButtonSaysWhenTheyComeBack) {
  Windows w;
  SpinMgr& spin = SpinMgr::Instance();
  // The first spin and the used count are set before the window opens, so its first display
  // already has to show the used-up state.
  spin.SetFirstSpin(false);
  spin.SetDailyFreeCount(SpinMgr::MAX_DAILY_FREE);
  // An advert is at hand, so the locked button below can come from the used-up count alone.
  SimAdNetwork::Instance().SetMode(AdMode::Ready);
  WindowMgr::Instance().OpenWindow<SpinWindow>();
  w.Play(1.2);
  SpinWindow* s = SpinWindow::Instance();
  auto* button = Windows::Get<engine::Button>(s, "Root/btnPay/btnAD");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Windows::Get<engine::UiImage>(s, "Root/btnPay/btnAD")->spriteName(), "btnCollectLock");
  // The label shows what is left, not what was used: six of six used leaves 0.
  EXPECT_EQ(Windows::Get<engine::Label>(s, "Root/btnPay/btnAD/txtFreeCount")->text(), "(0/6)");
  const std::string caption = Windows::Get<engine::Label>(s, "Root/btnPay/btnAD/txtAD")->text();
  // Both sides are read with no frame played between them, so a description that changes with time
  // is compared at the same game time.
  EXPECT_EQ(caption, "Free next time\n" + spin.GetNextFreeDes());
  // The next day gives six again, and the button says so.
  Send::SendMsg(SendType::RefreshDaily);
  // No frame is played after the message: the window has to refresh itself while SendMsg runs.
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(Windows::Get<engine::Label>(s, "Root/btnPay/btnAD/txtAD")->text(), "Free");
  EXPECT_EQ(Windows::Get<engine::Label>(s, "Root/btnPay/btnAD/txtFreeCount")->text(), "(6/6)");
}

TEST(WheelWindows, ASpinPaidForWhileTheWheelWasClosedTurnsWhenItOpens) {
  Windows w;
  SpinMgr& spin = SpinMgr::Instance();
  // Draws the slice in SpinMgr with no wheel on screen. The result stays pending there, which is
  // how the window finds it on opening.
  const SpinInfo* won = spin.TryDiamondUnLock();  // the free first one, from the console
  ASSERT_NE(won, nullptr);
  WindowMgr::Instance().OpenWindow<SpinWindow>();
  // Half a second is long enough to start the wheel and too short to finish it. With the 3.5 s
  // below, 4 s have passed when the result window is expected.
  w.Play(0.5);
  EXPECT_TRUE(SpinWindow::Instance()->isSpin());
  w.Play(3.5);
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("SpinTipWindow"));
  WindowMgr::Instance().CloseWindow("SpinTipWindow");
  // No button was pressed: closing the window by name is enough to settle the pending spin.
  EXPECT_EQ(spin.PendingSpin(), nullptr) << "closing the result window pays";
}

}  // namespace
}  // namespace lapyard
