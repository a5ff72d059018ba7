#pragma once
// A purchase as a command: a check that says what it would cost or why not, and a buy that
// runs the check again and only then spends. Buttons, the automatic buyers and the script
// console all ask the same check, so a refusal is decided in one place.

#include <cstdint>
#include <string_view>

namespace lapyard {

enum class Refusal : int32_t {
  None,
  NotCurrentWorld,  // a statistic is bought in the world on screen only
  AtMax,            // no level left
  NotEnoughGold,
  AlreadyBought,
  NeedsGrade,       // the player's level is too low
  NotBought,        // a world must be bought before it is chosen
  AlreadyCurrent,
  WrongState,       // the record's state allows it not (see its State())
};

struct PurchaseCheck {
  Refusal refusal = Refusal::None;
  double cost = 0;

  bool ok() const { return refusal == Refusal::None; }
  explicit operator bool() const { return ok(); }
};

std::string_view RefusalName(Refusal refusal);

}  // namespace lapyard
