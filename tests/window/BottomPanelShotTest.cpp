// The bottom panel as the window draws it with the real fonts, on the three device shapes
// (phone 9:16, tall phone 9:19.5, tablet 3:4) and in languages of every script the game
// speaks: every facility button and tip out, the statistic buttons in both looks. Each text
// must have all its glyphs in the face that draws it, fit its own box and stay inside the
// button or tip it belongs to without running into the next text, and show as letters in
// the picture. The game runs in a child process, so its singletons leave the other window
// tests alone; with LAPYARD_SHOT_DIR set the pictures are kept there to be looked at.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/TeachMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/SystemLanguage.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/BattleMgr.h"
#include "game/Launch.h"
#include "support/TempDir.h"
#include "ui/MainWindow.h"
#include "window/PngImage.h"

namespace lapyard {
namespace {

struct Shape {
  const char* name;
  int width, height;
  DeviceType device;
  const char* lang;
};

const Shape kShapes[] = {
    {"phone_en", 720, 1280, DeviceType::Phone, "en"},   {"phonex_ja", 591, 1280, DeviceType::PhoneX, "ja"},
    {"ipad_th", 960, 1280, DeviceType::Ipad, "th"},     {"phone_th", 720, 1280, DeviceType::Phone, "th"},
    {"ipad_zh", 960, 1280, DeviceType::Ipad, "zh"},     {"phonex_de", 591, 1280, DeviceType::PhoneX, "de"},
    {"phone_ru", 720, 1280, DeviceType::Phone, "ru"},
};

enum Outcome { kChecked = 0, kNoWindow = 10, kNoStart, kNoSlide, kNoShot, kFaults };

struct Box {
  glm::vec2 lo, hi;
  bool Inside(const Box& o, float slack = 1.0f) const {
    return lo.x >= o.lo.x - slack && lo.y >= o.lo.y - slack && hi.x <= o.hi.x + slack && hi.y <= o.hi.y + slack;
  }
  bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

Box BoundsOf(const engine::RectTransform& rt) {
  const engine::UiRect b = rt.CanvasBounds();
  return {b.min, b.max};
}

std::string Name(const engine::GameObject& o, const engine::GameObject& top) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parent(); p && p != &top; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The element a text is written on: the nearest one above it that draws an image.
const engine::GameObject* Holder(const engine::GameObject& label) {
  for (const engine::GameObject* p = label.parent(); p; p = p->parent()) {
    if (p->GetComponent<engine::UiImage>()) return p;
  }
  return nullptr;
}

void Labels(engine::GameObject& node, std::vector<engine::Label*>& out) {
  if (!node.activeSelf()) return;
  if (auto* l = node.GetComponent<engine::Label>(); l && !l->text().empty()) out.push_back(l);
  for (engine::GameObject* c : node.children()) Labels(*c, out);
}

bool TextPixel(const engine::test::Rgb& c, const glm::vec4& colour) {
  const auto near = [](int v, float want) { return std::abs(v - static_cast<int>(want * 255.0f)) < 40; };
  return near(c[0], colour.r) && near(c[1], colour.g) && near(c[2], colour.b);
}

int CheckPanel(const Shape& shape, const std::filesystem::path& shot, std::ostream& faults) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  SDL_SetWindowSize(backend.window(), shape.width, shape.height);
  engine::DeviceLanguage::SetOverride(std::string(shape.lang));
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // past the first tap, so no dimming layer
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  BattleMgr::Instance().deviceOverride = shape.device;
  Game game(backend);
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  if (!game.launch().started()) return kNoStart;
  game.Frame();

  // Car level 7 with the steps of the statistic, facilities, shop and world buttons due on
  // the next frame; gold for the speed and price levels but not the next car.
  BottomDataInfo& car = *BottomDataMgr::Instance().GetDatas(0).carData;
  for (int i = 0; i < 7; ++i) car.FreeUpgrade();
  for (int index : {TeachMgr::TEACH_BOTTOM, TeachMgr::TEACH_FABRIC, TeachMgr::TEACH_SKIN, TeachMgr::TEACH_WORLD}) {
    TeachInfo& step = TeachMgr::Instance().GetTeachInfo(index);
    step.SetCurTime(step.teach_Time - 0.001f);
  }
  CurrencyMgr::Instance().SetGold(5000);
  game.Frame();
  Send::SendMsg(SendType::SaboteurDestorySuccess);
  Send::SendMsg(SendType::SuperMgrTimeChange, 95.0f);
  Send::SendMsg(SendType::UltraTimeChange, 3725.0f);

