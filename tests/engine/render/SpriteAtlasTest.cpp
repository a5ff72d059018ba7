// Sprite atlases from their JSON: bad rows are left out with one line each, the rest
// packs without overlaps, and Find answers what the packed picture holds.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/UiPictures.h"
#include "engine/render/atlas/SpriteAtlas.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using nlohmann::json;

// Feeds small JSON documents to SpriteAtlases and checks the log, the boxes that Find reports and
// the texels of the painted picture. Add takes an atlas name, a document and optionally a scale;
// Find then fills a SpriteInfo whose texture id is what Picture needs to return the image, and
// TexelAt reads that image through the sprite's uv box. Tests that count messages create their
// LogCapture before adding or loading. The cache test at the end uses a fresh SpriteAtlases for
// each simulated start, so only the files in the cache folder carry over.
json Doc(const char* text) { return json::parse(text); }

// The picture's texel at a point of the sprite given in fractions of its box (0, 0 at the
// bottom-left), premultiplied RGBA.
std::array<int, 4> TexelAt(const Image& img, const SpriteInfo& s, float fx, float fy) {
  // In uv, x and z are the left and right edges, y the bottom and w the top. Picture rows run
  // downwards, so y is larger than w and v falls as fy rises.
  const float u = s.uv.x + (s.uv.z - s.uv.x) * fx, v = s.uv.y + (s.uv.w - s.uv.y) * fy;
  const int x = static_cast<int>(u * static_cast<float>(img.width));
  const int y = static_cast<int>(v * static_cast<float>(img.height));
  // Four bytes per texel, row after row: in a picture 64 wide, texel (3, 2) starts at (2 * 64 + 3)
  // * 4 = 524. The image must still hold its pixels, which it does not after Uploaded until
  // Picture is called again.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

// The name also becomes part of the test's name, so it must be unique and made of letters and
// digits. The sprite text is pasted into a larger document and must be valid JSON by itself, or
// parsing throws before the atlas sees the row.
struct BadRow {
  const char* name;
  const char* sprite;  // the entry of a sprite called "bad"
  const char* says;    // part of the one error line
};

class BadSpriteTest : public ::testing::TestWithParam<BadRow> {};

TEST_P(BadSpriteTest, IsLeftOutWithOneLineAndTheRestLoads) {
  const BadRow& row = GetParam();
  // The style "pill" is there for the MissingNamedColour row: its "$face" has to be filled by a
  // sprite's "colors", which that row leaves out. The good sprite follows the bad one, so it is
  // found only if loading goes on after the error.
  const std::string text = std::string(R"({"styles": {"pill": {"size": [40, 20], "shapes": [{"rect": [0, 0, 40, 20], "color": "$face"}]}},
    "sprites": {"bad": )") + row.sprite + R"(, "good": {"size": [10, 10], "shapes": [{"circle": [5, 5, 4], "color": "FF0000"}]}}})";
  LogCapture log;
  SpriteAtlases atlases;
  atlases.Add("T", json::parse(text));
  // Exactly one: a bad sprite must not log a second error for a later consequence of the first.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprite \"bad\"")) << row.name;
  EXPECT_TRUE(log.Contains(LogLevel::Error, row.says)) << row.name;
  SpriteInfo info;
  EXPECT_FALSE(atlases.Find("T", "bad", info));
  EXPECT_TRUE(atlases.Find("T", "good", info));
  EXPECT_EQ(info.size, glm::vec2(10, 10));
}

