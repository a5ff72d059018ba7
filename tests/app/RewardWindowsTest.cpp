// The level-up reward, the unlock announcement, the world map and its gift in the running
// game on the headless backend, driven through the real pointer routing: what each shows,
// what each close pays or posts (once, whichever way it closes), the staged open
// animation, the ad button's locked look, and the map's rows and timer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldMgr.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/Launch.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "support/GameHarness.h"
#include "ui/CollectWindow.h"
#include "ui/OpenWinAnim.h"
#include "ui/StationWindow.h"
#include "ui/UnlockWindow.h"
#include "ui/WindowMgr.h"
#include "ui/WorldTipWindow.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// Messages heard, as "Name" or "Name arg0 arg1".
struct MsgLog {
  explicit MsgLog(std::initializer_list<SendType> types) {
    for (SendType t : types) Send::RegisterMsg(t, BroadcastCallBack::Function<&MsgLog::On>(this));
  }
  ~MsgLog() { Send::UnregisterReceiver(this); }
  static void On(void* self, const MsgArgs& a) {
    std::string line(SendTypeName(a.message()));
    for (size_t i = 0; i < 2; ++i) {
      if (a.KindAt(i) == MsgArg::Kind::Int) line += " " + std::to_string(a.Int(i));
      if (a.KindAt(i) == MsgArg::Kind::String) line += " " + std::string(a.Str(i));
    }
    static_cast<MsgLog*>(self)->lines.push_back(line);
  }
  std::vector<std::string> lines;
};

class RewardWindows : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Audio::SetCurrent(&audio);
    h.store.SetInt("TeachCar", 1);
    ASSERT_TRUE(h.StartUp());
    h.game->RunSeconds(0.5);
  }
  void TearDown() override { engine::Audio::SetCurrent(nullptr); }

  // A press and release at the button's centre through the UI's routing: false when the
  // centre is not the button's (covered, hidden or outside the screen).
  bool Tap(engine::Button* b) {
    if (!b || !b->gameObject().activeInHierarchy()) return false;
    h.game->ui().Layout();
    const glm::vec2 c = engine::RectTransform::Of(b->gameObject())->CanvasBounds().center();
    engine::GameObject* hit = h.game->ui().HitTest(c);
    bool mine = false;
    for (engine::GameObject* o = hit; o && !mine; o = o->parent()) mine = o == &b->gameObject();
    const glm::vec2 px = h.game->ui().CanvasToScreen(c);
    h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, px.x, px.y, 0});
    h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, px.x, px.y, 0});
    h.game->Frame();
    return mine;
  }
  template <class W>
  engine::Button* ButtonOf(W* w, const char* path) {
    engine::GameObject* o = w ? w->gameObject().Find(path) : nullptr;
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  static std::string TextOf(engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.Find(path);
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  long Sounds(const char* clip) const {
    return audio.Count(engine::AudioRequest::Kind::Sound, std::string("Sound/") + clip);
  }
  static bool Open(std::string_view name) { return WindowMgr::Instance().IsOpen(name); }
  void FillExp() { GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp()); }

  engine::RecordingAudioPlayer audio;
  GameHarness h;
};

TEST_F(RewardWindows, TheLevelButtonsRewardOpensWithTheAmountAndALockedTripleCollect) {
  // Without a level-up there is nothing to collect, and no window.
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->Frame();
  EXPECT_FALSE(Open("CollectWindow"));

  CurrencyMgr::Instance().SetGold(0);
  FillExp();
  const double offered = GradeMgr::Instance().GetColletGold();
  ASSERT_GT(offered, 0);
  // Loads from now: no advert for 2 s.
  SimAdNetwork::Instance().SetMode(AdMode::Loading);
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->RunSeconds(1.5);
  CollectWindow* w = CollectWindow::Instance();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Open("CollectWindow"));
  EXPECT_EQ(w->collectType(), CollectType::LevelUp);
  EXPECT_EQ(w->amount(), offered);
  EXPECT_EQ(TextOf(w->gameObject(), "Root/img/gold/txtGold"), "+" + ToolMgr::ACNum(offered, false, 3));
  EXPECT_EQ(TextOf(w->gameObject(), "Root/BG/txtTitle"), RefLanguage::GetValue("Upgrade"));
  EXPECT_EQ(Sounds("GradeUp"), 1) << "the level-up's fanfare with its reward";

  // No advertisement has loaded: the x3 button keeps the locked look, no pulse, and no
  // tap on it pays anything.
  engine::GameObject* ad = w->gameObject().Find("Root/btnCollect");
  EXPECT_FALSE(w->adReady());
  EXPECT_EQ(ad->GetComponent<engine::UiImage>()->spriteName(), "btnCollectLock");
  EXPECT_FALSE(ad->GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(w->gameObject().Find("Root/btnCollect/imgAD")->activeSelf());
  EXPECT_EQ(engine::RectTransform::Of(*w->gameObject().Find("Root/btnCollect/txtCollect"))->anchoredPosition().x,
            CollectWindow::kCaptionShiftNotFree);
  Tap(ButtonOf(w, "Root/btnCollect"));
  h.game->RunSeconds(0.3);
  EXPECT_TRUE(Open("CollectWindow"));
  EXPECT_FALSE(VexaAdManager::Instance().IsPlayingAD());
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
  EXPECT_EQ(GradeMgr::Instance().CurGrade(), 1);
}

