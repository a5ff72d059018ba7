/*
 * Sets one day's state: with signDay 3, days 1 to 3 are signed and only day 4 can open.
 */
#include "boosters/SignInfo.h"

namespace lapyard {

void SignInfo::Refresh(int signDay, int64_t dayInterval) {
  if (signDay >= refSign->DayID) {
    signState = SignState::Signed;
  } else if (valid_ && refSign->DayID == signDay + 1 && dayInterval > 0) {
    signState = SignState::CanSign;
  } else {
    signState = SignState::SignLock;
  }
}

}  // namespace lapyard