// Each row breaks one rule, so the expected message is unambiguous. In BorderTooWide, for example,
// the first and third borders add up to 6 + 6 = 12 on a sprite 10 wide. The lambda at the end
// names each test after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadSpriteTest,
    ::testing::Values(BadRow{"NoSize", R"({"shapes": []})", "size"},
                      BadRow{"NegativeSize", R"({"size": [-4, 10]})", "size"},
                      BadRow{"BorderTooWide", R"({"size": [10, 10], "border": [6, 0, 6, 0]})", "border"},
                      BadRow{"UnknownShape", R"({"size": [10, 10], "shapes": [{"blob": 1}]})", "rect, circle"},
                      BadRow{"ShortRect", R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 4]}]})", "rect must be 4"},
                      BadRow{"BadColour", R"({"size": [10, 10], "shapes": [{"circle": [5, 5, 4], "color": "red"}]})",
                             "no RRGGBB"},
                      BadRow{"UnknownStyle", R"({"style": "round"})", "no style \"round\""},
                      BadRow{"MissingNamedColour", R"({"style": "pill"})", "no colour \"face\""},
                      BadRow{"PolyOfTwo", R"({"size": [10, 10], "shapes": [{"poly": [[0, 0], [1, 1]]}]})", "poly"},
                      BadRow{"TextNumber", R"({"size": ["10", 10]})", "size"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteAtlas, AFileWithoutSpritesIsEmptyWithOneLine) {
  LogCapture log;
  SpriteAtlases atlases;
  // The key is "sprite", not "sprites", so the document is valid JSON but has no sprite list.
  atlases.Add("T", Doc(R"({"sprite": {}})"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(atlases.spriteCount(), 0u);
}

TEST(SpriteAtlas, FindAnswersWhatThePackedPictureHolds) {
  SpriteAtlases atlases;
  // Green takes its size, border and shape from the style and supplies only the colour. The scale
  // of 2 after the document paints two texels per unit, so red's 20 by 10 units take 40 by 20
  // texels.
  atlases.Add("T", Doc(R"({"styles": {"pill": {"size": [60, 30], "border": [14, 10, 14, 10],
      "shapes": [{"rect": [0, 0, 60, 30], "radius": 8, "color": "$face"}]}},
    "sprites": {
      "red": {"size": [20, 10], "shapes": [{"rect": [0, 0, 20, 10], "color": "FF0000"}]},
      "green": {"style": "pill", "colors": {"face": "00FF00"}},
      "blue": {"size": [40, 40], "shapes": [{"circle": [20, 20, 18.7], "color": "0000FF80"}]},
      "fade": {"size": [8, 32], "shapes": [{"rect": [0, 0, 8, 32], "color": "FFFFFF", "color2": "000000"}]}}})"),
              2.0f);
  SpriteInfo red, green, blue, fade, none;
  ASSERT_TRUE(atlases.Find("T", "red", red));
  ASSERT_TRUE(atlases.Find("T", "green", green));
  ASSERT_TRUE(atlases.Find("T", "blue", blue));
  ASSERT_TRUE(atlases.Find("T", "fade", fade));
  // An unknown sprite in a known atlas and a known sprite name in an unknown atlas both give
  // false.
  EXPECT_FALSE(atlases.Find("T", "purple", none));
  EXPECT_FALSE(atlases.Find("Other", "red", none));
  // Size and border stay in the document's units; the scale of 2 does not show in them.
  EXPECT_EQ(green.size, glm::vec2(60, 30));
  EXPECT_EQ(green.border, glm::vec4(14, 10, 14, 10));
  EXPECT_EQ(red.border, glm::vec4(0.0f));
  EXPECT_NE(red.texture, 0u);
  EXPECT_EQ(red.texture, blue.texture);

  UiPictureSource& pictures = atlases;
  // An id that belongs to no picture here gives null.
  EXPECT_EQ(pictures.Picture(red.texture + 1000), nullptr);
  const Image* img = pictures.Picture(red.texture);
  ASSERT_NE(img, nullptr);
  // The boxes stay inside the picture and apart from each other; uv span size × scale
  // texels (less the half texel kept clear at each edge).
  const SpriteInfo* all[] = {&red, &green, &blue, &fade};
  for (const SpriteInfo* s : all) {
    EXPECT_GE(s->uv.x, 0.0f);
    EXPECT_LE(s->uv.z, 1.0f);
    // The top edge w has the smaller v, so it is the one checked against 0, and y against 1.
    EXPECT_GE(s->uv.w, 0.0f);
    EXPECT_LE(s->uv.y, 1.0f);
    // Red, for example, is 20 * 2 = 40 texels wide, and half a texel off each side leaves 39.
    EXPECT_NEAR((s->uv.z - s->uv.x) * static_cast<float>(img->width), s->size.x * 2.0f - 1.0f, 1e-3f);
    EXPECT_NEAR((s->uv.y - s->uv.w) * static_cast<float>(img->height), s->size.y * 2.0f - 1.0f, 1e-3f);
    for (const SpriteInfo* o : all) {
      if (o == s) continue;
      // Two boxes are apart when one ends before the other begins on at least one axis. Vertically
      // a box runs from w to y, so y is compared with the other's w.
      const bool apart = s->uv.z <= o->uv.x || o->uv.z <= s->uv.x || s->uv.y <= o->uv.w || o->uv.y <= s->uv.w;
      EXPECT_TRUE(apart) << "two sprites overlap";
    }
  }
  EXPECT_EQ(TexelAt(*img, red, 0.5f, 0.5f), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(TexelAt(*img, green, 0.5f, 0.5f), (std::array<int, 4>{0, 255, 0, 255}));
  // Half-transparent blue, premultiplied.
  EXPECT_EQ(TexelAt(*img, blue, 0.5f, 0.5f), (std::array<int, 4>{0, 0, 128, 128}));
  // Outside the circle, and the rounded corner of the pill: clear.
  EXPECT_EQ(TexelAt(*img, blue, 0.01f, 0.01f)[3], 0);
  // The point lies about 10 units from the corner circle's centre at (8, 8), beyond its radius of
  // 8.
  EXPECT_EQ(TexelAt(*img, green, 0.01f, 0.01f)[3], 0);
  // The gradient runs from its top colour down to its bottom colour.
  EXPECT_GT(TexelAt(*img, fade, 0.5f, 0.95f)[0], 230);
  // A straight blend gives about 13 at 5 percent of the height and about 242 at 95 percent, so
  // both limits leave room for rounding.
  EXPECT_LT(TexelAt(*img, fade, 0.5f, 0.05f)[0], 25);
  // A circle's edge is anti-aliased: partly covered texels between inside and outside.
  int partial = 0;
  // The sprite is 80 texels wide, so a step of 0.01 moves about 0.8 texel and skips none in the
  // row.
  for (float f = 0.0f; f < 1.0f; f += 0.01f) {
    const int a = TexelAt(*img, blue, f, 0.5f)[3];
    // Full cover gives 128, from the colour's alpha of 80 hex, so partial cover lies strictly
    // between 0 and 128. The radius of 18.7 puts the edges at texels 2.6 and 77.4, inside a texel
    // rather than on a border, which gives one partial texel on each side.
    partial += a > 0 && a < 128;
  }
  EXPECT_GE(partial, 2);
}

