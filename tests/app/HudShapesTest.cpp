// The main window's panels on the phone, the tall phone and the tablet, with every button of
// the HUD out and a boost offer showing (which lowers the boost and spin buttons): no two
// buttons take the same spot and each lies on the screen. The tablet's shorter screen is
// where the lowered boost button used to sit on the Speed statistic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "economy/TeachMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/BattleMgr.h"
#include "support/GameHarness.h"
#include "ui/MainWindow.h"

namespace lapyard {
namespace {

struct Shape {
  const char* name;
  int width;
  DeviceType device;
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

// Shown by their features as the game goes on; here all at once, where they are placed.
constexpr const char* kLaterButtons[] = {"TopPanel/btnSpin",     "TopPanel/btnNewCar",   "BottomPanel/btnWait",
                                         "BottomPanel/btnWorld", "BottomPanel/btnOrder", "BottomPanel/btnRepair"};

struct Placed {
  std::string path;
  engine::GameObject* object;
  engine::UiRect bounds;
};

void Collect(engine::GameObject& o, const std::string& path, std::vector<Placed>& out) {
  if (!o.activeSelf()) return;
  if (auto* b = o.GetComponent<engine::Button>(); b && b->isActiveAndEnabled()) {
    out.push_back({path, &o, engine::RectTransform::Of(o)->CanvasBounds()});
  }
  for (engine::GameObject* c : o.children()) Collect(*c, path + "/" + c->name(), out);
}

bool Nested(const engine::GameObject& a, const engine::GameObject& b) {
  for (const engine::GameObject* p = &a; p; p = p->parent()) {
    if (p == &b) return true;
  }
  for (const engine::GameObject* p = &b; p; p = p->parent()) {
    if (p == &a) return true;
  }
  return false;
}

class HudShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(HudShapes, NoTwoButtonsTakeTheSameSpotWhileAnOfferShows) {
  const Shape& s = GetParam();
  testing::GameHarness h(engine::DisplayInfo{s.width, 1280});
  ASSERT_TRUE(h.StartUp());
  ASSERT_EQ(BattleMgr::Instance().deviceType, s.device);
  TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM).SetHasTeach(true);
  Send::SendMsg(SendType::WorldChange, 0);
  engine::GameObject& root = *MainWindow::Instance()->gameObject().Find("Root");
  for (const char* path : kLaterButtons) {
    engine::GameObject* o = root.Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->SetActive(true);
  }
  Send::SendMsg(SendType::ShowBoost);
  Send::SendMsg(SendType::ShowBonusView, BonusMgr::Instance().GetBonusInfo(AdType::Speed));
  h.game->RunSeconds(2.0);
  h.game->ui().Layout();

  std::vector<Placed> buttons;
  Collect(root, "Root", buttons);
  const glm::vec2 screen = h.game->ui().canvasSize();
  for (const char* must : {"Root/TopPanel/Boost/btnBoost", "Root/TopPanel/Bonus/itemView",
                           "Root/BottomPanel/content/btnSpeed", "Root/TopPanel/btnSpin"}) {
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&](const Placed& p) { return p.path == must; }))
        << must << " is out";
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Placed& a = buttons[i];
    EXPECT_TRUE(a.bounds.min.x >= 0 && a.bounds.min.y >= 0 && a.bounds.max.x <= screen.x && a.bounds.max.y <= screen.y)
        << a.path << " lies on the screen";
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Placed& b = buttons[j];
      if (Nested(*a.object, *b.object)) continue;
      EXPECT_FALSE(a.bounds.Overlaps(b.bounds)) << a.path << " and " << b.path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, HudShapes,
                         ::testing::Values(Shape{"Phone", 720, DeviceType::Phone},
                                           Shape{"TallPhone", 590, DeviceType::PhoneX},
                                           Shape{"Tablet", 960, DeviceType::Ipad}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
