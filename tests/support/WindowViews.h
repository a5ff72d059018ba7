#pragma once
// Every window of the catalog as a player meets it, each view of it in turn (the pages of
// the facilities window), and a check that every text shown fits: inside its own box, at
// three fifths of its size or more where it was shrunk, no word cut in two, and not under a
// button it is not part of. The text tests measure with the real fonts without a display;
// the window pictures take the same views and run the same check under a real window.

#include <glm/glm.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "boosters/FacilityMgr.h"
#include "boosters/OrderMgr.h"
#include "boosters/SignMgr.h"
#include "boosters/SpinMgr.h"
#include "core/bus/Send.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/SaveTransfer.h"
#include "economy/ScreenLinks.h"
#include "economy/TeachMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "ui/FlyConfirmWindow.h"
#include "ui/FlyWindow.h"
#include "ui/NewCarWindow.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/RestoreWindow.h"
#include "ui/RewardTipWindow.h"
#include "ui/ShowCarWindow.h"
#include "ui/SignTipWindow.h"
#include "ui/SpinTipWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard::testing {

inline void Open(std::string_view name) { WindowMgr::Instance().OpenWindow(name); }

// Each of the views a window shows in turn (its pages), after opening; one view: nothing.
using Views = std::vector<void (*)(Game&)>;

struct WindowView {
  const char* row;
  const char* window;
  void (*open)(Game& game);  // as its opener opens it
  Views views = {};
};

inline void PrintTo(const WindowView& c, std::ostream* out) { *out << c.row; }

inline RefitInfo* FirstRefit() { return &RefitMgr::Instance().GetRefitInfoList(0)[0]; }

inline void SelectAnOrder() {
  OrderMgr& orders = OrderMgr::Instance();
  if (orders.State() == OrderState::None) {
    Send::SendMsg(SendType::SelectOrder, &orders.OrderShowInfoList()[0]);
    WindowMgr::Instance().CloseWindow("OrderWindow");
  }
}

// Every facility revealed and a refit bought, so each page shows its rows and buttons.
inline void RevealEveryFacility(Game& game) {
  BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(14);
  GradeMgr::Instance().SetCurGrade(30);
  CurrencyMgr::Instance().SetGold(1e9);
  FirstRefit()->SetCurLevel(2);
  CurrencyMgr::Instance().SetGold(2500);
  game.RunSeconds(0.2);
}

template <int Page>
void ChoosePage(Game&) {
  Send::SendMsg(SendType::FacilitiesChoosePage, Page);
}

