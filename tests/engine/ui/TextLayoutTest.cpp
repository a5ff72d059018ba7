// Line breaking of labels with a fixed advance: 10 units a character at size 20.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "UiKit.h"

namespace {

// Lines wraps a text through BreakLines and returns the pieces as strings, cut from the input by
// begin and length. It also checks each width against the number of code points, so a multi-byte
// character counts 10 units like an ASCII one. The label test covers when lines are made anew:
// after a change of the rectangle or of the installed measurer.
std::vector<std::string> Lines(std::string_view text, float width) {
  engine::FixedAdvanceMeasurer m(0.5f, 1.25f);
  std::vector<engine::TextLine> lines;
  engine::BreakLines(text, width, m, 0, 20.0f, lines);
  std::vector<std::string> out;
  for (const engine::TextLine& l : lines) {
    out.emplace_back(text.substr(l.begin, l.length));
    EXPECT_FLOAT_EQ(l.width, 10.0f * static_cast<float>(engine::CountCodePoints(out.back())));
  }
  return out;
}

struct Case {
  const char* what;
  const char* text;
  float width;  // < 0: no wrapping
  std::vector<std::string> lines;
};

}  // namespace

// A line as wide as the limit still fits: 7 characters make 70. An empty text gives no line at
// all, while two breaks in a row give an empty one.
TEST(UiTextLayoutTest, BreaksAtSpacesLineBreaksAndCodePoints) {
  const Case cases[] = {
      {"fits", "hello world", 200, {"hello world"}},
      {"fits exactly", "exactly", 70, {"exactly"}},
      {"wraps at the space", "hello world", 60, {"hello", "world"}},
      {"a word wider than the line breaks inside", "hello world", 40, {"hell", "o", "worl", "d"}},
      {"spaces at a wrap go nowhere", "word  two", 50, {"word", "two"}},
      {"leading spaces of a paragraph stay", "  ab", 100, {"  ab"}},
      {"explicit breaks, blank lines kept", "a\nb\n\nc", -1, {"a", "b", "", "c"}},
      {"carriage returns dropped", "a\r\nb", -1, {"a", "b"}},
      {"without wrapping a line is as long as it is", "a long line that never wraps", -1,
       {"a long line that never wraps"}},
      {"text without spaces wraps between characters", "一二三四五六", 30, {"一二三", "四五六"}},
      {"breaks and wrapping together", "ab cd\nefgh", 30, {"ab", "cd", "efg", "h"}},
      {"a line too narrow for one character still takes one", "ab", 5, {"a", "b"}},
      {"empty", "", 100, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

TEST(UiTextLayoutTest, BrokenUtf8NeverStallsTheBreaker) {
  // A lone lead byte and a stray continuation byte each count as one character.
  const std::string text = std::string("a\xE4") + "b\x80" + "cd";
  // Width 20 holds two characters, and the text has no space or line break to drop, so all 6 bytes
  // have to come back.
  const std::vector<std::string> lines = Lines(text, 20);
  size_t bytes = 0;
  for (const std::string& l : lines) bytes += l.size();
  EXPECT_EQ(bytes, text.size());
}

namespace {

class UiLabelTest : public uitest::UiTest {};

}  // namespace

TEST_F(UiLabelTest, LinesFollowTheWidthAndTheMeasurer) {
  engine::GameObject* go = Box("txt", {0, 0}, {100, 100});
  auto* label = go->AddComponent<engine::Label>();
  label->SetFontSize(20);
  label->SetWrap(true);
  label->SetText("one two three");
  ui.Layout();
  EXPECT_EQ(label->Lines().size(), 2u);  // "one two" | "three"
  engine::RectTransform::Of(*go)->SetSizeDelta({60, 100});
  ui.Layout();
  // "one two" needs 70 and no longer fits in 60.
  EXPECT_EQ(label->Lines().size(), 3u);
  // The widest line, "three", is 5 × 10 = 50; three lines of 20 × 1.25 = 25 make 75.
  EXPECT_EQ(label->PreferredSize(), glm::vec2(50, 75));
  // A wider font installed later: laid out again without any other change.
  engine::FixedAdvanceMeasurer wide(1.0f, 1.0f);
  engine::SetTextMeasurer(&wide);
  ui.Layout();
  EXPECT_EQ(label->Lines().size(), 4u);  // "one" "two" "thr" "ee" at 20 a character
  // wide is a local, so its address has to be replaced before the body returns; TearDown runs only
  // after that.
  engine::SetTextMeasurer(&measurer);
}

// A long translation in a label that shrinks to fit is drawn smaller, as wide as its box at
// most; a short one keeps its size, and a label that neither shrinks nor wraps runs over.
TEST_F(UiLabelTest, AShrinkingLabelDrawsALongLineSmallerToFitItsWidth) {
  engine::GameObject* go = Box("txt", {0, 0}, {100, 40});
  auto* label = go->AddComponent<engine::Label>();
  label->SetFontSize(20);  // 10 units a character with the test measurer
  label->SetShrinkToFit(true);
  const struct {
    const char* text;
    float size;
  } cases[] = {{"Level", 20}, {"Stufenaufstieg", 20.0f * 100.0f / 140.0f}, {"Up", 20}};
  for (const auto& c : cases) {
    label->SetText(c.text);
    ui.Layout();
    EXPECT_NEAR(label->drawnFontSize(), c.size, 0.11f) << c.text;
    EXPECT_LE(label->PreferredSize().x, 100.0f) << c.text;
    EXPECT_FLOAT_EQ(label->fontSize(), 20) << c.text << ": the authored size stays";
    const engine::DrawList& list = ui.BuildDrawList();
    ASSERT_FALSE(list.cmds.empty()) << c.text;
    EXPECT_FLOAT_EQ(list.cmds.back().fontSize, label->drawnFontSize()) << c.text;
  }
  // A wider box gives the long line back more of its size.
  label->SetText("Stufenaufstieg");
  engine::RectTransform::Of(*go)->SetSizeDelta({140, 40});
  ui.Layout();
  EXPECT_NEAR(label->drawnFontSize(), 20, 0.11f);
  label->SetShrinkToFit(false);
  engine::RectTransform::Of(*go)->SetSizeDelta({100, 40});
  ui.Layout();
  EXPECT_FLOAT_EQ(label->drawnFontSize(), 20);
  EXPECT_FLOAT_EQ(label->PreferredSize().x, 140);
}

// Wrapping and shrinking: set smaller until the lines fit the box's height and no word with
// spaces around it (or of Thai) is cut, while Chinese or Japanese still breaks between letters.
TEST_F(UiLabelTest, AWrappedLabelThatShrinksKeepsItsWordsWholeAndItsLinesInsideItsBox) {
  engine::GameObject* go = Box("txt", {0, 0}, {100, 50});
  auto* label = go->AddComponent<engine::Label>();
  label->SetFontSize(20);  // 10 units a character, 25 a line
  label->SetWrap(true);
  label->SetShrinkToFit(true);
  const struct {
    const char* text;
    float size;
    size_t lines;
  } cases[] = {
      {"Super manager", 20, 2},  // "Super" "manager": whole words at full size
      {"Decorations", 18, 1},    // eleven letters in ten places: smaller, not "Decoration" "s"
      {"one two three four five", 14.5f, 2},  // three lines at 20 and at 18 too tall for the box
      // Sixteen Thai code points, one word: on one line, smaller, rather than cut.
      {"\u0E0B\u0E39\u0E40\u0E1B\u0E2D\u0E23\u0E4C\u0E1C\u0E39\u0E49\u0E08\u0E31\u0E14\u0E01\u0E32\u0E23", 11.7f,
       1},
      // Twelve CJK letters: broken between them at full size.
      {"\u5F85\u5408\u5BA4\u306E\u8A2D\u5099\u3067\u3059\u5F85\u5408\u5BA4\u306E", 20, 2},
  };
  for (const auto& c : cases) {
    label->SetText(c.text);
    ui.Layout();
    EXPECT_NEAR(label->drawnFontSize(), c.size, 0.11f) << c.text;
    EXPECT_EQ(label->Lines().size(), c.lines) << c.text;
    EXPECT_LE(label->PreferredSize().x, 100.0f) << c.text;
    EXPECT_LE(label->PreferredSize().y, 50.0f) << c.text;
  }
  // Not shrinking, a wrapped label keeps its size and cuts the word.
  label->SetShrinkToFit(false);
  label->SetText("Decorations");
  ui.Layout();
  EXPECT_FLOAT_EQ(label->drawnFontSize(), 20);
  EXPECT_EQ(label->Lines().size(), 2u);
}