// The plain collect's three buttons, and closes that are no button at all: each pays the
// offered gold once and raises the level once.
TEST_F(RewardWindows, EveryWayOfClosingTheRewardPaysItOnce) {
  struct Way {
    const char* name;
    std::function<void(RewardWindows&, CollectWindow*)> close;
  };
  const Way ways[] = {
      {"close button", [](RewardWindows& t, CollectWindow* w) { EXPECT_TRUE(t.Tap(t.ButtonOf(w, "Root/btnClose"))); }},
      {"collect button",
       [](RewardWindows& t, CollectWindow* w) { EXPECT_TRUE(t.Tap(t.ButtonOf(w, "Root/btnCollect2"))); }},
      {"a tap twice in a row",
       [](RewardWindows& t, CollectWindow* w) {
         engine::Button* b = t.ButtonOf(w, "Root/btnCollect2");
         t.Tap(b);
         t.Tap(b);
       }},
      {"its group closing", [](RewardWindows&, CollectWindow*) { WindowMgr::Instance().CloseGroupWindow(0); }},
  };
  MsgLog log({SendType::GradeUpClick, SendType::GradeChange});
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    CurrencyMgr::Instance().SetGold(0);
    FillExp();
    const int grade = GradeMgr::Instance().CurGrade();
    const double offered = GradeMgr::Instance().GetColletGold();
    Send::SendMsg(SendType::OpenLevelCollect);
    h.game->RunSeconds(1.5);
    const long collects = Sounds("Collect");
    log.lines.clear();
    way.close(*this, CollectWindow::Instance());
    h.game->RunSeconds(0.5);
    EXPECT_FALSE(Open("CollectWindow"));
    // The level's change is heard inside the collect's post.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"GradeChange 1 " + std::to_string(grade + 1), "GradeUpClick 1"}));
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), offered, 0.5);
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), grade + 1);
    EXPECT_EQ(GradeMgr::Instance().CurExp(), 0);
    EXPECT_EQ(Sounds("Collect"), collects + 1);
  }
}

// The plain level-up collect asks for an interstitial first, when the tuning wants one.
TEST_F(RewardWindows, ThePlainLevelUpCollectAsksForTheInterstitialAsTheTuningSays) {
  static int asked = 0;
  ScreenLinks::Get().showInterstitial = [] { ++asked; };
  FillExp();
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->RunSeconds(1.5);
  Tap(ButtonOf(CollectWindow::Instance(), "Root/btnClose"));
  EXPECT_EQ(asked, 1);
  // Closed by no button of its own, it pays without one.
  FillExp();
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->RunSeconds(1.5);
  WindowMgr::Instance().CloseWindow<CollectWindow>();
  EXPECT_EQ(asked, 1);
  ScreenLinks::Get().showInterstitial = nullptr;
}

