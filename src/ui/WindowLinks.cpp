#include "ui/WindowLinks.h"

#include "boosters/SkinLinks.h"
#include "economy/ScreenLinks.h"
#include "station/CarLinks.h"
#include "ui/CollectWindow.h"
#include "ui/NewCarWindow.h"
#include "ui/SkinTipWindow.h"
#include "ui/StationWindow.h"
#include "ui/UnlockWindow.h"
#include "ui/WindowMgr.h"
#include "ui/WorldTipWindow.h"

namespace lapyard {

void ConnectScreenLinks() {
  ScreenLinks& links = ScreenLinks::Get();
  links.openUnlockWin = &UnlockWindow::Show;
  links.openCollectWin = [](CollectType type, double amount) {
    CollectWindow* w = CollectWindow::Instance();
    if (!w) return;  // the manager has logged the missing template
    w->SetData(type, amount);
    WindowMgr::Instance().OpenWindow<CollectWindow>();
  };
  links.closeStationWindow = [] { WindowMgr::Instance().CloseWindow<StationWindow>(); };
  links.openWorldTip = [] { WindowMgr::Instance().OpenWindow<WorldTipWindow>(); };

  SkinLinks& skins = SkinLinks::Get();
  skins.openNewCarWin = [](std::string_view percent) {
    NewCarWindow* w = NewCarWindow::Instance();
    if (!w) return;
    w->SetData(percent);
    WindowMgr::Instance().OpenWindow<NewCarWindow>();
  };
  skins.openSkinTip = [] { WindowMgr::Instance().OpenWindow<SkinTipWindow>(); };
  CarLinks::Get().newCarWindowOpen = [] { return WindowMgr::Instance().IsOpen(NewCarWindow::kName); };
}

}  // namespace lapyard
