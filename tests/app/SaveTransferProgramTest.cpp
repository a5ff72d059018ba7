// The save as a code through the real program: --export and --import between two profiles,
// and the console's save commands inside a running game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save/SaveCode.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using lapyard::testing::ProgramRun;
using lapyard::testing::RunCommand;
using lapyard::testing::RunProgram;

// Reads a profile's store straight from disk, without starting the game. A store that cannot be
// opened gives an empty list and marks the test failed through the EXPECT, so two failed opens
// cannot pass as two equal saves.
std::vector<SaveEntry> StoredEntries(const fs::path& profile) {
  std::string error;
  auto store = engine::SqlitePrefStore::Open(profile, &error);
  EXPECT_TRUE(store) << error;
  return store ? ImageOfStore(*store, 0).entries : std::vector<SaveEntry>{};
}

// gtest builds a new fixture for each test, so the folder, and the profiles and scripts in it, are
// not shared between tests.
class SaveTransferProgram : public ::testing::Test {
 protected:
  // A profile that has played a little: gold, a level and some upgrades.
  fs::path PlayedProfile(const std::string& name) {
    const fs::path profile = dir / name;
    // The grade of 12 set here is the "level 12" that the tests look for in the program's output.
    test::WriteFile(dir / "play.txt", "set gold 90000\nset grade 12\nupgrade 0 Speed\nupgrade 0 Price\nadvance 5\nquit\n");
    const ProgramRun run = RunProgram("--headless --script " + (dir / "play.txt").string() + " --profile " + profile.string());
    // An EXPECT and not an ASSERT: a fatal assertion returns without a value, which does not
    // compile in a function that returns a path.
    EXPECT_EQ(run.code, 0) << run.out;
    return profile;
  }
  test::TempDir dir;
};

TEST_F(SaveTransferProgram, ExportThenImportIntoAnotherProfileKeepsEveryKey) {
  const fs::path a = PlayedProfile("a");
  const fs::path code = dir / "code.txt";
  const ProgramRun exported = RunProgram("--export " + code.string() + " --profile " + a.string());
  ASSERT_EQ(exported.code, 0) << exported.out;
  EXPECT_NE(exported.out.find("level 12, world 1 (USA)"), std::string::npos) << exported.out;

  const fs::path b = dir / "b";
  test::WriteFile(dir / "fresh.txt", "set gold 3\nquit\n");
  // The second profile gets a save of its own first, so the declined import has something to leave
  // alone and the confirmed one something to replace.
  ASSERT_EQ(RunProgram("--headless --script " + (dir / "fresh.txt").string() + " --profile " + b.string()).code, 0);
  const auto bBefore = StoredEntries(b);

  // Not confirmed: nothing changes.
  const ProgramRun declined = RunCommand("echo n | " + std::string(LAPYARD_BINARY) + " --import " + code.string() +
                                         " --profile " + b.string());
  // The exit code of a shell pipeline is that of its last command, so this is the program's own
  // code and not that of echo.
  EXPECT_EQ(declined.code, 1) << declined.out;
  EXPECT_NE(declined.out.find("level 12, world 1 (USA)"), std::string::npos) << declined.out;
  EXPECT_NE(declined.out.find("the save is unchanged"), std::string::npos) << declined.out;
  EXPECT_EQ(StoredEntries(b), bBefore);

  const ProgramRun imported = RunCommand("echo y | " + std::string(LAPYARD_BINARY) + " --import " + code.string() +
                                         " --profile " + b.string());
  ASSERT_EQ(imported.code, 0) << imported.out;
  const auto aEntries = StoredEntries(a);
  // Two empty lists would be equal too, so the size is checked before the comparison below can
  // count as proof.
  EXPECT_GT(aEntries.size(), 20u);
  EXPECT_EQ(StoredEntries(b), aEntries);
}

TEST_F(SaveTransferProgram, ATamperedCodeIsRefusedAndTheSaveStaysAsItWas) {
  const fs::path a = PlayedProfile("a");
  const fs::path code = dir / "code.txt";
  ASSERT_EQ(RunProgram("--export " + code.string() + " --profile " + a.string()).code, 0);
  std::string text = test::ReadFile(code);
  // Puts a different character in the middle whatever stood there: a Q becomes R, anything else
  // becomes Q. The length stays the same, so the content alone is changed.
  text[text.size() / 2] = text[text.size() / 2] == 'Q' ? 'R' : 'Q';
  test::WriteFile(code, text);
  const auto before = StoredEntries(a);
  // With --yes no answer is piped in, so the refusal has to come from the check of the code and
  // not from a declined question.
  const ProgramRun run = RunProgram("--import " + code.string() + " --yes --profile " + a.string());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("is refused: the save code is damaged: it fails its checksum; the save is unchanged"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(StoredEntries(a), before);
}

TEST_F(SaveTransferProgram, TheConsoleBacksUpShowsAndRestoresAndTheGameStopsWithTheRestoredSave) {
  const fs::path a = PlayedProfile("a");
  test::WriteFile(dir / "backup.txt", "save export\nquit\n");
  const ProgramRun backup = RunProgram("--headless --script " + (dir / "backup.txt").string() + " --profile " + a.string());
  ASSERT_EQ(backup.code, 0) << backup.out;
  const fs::path file = a / "save-code.txt";
  EXPECT_NE(backup.out.find("characters to " + file.string()), std::string::npos) << backup.out;
  const DecodedSave saved = DecodeSaveCode(test::ReadFile(file));
  // Fatal, because the image is dereferenced further down.
  ASSERT_TRUE(saved.image) << saved.error;

  // Played on after the backup, then restored: the gold of the backup, and the progress
  // made since is not saved over it.
  test::WriteFile(dir / "restore.txt", "set gold 5\nset grade 30\nsave show " + file.string() + "\nsave import " +
                                           file.string() + "\n");
  // The script has no quit line: the import at its end is what has to stop the game.
  const ProgramRun restore =
      RunProgram("--headless --script " + (dir / "restore.txt").string() + " --profile " + a.string());
  EXPECT_NE(restore.out.find(file.string() + ": gold "), std::string::npos) << restore.out;
  EXPECT_NE(restore.out.find("replaced with gold "), std::string::npos) << restore.out;
  EXPECT_NE(restore.out.find("level 12,"), std::string::npos) << restore.out;
  std::string error;
  // Opened after the program has ended, so this sees what the run left behind, including anything
  // written on the way out.
  auto store = engine::SqlitePrefStore::Open(a, &error);
  ASSERT_TRUE(store) << error;
  // The script set the grade to 30 before the import. A save of the running game after the restore
  // would leave 30 here.
  EXPECT_EQ(store->GetInt("Grade", 0), 12);
  EXPECT_EQ(ImageOfStore(*store, 0).entries, saved.image->entries);
  // The gold a player sees was in the code, though the game writes it only when it saves.
  const SaveEntry* gold = saved.image->Find("CURRENT_NAME");
  ASSERT_TRUE(gold);
  // Gold is held as text in the save. std::get throws if the entry holds another type, which fails
  // the test as well.
  EXPECT_NE(std::get<std::string>(gold->value), "0");
}

}  // namespace
}  // namespace lapyard
