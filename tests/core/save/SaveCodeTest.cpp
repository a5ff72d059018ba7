// The save as a code: every key survives the trip, a damaged or doctored code is refused
// with words a player can read, and a refused code leaves the save as it was.
#include "core/save/SaveCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/LocalSave.h"
#include "economy/SaveTransfer.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard {
namespace {

// A save with every kind of value and the awkward texts a key or a string may hold.
void FillAwkwardSave(engine::PrefStore& store) {
  // Thirty digits are more than a 64-bit integer or a double can hold exactly, so this value
  // survives only if it travels as text.
  store.SetString("CURRENT_NAME", "123456789012345678901234567890");
  store.SetString("SUPER_NAME", "20");
  store.SetInt("Grade", 42);
  store.SetInt("Station_Index", 2);
  store.SetInt("BottomSpeedData0", 7);
  store.SetInt("Min", std::numeric_limits<int32_t>::min());
  store.SetInt("Max", std::numeric_limits<int32_t>::max());
  // The three floats are ones a careless conversion loses: the smallest positive value of the
  // type, a zero whose sign == ignores, and a fraction with no short decimal form.
  store.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  store.SetFloat("NegZero", -0.0f);
  store.SetFloat("Third", 1.0f / 3.0f);
  // The key itself holds a tab, a newline and a backslash, so a format that separates its fields
  // with such characters must escape keys as well as values.
  store.SetString("Tabs\tand\nlines\\", "a\tb\nc\rd\\e");
  store.SetString("Empty", "");
  // The length is given because the text starts with a zero byte: built from the bare literal, the
  // string would stop there and be empty. The eight bytes are 00, 01, ff, 80, a space and "end".
  store.SetString("Binary", std::string("\0\x01\xff\x80 end", 8));
  store.SetString("Words", "Größe 価格 ราคา");
  store.SetString("order", R"({"tasks":[1,2,3],"name":"x y"})");
}

// The export time is fixed at 0 since only the entries are kept. Comparing two results compares
// keys, kinds and values in order, so it relies on ImageOfStore listing equal stores in the same
// order.
std::vector<SaveEntry> EntriesOf(const engine::PrefStore& store) { return ImageOfStore(store, 0).entries; }

TEST(SaveCode, ARoundTripKeepsEveryKeyItsKindAndItsValueToTheBit) {
  engine::MemoryPrefStore store;
  FillAwkwardSave(store);
  const SaveImage image = ImageOfStore(store, 1798990000123456);
  const std::string code = EncodeSaveCode(image);
  EXPECT_TRUE(code.starts_with("LAPYARD1:"));
  // With no white space inside, the code stays one unbroken word when it is copied or pasted.
  EXPECT_EQ(code.find_first_of(" \t\n\r"), std::string::npos);

  const DecodedSave back = DecodeSaveCode(code);
  ASSERT_TRUE(back.image) << back.error;
  EXPECT_EQ(back.image->exportedUtcMicros, 1798990000123456);
  // The loop below indexes both lists with one counter, so a difference in length has to stop the
  // test here.
  ASSERT_EQ(back.image->entries.size(), store.Size());
  for (size_t i = 0; i < image.entries.size(); ++i) {
    const SaveEntry& a = image.entries[i];
    const SaveEntry& b = back.image->entries[i];
    EXPECT_EQ(a.key, b.key);
    // The kind must match before the value is read: std::get<float> throws when the entry holds
    // another kind.
    ASSERT_EQ(a.value.index(), b.value.index()) << a.key;
    if (const float* f = std::get_if<float>(&a.value)) {
      // -0.0f == 0.0f is true, so the equality on the next line would let "NegZero" come back as
      // plain zero; the sign is compared on its own.
      EXPECT_EQ(std::signbit(*f), std::signbit(std::get<float>(b.value))) << a.key;
      EXPECT_EQ(*f, std::get<float>(b.value)) << a.key;
    } else {
      EXPECT_EQ(a.value, b.value) << a.key;
    }
  }

  // Into another store: the same keys, and nothing the store held before.
  engine::MemoryPrefStore other;
  // A key the image does not hold, to tell replacing a store from merging into it.
  other.SetInt("Leftover", 1);
  ReplaceStoreWith(other, *back.image);
  EXPECT_FALSE(other.HasKey("Leftover"));
  EXPECT_EQ(EntriesOf(other).size(), image.entries.size());
  EXPECT_EQ(other.GetString("Binary", ""), std::string("\0\x01\xff\x80 end", 8));
}

TEST(SaveCode, ACodeWrappedOverLinesWithSpacesStillReads) {
  engine::MemoryPrefStore store;
  FillAwkwardSave(store);
  const std::string code = EncodeSaveCode(ImageOfStore(store, 5));
  std::string wrapped = "  ";
  // The code is cut every 40 characters; substr shortens the last piece by itself, so 100
  // characters give pieces of 40, 40 and 20. White space ends up before, between and after them.
  for (size_t i = 0; i < code.size(); i += 40) wrapped += code.substr(i, 40) + "\r\n ";
  const DecodedSave back = DecodeSaveCode(wrapped);
  ASSERT_TRUE(back.image) << back.error;
  EXPECT_EQ(back.image->entries, ImageOfStore(store, 5).entries);
}

TEST(SaveCode, ADamagedOrForeignCodeIsRefusedWithItsReason) {
  engine::MemoryPrefStore store;
  FillAwkwardSave(store);
  const std::string code = EncodeSaveCode(ImageOfStore(store, 5));
  // The index of the first character after the colon, 9 for the prefix "LAPYARD1:".
  const size_t body = code.find(':') + 1;
  // The replacement always differs from what was there: an 'A' becomes 'B' and anything else
  // becomes 'A', so no case can pass an undamaged code by accident.
  auto flipped = [&](size_t at) {
    std::string c = code;
    c[at] = c[at] == 'A' ? 'B' : 'A';
    return c;
  };
  struct Case {
    std::string code;
    std::string reason;
  };
  // The prefix is judged before the checksum: the "LAPYARD2:" row carries an undamaged body and
  // must still be refused for its version, while a letter in the version's place is not a Lapyard
  // code at all.
  const Case cases[] = {
      {"", "there is no save code"},
      {"hello", "not a Lapyard save code"},
      {"LAPYARD:abcd", "not a Lapyard save code"},
      {"LAPYARDx:" + code.substr(body), "not a Lapyard save code"},
      {"LAPYARD2:" + code.substr(body), "of version 2; this game reads version 1"},
      {flipped(body + 2), "fails its checksum"},                // inside the checksum
      {flipped(body + 10), "fails its checksum"},               // inside the compressed text
      {flipped(code.size() - 3), "fails its checksum"},         // near its end
      {code.substr(0, code.size() - 8), "fails its checksum"},  // cut short
      {code + "AAAA", "fails its checksum"},                    // something after it
      {code.substr(0, body) + "!!!!" + code.substr(body + 4), "fails its checksum"},
  };
  for (const Case& c : cases) {
    const DecodedSave d = DecodeSaveCode(c.code);
    EXPECT_FALSE(d.image) << c.code;
    // Each row holds only a fragment of the message, so the wording around it may change freely.
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.code << " -> " << d.error;
  }
}

// A code made by hand from a save that is well-formed but not playable.
std::string CodeWith(void (*change)(engine::PrefStore&)) {
  // The change is made before encoding, so the checksum fits the altered save. Such a code decodes
  // cleanly, and only the check for a playable game can refuse it.
  engine::MemoryPrefStore store;
  FillAwkwardSave(store);
  change(store);
  return EncodeSaveCode(ImageOfStore(store, 5));
}

TEST(SaveCode, ACodeThatWouldNotMakeAPlayableGameIsRefused) {
  struct Case {
    const char* name;
    void (*change)(engine::PrefStore&);
    const char* reason;
  };
  // The numbers sit just outside their ranges where a range is named: 0 and 1001 for 1..1000, -1
  // and 8 for 0..7. The kind counts as well as the value: gold stored as the int 5 and a grade
  // stored as the text "5" are both refused.
  const Case cases[] = {
      {"nan float", [](engine::PrefStore& s) { s.SetFloat("Speed", std::nanf("")); }, "Speed is not a number"},
      {"infinite float", [](engine::PrefStore& s) { s.SetFloat("Speed", INFINITY); }, "Speed is not a number"},
      {"negative gold", [](engine::PrefStore& s) { s.SetString("CURRENT_NAME", "-5"); }, "CURRENT_NAME is negative"},
      {"negative diamonds", [](engine::PrefStore& s) { s.SetString("SUPER_NAME", "-1"); }, "SUPER_NAME is negative"},
      {"gold text", [](engine::PrefStore& s) { s.SetString("CURRENT_NAME", "abc"); }, "CURRENT_NAME is not a number"},
      {"gold nan", [](engine::PrefStore& s) { s.SetString("CURRENT_NAME", "nan"); }, "CURRENT_NAME is not a number"},
      {"gold as int", [](engine::PrefStore& s) { s.SetInt("CURRENT_NAME", 5); }, "CURRENT_NAME is not a number"},
      {"experience inf", [](engine::PrefStore& s) { s.SetString("CURRENT_EXP", "inf"); }, "CURRENT_EXP is not a number"},
      {"grade 0", [](engine::PrefStore& s) { s.SetInt("Grade", 0); }, "Grade is 0, outside 1..1000"},
      {"grade 1001", [](engine::PrefStore& s) { s.SetInt("Grade", 1001); }, "Grade is 1001, outside 1..1000"},
      {"grade text", [](engine::PrefStore& s) { s.SetString("Grade", "5"); }, "Grade is not a whole number"},
      {"world 8", [](engine::PrefStore& s) { s.SetInt("Station_Index", 8); }, "Station_Index is 8, outside 0..7"},
      {"world -1", [](engine::PrefStore& s) { s.SetInt("Station_Index", -1); }, "Station_Index is -1"},
      {"speed level", [](engine::PrefStore& s) { s.SetInt("BottomSpeedData7", 100000); }, "BottomSpeedData7 is 100000"},
      {"queue level", [](engine::PrefStore& s) { s.SetInt("WaittingQueue3", -2); }, "WaittingQueue3 is -2"},
  };
  for (const Case& c : cases) {
    const CheckedSave checked = SaveTransfer::Check(CodeWith(c.change));
    EXPECT_FALSE(checked.image) << c.name;
    EXPECT_NE(checked.error.find(c.reason), std::string::npos) << c.name << " -> " << checked.error;
  }
  // The same save unchanged must pass; otherwise the refusals above might come from something in
  // FillAwkwardSave rather than from the changed key.
  const CheckedSave good = SaveTransfer::Check(CodeWith([](engine::PrefStore&) {}));
  ASSERT_TRUE(good.image) << good.error;
  EXPECT_EQ(good.preview.grade, 42);
  EXPECT_EQ(good.preview.world, 2);
  EXPECT_EQ(good.preview.diamond, 20);
}

TEST(SaveCode, ThePreviewSaysGoldLevelWorldAndDate) {
  SavePreview p;
  p.gold = 1500;
  p.diamond = 20;
  p.grade = 12;
  p.world = 2;
  p.exportedUtcMicros = 1798990000123456;  // 2027-01-03T15:26:40Z
  // The world is stored from 0 and shown from 1, so 2 reads as "world 3". The time is cut to the
  // minute, not rounded: 15:26:40 shows as 15:26.
  EXPECT_EQ(p.Text(), "gold 1500, diamonds 20, level 12, world 3 (UK), saved 2027-01-03 15:26 UTC");
  // Large amounts turn to three significant digits with an exponent, where 1500 above is written
  // out in full.
  p.gold = 1.234e30;
  EXPECT_TRUE(p.Text().starts_with("gold 1.23e+30, ")) << p.Text();
}

TEST(SaveCode, ARefusedCodeChangesNothingAndAnAcceptedOneReplacesTheWholeSave) {
  engine::MemoryPrefStore live;
  LocalSave::UseStore(&live);
  live.SetString("CURRENT_NAME", "77");
  live.SetInt("Grade", 3);
  live.SetInt("OnlyHere", 1);
  ASSERT_TRUE(live.Flush());
  // Taken before any code is checked, as the measure for "nothing changed" after each refusal.
  const std::vector<SaveEntry> before = EntriesOf(live);

  const std::string code = CodeWith([](engine::PrefStore&) {});
  std::string tampered = code;
  tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'x' ? 'y' : 'x';
  // One code for each way to fail: the first is damaged in the middle, the second is intact but
  // holds an impossible grade.
  for (const std::string& refused : {tampered, CodeWith([](engine::PrefStore& s) { s.SetInt("Grade", -4); })}) {
    EXPECT_FALSE(SaveTransfer::Check(refused).image);
    EXPECT_EQ(EntriesOf(live), before);
  }
  EXPECT_FALSE(SaveTransfer::RestartRequested());

  const CheckedSave good = SaveTransfer::Check(code);
  ASSERT_TRUE(good.image);
  std::string error;
  // Replace is given no store: it writes to the one LocalSave was pointed at, which is why the
  // result is looked for in `live`.
  ASSERT_TRUE(SaveTransfer::Replace(*good.image, error)) << error;
  EXPECT_EQ(EntriesOf(live), good.image->entries);
  EXPECT_FALSE(live.HasKey("OnlyHere"));
  EXPECT_TRUE(SaveTransfer::RestartRequested());
  // The game's managers go on writing for the rest of the run; none of it reaches the save.
  EXPECT_NE(&LocalSave::Store(), &live);
  LocalSave::SetInt("Grade", 999);
  LocalSave::SaveData();
  // 42 is the grade from the accepted code: neither the 3 set at the start nor the 999 written
  // after the replacement.
  EXPECT_EQ(live.GetInt("Grade", 0), 42);
  // The choice of store is not tied to this test's lifetime, so it is undone here and not left for
  // the next test.
  LocalSave::UseStore(nullptr);
}

}  // namespace
}  // namespace lapyard
