// The back-up and restore windows of the Setting tab, driven as a player drives them: the
// back-up writes the code on opening, the restore reads it back, shows what it holds and
// replaces the save only on its confirm; a doctored code leaves the confirm hidden.
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveCode.h"
#include "economy/CurrencyMgr.h"
#include "economy/SaveTransfer.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "ui/BackupWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// Members are destroyed in reverse order, so the harness goes first and the folder it may still
// write to outlives it.
struct SaveWindows : ::testing::Test {
  void SetUp() override {
    // If start-up fails, the fatal assertion ends SetUp and gtest skips the test body, so no test
    // drives a game that is not running.
    ASSERT_TRUE(h.StartUp());
    // Sends the code file to the temporary folder, the same place Code() reads from.
    SaveTransfer::SetProfileDir(dir.Path());
  }
  // Reads the file anew on each call, so it gives the code as it stands after the latest back-up.
  std::string Code() { return test::ReadFile(dir / "save-code.txt"); }

  test::TempDir dir;
  GameHarness h;
};

TEST_F(SaveWindows, BackUpPutsTheCodeInTheProfileAndSaysWhere) {
  CurrencyMgr::Instance().SetGold(4321);
  WindowMgr::Instance().OpenWindow("BackupWindow");
  // The first advance lets the opened window run before its text is read, and the second lets it
  // close before the last expectation.
  const ScriptRun r = RunConsole(h, "advance 0.5\nget ui BackupWindow/Root/txtDes\ntap BackupWindow/Root/btnSure\n"
                                    "advance 0.5\nexpect window BackupWindow closed\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  // Headless there is no clipboard: the file alone.
  EXPECT_TRUE(r.Has("ui BackupWindow/Root/txtDes = shown \"Your save is in the file: " +
                    (dir / "save-code.txt").string() + "\" not pressable"))
      << ::testing::PrintToString(r.lines);
  // Check decodes the code and fills the preview without replacing the save. This test sends no
  // SaveData message, so the 4321 reaches the code from the running game's gold.
  const CheckedSave checked = SaveTransfer::Check(Code());
  ASSERT_TRUE(checked.image) << checked.error;
  EXPECT_EQ(checked.preview.gold, 4321);
}

TEST_F(SaveWindows, RestoreShowsTheCodeAndReplacesTheSaveOnlyOnItsConfirm) {
  CurrencyMgr::Instance().SetGold(4321);
  // The 0 is the time of the back-up, which the window shows below as 1970-01-01 00:00 UTC. A
  // fixed time keeps that text the same on every run.
  SaveTransfer::BackUp(0);
  CurrencyMgr::Instance().SetGold(7);
  // Saves the 7, so that the store and the code differ and the script can tell which of them it
  // reads.
  Send::SendMsg(SendType::SaveData);
  WindowMgr::Instance().OpenWindow("RestoreWindow");
  // The pref is read between the file button and the confirm. That order is what proves that
  // looking at a code changes nothing.
  const ScriptRun r = RunConsole(h,
                                 "advance 0.5\n"
                                 "expect ui RestoreWindow/Root/btnConfirm hidden\n"
                                 "tap RestoreWindow/Root/btnFile\n"
                                 "get ui RestoreWindow/Root/txtDes\n"
                                 "expect ui RestoreWindow/Root/btnConfirm pressable\n"
                                 "get pref CURRENT_NAME\n"
                                 "tap RestoreWindow/Root/btnConfirm\n"
                                 "advance 0.5\n");
  EXPECT_NE(r.code, 2) << r.Failures();
  EXPECT_TRUE(r.Has("ui RestoreWindow/Root/txtDes = shown \"This save code holds: gold 4321, diamonds 0, level 1, world 1 "
                    "(USA), saved 1970-01-01 00:00 UTC. It replaces your current save\" not pressable"))
      << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("pref CURRENT_NAME = 7"));
  EXPECT_TRUE(SaveTransfer::RestartRequested());
  // The game's own gold was still 7 when the confirm was tapped. Finding 4321 after the script has
  // ended shows that the closing save did not write over the restored one.
  EXPECT_EQ(h.store.mem.GetString("CURRENT_NAME", ""), "4321");
}

TEST_F(SaveWindows, ADoctoredCodeIsRefusedWithItsReasonAndTheConfirmStaysHidden) {
  SaveTransfer::BackUp(0);
  std::string code = Code();
  // Swaps the middle character for one sure to differ: k becomes j, anything else becomes k.
  code[code.size() / 2] = code[code.size() / 2] == 'k' ? 'j' : 'k';
  test::WriteFile(dir / "save-code.txt", code);
  CurrencyMgr::Instance().SetGold(55);
  Send::SendMsg(SendType::SaveData);
  WindowMgr::Instance().OpenWindow("RestoreWindow");
  // The paste comes after the refused file, so its message has to take the place of the earlier
  // reason. The last line checks that the game plays on with its own gold.
  const ScriptRun r = RunConsole(h,
                                 "advance 0.5\n"
                                 "tap RestoreWindow/Root/btnFile\n"
                                 "expect ui RestoreWindow/Root/txtDes text \"This save code cannot be used: the save code "
                                 "is damaged: it fails its checksum\"\n"
                                 "expect ui RestoreWindow/Root/btnConfirm hidden\n"
                                 "tap RestoreWindow/Root/btnPaste\n"
                                 "expect ui RestoreWindow/Root/txtDes text \"The clipboard holds no save code\"\n"
                                 "tap RestoreWindow/Root/btnClose\n"
                                 "advance 0.5\n"
                                 "expect window RestoreWindow closed\n"
                                 "expect gold 55\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  EXPECT_FALSE(SaveTransfer::RestartRequested());
  // Only the quit at the end of the script wrote: the same gold and nothing restored.
  EXPECT_EQ(h.store.mem.GetString("CURRENT_NAME", ""), "55");
}

}  // namespace
}  // namespace lapyard

namespace lapyard {
namespace {

// An unnamed namespace reopened in the same source file is the same namespace, so the fixture
// above is visible here.
TEST_F(SaveWindows, AfterADamagedSaveTheSnapshotWindowSaysFromWhenAndOffersAFreshStart) {
  // Set before the window opens, since the window's text quotes this time.
  SaveTransfer::SetRecoveredFrom("2027-01-03 10:00:00");
  CurrencyMgr::Instance().SetGold(999);
  // Fills the store first. Otherwise the empty store expected at the end would prove nothing.
  Send::SendMsg(SendType::SaveData);
  WindowMgr::Instance().OpenWindow("SnapshotWindow");
  const ScriptRun r = RunConsole(h,
                                 "advance 0.5\n"
                                 "expect ui SnapshotWindow/Root/txtDes text \"Your save was damaged and has been put "
                                 "aside. You play on from its copy of 2027-01-03 10:00:00.\"\n"
                                 "expect ui SnapshotWindow/Root/btnSure pressable\n"
                                 "tap SnapshotWindow/Root/btnFresh\n"
                                 "advance 0.5\n");
  EXPECT_NE(r.code, 2) << r.Failures();
  // The exit code is only held to differ from 2, so the script's own line is looked up to be sure
  // this expectation ran and passed.
  EXPECT_TRUE(r.Has("expect ui SnapshotWindow/Root/btnSure pressable: ok")) << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(SaveTransfer::RestartRequested());
  // Still empty after the script has ended: the 999 gold of the old game was not saved back over
  // the fresh start.
  EXPECT_EQ(h.store.mem.Size(), 0u);
}

}  // namespace
}  // namespace lapyard
