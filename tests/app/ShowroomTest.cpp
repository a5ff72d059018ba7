// The skin showroom as a player meets it: the station hidden behind it, the owned skins on
// their slots, the camera's pan within its limits, the helicopter's delivery in its time,
// and the camera free again however a delivery ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "engine/base/FrameTime.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/SkinViews.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "engine/ui/Button.h"
#include "ui/BaseWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// When each of the delivery's messages was heard, in game seconds.
struct Heard {
  Heard() {
    for (SendType t : {SendType::ShowNewCarAnimOver, SendType::ResetSkinCamera, SendType::CloseNewSkin}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&Heard::On>(this));
    }
  }
  ~Heard() { Send::UnregisterReceiver(this); }
  static void On(void* self, const MsgArgs& a) {
    static_cast<Heard*>(self)->at.push_back({std::string(SendTypeName(a.message())), engine::Time().time});
  }
  std::vector<double> Times(std::string_view name) const {
    std::vector<double> out;
    for (const auto& [n, t] : at) {
      if (n == name) out.push_back(t);
    }
    return out;
  }
  std::vector<std::pair<std::string, double>> at;
};

// A player at the skins' step with a free skin ready, and `owned` skins from earlier days.
struct Showroom {
  explicit Showroom(std::vector<int> owned = {}) {
    h.store.mem.SetInt("TeachCar", 1);
    h.store.mem.SetInt("TeachSkin", 1);
    h.store.mem.SetFloat(std::string(SkinMgr::GET_NEW_SKIN_TIME), 0);
    for (int i : owned) h.store.mem.SetInt("New_Skin_Level_" + std::to_string(i), 1);
    EXPECT_TRUE(h.StartUp());
  }
  ScriptRun Run(const std::string& script) {
    ScriptRun r = RunConsole(h, script);
    EXPECT_EQ(r.code, 0) << r.Failures() << ::testing::PrintToString(r.lines);
    return r;
  }
  // The console's script ends the game, so the buttons in between are pressed directly.
  void Click(std::string_view window, std::string_view path) {
    BaseWindow* w = WindowMgr::Instance().GetWindow(window);
    engine::GameObject* o = w ? w->gameObject().Find(path) : nullptr;
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(b, nullptr) << window << "/" << path;
    b->Click();
  }
  void Enter() {
    Click("MainWindow", "Root/TopPanel/btnNewCar");
    Play(0.1);
  }
  void Back() {
    Click("SkinWindow", "Root/btnBack");
    Play(0.1);
  }
  // Takes the free skin; the time the delivery started.
  void Deliver() {
    Click("SkinWindow", "Root/btnRoot/btnNewCar");
    start = engine::Time().time;
  }
  void Play(double seconds) {
    const double end = engine::Time().time + seconds;
    for (int i = 0; i < 100000 && engine::Time().time < end - 1e-6; ++i) h.game->Frame();
  }
  // Plays until `seconds` after the delivery began.
  void PlayTo(double seconds) { Play(start + seconds - engine::Time().time); }
  static SkinViews& Room() { return SkinViews::Instance(); }
  static glm::vec3 CameraPos() { return Room().camera()->LocalPosition(); }
  static float CameraTurnFromOrigin() {
    const glm::quat origin = engine::EulerDegreesToQuat(SkinViews::originCameraPos);
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(origin, Room().camera()->LocalRotation())))));
  }
  // Float rounding of the turn leaves a few hundredths of a degree.
  static bool CameraAtOrigin() { return CameraTurnFromOrigin() < 0.2f;
  }
  static bool Pans() {
    const float before = CameraPos().x;
    Send::SendMsg(SendType::SkinCtrlDown);
    const glm::vec2 d(before < 19.2f ? 0.3f : -0.3f, 0.0f);
    Send::SendMsg(SendType::MoveSkinCamera, &d);
    return Room().CanMove();
  }
  GameHarness h;
  double start = 0;
};

// One frame's slack either side of each moment.
constexpr double kFrame = 1.0 / 60.0 + 1e-4;

TEST(Showroom, EnteringHidesTheStationAndShowsTheOwnedSkinsOnTheirSlotsAndLeavingBringsItBack) {
  Showroom s({3, 14, 20});
  engine::GameObject* station = engine::Scene::Get().Find("RoadRoot");
  ASSERT_NE(station, nullptr);
  EXPECT_FALSE(Showroom::Room().Shown());
  s.Enter();
  EXPECT_TRUE(Showroom::Room().Shown());
  EXPECT_FALSE(station->activeSelf());
  // The skin window's back button sits where the main window's settings button is: the
  // two never show together.
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("SkinWindow"));
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));
  EXPECT_EQ(Showroom::Room().ShownCount(), 3);
  for (int i = 0; i < SkinMgr::SKIN_COUNT; ++i) {
    const SkinItemView* v = Showroom::Room().ItemViewOf(SkinMgr::Instance().GetSkinInfo(i));
    ASSERT_NE(v, nullptr);
    const bool owned = i == 3 || i == 14 || i == 20;
    EXPECT_EQ(v->Shown(), owned) << "skin " << i;
    EXPECT_EQ(v->carGO() != nullptr, owned) << "skin " << i;
    // At start-up the slots show without their pop.
    EXPECT_EQ(v->showCount(), 0);
    if (owned) {
      EXPECT_EQ(v->carGO()->name(), "CarPos_" + std::to_string(i) + "(Clone)");
    }
  }
  s.Back();
  EXPECT_FALSE(Showroom::Room().Shown());
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
  EXPECT_TRUE(station->activeSelf());
  // The console sees the same; its script ends the game, so it comes last.
  EXPECT_TRUE(s.Run("tap Root/TopPanel/btnNewCar\nget showroom\n")
                  .Has("showroom = \"shown, 3 on slots, camera x 18.95 y 5.5, panning free, delivery none\""));
}