inline const WindowView kWindowViews[] = {
    {"Main", "MainWindow",
     [](Game&) {
       // Both panels out: the bottom's three statistics, the top's boosts.
       TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM).SetHasTeach(true);
       Send::SendMsg(SendType::WorldChange, 0);
     }},
    {"Loading", "LoadingWindow", [](Game&) { Open("LoadingWindow"); }},
    {"CollectLevelUp", "CollectWindow",
     [](Game&) {
       GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp());
       Send::SendMsg(SendType::OpenLevelCollect);
     }},
    {"CollectOffline", "CollectWindow",
     [](Game&) { ScreenLinks::Get().OpenCollectWin(CollectType::Offline, 123456789); }},
    {"UnlockRoad", "UnlockWindow",
     [](Game&) { ScreenLinks::Get().OpenUnlockWin(UnlockType::Road, nullptr, UnlockWinMode::Normal); }},
    {"UnlockRefit", "UnlockWindow",
     [](Game&) { ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, FirstRefit(), UnlockWinMode::Normal); }},
    {"WorldTip", "WorldTipWindow", [](Game&) { Open("WorldTipWindow"); }},
    {"Station", "StationWindow", [](Game&) { Open("StationWindow"); }},
    {"Spin", "SpinWindow", [](Game&) { Open("SpinWindow"); }},
    {"SpinTip", "SpinTipWindow",
     [](Game&) {
       SpinTipWindow::Instance()->SetData(&SpinMgr::Instance().SpinInfoList()[1]);
       Open("SpinTipWindow");
     }},
    {"SignTip", "SignTipWindow",
     [](Game&) {
       if (SignTipWindow::Instance()->SetData(&SignMgr::Instance().SignInfoList()[0], 20)) Open("SignTipWindow");
     }},
    {"OrderSelect", "OrderSelectWindow", [](Game&) { Open("OrderSelectWindow"); }},
    {"Order", "OrderWindow",
     [](Game&) {
       SelectAnOrder();
       Open("OrderWindow");
     }},
    {"OrderOutTime", "OrderOutTimeWindow",
     [](Game&) {
       SelectAnOrder();
       OrderMgr::Instance().SetOrderTime(0);
       Open("OrderOutTimeWindow");
     }},
    {"OrderGetReward", "OrderGetRewardWindow",
     [](Game&) {
       SelectAnOrder();
       OrderMgr::Instance().CalcRwardGold();
       OrderMgr::Instance().SetState(OrderState::Done);
       Open("OrderGetRewardWindow");
     }},
    {"TipSaboteur", "TipSaboteurWindow", [](Game&) { Open("TipSaboteurWindow"); }},
    {"RepairSaboteur", "RepairSaboteurWindow", [](Game&) { Open("RepairSaboteurWindow"); }},
    // Only the new-car button opens it, closing the main window (whose settings button
    // its back button would cover).
    {"Skin", "SkinWindow",
     [](Game&) {
       Send::SendMsg(SendType::EnterSkin, true);
       WindowMgr::Instance().CloseWindow("MainWindow");
       Open("SkinWindow");
       Send::SendMsg(SendType::OpenNewSkin);
     }},
    {"NewCar", "NewCarWindow",
     [](Game&) {
       NewCarWindow::Instance()->SetData("10");
       Open("NewCarWindow");
     }},
    {"ShowCar", "ShowCarWindow",
     [](Game&) {
       ShowCarWindow::Instance()->SetData("Skin14(Clone)");
       Open("ShowCarWindow");
     }},
    {"SkinTip", "SkinTipWindow", [](Game&) { Open("SkinTipWindow"); }},
    {"Bonus", "BonusWindow", [](Game&) { Open("BonusWindow"); }},
    {"FlyConfirm", "FlyConfirmWindow",
     [](Game&) {
       Open("FlyConfirmWindow");
       FlyConfirmWindow::Instance()->SetData(0);
     }},
    {"Fly", "FlyWindow",
     [](Game&) {
       FlyWindow::Instance()->SetData(123456789);
       Open("FlyWindow");
     }},
    {"RewardTip", "RewardTipWindow",
     [](Game&) {
       RewardTipWindow::Instance()->SetData("BonusSpeed", "Double speed", 1.0f);
       Open("RewardTipWindow");
     }},
    {"FacilitiesAlone", "FacilitiesWindow", [](Game&) { Open("FacilitiesWindow"); }},
    {"FacilitiesPages", "FacilitiesWindow",
     [](Game& game) {
       RevealEveryFacility(game);
       Open("FacilitiesWindow");
     },
     {ChoosePage<1>, ChoosePage<2>, ChoosePage<3>, ChoosePage<4>}},
    {"RefitUpgrade", "RefitUpgradeWindow",
     [](Game& game) {
       RevealEveryFacility(game);
       Open("FacilitiesWindow");
       game.RunSeconds(0.5);
       Open("RefitUpgradeWindow");
       RefitUpgradeWindow::Instance()->SetData(FirstRefit());
     }},
    {"Purch", "PurchWindow", [](Game&) { Open("PurchWindow"); }},
    {"RemoveAD", "RemoveADWindow", [](Game&) { Open("RemoveADWindow"); }},
    // Waiting for the store, then its answer.
    {"RestoreTip", "RestoreTipWindow", [](Game&) { Open("RestoreTipWindow"); },
     {[](Game&) {}, [](Game&) { Send::SendMsg(SendType::PurchaseRestoreResult, false); }}},
    {"Rate", "RateWindow", [](Game&) { Open("RateWindow"); }},
    {"Cheat", "CheatWindow", [](Game&) { Open("CheatWindow"); }},
    {"Backup", "BackupWindow", [](Game&) { Open("BackupWindow"); }},
    // Asking, then a refused code, then a good one waiting for the confirm.
    {"Restore", "RestoreWindow", [](Game&) { Open("RestoreWindow"); },
     {[](Game&) {}, [](Game&) { RestoreWindow::Instance()->Take("not a save code"); },
      [](Game&) { RestoreWindow::Instance()->Take(SaveTransfer::ExportCode(0)); }}},
    {"Snapshot", "SnapshotWindow",
     [](Game&) {
       SaveTransfer::SetRecoveredFrom("2027-01-02 21:40");
       Open("SnapshotWindow");
     }},
};

