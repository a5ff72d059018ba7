// The store across runs of the program on one profile: a purchase paid and granted but
// never completed (the game died first) is delivered again at the next start and grants
// nothing more; a purchase held pending is granted when the store approves it a run later.
#include <gtest/gtest.h>

#include <string>

#include "support/ProfileRuns.h"

namespace lapyard {
namespace {

class ShopProgram : public ::testing::Test, public testing::ProfileRuns {};

TEST_F(ShopProgram, APurchaseLeftUncompletedIsGrantedOnceOverRestarts) {
  const testing::ProgramRun paid = RunOnProfile(
      "advance 1\n"
      "store crash-before-complete\n"
      "buy product lapyard.diamonds.small\n"
      "advance 1\n"
      "expect diamond 100\n"
      "expect store \"initialised, USD, next player, pending 0, unfinished 1, owned 0, completed 0\"\n");
  ASSERT_EQ(paid.code, 0) << paid.out;
  for (int run = 0; run < 2; ++run) {
    const testing::ProgramRun again = RunOnProfile(
        "advance 1\n"
        "expect diamond 100\n"
        "expect store \"initialised, USD, next player, pending 0, unfinished 0, owned 0, completed " +
        std::string(run == 0 ? "1" : "0") + "\"\n"
        "expect purch \"1 granted GPA.3300-0000-00001\"\n");
    EXPECT_EQ(again.code, 0) << "run " << run << "\n" << again.out;
  }
}

TEST_F(ShopProgram, APendingPurchaseIsGrantedWhenApprovedInALaterRun) {
  const testing::ProgramRun held = RunOnProfile(
      "advance 1\n"
      "store pending\n"
      "buy product lapyard.removeads.plus\n"
      "advance 1\n"
      "expect pref REMOVE_AD_PLUS_KEY <absent>\n");
  ASSERT_EQ(held.code, 0) << held.out;
  const testing::ProgramRun approved = RunOnProfile(
      "advance 1\n"
      "store approve\n"
      "advance 1\n"
      "expect pref REMOVE_AD_PLUS_KEY 1\n"
      "expect store \"initialised, USD, next player, pending 0, unfinished 0, owned 1, completed 1\"\n");
  EXPECT_EQ(approved.code, 0) << approved.out;
}

}  // namespace
}  // namespace lapyard
