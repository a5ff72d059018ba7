/*
 * Maps a refusal to its enumerator's name, as text with static lifetime.
 */
#include "economy/Purchase.h"

namespace lapyard {

std::string_view RefusalName(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return "None";
    case Refusal::NotCurrentWorld:
      return "NotCurrentWorld";
    case Refusal::AtMax:
      return "AtMax";
    case Refusal::NotEnoughGold:
      return "NotEnoughGold";
    case Refusal::AlreadyBought:
      return "AlreadyBought";
    case Refusal::NeedsGrade:
      return "NeedsGrade";
    case Refusal::NotBought:
      return "NotBought";
    case Refusal::AlreadyCurrent:
      return "AlreadyCurrent";
    case Refusal::WrongState:
      return "WrongState";
  }
  // Reached for a number that matches no enumerator; with no default label, a compiler can warn
  // when a new enumerator lacks its case.
  return "?";
}

}  // namespace lapyard
