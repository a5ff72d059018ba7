// The store across runs of the program on one profile: a purchase paid and granted but
// never completed (the game died first) is delivered again at the next start and grants
// nothing more; a purchase held pending is granted when the store approves it a run later.
#include <gtest/gtest.h>

#include <fstream>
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

// Paid three days ago while its receipt could not be checked: the next start, with the
// validator back, gets it as a restore, so the seven days end four days from now and no
// revenue is reported for it.
TEST_F(ShopProgram, ASevenDayRemovalDeliveredLateRunsFromItsPayment) {
  const testing::ProgramRun paid = RunOnProfile(
      "clock advance -259200\n"
      "advance 1\n"
      "store validator throw\n"
      "store ok\n"
      "buy product lapyard.removeads.week\n"
      "advance 1\n"
      "expect pref REMOVE_AD_LIMIT_DAY_KEY <absent>\n"
      "expect store \"initialised, USD, next player, pending 0, unfinished 1, owned 0, completed 0\"\n");
  ASSERT_EQ(paid.code, 0) << paid.out;
  const testing::ProgramRun back = RunOnProfile(
      "advance 1\n"
      "expect pref REMOVE_AD_LIMIT_DAY_KEY 1\n"
      "get pref LAST_REMOVE_AD_TIME_KEY\n"
      "get pref REMOVE_AD_TIME_KEY\n"
      "clock advance 345400\n"
      "advance 6\n"
      "expect pref REMOVE_AD_LIMIT_DAY_KEY 1\n"
      "clock advance 400\n"
      "advance 6\n"
      "expect pref REMOVE_AD_LIMIT_DAY_KEY 0\n");
  ASSERT_EQ(back.code, 0) << back.out;
  const auto number = [&](const std::string& key) {
    const std::string prefix = "pref " + key + " = ";
    const size_t at = back.out.find(prefix);
    return at == std::string::npos ? -1LL : std::stoll(back.out.substr(at + prefix.size()));
  };
  EXPECT_EQ(number("REMOVE_AD_TIME_KEY") - number("LAST_REMOVE_AD_TIME_KEY"), 7 * 86400);

  std::ifstream log(dir / "p" / "analytics.log");
  std::string line;
  int errors = 0, purchases = 0, revenue = 0;
  while (std::getline(log, line)) {
    errors += line.find("\"name\":\"UserPurchaseError\"") != std::string::npos;
    purchases += line.find("\"name\":\"UserPurchase\"") != std::string::npos;
    revenue += line.find("\"name\":\"business\"") != std::string::npos;
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(revenue, 0);
}

}  // namespace
}  // namespace lapyard
