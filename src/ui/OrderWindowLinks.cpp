/*
 * Gives OrderLinks four callbacks, so code holding only the links can open the order windows
 * without including their headers.
 */
#include "ui/OrderWindowLinks.h"

#include "boosters/OrderLinks.h"
#include "ui/OrderGetRewardWindow.h"
#include "ui/OrderOutTimeWindow.h"
#include "ui/OrderSelectWindow.h"
#include "ui/OrderWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {

// Must run before a link is used. Nothing opens here, and a second call just assigns the same
// callbacks again.
void ConnectOrderWindows() {
  OrderLinks& links = OrderLinks::Get();
  links.openSelectWindow = [] { WindowMgr::Instance().OpenWindow<OrderSelectWindow>(); };
  links.openOrderWindow = [] { WindowMgr::Instance().OpenWindow<OrderWindow>(); };
  links.openRewardWindow = [] { WindowMgr::Instance().OpenWindow<OrderGetRewardWindow>(); };
  links.openOutTimeWindow = [] { WindowMgr::Instance().OpenWindow<OrderOutTimeWindow>(); };
}

}  // namespace lapyard
