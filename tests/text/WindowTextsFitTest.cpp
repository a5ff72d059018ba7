// Every text the player can see in every window and on the main window's panels, measured
// with the real fonts in English, Japanese and Thai: it stays inside its own box, it reads
// at three fifths of its size or more where it was shrunk, and it does not run under a
// button it is not part of. A window added to the catalog without a row here fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/TextFonts.h"
#include "boosters/FacilityMgr.h"
#include "boosters/OrderMgr.h"
#include "boosters/SignMgr.h"
#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/TeachMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"
#include "ui/FlyConfirmWindow.h"
#include "ui/FlyWindow.h"
#include "ui/NewCarWindow.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/RewardTipWindow.h"
#include "ui/ShowCarWindow.h"
#include "ui/SignTipWindow.h"
#include "ui/SpinTipWindow.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

constexpr Language kLanguages3[] = {Language::English, Language::Japanese, Language::Thai};
// Half a unit of rounding either way.
constexpr float kSlack = 0.5f;

void Open(std::string_view name) { WindowMgr::Instance().OpenWindow(name); }

// Each of the views a window shows in turn (its pages), after opening; one view: nothing.
using Views = std::vector<void (*)(GameHarness&)>;

struct FitCase {
  const char* row;
  const char* window;
  void (*open)(GameHarness& h);
  Views views = {};
};

RefitInfo* FirstRefit() { return &RefitMgr::Instance().GetRefitInfoList(0)[0]; }

void SelectAnOrder() {
  OrderMgr& orders = OrderMgr::Instance();
  if (orders.State() == OrderState::None) {
    Send::SendMsg(SendType::SelectOrder, &orders.OrderShowInfoList()[0]);
    WindowMgr::Instance().CloseWindow("OrderWindow");
  }
}

// Every facility revealed and a refit bought, so each page shows its rows and buttons.
void RevealEveryFacility(GameHarness& h) {
  BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(14);
  GradeMgr::Instance().SetCurGrade(30);
  CurrencyMgr::Instance().SetGold(1e9);
  FirstRefit()->SetCurLevel(2);
  CurrencyMgr::Instance().SetGold(2500);
  h.game->RunSeconds(0.2);
}

template <int Page>
void ChoosePage(GameHarness&) {
  Send::SendMsg(SendType::FacilitiesChoosePage, Page);
}

