// The back-up and restore windows in a real window: the panel, the code's text and the
// buttons where the templates put them, and the restore's confirm shown once a good code is
// read. Set LAPYARD_SHOT_DIR to keep the pictures.

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/SaveTransfer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Clipboard.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "ui/RestoreWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture, kNoClipboard };

int ShootTheSaveWindows(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  SaveTransfer::SetProfileDir(dir);
  CurrencyMgr::Instance().SetGold(123456);
  Play(game, 0.5);
  WindowMgr::Instance().OpenWindow("BackupWindow");
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen("BackupWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "BackupWindow.png")) return kNoPicture;
  // The window's code went to the desktop's clipboard too.
  const auto pasted = engine::Clipboard::Text();
  if (!pasted || !pasted->starts_with("LAPYARD1:")) return kNoClipboard;
  WindowMgr::Instance().CloseWindow("BackupWindow");
  Play(game, 0.5);
  WindowMgr::Instance().OpenWindow("RestoreWindow");
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen("RestoreWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "RestoreWindow.png")) return kNoPicture;
  ClickButton("RestoreWindow", "Root/btnPaste");
  Play(game, 0.3);
  if (!backend.SaveScreenshot(dir / "RestoreWindowCode.png")) return kNoPicture;
  WindowMgr::Instance().CloseWindow("RestoreWindow");
  Play(game, 0.5);
  SaveTransfer::SetRecoveredFrom("2027-01-03 10:00:00");
  WindowMgr::Instance().OpenWindow("SnapshotWindow");
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen("SnapshotWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "SnapshotWindow.png")) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Text(const Rgb& c) { return c[0] < 80 && c[1] < 100 && c[2] < 130; }

TEST(SaveWindowsShot, TheBackUpRestoreAndSnapshotWindowsDrawTheirPanelsTextsAndButtons) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheSaveWindows(dir); }), kShot);
  PngImage backup, restore, code, snapshot;
  ASSERT_TRUE(snapshot.Load(dir / "SnapshotWindow.png"));
  EXPECT_GT(Count(snapshot, -250, -10, 250, 200, Text), 300) << "from when the game goes on";
  EXPECT_GT(Count(snapshot, -140, -180, 140, -120, Green), 5000) << "the play-on button";
  ASSERT_TRUE(backup.Load(dir / "BackupWindow.png"));
  ASSERT_TRUE(restore.Load(dir / "RestoreWindow.png"));
  ASSERT_TRUE(code.Load(dir / "RestoreWindowCode.png"));
  // The panel, 580 × 640 at 20 above the centre; its text in the upper half.
  EXPECT_GT(Count(backup, -280, -280, 280, 300, PanelFace), 60000);
  EXPECT_GT(Count(backup, -250, 0, 250, 160, Text), 300) << "where the code went";
  EXPECT_GT(Count(backup, -140, -260, 140, -160, Green), 5000) << "the OK button";
  // The restore: the confirm comes only with a good code.
  EXPECT_LT(Count(restore, -150, -205, 150, -115, Green), 500) << "no confirm yet";
  EXPECT_GT(Count(code, -150, -205, 150, -115, Green), 5000) << "the confirm";
  EXPECT_GT(Count(code, -250, 60, 250, 250, Text), Count(restore, -250, 60, 250, 250, Text)) << "the code's preview";
}

}  // namespace
}  // namespace lapyard
