#include "ui/WindowLinks.h"

#include "boosters/SaboteurMgr.h"
#include "economy/ScreenLinks.h"
#include "engine/base/Log.h"
#include "station/EffectLinks.h"
#include "ui/CollectWindow.h"
#include "ui/StationWindow.h"
#include "ui/TipSaboteurWindow.h"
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
    // The reward for time away is offered once: taking its place would leave it unpaid for
    // good. A level-up asked for meanwhile waits; its button is still there afterwards.
    if (w->hasOpen && w->collectType() == CollectType::Offline && type != CollectType::Offline) {
      engine::Log::Warning("CollectWindow: the reward for time away is on screen; the level-up waits");
      return;
    }
    w->SetData(type, amount);
    WindowMgr::Instance().OpenWindow<CollectWindow>();
  };
  links.closeStationWindow = [] { WindowMgr::Instance().CloseWindow<StationWindow>(); };
  links.openWorldTip = [] { WindowMgr::Instance().OpenWindow<WorldTipWindow>(); };
  links.createParticle = [](std::string_view type, glm::vec3 worldPos) { EffectLinks::Get().CreateParticle(type, worldPos); };
  SaboteurMgr::Instance().openTipWindow = [] { WindowMgr::Instance().OpenWindow<TipSaboteurWindow>(); };
}

}  // namespace lapyard