// The reward for the time away uses the same window: its own title, and its close posts
// the offline collect instead of a level-up, with no interstitial before it.
TEST_F(RewardWindows, TheOfflineRewardPostsItsOwnCollect) {
  static int asked = 0;
  ScreenLinks::Get().showInterstitial = [] { ++asked; };
  MsgLog log({SendType::CollectOffline, SendType::GradeUpClick});
  ScreenLinks::Get().OpenCollectWin(CollectType::Offline, 1234);
  h.game->RunSeconds(1.5);
  CollectWindow* w = CollectWindow::Instance();
  ASSERT_TRUE(Open("CollectWindow"));
  EXPECT_EQ(TextOf(w->gameObject(), "Root/BG/txtTitle"), RefLanguage::GetValue("Welcome back"));
  EXPECT_EQ(TextOf(w->gameObject(), "Root/img/gold/txtGold"), "+" + ToolMgr::ACNum(1234, false, 3));
  EXPECT_FALSE(w->isFree()) << "ultra mode does not run";
  EXPECT_EQ(Sounds("GradeUp"), 0);
  EXPECT_TRUE(Tap(ButtonOf(w, "Root/btnCollect2")));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"CollectOffline 1"}));
  EXPECT_EQ(asked, 0);
  ScreenLinks::Get().showInterstitial = nullptr;
}

TEST_F(RewardWindows, TheRewardsElementsPopInOneAfterAnotherOnEachOpening) {
  FillExp();
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->Frame();
  CollectWindow* w = CollectWindow::Instance();
  OpenWinAnim* anim = w->gameObject().GetComponent<OpenWinAnim>();
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(anim->itemCount(), 4u);
  engine::GameObject* img = w->gameObject().Find("Root/img");
  engine::GameObject* close = w->gameObject().Find("Root/btnClose");
  EXPECT_FALSE(anim->IsComplete());
  EXPECT_FALSE(img->activeSelf());
  EXPECT_LT(w->canvasGroup().alpha(), 0.2f);
  // After the fade the first element is out and growing, the last still hidden.
  h.game->RunSeconds(OpenWinAnim::kFadeTime + 0.05);
  EXPECT_TRUE(img->activeSelf());
  EXPECT_FALSE(close->activeSelf());
  EXPECT_FALSE(anim->IsComplete());
  h.game->RunSeconds(4 * anim->animTime + 0.1);
  EXPECT_TRUE(anim->IsComplete());
  EXPECT_TRUE(close->activeSelf());
  EXPECT_FLOAT_EQ(close->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(w->canvasGroup().alpha(), 1.0f);

  // Closed half-way through its next opening, it starts again from the beginning.
  WindowMgr::Instance().CloseWindow<CollectWindow>();
  h.game->RunSeconds(0.5);
  FillExp();
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->RunSeconds(0.3);
  WindowMgr::Instance().CloseWindow<CollectWindow>();
  h.game->RunSeconds(0.5);
  FillExp();
  Send::SendMsg(SendType::OpenLevelCollect);
  h.game->Frame();
  EXPECT_FALSE(anim->IsComplete());
  EXPECT_FALSE(img->activeSelf());
  EXPECT_FALSE(close->activeSelf());
}

// A road level, a refit bought, one bought by the automatic buyer, and the super upgrade:
// the text, the picture, the badges, and what each close tells the station.
TEST_F(RewardWindows, TheUnlockAnnouncementTellsTheStationWhichRefitToShowHoweverItCloses) {
  RefitInfo* refit = RefitMgr::Instance().GetSortRefitInfoList(0).front();
  ASSERT_NE(refit, nullptr);
  const std::string id = std::to_string(refit->refRefit().RefitID);
  struct Case {
    const char* name;
    UnlockType type;
    UnlockWinMode mode;
    const char* closer;
    const char* text;
    bool isNew, isSuper;
    std::vector<std::string> posted;
  };
  const Case cases[] = {
      {"road", UnlockType::Road, UnlockWinMode::Normal, "Root/btnSure", "Unlock new roads!", false, true, {}},
      {"refit", UnlockType::Refit, UnlockWinMode::Normal, "Root/btnSure", "Unlock new decorations!", true, false,
       {"RefitInfoChange 0 " + id}},
      {"refit, closed beside the panel", UnlockType::Refit, UnlockWinMode::Normal, "btnBottomClose",
       "Unlock new decorations!", true, false, {"RefitInfoChange 0 " + id}},
      {"automatic", UnlockType::Refit, UnlockWinMode::Auto, "Root/btnClose", "Unlock new decorations!", true, false,
       {"RefitInfoAllChange 0"}},
      {"super", UnlockType::Refit, UnlockWinMode::Super, "Root/btnClose", "The accessory has been upgraded!", false,
       true, {"RefitInfoChange 0 " + id}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MsgLog log({SendType::RefitInfoChange, SendType::RefitInfoAllChange});
    ScreenLinks::Get().OpenUnlockWin(c.type, c.type == UnlockType::Refit ? refit : nullptr, c.mode);
    h.game->RunSeconds(0.6);
    UnlockWindow* w = UnlockWindow::Instance();
    ASSERT_TRUE(Open("UnlockWindow"));
    EXPECT_EQ(TextOf(w->gameObject(), "Root/content/txtDes"), c.text);
    EXPECT_EQ(TextOf(w->gameObject(), "Root/BG/txtTitle"), "UNLOCK!");
    EXPECT_EQ(w->gameObject().Find("Root/content/imgNew")->activeSelf(), c.isNew);
    EXPECT_EQ(w->gameObject().Find("Root/content/imgSuper")->activeSelf(), c.isSuper);
    const std::string icon = c.type == UnlockType::Road ? "icon_Road" : "Tip" + refit->GetIconDes();
    EXPECT_EQ(w->gameObject().Find("Root/content/imgIcon")->GetComponent<engine::UiImage>()->spriteName(), icon);
    EXPECT_TRUE(log.lines.empty());
    const long clicks = Sounds("Click");
    engine::Button* closer = ButtonOf(w, c.closer);
    if (std::string(c.closer) == "btnBottomClose") {
      // Beside the panel: a point of the full-screen button that no content covers.
      const glm::vec2 px = h.game->ui().CanvasToScreen({20.0f, 20.0f});
      h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, px.x, px.y, 0});
      h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, px.x, px.y, 0});
      h.game->Frame();
    } else {
      EXPECT_TRUE(Tap(closer));
    }
    h.game->RunSeconds(0.5);
    EXPECT_FALSE(Open("UnlockWindow"));
    EXPECT_EQ(log.lines, c.posted);
    EXPECT_EQ(Sounds("Click"), clicks + 1);
    EXPECT_EQ(w->refit(), nullptr);
    EXPECT_FALSE(w->markedSuper());
  }
}

