#pragma once
// What the cars ask of the managers built on top of them: the car skins, the saboteur and
// the new-car window. Each of those sets its answers here in its Init; until one does, the
// answer is neutral: no unlocked new skin, a factor of 1, a window that is closed.

#include <vector>

namespace lapyard {

// A car skin's record; it belongs to the skins and is only pointed at here.
class SkinInfo;

struct CarLinks {
  // The unlocked new skins, in their own order; a fresh list each call.
  std::vector<const SkinInfo*> (*unlockNewSkins)() = nullptr;
  // A skin's index (the sort key of cars with a new skin) and its earnings factor.
  int (*skinIndex)(const SkinInfo* skin) = nullptr;
  float (*skinFactor)(const SkinInfo* skin) = nullptr;
  // The saboteur's slow-down of every car (1 while the road is whole).
  float (*destorySpeed)() = nullptr;
  // The new-car window is open (it hands out skins itself when it closes).
  bool (*newCarWindowOpen)() = nullptr;

  std::vector<const SkinInfo*> UnlockNewSkins() const {
    return unlockNewSkins ? unlockNewSkins() : std::vector<const SkinInfo*>{};
  }
  int SkinIndex(const SkinInfo* s) const { return skinIndex && s ? skinIndex(s) : 0; }
  float SkinFactor(const SkinInfo* s) const { return skinFactor && s ? skinFactor(s) : 0.0f; }
  float DestorySpeed() const { return destorySpeed ? destorySpeed() : 1.0f; }
  bool NewCarWindowOpen() const { return newCarWindowOpen ? newCarWindowOpen() : false; }

  // The process's links.
  static CarLinks& Get() {
    static CarLinks links;
    return links;
  }
};

}  // namespace lapyard
