// Saves that fail and runs killed while saving, with the real store underneath: a failed
// save is never reported as done (the console, the exit code, the banner in the player's
// language), start-up failures say why in words, and a kill at any write of a quit loses
// nothing that was committed before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptCommands.h"
#include "app/ScriptConsole.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/settings/Language.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "support/GameHarness.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "ui/MainWindow.h"
#include "ui/SaveNoticeProxy.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;
using testing::ProgramRun;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The game built with the test-only file layer under its store (see support/FaultVfs.h).
ProgramRun RunFaulty(const std::string& fault, const std::string& args, const std::string& report = "") {
  std::string env = "LAPYARD_TEST_FAULT=" + fault;
  if (!report.empty()) env += " LAPYARD_TEST_FAULT_REPORT=" + report;
  return testing::RunCommand(env + " " + LAPYARD_FAULTY_BINARY + " " + args);
}

SaveNoticeProxy* Notice() {
  engine::GameObject* o = MainWindow::Instance()->gameObject().Find("SaveNotice");
  return o ? o->GetComponent<SaveNoticeProxy>() : nullptr;
}

std::string NoticeText() {
  engine::GameObject* t = MainWindow::Instance()->gameObject().Find("SaveNotice/Banner/txtNotice");
  return t ? std::string(t->GetComponent<engine::Label>()->text()) : "";
}

TEST(SaveFailure, TheMainWindowSaysWhyProgressCannotBeSavedUntilASaveGetsThrough) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  h.game->Frame();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_FALSE(Notice()->shown());

  SettingsMgr::Instance().SetCurLang(Language::German);
  h.store.failWith = engine::StoreFault::DiskFull;
  LocalSave::SetInt("kept", 7);
  h.backend.Push(engine::AppEvent::FocusLost);
  h.game->Frame();
  h.game->Frame();
  EXPECT_TRUE(Notice()->shown());
  EXPECT_EQ(NoticeText(),
            "Fortschritt kann nicht gespeichert werden: Die Festplatte ist voll. Das Spiel versucht es weiter.");

  // Another cause, another text; the language follows the player's choice.
  h.store.failWith = engine::StoreFault::ReadOnly;
  SettingsMgr::Instance().SetCurLang(Language::English);
  h.backend.Push(engine::AppEvent::FocusLost);
  h.game->Frame();
  h.game->Frame();
  EXPECT_EQ(NoticeText(), "Progress cannot be saved: the disk is read-only. The game keeps trying.");

  // The next save point that gets through writes what was kept pending, and the banner goes.
  h.store.failWith = engine::StoreFault::None;
  h.backend.Push(engine::AppEvent::FocusLost);
  h.game->Frame();
  h.game->Frame();
  EXPECT_FALSE(Notice()->shown());
  EXPECT_EQ(h.store.mem.GetInt("kept", 0), 7);
}

TEST(SaveFailure, EveryCauseHasATextInEveryLanguage) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  for (engine::StoreFault f : {engine::StoreFault::DiskFull, engine::StoreFault::ReadOnly,
                               engine::StoreFault::Permission, engine::StoreFault::Busy, engine::StoreFault::Io}) {
    const std::string key = SaveNoticeProxy::TextKey(f);
    for (const LanguageInfo& l : kLanguages) {
      if (l.language == Language::English) continue;
      SettingsMgr::Instance().SetCurLang(l.language);
      EXPECT_NE(RefLanguage::GetValue(key), key) << l.column << ": " << key;
    }
  }
}