TEST_F(RewardWindows, ARefitAnnouncedOverAnotherStillGetsItsTurn) {
  std::vector<RefitInfo*> refits = RefitMgr::Instance().GetSortRefitInfoList(0);
  ASSERT_GE(refits.size(), 2u);
  MsgLog log({SendType::RefitInfoChange, SendType::RefitInfoAllChange});
  ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, refits[0], UnlockWinMode::Normal);
  h.game->Frame();
  ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, refits[1], UnlockWinMode::Normal);
  h.game->Frame();
  WindowMgr::Instance().CloseWindow<UnlockWindow>();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"RefitInfoChange 0 " + std::to_string(refits[0]->refRefit().RefitID),
                                                 "RefitInfoChange 0 " + std::to_string(refits[1]->refRefit().RefitID)}));
}

class WorldMap : public RewardWindows {
 protected:
  StationWindow* OpenMap() {
    WindowMgr::Instance().OpenWindow<StationWindow>();
    h.game->RunSeconds(0.6);
    return StationWindow::Instance();
  }
  engine::Button* RowButton(StationWindow* w, int world, const char* path = nullptr) {
    std::string p = "Root/SR/content/btnStation" + std::to_string(world);
    if (path) p += std::string("/") + path;
    return ButtonOf(w, p.c_str());
  }
};

