// The refit buttons of the facilities window as a script command: the same purchase a
// press makes, with the game's own check deciding, and the super upgrade a rewarded advert
// grants.
#include "app/ScriptCommands.h"
#include "app/ScriptValues.h"
#include "app/ScriptWords.h"
#include "economy/CurrencyMgr.h"
#include "economy/Purchase.h"
#include "economy/RefitInfo.h"

namespace lapyard::script {
namespace {

// More presses than any refit has levels.
constexpr int kMaxRefitTimes = 100;

}  // namespace

// The words are checked before anything changes, so a malformed command leaves the refit as it
// was. Usage and Bad answer words that make no sense; a purchase or super upgrade that the game's
// state rules out is answered through Done, with the reason in the text.
Outcome RefitCommand(const Words& words) {
  if (words.size() != 3 && words.size() != 4) return Usage("refit W REFIT [TIMES | super]");
  const auto world = ParseWorld(words[1]);
  if (!world) return Bad(WorldError("refit", words[1]));
  RefitInfo* refit = FindRefit(*world, words[2]);
  if (!refit) return Bad("refit needs a refit id of the refit table (1001 ...), not '" + words[2] + "'");
  if (words.size() == 4 && words[3] == "super") {
    // Super is granted only to a refit that has been bought at least once and is not super yet. No
    // gold is asked for on this path and TryUpgrade is not called.
    if (refit->IsSuperRefit()) return Done(Echo(words) + ": refused, already super");
    if (refit->CurLevel() == 0) return Done(Echo(words) + ": refused, not bought yet");
    refit->SetIsSuperRefit(true);
    return Done(Echo(words) + ": super");
  }
  int64_t times = 1;
  if (words.size() == 4) {
    const auto n = ParseWhole(words[3]);
    if (!n || *n < 1 || *n > kMaxRefitTimes) {
      return Bad("refit needs a number of times from 1 to " + NumberText(static_cast<double>(kMaxRefitTimes)) + " or super, not '" +
                 words[3] + "'");
    }
    times = *n;
  }
  int64_t bought = 0;
  PurchaseCheck check;
  // One purchase per turn, ended by the first refusal, which stays in check for the message below.
  // With times 5 and a refusal on the third try, bought is 2.
  for (; bought < times; ++bought) {
    check = refit->TryUpgrade(false);
    if (!check) break;
  }
  // Level and gold are read after the loop, so they show what the purchases left behind.
  std::string levels = "level ";
  levels += NumberText(static_cast<double>(refit->CurLevel()));
  levels += ", gold ";
  levels += NumberText(CurrencyMgr::Instance().Gold());
  if (bought == times) return Done(Echo(words) + ": " + levels);
  std::string why;
  switch (check.refusal) {
    case Refusal::NotCurrentWorld:
      why = "world " + NumberText(static_cast<double>(*world)) + " is not the current world";
      break;
    case Refusal::AtMax:
      why = "at its maximum level " + NumberText(static_cast<double>(refit->CurLevel()));
      break;
    case Refusal::NeedsGrade:
      why = "needs grade " + NumberText(static_cast<double>(refit->GetUnlcokLevel()));
      break;
    case Refusal::NotEnoughGold:
      why = "not enough gold (" + NumberText(CurrencyMgr::Instance().Gold()) + " < " + NumberText(check.cost) + ")";
      break;
    default:
      why = std::string(RefusalName(check.refusal));
      break;
  }
  // With nothing bought the reason stands alone; after a partial run the new level and gold come
  // first, because those purchases are kept.
  if (bought == 0) return Done(Echo(words) + ": refused, " + why);
  return Done(Echo(words) + ": " + levels + "; then refused, " + why);
}

}  // namespace lapyard::script
