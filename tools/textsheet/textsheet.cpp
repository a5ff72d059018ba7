// lapyard_textsheet OUT.png [PIXELS]: one line per offered language (its name and a few of
// its texts from the language table), drawn by the font system as the UI pass gets them,
// dark on light, into a PNG. Needs no display.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "core/refdata/D2TableMgr.h"
#include "core/settings/Language.h"
#include "engine/render/ttf/FontList.h"
#include "engine/render/ttf/FontSystem.h"
#include "engine/render/ttf/TtfRaster.h"
#include "engine/res/Resources.h"

namespace {

// These are row keys of the language table as well as English texts.
constexpr const char* kSampleKeys[] = {"Welcome back", "Increased earnings!", "Speed boost zone", "Collect"};
constexpr int kMargin = 12;

// Joins the language's own name and its sample texts with " | ". A key without a row, or a row
// with no text in this language's column, is left out, so the line can shrink to the name alone.
std::string SampleLine(const lapyard::ParsedTable& table, const lapyard::LanguageInfo& lang) {
  std::string line(lang.displayName);
  for (const char* key : kSampleKeys) {
    const lapyard::RowMap* row = table.Find(key);
    if (!row) continue;
    const auto cell = row->find(lang.column);
    if (cell == row->end() || cell->second.empty()) continue;
    line += " | " + cell->second;
  }
  return line;
}

// One rendered line: a coverage byte per pixel, rows packed without padding. It keeps its own copy
// because painting starts only after all lines are measured.
struct Picture {
  int width, height;
  std::vector<uint8_t> alpha;
};

}  // namespace

// Works in two passes: render every language while adding up the sheet's size, then paint the
// lines onto a surface of that size. Returns 2 for bad arguments and 1 for any later failure.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: lapyard_textsheet OUT.png [PIXELS]\n");
    return 2;
  }
  int pixels = 36;
  if (argc == 3) {
    const std::string_view arg = argv[2];
    const auto r = std::from_chars(arg.data(), arg.data() + arg.size(), pixels);
    // from_chars stops at the first character that is no digit, so "36px" parses as 36 and only
    // the end pointer check rejects it.
    if (r.ec != std::errc() || r.ptr != arg.data() + arg.size() || pixels < 4 || pixels > 256) {
      std::fprintf(stderr, "lapyard_textsheet: PIXELS must be a whole number from 4 to 256\n");
      return 2;
    }
  }
  const auto text = engine::LoadText("refdata/language");
  if (!text) {
    std::fprintf(stderr, "lapyard_textsheet: the language table is missing\n");
    return 1;
  }
  const lapyard::ParsedTable table = lapyard::D2TableMgr::LoadTableByText("language", *text, 2, 3);

  engine::FontSystem fonts;
  if (!fonts.Open(engine::LoadFontList())) return 1;
  engine::TtfRaster raster(fonts);
  std::vector<Picture> lines;
  int width = 0, height = kMargin;
  for (const lapyard::LanguageInfo& lang : lapyard::kLanguages) {
    // Must come before Render, which draws with the fonts of the language set last.
    fonts.SetLanguage(lang.column);
    engine::TextImage img;
    const std::string line = SampleLine(table, lang);
    if (!raster.Render(line, 0, static_cast<float>(pixels), img)) {
      std::fprintf(stderr, "lapyard_textsheet: %.*s cannot be drawn\n", static_cast<int>(lang.column.size()),
                   lang.column.data());
      return 1;
    }
    lines.push_back({img.width, img.height, {img.alpha, img.alpha + img.width * img.height}});
    width = std::max(width, img.width);
    height += img.height + kMargin / 2;
  }
  width += 2 * kMargin;
  height += kMargin;

  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!sheet) {
    std::fprintf(stderr, "lapyard_textsheet: %s\n", SDL_GetError());
    return 1;
  }
  auto* px = static_cast<uint8_t*>(sheet->pixels);
  // Rows are stepped by pitch, since SDL may pad them beyond width * 3 bytes.
  for (int y = 0; y < height; ++y) std::fill_n(px + y * sheet->pitch, width * 3, uint8_t{245});
  int top = kMargin;
  for (const Picture& p : lines) {
    for (int y = 0; y < p.height; ++y) {
      uint8_t* row = px + (top + y) * sheet->pitch + kMargin * 3;
      for (int x = 0; x < p.width; ++x) {
        const int a = p.alpha[static_cast<size_t>(y * p.width + x)];
        // Blends from paper 245 to ink 20 by coverage: 0 gives 245, 128 gives 133 and 255 gives
        // 20.
        const auto v = static_cast<uint8_t>(245 - (245 - 20) * a / 255);
        row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = v;
      }
    }
    // Must advance by the same amount as the height sum above, or the last lines would run past
    // the surface.
    top += p.height + kMargin / 2;
  }
  const int saved = IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  if (saved != 0) {
    std::fprintf(stderr, "lapyard_textsheet: cannot write %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  std::printf("%zu languages drawn into %s (%d x %d)\n", lines.size(), argv[1], width, height);
  return 0;
}