TEST_F(WorldMap, TheRowsShowEachWorldByItsState) {
  GradeMgr::Instance().SetCurGrade(50);
  CurrencyMgr::Instance().SetGold(5000);
  StationWindow* w = OpenMap();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->rows().size(), 8u);
  EXPECT_FALSE(w->gameObject().Find(StationWindow::kRowTemplate)->activeSelf()) << "the template is no row";
  engine::GameObject& root = w->gameObject();
  const std::string row0 = "Root/SR/content/btnStation0/", row1 = "Root/SR/content/btnStation1/",
                    row2 = "Root/SR/content/btnStation2/";
  WorldInfo* usa = WorldMgr::Instance().GetWorldInfo(0);
  WorldInfo* france = WorldMgr::Instance().GetWorldInfo(1);
  WorldInfo* uk = WorldMgr::Instance().GetWorldInfo(2);
  // In use: the marker, no price, the row itself not pressable.
  EXPECT_EQ(TextOf(root, (row0 + "unlock/txtDes").c_str()), usa->GetWorldName());
  EXPECT_EQ(TextOf(root, (row0 + "unlock/txtValue").c_str()), usa->GetWorldEarnValue());
  EXPECT_TRUE(root.Find(row0 + "unlock/imgChoose")->activeSelf());
  EXPECT_FALSE(root.Find(row0 + "unlock/btnUnlock")->activeSelf());
  EXPECT_FALSE(root.Find(row0 + "lock")->activeSelf());
  EXPECT_FALSE(RowButton(w, 0)->interactable());
  // For sale but too dear: the price on the locked-look button.
  EXPECT_EQ(TextOf(root, (row1 + "unlock/txtCost").c_str()), france->GetCostDes());
  EXPECT_EQ(TextOf(root, (row1 + "unlock/txtCost").c_str()), "$10.0K");
  EXPECT_FALSE(root.Find(row1 + "unlock/imgChoose")->activeSelf());
  engine::Button* unlock = RowButton(w, 1, "unlock/btnUnlock");
  EXPECT_FALSE(unlock->interactable());
  EXPECT_EQ(unlock->gameObject().GetComponent<engine::UiImage>()->spriteName(), "btnLock");
  // Locked: the level still missing and how far the player has come.
  EXPECT_TRUE(root.Find(row2 + "lock")->activeSelf());
  EXPECT_FALSE(root.Find(row2 + "unlock")->activeSelf());
  EXPECT_EQ(TextOf(root, (row2 + "lock/imgProgress/txtProgress").c_str()), uk->GetUnlockProgressDes());
  EXPECT_EQ(TextOf(root, (row2 + "lock/imgLock/Locked").c_str()), "LV 100");
  EXPECT_FLOAT_EQ(root.Find(row2 + "lock/imgProgress/imgFill")->GetComponent<engine::UiImage>()->fillAmount(),
                  uk->GetUnlcokProgress());
  EXPECT_EQ(root.Find(row2)->GetComponent<engine::UiImage>()->colour(), StationItemView::kLockedTint);
  EXPECT_EQ(root.Find(row1)->GetComponent<engine::UiImage>()->colour(), StationItemView::kUnlockedTint);

  // Gold coming in turns the unlock button on, without formatting any text again.
  std::vector<int> formats;
  for (const auto& row : w->rows()) formats.push_back(row->formatCount());
  CurrencyMgr::Instance().AddGold(6000, GoldType::Gold);
  h.game->RunSeconds(2);
  EXPECT_TRUE(unlock->interactable());
  EXPECT_EQ(unlock->gameObject().GetComponent<engine::UiImage>()->spriteName(), "btnUnlock");
  for (size_t i = 0; i < w->rows().size(); ++i) EXPECT_EQ(w->rows()[i]->formatCount(), formats[i]) << "row " << i;
  // A new level changes the locked rows' progress.
  GradeMgr::Instance().SetCurGrade(60);
  EXPECT_GT(w->rows()[2]->formatCount(), formats[2]);
  EXPECT_EQ(TextOf(root, (row2 + "lock/imgProgress/txtProgress").c_str()), uk->GetUnlockProgressDes());
  // Another language while the map is open: the title and the rows follow.
  SettingsMgr::Instance().SetCurLang(Language::German);
  EXPECT_EQ(TextOf(root, "Root/BG/txtTitle"), "Weltkarte");
  EXPECT_EQ(TextOf(root, (row1 + "unlock/txtDes").c_str()), "Frankreich");
}

// The first visit: the map closes by itself, and the gift comes once; the gift's button
// pays 10000 once. Later visits stay open and bring no gift.
TEST_F(WorldMap, TheFirstVisitClosesByItselfAndBringsTheGiftOnce) {
  MsgLog log({SendType::CloseStationWin});
  CurrencyMgr::Instance().SetGold(0);
  ASSERT_TRUE(WorldMgr::Instance().IsAutoClose());
  StationWindow* w = OpenMap();
  EXPECT_TRUE(w->autoClosing());
  h.game->RunSeconds(StationWindow::kAutoCloseSeconds - 1.0);
  EXPECT_TRUE(Open("StationWindow"));
  h.game->RunSeconds(1.2);
  EXPECT_FALSE(Open("StationWindow"));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"CloseStationWin"}));
  EXPECT_FALSE(WorldMgr::Instance().IsAutoClose());
  ASSERT_TRUE(Open("WorldTipWindow"));
  h.game->RunSeconds(0.5);
  WorldTipWindow* tip = WorldTipWindow::Instance();
  EXPECT_EQ(TextOf(tip->gameObject(), "Root/img/gold/txtGold"), "10.0K");
  EXPECT_EQ(TextOf(tip->gameObject(), "Root/img/txtDes"), RefLanguage::GetValue("Unlock new world progress") + " 0%");
  EXPECT_TRUE(Tap(ButtonOf(tip, "Root/btnSure")));
  h.game->RunSeconds(0.5);
  EXPECT_FALSE(Open("WorldTipWindow"));
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 10000);

  OpenMap();
  EXPECT_FALSE(w->autoClosing());
  h.game->RunSeconds(StationWindow::kAutoCloseSeconds + 1.0);
  EXPECT_TRUE(Open("StationWindow"));
  EXPECT_TRUE(Tap(ButtonOf(w, "Root/btnClose")));
  h.game->RunSeconds(0.5);
  EXPECT_FALSE(Open("StationWindow"));
  EXPECT_FALSE(Open("WorldTipWindow"));
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 10000);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"CloseStationWin", "CloseStationWin"}));
}