  MainWindow* main = MainWindow::Instance();
  engine::GameObject* panel = main ? main->gameObject().Find("Root/BottomPanel") : nullptr;
  if (!panel) return kNoStart;
  const auto x = [&](const char* path) {
    return engine::RectTransform::Of(*panel->Find(path))->anchoredPosition().x;
  };
  bool still = true;
  for (int i = 0; i < 900 && still; ++i) {
    game.Frame();
    still = x("btnWorld") != 315 || x("btnRepair") != 315 || x("ultraTip") != 284;
  }
  if (still) return kNoSlide;
  game.Frame();
  if (!backend.SaveScreenshot(shot)) return kNoShot;
  engine::test::PngImage image;
  if (!image.Load(shot)) return kNoShot;

  const engine::UiSystem& ui = game.ui();
  const Box screen{{0, 0}, ui.canvasSize()};
  std::vector<engine::Label*> labels;
  Labels(*panel, labels);
  if (labels.size() < 11) faults << "only " << labels.size() << " texts on the panel\n";
  struct Drawn {
    const engine::GameObject* holder;
    Box box;
    std::string name;
  };
  std::vector<Drawn> drawn;
  engine::FontSystem& fonts = text.fonts();
  for (engine::Label* label : labels) {
    const std::string name = Name(label->gameObject(), *panel) + " \"" + label->text() + "\"";
    char32_t missing = 0;
    if (!fonts.Covers(fonts.EntryFor(label->text()), label->text(), &missing)) {
      faults << name << ": no glyph for U+" << std::hex << static_cast<uint32_t>(missing) << std::dec << "\n";
    }
    const engine::RectTransform& rt = *engine::RectTransform::Of(label->gameObject());
    const Box own = BoundsOf(rt);
    // Every text here is centred in its box. Its letters stand within about an em; the
    // spacing a font adds above and below a line may reach into the neighbour's.
    const engine::Affine2& m = rt.canvasTransform();
    const glm::vec2 size = glm::vec2(label->PreferredSize().x, label->drawnFontSize()) *
                           glm::vec2(glm::length(m.x), glm::length(m.y));
    const glm::vec2 centre = (own.lo + own.hi) * 0.5f;
    const Box box{centre - size * 0.5f, centre + size * 0.5f};
    if (!box.Inside(own)) faults << name << ": " << size.x << " x " << size.y << " does not fit its box\n";
    const engine::GameObject* holder = Holder(label->gameObject());
    if (!holder || !box.Inside(BoundsOf(*engine::RectTransform::Of(*holder)))) {
      faults << name << ": outside " << (holder ? holder->name() : "any panel") << "\n";
    }
    if (!box.Inside(screen)) faults << name << ": off the screen\n";
    for (const Drawn& d : drawn) {
      if (d.holder == holder && d.box.Overlaps(box)) faults << name << ": runs into " << d.name << "\n";
    }
    drawn.push_back({holder, box, name});
    // Letters in the picture: pixels of the text's colour inside its box.
    const glm::vec2 a = ui.CanvasToScreen(box.lo), b = ui.CanvasToScreen(box.hi);
    int lit = 0, area = 0;
    for (int py = static_cast<int>(b.y); py < static_cast<int>(a.y); ++py) {
      for (int px = static_cast<int>(a.x); px < static_cast<int>(b.x); ++px) {
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
        ++area;
        lit += TextPixel(image.At(px, py), label->colour());
      }
    }
    if (area == 0 || lit < area / 40) faults << name << ": " << lit << " of " << area << " pixels drawn in its colour\n";
  }
  LocalSave::UseStore(nullptr);
  return faults.tellp() > 0 ? kFaults : kChecked;
}

class BottomPanelShot : public ::testing::TestWithParam<Shape> {};

TEST_P(BottomPanelShot, EveryTextIsDrawnWholeInsideItsButton) {
  const Shape& shape = GetParam();
  lapyard::test::TempDir dir;
  const char* keep = std::getenv("LAPYARD_SHOT_DIR");
  const std::filesystem::path shot =
      (keep && *keep ? std::filesystem::path(keep) : dir.Path()) / ("bottom_" + std::string(shape.name) + ".png");
  const std::filesystem::path report = dir / "faults.txt";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ostringstream faults;
    const int code = CheckPanel(shape, shot, faults);
    std::ofstream(report) << faults.str();
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  std::ifstream in(report);
  const std::string faults((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(WEXITSTATUS(status), kChecked) << "10 no window, 11 no start, 12 the buttons never slid in, "
                                              "13 no picture, 14 faults:\n"
                                           << faults;
}

INSTANTIATE_TEST_SUITE_P(Shapes, BottomPanelShot, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
