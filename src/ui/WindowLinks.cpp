#include "ui/WindowLinks.h"

#include "economy/ScreenLinks.h"
#include "ui/CollectWindow.h"
#include "ui/OrderWindowLinks.h"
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
  ConnectOrderWindows();
}

}  // namespace lapyard