// Closed by hand before its timer ran out and opened again, the map stays open: the old
// timer went with the first opening.
TEST_F(WorldMap, ATimerOfAnEarlierOpeningNeverClosesALaterOne) {
  StationWindow* w = OpenMap();
  h.game->RunSeconds(2);
  EXPECT_TRUE(Tap(ButtonOf(w, "Root/btnClose")));
  EXPECT_FALSE(w->autoClosing());
  h.game->RunSeconds(0.5);
  WindowMgr::Instance().CloseWindow<WorldTipWindow>();
  OpenMap();
  h.game->RunSeconds(StationWindow::kAutoCloseSeconds);
  EXPECT_TRUE(Open("StationWindow"));
}

// At world 1's level with its price: unlock it on the map, which moves there and closes the
// map; then back to world 0 and to world 1 again by the rows themselves.
TEST_F(WorldMap, UnlockingAndChoosingAWorldOnTheMap) {
  WorldMgr::Instance().SetIsAutoClose(false);
  WorldMgr::Instance().SetIsMapClose(true);
  GradeMgr::Instance().SetCurGrade(50);
  CurrencyMgr::Instance().SetGold(12000);
  StationWindow* w = OpenMap();
  EXPECT_TRUE(Tap(RowButton(w, 1, "unlock/btnUnlock")));
  h.game->RunSeconds(0.5);
  // 10000 paid; world 0 now earns in the background, a little each second.
  EXPECT_GE(CurrencyMgr::Instance().Gold(), 2000);
  EXPECT_LT(CurrencyMgr::Instance().Gold(), 2100);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
  EXPECT_FALSE(Open("StationWindow")) << "choosing a world closes the map";
  EXPECT_FALSE(Open("WorldTipWindow")) << "the gift came with the first visit only";

  OpenMap();
  EXPECT_TRUE(w->gameObject().Find("Root/SR/content/btnStation1/unlock/imgChoose")->activeSelf());
  EXPECT_FALSE(RowButton(w, 1)->interactable());
  const long clicks = Sounds("Click");
  EXPECT_TRUE(Tap(RowButton(w, 0)));
  h.game->RunSeconds(0.5);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 0);
  EXPECT_EQ(Sounds("Click"), clicks + 1);
  EXPECT_FALSE(Open("StationWindow"));
  OpenMap();
  EXPECT_TRUE(Tap(RowButton(w, 1)));
  h.game->RunSeconds(0.5);
  EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
}

// Every text the windows show comes from the language table in all fifteen languages.
TEST(RewardWindowTexts, EveryKeyTheWindowsShowIsTranslatedInEveryLanguage) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  const char* keys[] = {"Upgrade", "Welcome back", "Collect", "UNLOCK", "Unlock new roads!",
                        "The accessory has been upgraded!", "Unlock new decorations!", "Unlock new world progress",
                        "World map", "LV", "Lv", "Unlock", "min", "USA", "France", "UK", "Canada", "Australia",
                        "Germany", "China", "Barbados"};
  for (const LanguageInfo& lang : SettingsMgr::Instance().languageDic()) {
    for (const char* key : keys) {
      const RefLanguage* row = RefLanguage::cacheMap.Find(std::string(key));
      ASSERT_NE(row, nullptr) << key;
      const std::string* text = row->Column(lang.column);
      ASSERT_NE(text, nullptr) << lang.column;
      EXPECT_FALSE(text->empty()) << key << " in " << lang.column;
    }
  }
}

}  // namespace
}  // namespace lapyard