TEST(Showroom, TheCameraPansByTheDragWithinItsLimits) {
  Showroom s;
  s.Enter();
  struct Case {
    glm::vec3 from;
    glm::vec2 drag;
    glm::vec2 to;
  };
  const Case cases[] = {
      {{19.0f, 5.5f, -8.6f}, {0.3f, 0.0f}, {19.3f, 5.35f}},
      {{19.0f, 5.5f, -8.6f}, {2.0f, 0.0f}, {19.75f, 5.0f}},
      {{19.0f, 5.5f, -8.6f}, {-2.0f, 0.0f}, {18.6f, 6.0f}},
      {{19.0f, 5.5f, -8.6f}, {0.0f, 0.3f}, {19.0f, 5.2f}},
      {{19.0f, 5.5f, -8.6f}, {0.0f, -3.0f}, {19.0f, 6.0f}},
  };
  for (const Case& c : cases) {
    Showroom::Room().camera()->SetLocalPosition(c.from);
    Send::SendMsg(SendType::SkinCtrlDown);
    Send::SendMsg(SendType::MoveSkinCamera, &c.drag);
    s.Play(0.3);
    EXPECT_NEAR(Showroom::CameraPos().x, c.to.x, 1e-4f) << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(Showroom::CameraPos().y, c.to.y, 1e-4f) << c.drag.x << "," << c.drag.y;
    EXPECT_FLOAT_EQ(Showroom::CameraPos().z, c.from.z);
  }
}

TEST(Showroom, ADeliveryFliesTurnsLowersAndHandsBackInItsTime) {
  Showroom s;
  s.Enter();
  Heard heard;
  s.Deliver();
  const SkinInfo* skin = SkinMgr::Instance().GetSkinInfo(SkinMgr::FIRST_SKIN);
  const SkinItemView* slot = Showroom::Room().ItemViewOf(skin);
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->carGO(), nullptr);
  const glm::vec3 target = slot->carGO()->WorldPosition();
  engine::GameObject* heli = Showroom::Room().helicopter();
  EXPECT_FALSE(Showroom::Room().CanMove());
  EXPECT_FALSE(slot->Shown()) << "the car waits for its landing";

  struct Moment {
    double at;
    SkinViews::Stage stage;
    bool landed;
  };
  const Moment moments[] = {
      {0.1, SkinViews::Stage::FlyIn, false},   {2.5 - kFrame, SkinViews::Stage::FlyIn, false},
      {2.5 + 2 * kFrame, SkinViews::Stage::Turn, false}, {3.0 + 2 * kFrame, SkinViews::Stage::PutDown, false},
      {3.5 + 2 * kFrame, SkinViews::Stage::None, true},  {4.5 - 2 * kFrame, SkinViews::Stage::None, true},
  };
  for (const Moment& m : moments) {
    s.PlayTo(m.at);
    if (m.stage == SkinViews::Stage::PutDown) {
      EXPECT_NEAR(heli->WorldPosition().z, target.z, 1e-3f) << "the helicopter hovers over the slot";
      EXPECT_GT(Showroom::CameraTurnFromOrigin(), 2.0f) << "the camera looks at the slot";
    }
    EXPECT_EQ(Showroom::Room().stage(), m.stage) << "at " << m.at;
    EXPECT_EQ(slot->Shown(), m.landed) << "at " << m.at;
    EXPECT_TRUE(heli->activeSelf()) << "at " << m.at;
    EXPECT_FALSE(Showroom::Room().CanMove()) << "at " << m.at;
  }
  EXPECT_EQ(slot->showCount(), 1) << "the label popped in on landing";
  EXPECT_TRUE(heard.Times("ShowNewCarAnimOver").empty());
  s.PlayTo(6.2);
  ASSERT_EQ(heard.Times("ShowNewCarAnimOver").size(), 1u);
  EXPECT_NEAR(heard.Times("ShowNewCarAnimOver")[0] - s.start, 4.5, 3 * kFrame);
  ASSERT_EQ(heard.Times("ResetSkinCamera").size(), 1u);
  EXPECT_NEAR(heard.Times("ResetSkinCamera")[0] - s.start, 5.0, 3 * kFrame);
  EXPECT_FALSE(heli->activeSelf()) << "gone by 6 s";
  EXPECT_TRUE(Showroom::Room().CanMove());
  EXPECT_TRUE(Showroom::CameraAtOrigin());
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShowCarWindow")) << "a first-owned car is presented";
  EXPECT_TRUE(slot->carGO()->activeSelf());
}