// Half a unit of rounding either way.
inline constexpr float kSlack = 0.5f;

struct Shown {
  engine::GameObject* object;
  engine::Label* label;
  engine::UiRect clip;  // what the scroll lists around it leave on screen, in canvas units
};

inline engine::UiRect Intersect(const engine::UiRect& a, const engine::UiRect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline bool Empty(const engine::UiRect& r) { return r.max.x <= r.min.x || r.max.y <= r.min.y; }

inline void Collect(engine::GameObject& o, engine::UiRect clip, std::vector<Shown>& labels, std::vector<Shown>& buttons) {
  if (!o.activeSelf()) return;
  if (auto* c = o.GetComponent<engine::RectClip>(); c && c->isActiveAndEnabled()) {
    clip = Intersect(clip, engine::RectTransform::Of(o)->CanvasBounds());
  }
  if (auto* l = o.GetComponent<engine::Label>(); l && l->isActiveAndEnabled() && !l->text().empty() &&
                                                   l->colour().a > 0.05f) {
    labels.push_back({&o, l, clip});
  }
  if (auto* b = o.GetComponent<engine::Button>(); b && b->isActiveAndEnabled()) buttons.push_back({&o, nullptr, clip});
  for (engine::GameObject* c : o.children()) Collect(*c, clip, labels, buttons);
}

inline bool Within(const engine::GameObject& o, const engine::GameObject& ancestor) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

// The canvas rectangle the label's lines take, placed by its alignment inside its box.
inline engine::UiRect InkBounds(engine::GameObject& o, engine::Label& label) {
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
inline bool RunsInto(const engine::UiRect& text, const engine::UiRect& button, float by) {
  const bool overlap = text.min.x + by < button.max.x && button.min.x + by < text.max.x &&
                       text.min.y + by < button.max.y && button.min.y + by < text.max.y;
  const bool inside = glm::all(glm::greaterThanEqual(text.min, button.min)) &&
                      glm::all(glm::lessThanEqual(text.max, button.max));
  return overlap && !inside;
}

// A line of a wrapped text that ends inside a word of a script that spaces its words (their
// letters take at most two bytes) or of Thai (U+0E00..U+0E7F); Chinese and Japanese break
// between any two letters.
inline bool CutsAWord(engine::Label& label) {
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

// What does not fit, one line a text; empty when everything does.
inline std::vector<std::string> TextFaults(Game& game, engine::GameObject& root, std::string_view where) {
  game.ui().Layout();
  std::vector<std::string> faults;
  std::vector<Shown> labels, buttons;
  const engine::UiRect everywhere{glm::vec2(-1e9f), glm::vec2(1e9f)};
  Collect(root, everywhere, labels, buttons);
  if (labels.empty()) faults.push_back(std::string(where) + ": shows no text");
  for (const Shown& s : labels) {
    engine::RectTransform& rt = *engine::RectTransform::Of(*s.object);
    const glm::vec2 box = rt.rect().size();
    const glm::vec2 need = s.label->PreferredSize();
    std::string what(where);
    what.append(" ").append(s.object->name()).append(" \"").append(s.label->text()).append("\": ");
    const auto fault = [&](std::string_view why) { faults.push_back(what + std::string(why)); };
    if (need.x > box.x + kSlack) fault("wider than its box");
    // The leading above and below the letters may pass the box; the letters may not.
    const float leading =
        engine::GetTextMeasurer().LineHeight(s.label->font(), s.label->drawnFontSize()) - s.label->drawnFontSize();
    if (need.y - leading > box.y + kSlack) fault("taller than its box");
    if (s.label->drawnFontSize() < s.label->fontSize() * 0.6f) fault("shrunk past reading");
    if (CutsAWord(*s.label)) fault("a word cut in two");
    // A row scrolled out of its list is not seen, nor is a button there.
    const engine::UiRect ink = Intersect(InkBounds(*s.object, *s.label), s.clip);
    if (Empty(ink)) continue;
    for (const Shown& b : buttons) {
      if (Within(*s.object, *b.object)) continue;
      const engine::UiRect button = Intersect(engine::RectTransform::Of(*b.object)->CanvasBounds(), b.clip);
      if (!Empty(button) && RunsInto(ink, button, 1.0f)) fault("runs under " + b.object->name());
    }
  }
  return faults;
}

}  // namespace lapyard::testing
