#pragma once
// The developer's shortcuts, shared by the console and the developer window so that both
// change the game the same way: balances and the level set outright or raised, and every
// world bought without paying.

namespace lapyard::Cheats {

inline constexpr double kDiamondGift = 5000;
inline constexpr int kMaxGoldPower = 300;  // 10^300 still fits a double

void SetGold(double gold);
void SetDiamond(double diamonds);
// Clamped to the grades a save may hold.
void SetGrade(int grade);
// Adds 10^power gold (power clamped to 0..kMaxGoldPower).
void AddGoldPower(int power);
void AddDiamonds(double diamonds = kDiamondGift);
void GradeUp(int levels);
// Buys every world not bought yet, for nothing; returns how many.
int UnlockAll();

}  // namespace lapyard::Cheats
