// The reward for time away, collected from a script as the collect window collects it.
#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/OfflineMgr.h"
#include "ui/CollectWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard::script {
namespace {

// More than any advertisement multiplies a reward by.
constexpr int64_t kMaxCollectMul = 100;

}  // namespace

Outcome Collect(const Words& words) {
  if (words.size() < 2 || words.size() > 3 || words[1] != "offline") return Usage("collect offline [MUL]");
  int64_t mul = 1;
  if (words.size() == 3) {
    const auto n = ParseWhole(words[2]);
    if (!n || *n < 1 || *n > kMaxCollectMul) {
      return Bad("collect offline needs a multiplier from 1 to " + NumberText(static_cast<double>(kMaxCollectMul)) +
                 ", not '" + words[2] + "'");
    }
    mul = *n;
  }
  OfflineMgr& offline = OfflineMgr::Instance();
  CurrencyMgr& money = CurrencyMgr::Instance();
  if (!offline.isWaitReward) return Done(Echo(words) + ": nothing waiting, gold " + NumberText(money.Gold()));
  const double before = money.Gold();
  // The message the window posts, with the multiplier its button would give; then the
  // window goes, as it does after a collect, and its own collect finds nothing waiting.
  Send::SendMsg(SendType::CollectOffline, static_cast<int32_t>(mul));
  WindowMgr& windows = WindowMgr::Instance();
  if (windows.IsOpen(CollectWindow::kName) && CollectWindow::Instance()->collectType() == CollectType::Offline) {
    windows.CloseWindow<CollectWindow>();
  }
  return Done(Echo(words) + ": paid " + NumberText(money.Gold() - before) + ", gold " + NumberText(money.Gold()));
}

}  // namespace lapyard::script
