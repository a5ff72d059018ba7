// Display texts in the current language: the look-up with its fall-backs, the tolerant
// formatting of translated patterns, and the proxies that keep static texts translated.
#include <gtest/gtest.h>

#include <string>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/settings/LangProxy.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextComponent.h"

namespace lapyard {
namespace {

// Keeps its text in a plain string, so the proxies and Util can be tested through the
// TextComponent interface without a real widget.
class FakeLabel : public engine::TextComponent {
 public:
  explicit FakeLabel(std::string authored) : text_(std::move(authored)) {}
  const std::string& text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }

 private:
  std::string text_;
};

class LangTextTest : public ::testing::Test {
 protected:
  // The rows are put straight into the shared cache, which is cleared first so that no row from
  // elsewhere can answer a look-up.
  void SetUp() override {
    LocalSave::UseStore(&store);
    RefLanguage::cacheMap.Clear();
    Row("Hello", "Hallo", "", "Привет");
    // The doubled backslash puts a backslash and the letter n into the row, as two characters.
    // GetValue has to turn them into a line break.
    Row("Two lines", "Erste\\nZweite", "", "");
    // The French text asks for an argument that is never passed and the Russian one opens a brace
    // it does not close, as faulty translations might.
    Row("Level {0} of {1}", "Stufe {0} von {1}", "Niveau {2}", "{ уровень {0}");
    Row("Empty", "", "", "");
  }
  void TearDown() override {
    // The settings are one shared instance, so the language goes back to English for later tests.
    // The store is let go last, before this fixture and the store with it are destroyed.
    settings.SetCurLang(Language::English);
    RefLanguage::cacheMap.Clear();
    LocalSave::UseStore(nullptr);
  }
  // There is no English column to fill: the key is itself the English text.
  static void Row(const std::string& key, const std::string& de, const std::string& fr, const std::string& ru) {
    RefLanguage row;
    row.Key = key;
    row.DE = de;
    row.FR = fr;
    row.RU = ru;
    RefLanguage::cacheMap.Set(key, row);
  }

  engine::MemoryPrefStore store;
  SettingsMgr& settings = SettingsMgr::Instance();
};

TEST_F(LangTextTest, GetValueFallsBackToTheKey) {
  struct Case {
    Language language;
    std::string_view key;
    std::string_view text;
  };
  const Case cases[] = {
      {Language::German, "Hello", "Hallo"},
      {Language::English, "Hello", "Hello"},
      {Language::French, "Hello", "Hello"},  // an empty translation shows the key
      {Language::Russian, "Hello", "Привет"},
      {static_cast<Language>(27), "Hello", "Hello"},  // a language not offered reads the key column
      {Language::German, "No such row", "No such row"},
      {Language::German, "", ""},
      {Language::German, "Two lines", "Erste\nZweite"},
      {Language::German, "Empty", "Empty"},
  };
  for (const Case& c : cases) {
    settings.SetCurLang(c.language);
    // The number is printed because one case uses a value that has no name in the enum.
    EXPECT_EQ(RefLanguage::GetValue(c.key), c.text) << c.key << " in " << static_cast<int>(c.language);
  }
}

TEST_F(LangTextTest, GetValueParamFillsPlaceholdersAndKeepsBadOnesAsWritten) {
  struct Case {
    Language language;
    std::string_view key;
    std::vector<std::string_view> args;
    std::string_view text;
    // One warning per call, however many placeholders are bad: "a } b {x} {0" has three faults and
    // logs once.
    bool warns;
  };
  // Keys without a row serve as their own pattern. Doubled braces stand for single ones, so "{{0}}
  // is {0}" with x becomes "{0} is x". An index too large for an integer stays as written instead
  // of wrapping round to a valid argument.
  const Case cases[] = {
      {Language::German, "Level {0} of {1}", {"3", "8"}, "Stufe 3 von 8", false},
      {Language::English, "Level {0} of {1}", {"3", "8"}, "Level 3 of 8", false},
      {Language::English, "Level {0} of {1}", {"3"}, "Level 3 of {1}", true},
      {Language::French, "Level {0} of {1}", {"3", "8"}, "Niveau {2}", true},
      {Language::Russian, "Level {0} of {1}", {"3", "8"}, "{ уровень 3", true},
      {Language::English, "{{0}} is {0}", {"x"}, "{0} is x", false},
      {Language::English, "a } b {x} {0", {"x"}, "a } b {x} {0", true},
      {Language::English, "{0}{0}{99999999999999999999}", {"ab"}, "abab{99999999999999999999}", true},
      {Language::English, "No placeholders", {}, "No placeholders", false},
  };
  for (const Case& c : cases) {
    settings.SetCurLang(c.language);
    // Made anew for each case and after the language change, so only the formatting's own lines
    // are counted.
    engine::LogCapture log;
    EXPECT_EQ(RefLanguage::GetValueParam(c.key, c.args), c.text) << c.key;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0) << c.key;
  }
}

