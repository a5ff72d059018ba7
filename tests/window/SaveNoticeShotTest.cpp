// The banner that tells the player progress cannot be saved, as the window draws it: red
// across the top of the station with its white words, after a save on a full disk, and
// gone again once a save gets through. The game runs in a child process, so its
// singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "window/PngImage.h"

namespace lapyard {
namespace {

using engine::test::PngImage;
using engine::test::Rgb;

// What the child reports through its exit code.
enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNoPicture };

int ShootTheBanner(const std::filesystem::path& failing, const std::filesystem::path& recovered) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  testing::CountingStore store;
  LocalSave::UseStore(&store);
  Game game(backend);
  TextFonts fonts;
  fonts.Install();
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  if (!game.launch().started()) return kNoStart;
  // As the program's pictures are taken: the loading screen has faded out by then.
  for (int i = 0; i < 120; ++i) game.Frame();
  auto saveAndShoot = [&](engine::StoreFault fault, const std::filesystem::path& shot) {
    store.failWith = fault;
    game.runtime().PostAppEvent(engine::AppEvent::FocusLost);
    for (int i = 0; i < 3; ++i) game.Frame();
    return backend.SaveScreenshot(shot);
  };
  if (!saveAndShoot(engine::StoreFault::DiskFull, failing)) return kNoPicture;
  if (!saveAndShoot(engine::StoreFault::None, recovered)) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool BannerRed(const Rgb& c) { return c[0] > 140 && c[1] < 80 && c[2] < 80; }
bool White(const Rgb& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }

// The banner's box in window pixels: 20 to 700 across, 221 to 355 down (the canvas is 750
// units wide, its box 40 units narrower than the canvas and 140 tall, 230 below the top).
int Count(const PngImage& img, bool (*test)(const Rgb&)) {
  int n = 0;
  for (int y = 224; y < 352; ++y) {
    for (int x = 24; x < 696; ++x) n += test(img.At(x, y));
  }
  return n;
}

TEST(SaveNoticeShot, AFailedSaveShowsTheRedBannerWithItsWordsUntilASaveGetsThrough) {
  lapyard::test::TempDir dir;
  const auto failing = dir / "failing.png";
  const auto recovered = dir / "recovered.png";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(ShootTheBanner(failing, recovered));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kShot) << "10 no window, 11 no start, 12 no picture";

  PngImage shown;
  ASSERT_TRUE(shown.Load(failing));
  ASSERT_EQ(shown.width, 720);
  const int box = (696 - 24) * (352 - 224);
  EXPECT_GT(Count(shown, BannerRed), box * 6 / 10) << "the banner's red";
  EXPECT_GT(Count(shown, White), 1500) << "its words";

  PngImage gone;
  ASSERT_TRUE(gone.Load(recovered));
  // Only the circuit's kerbs are red there now.
  EXPECT_LT(Count(gone, BannerRed), box / 10);
}

}  // namespace
}  // namespace lapyard