const FitCase kCases[] = {
    {"Main", "MainWindow",
     [](GameHarness&) {
       // Both panels out: the bottom's three statistics, the top's boosts.
       TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM).SetHasTeach(true);
       Send::SendMsg(SendType::WorldChange, 0);
     }},
    {"Loading", "LoadingWindow", [](GameHarness&) { Open("LoadingWindow"); }},
    {"CollectLevelUp", "CollectWindow",
     [](GameHarness&) {
       GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp());
       Send::SendMsg(SendType::OpenLevelCollect);
     }},
    {"CollectOffline", "CollectWindow",
     [](GameHarness&) { ScreenLinks::Get().OpenCollectWin(CollectType::Offline, 123456789); }},
    {"UnlockRoad", "UnlockWindow",
     [](GameHarness&) { ScreenLinks::Get().OpenUnlockWin(UnlockType::Road, nullptr, UnlockWinMode::Normal); }},
    {"UnlockRefit", "UnlockWindow",
     [](GameHarness&) { ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, FirstRefit(), UnlockWinMode::Normal); }},
    {"WorldTip", "WorldTipWindow", [](GameHarness&) { Open("WorldTipWindow"); }},
    {"Station", "StationWindow", [](GameHarness&) { Open("StationWindow"); }},
    {"Spin", "SpinWindow", [](GameHarness&) { Open("SpinWindow"); }},
    {"SpinTip", "SpinTipWindow",
     [](GameHarness&) {
       SpinTipWindow::Instance()->SetData(&SpinMgr::Instance().SpinInfoList()[1]);
       Open("SpinTipWindow");
     }},
    {"SignTip", "SignTipWindow",
     [](GameHarness&) {
       if (SignTipWindow::Instance()->SetData(&SignMgr::Instance().SignInfoList()[0], 20)) Open("SignTipWindow");
     }},
    {"OrderSelect", "OrderSelectWindow", [](GameHarness&) { Open("OrderSelectWindow"); }},
    {"Order", "OrderWindow",
     [](GameHarness&) {
       SelectAnOrder();
       Open("OrderWindow");
     }},
    {"OrderOutTime", "OrderOutTimeWindow",
     [](GameHarness&) {
       SelectAnOrder();
       OrderMgr::Instance().SetOrderTime(0);
       Open("OrderOutTimeWindow");
     }},
    {"OrderGetReward", "OrderGetRewardWindow",
     [](GameHarness&) {
       SelectAnOrder();
       OrderMgr::Instance().CalcRwardGold();
       OrderMgr::Instance().SetState(OrderState::Done);
       Open("OrderGetRewardWindow");
     }},
    {"TipSaboteur", "TipSaboteurWindow", [](GameHarness&) { Open("TipSaboteurWindow"); }},
    {"RepairSaboteur", "RepairSaboteurWindow", [](GameHarness&) { Open("RepairSaboteurWindow"); }},
    {"Skin", "SkinWindow", [](GameHarness&) { Open("SkinWindow"); }},
    {"NewCar", "NewCarWindow",
     [](GameHarness&) {
       NewCarWindow::Instance()->SetData("10");
       Open("NewCarWindow");
     }},
    {"ShowCar", "ShowCarWindow",
     [](GameHarness&) {
       ShowCarWindow::Instance()->SetData("Skin14(Clone)");
       Open("ShowCarWindow");
     }},
    {"SkinTip", "SkinTipWindow", [](GameHarness&) { Open("SkinTipWindow"); }},
    {"Bonus", "BonusWindow", [](GameHarness&) { Open("BonusWindow"); }},
    {"FlyConfirm", "FlyConfirmWindow",
     [](GameHarness&) {
       Open("FlyConfirmWindow");
       FlyConfirmWindow::Instance()->SetData(0);
     }},
    {"Fly", "FlyWindow",
     [](GameHarness&) {
       FlyWindow::Instance()->SetData(123456789);
       Open("FlyWindow");
     }},
    {"RewardTip", "RewardTipWindow",
     [](GameHarness&) {
       RewardTipWindow::Instance()->SetData("BonusSpeed", "Double speed", 1.0f);
       Open("RewardTipWindow");
     }},
    {"FacilitiesAlone", "FacilitiesWindow", [](GameHarness&) { Open("FacilitiesWindow"); }},
    {"FacilitiesPages", "FacilitiesWindow",
     [](GameHarness& h) {
       RevealEveryFacility(h);
       Open("FacilitiesWindow");
     },
     {ChoosePage<1>, ChoosePage<2>, ChoosePage<3>, ChoosePage<4>}},
    {"RefitUpgrade", "RefitUpgradeWindow",
     [](GameHarness& h) {
       RevealEveryFacility(h);
       Open("FacilitiesWindow");
       h.game->RunSeconds(0.5);
       Open("RefitUpgradeWindow");
       RefitUpgradeWindow::Instance()->SetData(FirstRefit());
     }},
};

// The settings window and its language list have their own pictures and checks.
const std::set<std::string_view> kCheckedElsewhere = {"SettingWindow", "LanguageWindow"};

TEST(WindowTextsFit, EveryWindowOfTheCatalogHasItsRow) {
  std::set<std::string_view> rows;
  for (const FitCase& c : kCases) rows.insert(c.window);
  WindowMgr::Instance();
  for (const WindowEntry& w : AllWindows()) {
    if (kCheckedElsewhere.contains(w.name)) continue;
    EXPECT_TRUE(rows.contains(w.name)) << w.name << " has no row in the table of texts that fit";
  }
}

struct Shown {
  engine::GameObject* object;
  engine::Label* label;
};

void Collect(engine::GameObject& o, std::vector<Shown>& labels, std::vector<engine::GameObject*>& buttons) {
  if (!o.activeSelf()) return;
  if (auto* l = o.GetComponent<engine::Label>(); l && l->isActiveAndEnabled() && !l->text().empty() &&
                                                   l->colour().a > 0.05f) {
    labels.push_back({&o, l});
  }
  if (auto* b = o.GetComponent<engine::Button>(); b && b->isActiveAndEnabled()) buttons.push_back(&o);
  for (engine::GameObject* c : o.children()) Collect(*c, labels, buttons);
}

bool Within(const engine::GameObject& o, const engine::GameObject& ancestor) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

// The canvas rectangle the label's lines take, placed by its alignment inside its box.
engine::UiRect InkBounds(engine::GameObject& o, engine::Label& label) {
  const engine::RectTransform& rt = *engine::RectTransform::Of(o);
  const engine::UiRect& r = rt.rect();
  const glm::vec2 size = label.PreferredSize();
  const float x0 = r.min.x + (r.size().x - size.x) * engine::AlignX(label.alignment());
  const float y0 = r.min.y + (r.size().y - size.y) * engine::AlignY(label.alignment());
  const glm::vec2 a = rt.LocalToCanvas({x0, y0}), b = rt.LocalToCanvas({x0 + size.x, y0 + size.y});
  return {glm::min(a, b), glm::max(a, b)};
}