TEST_F(LangTextTest, AProxyTranslatesItsTextAndFollowsTheLanguage) {
  settings.SetCurLang(Language::German);
  engine::GameObject* go = engine::GameObject::Create("caption");
  auto* label = go->AddComponent<FakeLabel>("Hello");
  // Added after the label, whose authored text it takes as the key; the translation is there as
  // soon as the call returns.
  go->AddComponent<LangProxy>();
  EXPECT_EQ(label->text(), "Hallo");
  settings.SetCurLang(Language::Russian);
  // "Hallo" is no key, so this works only because the proxy remembers "Hello" instead of reading
  // the label again.
  EXPECT_EQ(label->text(), "Привет");

  // Shown again in another language, it still knows its key.
  go->SetActive(false);
  go->SetActive(true);
  settings.SetCurLang(Language::English);
  // Had the proxy taken its key anew when shown, it would have picked up the Russian word, which
  // has no row, and that word would still stand here.
  EXPECT_EQ(label->text(), "Hello");

  // While hidden it does not listen; shown, it catches up.
  go->SetActive(false);
  settings.SetCurLang(Language::German);
  EXPECT_EQ(label->text(), "Hello");
  go->SetActive(true);
  EXPECT_EQ(label->text(), "Hallo");
  engine::GameObject::Destroy(go);
}

// A caption that code has taken over (a counter authored with a word) keeps the code's text.
TEST_F(LangTextTest, AProxyWithoutAKeyLeavesATextThatCodeWroteSince) {
  settings.SetCurLang(Language::German);
  engine::GameObject* go = engine::GameObject::Create("caption");
  auto* label = go->AddComponent<FakeLabel>("Hello");
  go->AddComponent<LangProxy>();
  EXPECT_EQ(label->text(), "Hallo");
  // From here the label differs from what the proxy last put there, and that text must survive
  // both a language change and being shown again.
  label->SetText("42 laps");
  settings.SetCurLang(Language::Russian);
  EXPECT_EQ(label->text(), "42 laps");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(label->text(), "42 laps");
  engine::GameObject::Destroy(go);
}

TEST_F(LangTextTest, AProxyWithAKeyShowsThatKeyAndLeavesTheBusWhenDestroyed) {
  // Compared with the count before, as other parts of the program may listen too.
  const size_t before = Send::HandlerCount(SendType::LangChange);
  settings.SetCurLang(Language::German);
  engine::GameObject* go = engine::GameObject::Create("caption");
  go->SetActive(false);  // as a template is built: fields first, activation last
  auto* label = go->AddComponent<FakeLabel>("placeholder");
  // Set while the object is inactive, so the proxy finds its key on activation and never uses
  // "placeholder" as one.
  go->AddComponent<LangProxy>()->key = "Hello";
  go->SetActive(true);
  EXPECT_EQ(label->text(), "Hallo");
  EXPECT_EQ(Send::HandlerCount(SendType::LangChange), before + 1);
  engine::GameObject::Destroy(go);
  // The frame is ended before counting, so a destruction put off to the end of the frame has taken
  // effect.
  engine::Scene::Get().EndFrame();
  EXPECT_EQ(Send::HandlerCount(SendType::LangChange), before);
  // A handler left on the bus would now be called for a destroyed proxy.
  settings.SetCurLang(Language::Russian);  // nothing left to call
}

TEST_F(LangTextTest, UtilSetTextShowsTheTranslationAndSkipsAMissingWidget) {
  settings.SetCurLang(Language::German);
  engine::GameObject* go = engine::GameObject::Create("label");
  auto* label = go->AddComponent<FakeLabel>("");
  Util::SetText(label, "Hello");
  EXPECT_EQ(label->text(), "Hallo");
  // Nothing to compare: the test passes if the call with no widget simply returns.
  Util::SetText(nullptr, "Hello");
  engine::GameObject::Destroy(go);
}

}  // namespace
}  // namespace lapyard
