// The console's screen commands: `get window`, `get ui`, their expects, and `tap`, which
// must reach an element through the same routing a finger takes, and refuse an element
// that is missing, hidden or under something else.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptConsole.h"
#include "core/bus/Send.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/MainWindow.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// These tests run short console scripts against a whole game in a harness and compare the printed
// lines and the exit code. The helper here returns the lines and, where asked, stores the code: 0
// for a script that ran through, 1 for an expect that did not hold, 2 for a command that was
// refused. The pressing tests put their own button into the main window through a fixture, so the
// harness has to exist before it. A table of single bad lines closes the set, each row run in its
// own harness.
std::vector<std::string> Script(GameHarness& h, const std::string& script, int* code = nullptr) {
  testing::ScriptRun r = testing::RunConsole(h, script);
  if (code) *code = r.code;
  return r.lines;
}

// A button of 200 × 100 at the main window's centre, with a caption on a child, and a
// counter of its clicks.
struct ButtonFixture {
  // Starts the game itself, so a test using the fixture does not call StartUp. The checks are
  // EXPECT because the ASSERT macros return from the function, which a constructor does not allow.
  explicit ButtonFixture(GameHarness& h) {
    EXPECT_TRUE(h.StartUp());
    MainWindow* main = MainWindow::Instance();
    EXPECT_NE(main, nullptr);
    button = MakeRect("TestButton", main->gameObject().Find("Root"), {200, 100});
    button->AddComponent<engine::UiImage>()->SetRaycastTarget(true);
    // The handler is bound to this object's address, so the fixture has to stay where it was
    // built: clicks would not reach a copy's counter.
    button->AddComponent<engine::Button>()->onClick.Add<&ButtonFixture::OnClick>(this);
    engine::GameObject* caption = MakeRect("txt", button, {180, 60});
    caption->AddComponent<engine::Label>()->SetText("Buy 12");
  }
  // Both anchors sit on the parent's middle, so the size delta is the full size and rects made
  // under one parent share a centre.
  static engine::GameObject* MakeRect(const char* name, engine::GameObject* parent, glm::vec2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    return o;
  }
  void OnClick() { ++clicks; }
  engine::GameObject* button = nullptr;
  int clicks = 0;
};

// Paths work with or without the window's name in front, and the button reads as "Buy 12" though
// the label sits on its child. Each expect that holds prints its own line ending in ok.
TEST(ScriptUi, WindowsAndElementsReadAsAPlayerSeesThem) {
  GameHarness h;
  ButtonFixture f(h);
  int code = -1;
  const auto lines = Script(h,
                         "get window MainWindow\n"
                         "get window LoadingWindow\n"
                         "get ui Root/TestButton\n"
                         "get ui MainWindow/Root/TestButton/txt\n"
                         "get ui LoadingWindow/Root\n"
                         "expect window MainWindow open\n"
                         "expect ui Root/TestButton pressable\n"
                         "expect ui Root/TestButton text \"Buy 12\"\n"
                         "expect ui LoadingWindow/Root hidden\n",
                         &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "window MainWindow = open",
                       "window LoadingWindow = closed",
                       "ui Root/TestButton = shown \"Buy 12\" pressable",
                       // The caption takes no taps of its own.
                       "ui MainWindow/Root/TestButton/txt = shown \"Buy 12\" not pressable",
                       "ui LoadingWindow/Root = hidden",
                       "expect window MainWindow open: ok",
                       "expect ui Root/TestButton pressable: ok",
                       "expect ui Root/TestButton text \"Buy 12\": ok",
                       "expect ui LoadingWindow/Root hidden: ok",
                   }));
}

