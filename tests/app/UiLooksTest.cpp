// What the windows draw: the shipped atlas has every sprite the game asks for, the
// loading screen's title, bar and tip reach the draw list with their sprites, and the main
// window's tap effects burst where they are asked for and fade away.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "game/Launch.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/render/atlas/SpriteAtlas.h"
#include "engine/res/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "support/GameHarness.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace engine {
namespace {

// Every sprite a shipped window template names, and the names the game's code builds
// (the world flags), are in the shipped atlas, which loads without a single error.
TEST(SpriteAtlas, TheShippedAtlasHasEverySpriteTheGameAsksFor) {
  LogCapture log;
  SpriteAtlases atlases;
  ASSERT_GE(atlases.LoadFolder("Atlas"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  std::vector<std::string> names = {"btnSure", "btnCollect", "btnCollectLock", "btnLock", "btnUnlock", "btnUpgrade",
                                    "btnClose", "bottomUnlock", "bottomLock", "btnSign", "btnSet", "coin",
                                    "diamond", "lock", "star", "arrow", "speed", "car", "flag_Lock", "hand"};
  for (std::string_view world : lapyard::WorldMgr::nameArr) names.push_back("flag_" + std::string(world));
  // Sprites named in the templates: "sprite": "UI/<name>".
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Root() / "ui")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = text.find("\"UI/"); at != std::string::npos; at = text.find("\"UI/", at + 1)) {
      names.push_back(text.substr(at + 4, text.find('"', at + 4) - at - 4));
    }
  }
  for (const std::string& name : names) {
    SpriteInfo info;
    EXPECT_TRUE(atlases.Find("UI", name, info)) << name;
    EXPECT_GT(info.size.x, 0.0f) << name;
  }
}

}  // namespace
}  // namespace engine

namespace lapyard {
namespace {

using testing::GameHarness;

// The commands inside a canvas box.
int CommandsWithin(const engine::DrawList& list, glm::vec2 lo, glm::vec2 hi, engine::DrawKind kind) {
  int n = 0;
  for (const engine::DrawCmd& c : list.cmds) {
    const glm::vec2 centre = (c.pos[0] + c.pos[2]) * 0.5f;
    n += c.kind == kind && centre.x >= lo.x && centre.x <= hi.x && centre.y >= lo.y && centre.y <= hi.y;
  }
  return n;
}

TEST(UiLooks, TheLoadingScreenDrawsItsTitleBarAndTipFromTheAtlas) {
  engine::LogCapture log;
  GameHarness h;
  h.game->Frame();
  h.game->Frame();
  ASSERT_NE(LoadingWindow::Instance(), nullptr);
  const engine::DrawList& list = h.game->ui().BuildDrawList();
  std::vector<std::string_view> texts;
  int sprites = 0;
  for (const engine::DrawCmd& c : list.cmds) {
    if (c.kind == engine::DrawKind::Text) texts.push_back(c.text);
    sprites += c.kind == engine::DrawKind::Sprite && c.texture != 0;
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Lapyard"), texts.end());
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](std::string_view t) { return t.find('%') != t.npos; }),
            texts.end());
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](std::string_view t) { return t.rfind("Tip:", 0) == 0; }),
            texts.end());
  // The background, the bar and its fill, the logo and its glow come from the atlas.
  EXPECT_GE(sprites, 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class TapEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.StartUp());
    main = MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    ring = main->gameObject().Find("ClickRoot/fxRing")->GetComponent<engine::UiParticles>();
    sparks = main->gameObject().Find("ClickRoot/fxSparks")->GetComponent<engine::UiParticles>();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(sparks, nullptr);
    h.game->Frame();
  }
  // Particle quads of the last frame around a canvas point.
  int DrawnAround(glm::vec2 p) {
    h.game->Frame();
    return CommandsWithin(h.game->ui().BuildDrawList(), p - glm::vec2(60), p + glm::vec2(60), engine::DrawKind::Sprite);
  }
  GameHarness h;
  MainWindow* main = nullptr;
  engine::UiParticles* ring = nullptr;
  engine::UiParticles* sparks = nullptr;
};

TEST_F(TapEffects, ATapEffectBurstsAtItsCanvasPointAndFades) {
  const glm::vec2 at{200, 300};
  Send::SendMsg(SendType::CreateClickEffect, &at);
  EXPECT_EQ(ring->alive(), 1);
  EXPECT_EQ(sparks->alive(), sparks->look.burst);
  EXPECT_GE(DrawnAround(at), 1 + sparks->look.burst);
  EXPECT_EQ(DrawnAround({600, 1000}), 0);
  // Script consoles post plain numbers.
  Send::SendMsg(SendType::CreateClickEffect, 600.0f, 1000.0f);
  EXPECT_GE(DrawnAround({600, 1000}), 1);
  for (int i = 0; i < 60; ++i) h.game->Frame();
  EXPECT_EQ(ring->alive(), 0);
  EXPECT_EQ(sparks->alive(), 0);
}

TEST_F(TapEffects, AnAutoClickEffectBurstsAtTheButtonsCentre) {
  engine::GameObject* panel = main->gameObject().Find("Root/BottomPanel");
  ASSERT_NE(panel, nullptr);
  const engine::RectTransform& rt = engine::RectTransform::Ensure(*panel);
  const glm::vec2 centre = rt.canvasTransform().Apply(rt.rect().center());
  Send::SendMsg(SendType::CreateAutoClickEffect, &rt);
  EXPECT_EQ(ring->alive(), 1);
  EXPECT_GE(DrawnAround(centre), 1);
  // A wrong record is refused without an effect.
  engine::LogCapture log;
  const int wrong = 3;
  Send::SendMsg(SendType::CreateAutoClickEffect, &wrong);
  EXPECT_EQ(ring->alive(), 1);
}

TEST_F(TapEffects, AClosedMainWindowShowsNone) {
  WindowMgr::Instance().CloseWindow<MainWindow>();
  const glm::vec2 at{200, 300};
  Send::SendMsg(SendType::CreateClickEffect, &at);
  EXPECT_EQ(ring->alive(), 0);
}

}  // namespace
}  // namespace lapyard
