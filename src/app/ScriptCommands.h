#pragma once
// What one script command answers, and the commands that act on the game at once through
// the managers' operations, without running a frame (post, set, upgrade, unlock, choose, ads).
// The console runs them and prints the answer; the commands that run frames live there.

#include <string>
#include <vector>

namespace lapyard::script {

// Exit codes of a script run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectFailed = 1;
inline constexpr int kExitBadLine = 2;
// The run itself went well but its progress did not reach the disk (every mode of the
// program exits with it then).
inline constexpr int kExitNotSaved = 3;

struct Outcome {
  int code = kExitOk;
  std::string text;  // the line to print; for a fault, without its "line N: "
};

inline Outcome Done(std::string text) { return {kExitOk, std::move(text)}; }
inline Outcome Bad(std::string text) { return {kExitBadLine, std::move(text)}; }
inline Outcome Usage(std::string usage) { return {kExitBadLine, "usage: " + std::move(usage)}; }
inline Outcome Unavailable(std::string what) { return {kExitBadLine, "not available yet: " + std::move(what)}; }

using Words = std::vector<std::string>;

// The command as a script writes it again (words re-joined, quoted where needed).
std::string Echo(const Words& words);

// post MESSAGE ARG... with arguments i:, l:, f:, d:, b:, s:.
Outcome Post(const Words& words);
// set gold X, set diamond X, set grade N.
Outcome Set(const Words& words);
// upgrade W STAT, unlock W, choose W: the player's buttons, with the game's own checks.
Outcome Upgrade(const Words& words);
Outcome Unlock(const Words& words);
Outcome Choose(const Words& words);
// skin get free|diamond|ad: the skin window's buttons.
Outcome Skin(const Words& words);
// refit W REFIT [TIMES | super]: a refit's button (or the super upgrade an advert grants).
Outcome RefitCommand(const Words& words);
// collect offline [MUL]: the reward for time away, as the collect window pays it.
Outcome Collect(const Words& words);
// spin ad|diamond|pay: the spin window's two buttons and its result window's close.
Outcome Spin(const Words& words);
// sign [double]: the sign-in page's collect button, or its double one (after an advert).
Outcome Sign(const Words& words);
// saboteur tap: the player's touch on the saboteur while it runs or waits.
Outcome SaboteurCommand(const Words& words);
// buy manager|ultra: a timed mode's diamond button (the first purchase free).
Outcome Buy(const Words& words);
// ads MODE (ready, loading, fail, skip, watch), ads removed KIND (older, limitday, plus).
Outcome Ads(const Words& words);
// store MODE (how the next purchase goes, or the open dialog's answer), store approve|decline,
// store restore, store currency CODE, store validator MODE; restore: the shop's restore entry.
Outcome StoreCommand(const Words& words);
Outcome RestoreCommand(const Words& words);
// buy product ID (or buy ID): a shop entry's buy button.
Outcome BuyProduct(const Words& words, const std::string& productId);
// What `get store` and `get purch` read.
std::string StoreText();
std::string PurchText();

}  // namespace lapyard::script