TEST(ScriptUi, ADisabledHiddenOrCoveredButtonIsNotPressable) {
  GameHarness h;
  ButtonFixture f(h);
  f.button->GetComponent<engine::Button>()->SetInteractable(false);
  EXPECT_EQ(Script(h, "get ui Root/TestButton\n"), std::vector<std::string>{"ui Root/TestButton = shown \"Buy 12\" not pressable"});

  f.button->GetComponent<engine::Button>()->SetInteractable(true);
  // The cover is 50 × 50 on the same centre, so it spans 25 units each way while the button spans
  // 100 by 50. Most of the button stays free, yet it counts as covered because the tap goes to its
  // centre.
  engine::GameObject* cover = ButtonFixture::MakeRect("Cover", f.button->parent(), {50, 50});
  cover->AddComponent<engine::UiImage>()->SetRaycastTarget(true);
  int code = -1;
  auto lines = Script(h, "get ui Root/TestButton\ntap Root/TestButton\n", &code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "ui Root/TestButton = shown \"Buy 12\" not pressable",
                       "line 2: cannot tap Root/TestButton: a tap at its centre reaches MainWindow/Root/Cover instead"}));

  // With the cover gone, the refusals below can only come from the button being inactive.
  engine::GameObject::Destroy(cover);
  f.button->SetActive(false);
  // The same hidden button gives code 1 for a failed expect and code 2 for a refused tap.
  lines = Script(h, "expect ui Root/TestButton shown\n", &code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(lines, std::vector<std::string>{"line 1: expected ui Root/TestButton shown, got hidden"});
  lines = Script(h, "tap Root/TestButton\n", &code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(lines, std::vector<std::string>{"line 1: cannot tap Root/TestButton: it is hidden"});
  // Neither refused tap, covered or hidden, may have run the click handler.
  EXPECT_EQ(f.clicks, 0);
}

TEST(ScriptUi, TapPressesAndReleasesThroughTheRouting) {
  GameHarness h;
  ButtonFixture f(h);
  int code = -1;
  auto lines = Script(h, "tap Root/TestButton\n", &code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(lines.size(), 1u);
  // Finding the prefix at position 0 is a starts-with check; the time that follows is left out of
  // the comparison.
  EXPECT_EQ(lines[0].rfind("tap Root/TestButton: 2 frames, time ", 0), 0u) << lines[0];
  EXPECT_EQ(f.clicks, 1);
}

TEST(ScriptUi, ATapOnOpenGroundGoesOnToTheStation) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // The full-screen catcher under everything hands it on as a press and a release.
  struct Counter {
    int downs = 0, ups = 0;
    void Down(const MsgArgs&) { ++downs; }
    void Up(const MsgArgs&) { ++ups; }
  } counter;
  Send::RegisterMsg<&Counter::Down>(SendType::CtrlDown, &counter);
  Send::RegisterMsg<&Counter::Up>(SendType::CtrlUp, &counter);
  int code = -1;
  // The press and the release are counted apart, so a tap that lost its release or sent one twice
  // would show.
  Script(h, "tap imgCtrl\n", &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(counter.downs, 1);
  EXPECT_EQ(counter.ups, 1);
  // The counter is a local, so it must leave the bus before the test returns. The checks above are
  // EXPECT, which lets a failure still reach this line.
  Send::UnregisterReceiver(&counter);
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct BadUiLine {
  const char* name;
  const char* script;
  int code;
  const char* message;
};

// A word the command does not know, such as "ajar", is a usage error with code 2; a well-formed
// expect that meets another state, such as "open" for a closed window, gives code 1.
const BadUiLine kBadUiLines[] = {
    {"UnknownWindow", "get window Nowhere\n", 2, "line 1: unknown window 'Nowhere'"},
    {"WindowWithoutName", "get window\n", 2, "line 1: usage: get window NAME"},
    {"MissingElement", "get ui Root/Nothing\n", 2, "line 1: no element Root/Nothing in the open windows (MainWindow)"},
    {"TapMissing", "tap Root/Nothing\n", 2, "line 1: cannot tap no element Root/Nothing in the open windows (MainWindow)"},
    {"TapClosedWindow", "tap LoadingWindow/Root\n", 2, "line 1: cannot tap LoadingWindow/Root: the window LoadingWindow is closed"},
    {"TapWithoutPath", "tap\n", 2, "line 1: usage: tap PATH"},
    {"ExpectUnknownLook", "expect ui imgCtrl round\n", 2,
     "line 1: usage: expect ui PATH hidden|shown|pressable|\"not pressable\" or expect ui PATH text LABEL"},
    {"ExpectWindowAjar", "expect window MainWindow ajar\n", 2, "line 1: usage: expect window NAME open|closed"},
    {"ExpectWrongWindowState", "expect window LoadingWindow open\n", 1,
     "line 1: expected window LoadingWindow open, got closed"},
    {"ExpectWrongText", "expect ui imgCtrl text Go\n", 1, "line 1: expected ui imgCtrl text Go, got shown \"\" not pressable"},
};

// GoogleTest finds this by the argument's type, so it has to stay in the struct's namespace;
// without it a failure would print the row as raw bytes.
void PrintTo(const BadUiLine& c, std::ostream* os) { *os << c.name; }

class BadUiLineTest : public ::testing::TestWithParam<BadUiLine> {};

TEST_P(BadUiLineTest, StopsTheScriptWithOneLine) {
  const BadUiLine& c = GetParam();
  GameHarness h;
  int code = -1;
  const auto lines = Script(h, c.script, &code);
  EXPECT_EQ(code, c.code);
  // Must stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), c.message);
}

// The generator names each case after its row instead of its index, so a row can be picked with a
// test filter and keeps its name when the table is reordered.
INSTANTIATE_TEST_SUITE_P(ScriptUi, BadUiLineTest, ::testing::ValuesIn(kBadUiLines),
                         [](const ::testing::TestParamInfo<BadUiLine>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lapyard
