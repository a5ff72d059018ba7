/*
 * Gives the managers below the interface the functions that open and close windows, set into link
 * objects such as ScreenLinks or straight into a manager's own callback. Windows that show data
 * follow one path: Instance() gives the window, SetData fills it and OpenWindow shows it, and a
 * null window ends the request. ConnectScreenLinks runs inside the WindowMgr constructor, so
 * WindowMgr::Instance() belongs in the lambdas, which are called later, and not directly in its
 * body.
 */
#include "ui/WindowLinks.h"

#include "boosters/SignMgr.h"
#include "boosters/SaboteurMgr.h"
#include "boosters/SkinLinks.h"
#include "economy/ScreenLinks.h"
#include "engine/base/Log.h"
#include "services/RateMgr.h"
#include "services/VexaAdManager.h"
#include "station/CarLinks.h"
#include "scene/SkinViews.h"
#include "station/EffectLinks.h"
#include "ui/CollectWindow.h"
#include "ui/SettingWindow.h"
#include "ui/SignTipWindow.h"
#include "ui/OrderWindowLinks.h"
#include "ui/FlyWindow.h"
#include "ui/NewCarWindow.h"
#include "ui/RateWindow.h"
#include "ui/MainWindow.h"
#include "ui/RewardTipWindow.h"
#include "ui/ShowCarWindow.h"
#include "ui/SkinWindow.h"
#include "ui/SkinTipWindow.h"
#include "ui/StationWindow.h"
#include "ui/TipSaboteurWindow.h"
#include "ui/UnlockWindow.h"
#include "ui/WindowMgr.h"
#include "ui/WorldTipWindow.h"
#include "ui/FacilitiesWindow.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/RestoreTipWindow.h"

namespace lapyard {

void ConnectScreenLinks() {
  ScreenLinks& links = ScreenLinks::Get();
  links.openUnlockWin = &UnlockWindow::Show;
  links.openCollectWin = [](CollectType type, double amount) {
    CollectWindow* w = CollectWindow::Instance();
    if (!w) return;  // the manager has logged the missing template
    // The reward for time away is offered once: taking its place would leave it unpaid for
    // good. A level-up asked for meanwhile waits; its button is still there afterwards.
    if (w->hasOpen && w->collectType() == CollectType::Offline && type != CollectType::Offline) {
      engine::Log::Warning("CollectWindow: the reward for time away is on screen; the level-up waits");
      return;
    }
    // The data goes in before the opening, because OpenWindow runs DoOpen at once. For a window
    // already on screen OpenWindow returns early, and SetData is then the only change.
    w->SetData(type, amount);
    WindowMgr::Instance().OpenWindow<CollectWindow>();
  };
  links.closeStationWindow = [] { WindowMgr::Instance().CloseWindow<StationWindow>(); };
  links.openWorldTip = [] { WindowMgr::Instance().OpenWindow<WorldTipWindow>(); };
  links.openRestoreTip = [] { WindowMgr::Instance().OpenWindow<RestoreTipWindow>(); };
  ConnectOrderWindows();
  links.openRewardTip = [](std::string_view sprite, std::string_view key, float scale) {
    RewardTipWindow* w = RewardTipWindow::Instance();
    if (!w) return;
    w->SetData(sprite, key, scale);
    WindowMgr::Instance().OpenWindow<RewardTipWindow>();
  };
  links.openFlyWin = [](double amount) {
    FlyWindow* w = FlyWindow::Instance();
    if (!w) return;
    w->SetData(amount);
    WindowMgr::Instance().OpenWindow<FlyWindow>();
  };
  links.createParticle = [](std::string_view type, glm::vec3 worldPos) { EffectLinks::Get().CreateParticle(type, worldPos); };
  SignMgr::Instance().onSigned = [](const SignInfo& day, double amount) {
    WindowMgr& windows = WindowMgr::Instance();
    // IsOpen only searches the list of open names, while CloseWindow would first load the settings
    // window if it had never been asked for.
    if (windows.IsOpen(SettingWindow::kName)) windows.CloseWindow<SettingWindow>();
    SignTipWindow* tip = SignTipWindow::Instance();
    // SetData can turn the day down by returning false, and the tip then stays closed; the
    // settings window has been closed by this point either way.
    if (tip && tip->SetData(&day, amount)) windows.OpenWindow<SignTipWindow>();
  };
  SaboteurMgr::Instance().openTipWindow = [] { WindowMgr::Instance().OpenWindow<TipSaboteurWindow>(); };
  links.showInterstitial = [] { VexaAdManager::Instance().ShowInterstitialAD(); };
  links.openFacilitiesWindow = [] { WindowMgr::Instance().OpenWindow<FacilitiesWindow>(); };
  links.closeRefitWindows = [] {
    // Either window may be closed already: CloseWindow leaves one that is not open as it is.
    WindowMgr::Instance().CloseWindow<RefitUpgradeWindow>();
    WindowMgr::Instance().CloseWindow<FacilitiesWindow>();
  };
  RateMgr::Instance().openRateWindow = [] { WindowMgr::Instance().OpenWindow<RateWindow>(); };

  SkinLinks& skins = SkinLinks::Get();
  skins.openNewCarWin = [](std::string_view percent) {
    NewCarWindow* w = NewCarWindow::Instance();
    if (!w) return;
    w->SetData(percent);
    WindowMgr::Instance().OpenWindow<NewCarWindow>();
  };
  skins.openSkinTip = [] { WindowMgr::Instance().OpenWindow<SkinTipWindow>(); };
  ShowroomLinks& showroom = ShowroomLinks::Get();
  showroom.openShowCar = [](std::string_view carName) {
    ShowCarWindow* w = ShowCarWindow::Instance();
    if (!w) return;
    w->SetData(carName);
    WindowMgr::Instance().OpenWindow<ShowCarWindow>();
  };
  showroom.backToMain = [] {
    WindowMgr::Instance().CloseWindow<SkinWindow>();
    // Changes nothing when the main window is still open, so the caller need not know whether it
    // is.
    WindowMgr::Instance().OpenWindow<MainWindow>();
  };
  // Answered from the list of open names, so asking does not load the window.
  // WindowMgr::CloseWindow takes the name out before DoClose runs, so the answer is already false
  // while the window closes.
  CarLinks::Get().newCarWindowOpen = [] { return WindowMgr::Instance().IsOpen(NewCarWindow::kName); };
}

}  // namespace lapyard
