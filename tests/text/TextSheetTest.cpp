// The sample sheet: one readable line per language in a PNG, made without a display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace lapyard::testing {
namespace {

// Runs of rows that hold ink (pixels darker than the page), top to bottom.
int InkBands(SDL_Surface* s) {
  int bands = 0;
  // Carries the state of the row above, so a band counts once, at its first inked row: blank, ink,
  // ink, blank, ink gives 2.
  bool inBand = false;
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad each row beyond its pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    bool ink = false;
    // Looks at the first of three bytes per pixel, so the surface must be RGB24; the scan stops at
    // the first dark pixel.
    for (int x = 0; x < s->w && !ink; ++x) ink = row[x * 3] < 128;
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

TEST(TextSheet, DrawsOneLineForEachOfTheFifteenLanguages) {
  lapyard::test::TempDir dir;
  const std::string png = (dir / "sheet.png").string();
  const ProgramRun run = RunProgram(png + " 24");
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("15 languages drawn"), std::string::npos) << run.out;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  // The conversion made a separate surface, so the loaded one can go even if the conversion
  // failed.
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgb, nullptr);
  EXPECT_GT(rgb->w, 400);
  // Holds only if a blank row parts neighbouring lines: two that touch would merge and give 14.
  EXPECT_EQ(InkBands(rgb), 15);
  SDL_FreeSurface(rgb);
}

TEST(TextSheet, ABadCommandLineSaysWhy) {
  const struct {
    const char *args, *says;
  } cases[] = {{"", "usage"}, {"/tmp/x.png 2", "PIXELS"}, {"/tmp/x.png big", "PIXELS"}};
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram(c.args);
    EXPECT_EQ(run.code, 2) << c.args;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
  }
  lapyard::test::TempDir dir;
  const ProgramRun run = RunProgram((dir / "no/such/folder/x.png").string());
  // A failed write exits with 1, apart from the 2 for bad arguments.
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("cannot write"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace lapyard::testing