TEST(SpriteAtlas, AnUploadedPictureIsLetGoAndPaintedTheSameWhenAskedAgain) {
  SpriteAtlases atlases;
  atlases.Add("T", Doc(R"({"sprites": {"red": {"size": [20, 10], "shapes": [{"rect": [0, 0, 20, 10], "color": "FF0000"}]},
      "other": {"size": [8, 8]}}})"),
              2.0f);
  SpriteInfo red;
  ASSERT_TRUE(atlases.Find("T", "red", red));
  UiPictureSource& pictures = atlases;
  const Image* first = pictures.Picture(red.texture);
  ASSERT_NE(first, nullptr);
  // This has to be a copy: Uploaded empties the very image that first points to.
  const std::vector<uint8_t> painted = first->rgba;
  ASSERT_FALSE(painted.empty());
  pictures.Uploaded(red.texture + 1000);
  EXPECT_EQ(first->rgba.size(), painted.size()) << "another texture's upload keeps this picture";
  pictures.Uploaded(red.texture);
  // The Image itself outlives the upload; only its pixels are given up, so the pointer can still
  // be read here.
  EXPECT_TRUE(first->rgba.empty()) << "the card holds it now";
  const Image* again = pictures.Picture(red.texture);
  ASSERT_NE(again, nullptr);
  // The repainted bytes must match exactly, because the uv boxes handed out earlier are still in
  // use.
  EXPECT_EQ(again->rgba, painted);
  EXPECT_EQ(TexelAt(*again, red, 0.5f, 0.5f), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST(SpriteAtlas, InstallMakesItTheSourceAndRebuildsResolveAgain) {
  SpriteAtlases atlases;
  atlases.Add("T", Doc(R"({"sprites": {"a": {"size": [4, 4]}}})"));
  // The generation is compared only for change, before and after each step, since other tests in
  // the process may have moved it already.
  const uint32_t before = SpriteSourceGeneration();
  atlases.Install();
  EXPECT_EQ(GetSpriteSource(), &atlases);
  EXPECT_EQ(GetUiPictureSource(), &atlases);
  EXPECT_NE(SpriteSourceGeneration(), before);
  const uint32_t installed = SpriteSourceGeneration();
  // Adding under a name already in use replaces that atlas as a whole: afterwards "a" is gone and
  // only "b" is found.
  atlases.Add("T", Doc(R"({"sprites": {"b": {"size": [4, 4]}}})"));
  EXPECT_NE(SpriteSourceGeneration(), installed) << "images must resolve against the new atlas";
  SpriteInfo info;
  EXPECT_FALSE(atlases.Find("T", "a", info));
  EXPECT_TRUE(atlases.Find("T", "b", info));
  // Clears both global sources while the local atlases still exists, so later tests do not start
  // with it installed.
  atlases.Uninstall();
  EXPECT_EQ(GetSpriteSource(), nullptr);
  EXPECT_EQ(GetUiPictureSource(), nullptr);
}

TEST(SpriteAtlas, PackingIsTheSameEveryTime) {
  // Sprites a and b tie in area (300) and in longest side (30), so the packer must also settle
  // ties the same way each time.
  const json doc = Doc(R"({"sprites": {"a": {"size": [30, 10]}, "b": {"size": [10, 30]}, "c": {"size": [20, 20]}}})");
  SpriteAtlases one, two;
  one.Add("T", doc);
  two.Add("T", doc);
  for (const char* name : {"a", "b", "c"}) {
    SpriteInfo x, y;
    ASSERT_TRUE(one.Find("T", name, x));
    ASSERT_TRUE(two.Find("T", name, y));
    EXPECT_EQ(x.uv, y.uv) << name;
  }
}

TEST(SpriteAtlas, AFolderSkipsAFileThatIsNoJson) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Atlas");
  // The stream is a temporary, so the file is written and closed at the end of the statement,
  // before LoadFolder reads it.
  std::ofstream(root / "Atlas" / "Good.json") << R"({"sprites": {"a": {"size": [4, 4]}}})";
  std::ofstream(root / "Atlas" / "Broken.json") << R"({"sprites": )";
  Resources::SetRoot(root);
  LogCapture log;
  SpriteAtlases atlases;
  // The result counts the atlases loaded, not the files found: one of two.
  EXPECT_EQ(atlases.LoadFolder("Atlas"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json"));
  SpriteInfo info;
  // The atlas is named after its file, without the extension.
  EXPECT_TRUE(atlases.Find("Good", "a", info));
  // Resets the root before the folder goes, so later tests do not look for resources there.
  Resources::SetRoot({});
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The two documents differ only in the colour. Name and box are the same, so the sprite packs to
// the same place and uv taken from one picture can be used to read the other.
const char* kRedAtlas = R"({"sprites": {"red": {"size": [20, 10], "shapes": [{"rect": [0, 0, 20, 10], "color": "FF0000"}]}}})";
const char* kBlueAtlas = R"({"sprites": {"red": {"size": [20, 10], "shapes": [{"rect": [0, 0, 20, 10], "color": "0000FF"}]}}})";

// With the error code, a folder that cannot be opened gives an empty list instead of throwing. The
// order of the files is unspecified, so callers look at an entry only after checking that there is
// just one.
std::vector<std::filesystem::path> CachedFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) files.push_back(e.path());
  return files;
}

// A picture painted once is read back by the next start; the file is what that start shows
// (a planted texel proves it was not painted again), and a changed description, a file cut
// short or one of another size is painted afresh.
TEST(SpriteAtlasCache, APaintedPictureIsReadBackUntilItsDescriptionChanges) {
  lapyard::test::TempDir dir;
  // Each call stands for one start of the program: a new SpriteAtlases with the same folder, which
  // is set before Add. The image is returned as a copy because the atlases that own it end with
  // the call.
  const auto picture = [&](const char* doc) {
    SpriteAtlases atlases;
    atlases.SetCacheDir(dir.Path());
    atlases.Add("T", json::parse(doc), 2.0f);
    SpriteInfo s;
    EXPECT_TRUE(atlases.Find("T", "red", s));
    const Image* img = static_cast<UiPictureSource&>(atlases).Picture(s.texture);
    EXPECT_NE(img, nullptr);
    return img ? std::pair{*img, s} : std::pair{Image{}, s};
  };
  const auto [first, red] = picture(kRedAtlas);
  ASSERT_EQ(TexelAt(first, red, 0.5f, 0.5f), (std::array<int, 4>{255, 0, 0, 255}));
  const std::vector<std::filesystem::path> files = CachedFiles(dir.Path());
  ASSERT_EQ(files.size(), 1u);

  // Plant a green texel in the middle of the sprite in the kept file.
  const size_t header = 16;
  {
    // Opening for both reading and writing keeps the file's content; opening for writing alone
    // would empty it. The block closes the file, so the texel is on disk before the next start
    // reads it.
    std::fstream f(files[0], std::ios::in | std::ios::out | std::ios::binary);
    const float u = red.uv.x + (red.uv.z - red.uv.x) * 0.5f, v = red.uv.y + (red.uv.w - red.uv.y) * 0.5f;
    // The same index that TexelAt works out for the sprite's middle, so the check below reads
    // exactly the planted texel.
    const size_t at = (static_cast<size_t>(v * static_cast<float>(first.height)) * static_cast<size_t>(first.width) +
                       static_cast<size_t>(u * static_cast<float>(first.width))) * 4;
    // The pixels follow the header in the same order as in Image::rgba.
    f.seekp(static_cast<std::streamoff>(header + at));
    const char green[4] = {0, static_cast<char>(255), 0, static_cast<char>(255)};
    f.write(green, 4);
  }
  EXPECT_EQ(TexelAt(picture(kRedAtlas).first, red, 0.5f, 0.5f), (std::array<int, 4>{0, 255, 0, 255})) << "read back";

  // Cut short: painted again, and kept whole again.
  std::filesystem::resize_file(files[0], header + 8);
  // Red again, not the planted green, so the picture was painted and not taken from the damaged
  // file.
  EXPECT_EQ(TexelAt(picture(kRedAtlas).first, red, 0.5f, 0.5f), (std::array<int, 4>{255, 0, 0, 255}));
  // Header and pixels are back at full length, so the repainted picture replaced the short file.
  EXPECT_EQ(std::filesystem::file_size(files[0]), header + first.rgba.size());

  // Another description: painted, and the old picture goes.
  EXPECT_EQ(TexelAt(picture(kBlueAtlas).first, red, 0.5f, 0.5f), (std::array<int, 4>{0, 0, 255, 255}));
  const std::vector<std::filesystem::path> now = CachedFiles(dir.Path());
  ASSERT_EQ(now.size(), 1u);
  // The file's name depends on the description, so the new picture gets another name; with the
  // count still 1, the old file has been removed.
  EXPECT_NE(now[0], files[0]);
}

}  // namespace
}  // namespace engine
