#pragma once
// One day of the seven-day sign-in: its table row and whether it is signed, can be signed
// today, or waits.

#include <cstdint>

#include "core/refdata/RefEnums.h"
#include "core/refdata/RefSign.h"

namespace lapyard {

enum class SignState : int32_t { CanSign = 0, Signed = 1, SignLock = 2 };

class SignInfo {
 public:
  // `valid` false: the row was refused at load (a skin outside the skins); it stays locked.
  SignInfo(const RefSign& row, bool valid) : refSign(&row), signType(row.SignType), valid_(valid) {}

  const RefSign& Row() const { return *refSign; }
  SignType Type() const { return signType; }
  SignState State() const { return signState; }
  bool Valid() const { return valid_; }
  // The state from the days signed and whole days since the last sign.
  void Refresh(int signDay, int64_t dayInterval);

 private:
  const RefSign* refSign;
  SignType signType;
  SignState signState = SignState::SignLock;
  bool valid_;
};

}  // namespace lapyard