// The text crosses the button's edge. A button that holds the whole text (a backdrop that
// closes the window) is not run into.
bool RunsInto(const engine::UiRect& text, const engine::UiRect& button, float by) {
  const bool overlap = text.min.x + by < button.max.x && button.min.x + by < text.max.x &&
                       text.min.y + by < button.max.y && button.min.y + by < text.max.y;
  const bool inside = glm::all(glm::greaterThanEqual(text.min, button.min)) &&
                      glm::all(glm::lessThanEqual(text.max, button.max));
  return overlap && !inside;
}

// A line of a wrapped text that ends inside a word of a script that spaces its words (their
// letters take at most two bytes) or of Thai (U+0E00..U+0E7F); Chinese and Japanese break
// between any two letters.
bool CutsAWord(engine::Label& label) {
  const std::string& t = label.text();
  const std::vector<engine::TextLine>& lines = label.Lines();
  const auto spaced = [&](size_t at) {
    const auto lead = static_cast<unsigned char>(t[at]);
    return lead < 0xE0 || (lead == 0xE0 && at + 1 < t.size() && (t[at + 1] == '\xB8' || t[at + 1] == '\xB9'));
  };
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    size_t end = lines[i].begin + lines[i].length;
    if (end == 0 || end >= t.size() || t[end] == ' ' || t[end] == '\n' || t[end] == '\r') continue;
    size_t before = end - 1;
    while (before > 0 && (static_cast<unsigned char>(t[before]) & 0xC0) == 0x80) --before;
    if (spaced(end) && spaced(before)) return true;
  }
  return false;
}

void CheckTexts(GameHarness& h, engine::GameObject& root, std::string_view where) {
  h.game->ui().Layout();
  std::vector<Shown> labels;
  std::vector<engine::GameObject*> buttons;
  Collect(root, labels, buttons);
  EXPECT_FALSE(labels.empty()) << where << " shows texts";
  for (const Shown& s : labels) {
    engine::RectTransform& rt = *engine::RectTransform::Of(*s.object);
    const glm::vec2 box = rt.rect().size();
    const glm::vec2 need = s.label->PreferredSize();
    SCOPED_TRACE(std::string(where) + " " + s.object->name() + " \"" + s.label->text() + "\"");
    EXPECT_LE(need.x, box.x + kSlack) << "wider than its box";
    // The leading above and below the letters may pass the box; the letters may not.
    const float leading =
        engine::GetTextMeasurer().LineHeight(s.label->font(), s.label->drawnFontSize()) - s.label->drawnFontSize();
    const float letters = need.y - leading;
    EXPECT_LE(letters, box.y + kSlack) << "taller than its box";
    EXPECT_GE(s.label->drawnFontSize(), s.label->fontSize() * 0.6f) << "shrunk past reading";
    EXPECT_FALSE(CutsAWord(*s.label)) << "a word cut in two";
    const engine::UiRect ink = InkBounds(*s.object, *s.label);
    for (engine::GameObject* b : buttons) {
      if (Within(*s.object, *b)) continue;
      EXPECT_FALSE(RunsInto(ink, engine::RectTransform::Of(*b)->CanvasBounds(), 1.0f)) << "runs under " << b->name();
    }
  }
}

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.row; }

class WindowTextsFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowTextsFit, InEnglishJapaneseAndThai) {
  const FitCase& c = GetParam();
  TextFonts fonts;
  ASSERT_TRUE(fonts.Install()) << "the font packages are installed";
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  h.game->RunSeconds(0.5);
  c.open(h);
  h.game->RunSeconds(1.0);
  WindowMgr& windows = WindowMgr::Instance();
  ASSERT_TRUE(windows.IsOpen(c.window));
  BaseWindow* window = windows.GetWindow(c.window);
  Views views = c.views.empty() ? Views{[](GameHarness&) {}} : c.views;
  for (Language lang : kLanguages3) {
    SettingsMgr::Instance().SetCurLang(lang);
    for (size_t v = 0; v < views.size(); ++v) {
      views[v](h);
      h.game->RunSeconds(0.5);
      CheckTexts(h, window->gameObject(), std::string(LanguageColumn(lang)) + " view " + std::to_string(v));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsFit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace lapyard