TEST(SaveFailure, TheConsoleSaysWhenASaveFailedAndTheRunExitsThree) {
  GameHarness h;
  h.store.failWith = engine::StoreFault::DiskFull;
  std::istringstream in(
      "get save\nfocus lost\nget save\nget ui SaveNotice/Banner/txtNotice\nset gold 10\nquit\nexpect gold 10\n");
  std::ostringstream out;
  const int code = RunScript(in, out, ScriptTarget{h.backend, *h.game, h.clock});
  EXPECT_EQ(code, script::kExitNotSaved);
  EXPECT_EQ(out.str().rfind("save = Saved\nfocus lost: ", 0), 0u) << out.str();
  EXPECT_NE(out.str().find("\nsave = DiskFull\nui SaveNotice/Banner/txtNotice = shown \"Progress cannot be saved: "
                           "the disk is full. The game keeps trying.\" not pressable\nset gold 10: gold = 10\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("\nquit: not saved (the disk is full)\nexpect gold 10: ok\n"), std::string::npos)
      << out.str();
}

class SaveFaultProgram : public ::testing::Test {
 protected:
  std::string Script(const std::string& text) {
    const fs::path p = dir / ("script" + std::to_string(++scripts) + ".txt");
    WriteFile(p, text);
    return p.string();
  }
  TempDir dir;
  int scripts = 0;
};

TEST_F(SaveFaultProgram, AFullDiskIsNamedAndEveryModeExitsThree) {
  const fs::path profile = dir / "p";
  // A profile the disk had room for.
  ASSERT_EQ(testing::RunProgram("--headless --seconds 1 --profile " + profile.string()).code, 0);

  const ProgramRun script = RunFaulty("full:1", "--headless --script " + Script("set gold 10\nquit\n") +
                                                    " --profile " + profile.string());
  EXPECT_EQ(script.code, 3) << script.out;
  EXPECT_NE(script.out.find("quit: not saved (the disk is full)"), std::string::npos) << script.out;
  EXPECT_NE(script.out.find("lapyard: the progress of this run could not be saved: the disk is full"),
            std::string::npos)
      << script.out;

  const ProgramRun timed = RunFaulty("full:1", "--headless --seconds 40 --profile " + profile.string());
  EXPECT_EQ(timed.code, 3) << timed.out;
  const std::string log = ReadFile(profile / "lapyard.log");
  EXPECT_NE(log.find("could not save the preferences to " + (profile / "prefs.db").string()), std::string::npos);
  EXPECT_NE(log.find("the disk is full (database or disk is full, code 13)"), std::string::npos) << log;

  // The disk has room again: the save the failed runs left is sound and plays on.
  EXPECT_EQ(testing::RunProgram("--headless --seconds 1 --profile " + profile.string()).code, 0);
  const std::string after = ReadFile(profile / "lapyard.log");
  EXPECT_EQ(after.find("not a readable database"), std::string::npos) << after;
  EXPECT_EQ(after.find("committed frames its index lists"), std::string::npos) << after;
}

TEST_F(SaveFaultProgram, AStartUpThatCannotWriteNamesTheCause) {
  const ProgramRun run = RunFaulty("full:1", "--headless --seconds 1 --profile " + (dir / "fresh").string());
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("lapyard: cannot open the save " + (dir / "fresh" / "prefs.db").string() +
                         ": the disk is full"),
            std::string::npos)
      << run.out;
}

// The WAL syncs of a run: after how many writes, and how many commits had been written then.
struct Sync {
  long writes;
  long commits;
};

std::vector<Sync> ReadReport(const fs::path& report, long& totalWrites) {
  std::vector<Sync> syncs;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    if (line.rfind("end ", 0) == 0) {
      std::string end;
      long commits = 0;
      words >> end >> totalWrites >> commits;
      continue;
    }
    Sync s{};
    words >> s.writes >> s.commits;
    syncs.push_back(s);
  }
  return syncs;
}

double StoredGold(const fs::path& profile, std::string& log) {
  engine::LogCapture capture;
  std::string error;
  auto store = engine::SqlitePrefStore::Open(profile, &error);
  for (const auto& l : capture.Lines()) log += l.text + "\n";
  if (!store) {
    log += error;
    return -1;
  }
  return std::stod(store->GetString("CURRENT_NAME", "-1"));
}

void CopyProfile(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// A young profile whose last run was killed after its autosave: the log holds the progress
// and the main file is still short of it. The quit's checkpoint then grows the main file,
// and a kill in the middle leaves it inconsistent on its own though whole with its log.
TEST_F(SaveFaultProgram, AKillAtAnyWriteOfAQuitKeepsWhatWasCommitted) {
  const fs::path base = dir / "base";
  const std::string autosaved = Script("set gold 500\nadvance 31\n");
  long total = 0;
  RunFaulty("", "--headless --script " + autosaved + " --profile " + (dir / "count").string(),
            (dir / "count.txt").string());
  std::vector<Sync> syncs = ReadReport(dir / "count.txt", total);
  // The store's creation, then the autosave.
  auto autosave = std::find_if(syncs.begin(), syncs.end(), [](const Sync& s) { return s.commits == 2; });
  ASSERT_NE(autosave, syncs.end());
  ASSERT_EQ(RunFaulty("kill:" + std::to_string(autosave->writes + 1),
                      "--headless --script " + autosaved + " --profile " + base.string())
                .code,
            137);
  ASSERT_GT(fs::file_size(base / "prefs.db-wal"), 0u);
  // Read from a copy: opening the store checkpoints its log at the close.
  CopyProfile(base, dir / "peek");
  std::string log;
  const double autosavedGold = StoredGold(dir / "peek", log);
  ASSERT_GE(autosavedGold, 500) << log;

  // The quit run commits twice: gold 1000 at the focus loss, 2000 at the quit.
  const std::string quit = Script("set gold 1000\nfocus lost\nset gold 2000\nquit\n");
  CopyProfile(base, dir / "counted");
  total = 0;
  RunFaulty("", "--headless --script " + quit + " --profile " + (dir / "counted").string(),
            (dir / "quit.txt").string());
  syncs = ReadReport(dir / "quit.txt", total);
  ASSERT_GT(total, 0);
  ASSERT_FALSE(syncs.empty());
  ASSERT_EQ(syncs.back().commits, 2);
  const double committedGold[] = {autosavedGold, 1000, 2000};

  for (long n = 1; n <= total; ++n) {
    SCOPED_TRACE("killed at write " + std::to_string(n) + " of " + std::to_string(total));
    const fs::path run = dir / "run";
    CopyProfile(base, run);
    const ProgramRun killed = RunFaulty("kill:" + std::to_string(n), "--headless --script " + quit + " --profile " +
                                                                         run.string());
    ASSERT_EQ(killed.code, 137) << killed.out;
    long committed = 0;
    for (const Sync& s : syncs) {
      if (s.writes < n) committed = s.commits;
    }
    std::string reopenLog;
    const double gold = StoredGold(run, reopenLog);
    EXPECT_GE(gold, committedGold[committed]) << reopenLog;
    EXPECT_EQ(reopenLog.find("not a readable database"), std::string::npos) << reopenLog;
    for (const auto& e : fs::directory_iterator(run)) {
      EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    }
  }
}

}  // namespace
}  // namespace lapyard