TEST(Showroom, ALevelMoreIsDeliveredOntoTheCarAlreadyThereWithoutPresentingIt) {
  // Skin 14 owned: the first reward, always skin 14, is its second level.
  Showroom s({SkinMgr::FIRST_SKIN});
  s.Enter();
  const SkinItemView* slot = Showroom::Room().ItemViewOf(SkinMgr::Instance().GetSkinInfo(SkinMgr::FIRST_SKIN));
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->Shown());
  s.Deliver();
  EXPECT_EQ(SkinMgr::Instance().GetSkinInfo(SkinMgr::FIRST_SKIN)->Level(), 2);
  for (double at : {1.0, 3.2}) {
    s.PlayTo(at);
    EXPECT_TRUE(slot->Shown() && slot->carGO()->activeSelf()) << "at " << at;
    EXPECT_NE(Showroom::Room().stage(), SkinViews::Stage::None) << "at " << at;
  }
  s.PlayTo(6.2);
  EXPECT_EQ(slot->showCount(), 1) << "the label popped in on landing";
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShowCarWindow"));
  EXPECT_TRUE(Showroom::Room().CanMove());
  const engine::TextMesh* level = slot->levelGO()->FindComponent<engine::TextMesh>("txtRoot/level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->text(), "Lv 02");
}

// However a delivery ends, the camera can be panned afterwards and looks the way it did.
TEST(Showroom, EveryEndingOfADeliveryGivesTheCameraBack) {
  enum class Ending { Done, Cancelled, NotFound, SlotCarGone, WindowClosed, ClosedByMessage };
  struct Case {
    const char* name;
    Ending ending;
    double at;  // seconds into the delivery
    bool showroomAfter;
    bool presented;  // ShowCarWindow opened
  };
  const Case cases[] = {
      {"done", Ending::Done, 6.2, true, true},
      {"cancelled by a new skin", Ending::Cancelled, 1.0, true, true},
      {"no slot for the skin", Ending::NotFound, 1.0, true, false},
      {"slot car gone before the descent", Ending::SlotCarGone, 1.0, false, false},
      // The back button hides during a delivery; the window still goes when the game
      // leaves it (a change of game state).
      {"window closed in flight", Ending::WindowClosed, 1.0, false, false},
      {"window closed after the landing", Ending::WindowClosed, 3.8, false, false},
      {"closed while lowering", Ending::ClosedByMessage, 3.2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Showroom s;
    s.Enter();
    s.Deliver();
    s.PlayTo(c.at);
    switch (c.ending) {
      case Ending::Done:
        break;
      case Ending::Cancelled:
        // A second skin during a delivery (the window's buttons are locked, so it comes as
        // an advert's late reward would).
        Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::AD));
        EXPECT_EQ(Showroom::Room().stage(), SkinViews::Stage::Waiting);
        EXPECT_TRUE(Showroom::Room().ItemViewOf(SkinMgr::Instance().GetSkinInfo(SkinMgr::FIRST_SKIN))->Shown())
            << "the interrupted slot keeps its car";
        s.Play(6.2);
        break;
      case Ending::NotFound: {
        static SkinInfo stray(5);
        Send::SendMsg(SendType::NewSkinChange, &stray, true);
        EXPECT_EQ(Showroom::Room().stage(), SkinViews::Stage::None);
        s.Play(1.0);
        break;
      }
      case Ending::SlotCarGone: {
        const SkinItemView* slot = Showroom::Room().ItemViewOf(SkinMgr::Instance().GetSkinInfo(SkinMgr::FIRST_SKIN));
        engine::GameObject::Destroy(slot->carGO());
        s.PlayTo(4.0);
        EXPECT_FALSE(Showroom::Room().helicopter()->activeSelf());
        EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
        break;
      }
      case Ending::WindowClosed:
        WindowMgr::Instance().CloseWindow("SkinWindow");
        WindowMgr::Instance().OpenWindow<MainWindow>();
        s.Play(6.0);
        break;
      case Ending::ClosedByMessage:
        Send::SendMsg(SendType::CloseNewSkin);
        Send::SendMsg(SendType::EnterSkin, false);
        s.Play(6.0);
        break;
    }
    EXPECT_EQ(Showroom::Room().stage(), SkinViews::Stage::None);
    EXPECT_EQ(Showroom::Room().Shown(), c.showroomAfter);
    EXPECT_EQ(WindowMgr::Instance().IsOpen("ShowCarWindow"), c.presented);
    EXPECT_FALSE(Showroom::Room().helicopter()->activeSelf());
    EXPECT_TRUE(Showroom::CameraAtOrigin());
    if (!c.showroomAfter) s.Enter();
    EXPECT_TRUE(Showroom::Pans());
    const float x = Showroom::CameraPos().x;
    s.Play(0.3);
    EXPECT_GT(std::abs(Showroom::CameraPos().x - x), 0.1f) << "the drag moved the camera";
  }
}

}  // namespace
}  // namespace lapyard
