// The window framework: loading, layers, opening and closing with their hooks and
// animations, groups, shared masks, the empty-space closer, and the faults it must survive.

#include <functional>
#include <nlohmann/json.hpp>

#include "WindowKit.h"
#include "game/GameStateMgr.h"
#include "engine/base/Log.h"
#include "ui/WindowInfo.h"

namespace wintest {
namespace {

using lapyard::WindowType;
using Lines = std::vector<std::string>;

// Instance() alone loads the window inactive and runs InitCtrl, with hasOpen still false. Opening
// then works on that same object, so pointers taken before the open stay good, and InitCtrl does
// not run a second time.
TEST_F(WindowTest, AWindowLoadsOnceHiddenIntoItsLayerAndOpeningItTwiceChangesNothing) {
  PopupWindow* pop = PopupWindow::Instance();
  ASSERT_NE(pop, nullptr);
  GameObject& root = pop->gameObject();
  EXPECT_EQ(root.name(), "Win_PopupWindow");
  EXPECT_FALSE(root.activeSelf());
  EXPECT_FALSE(pop->hasOpen);
  EXPECT_EQ(root.parent(), Layer(WindowType::Modal));
  EXPECT_EQ(Drain(), Lines{"PopupWindow.InitCtrl"});
  // The empty-space closer lies first, under all the content.
  ASSERT_NE(pop->emptyClose(), nullptr);
  EXPECT_EQ(pop->emptyClose()->name(), "EmptyClose");
  EXPECT_EQ(pop->emptyClose()->SiblingIndex(), 0);

  Mgr().OpenWindow<PopupWindow>();
  EXPECT_EQ(PopupWindow::Instance(), pop) << "the instance handed out before is the one opened";
  EXPECT_TRUE(pop->hasOpen);
  EXPECT_TRUE(root.activeSelf());
  // OnOpen is missing here because the popup has an open animation: OnPreOpen and InitMsg run
  // inside the OpenWindow call, while OnOpen waits for the animation to end.
  EXPECT_EQ(Drain(), (Lines{"PopupWindow.OnPreOpen", "PopupWindow.InitMsg"}));

  // Both windows live in the Normal layer, so their sibling indices can be compared. 0.6 s
  // outlasts the slide's 0.5 s, and the Drain below throws away the hooks so far, so that the
  // empty journal speaks only for the repeated open.
  Mgr().OpenWindow<PlainWindow>();
  Mgr().OpenWindow<SlideWindow>();
  Play(0.6f);
  GameObject& plain = PlainWindow::Instance()->gameObject();
  GameObject& slide = SlideWindow::Instance()->gameObject();
  ASSERT_EQ(plain.parent(), slide.parent());
  const int plainAt = plain.SiblingIndex();
  ASSERT_LT(plainAt, slide.SiblingIndex());
  Drain();
  Mgr().OpenWindow<PlainWindow>();
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(plain.SiblingIndex(), plainAt) << "an open window is not brought to the top";
  // The list keeps the order of opening, and the repeated open of PlainWindow neither moves nor
  // doubles its entry. The popup stays because the two later windows have no group.
  EXPECT_EQ(Mgr().openList(), (Lines{"PopupWindow", "PlainWindow", "SlideWindow"}));
}

// Play holds timeScale at 0 and still advances the unscaled time, so an animation driven by the
// game's time would never leave its first value here.
TEST_F(WindowTest, HooksFollowTheAnimationsOnRealTimeAndAClosingWindowTakesNoTaps) {
  PopupWindow* pop = PopupWindow::Instance();
  Drain();
  Mgr().OpenWindow<PopupWindow>();
  // The starting scale and alpha are set by the OpenWindow call itself, before any frame has run,
  // so the window cannot flash at full size for one frame.
  EXPECT_EQ(Scale(pop), 0.0f);
  EXPECT_EQ(Alpha(pop), 0.0f);
  Play(0.15f);  // the game's time stands still all along
  EXPECT_GT(Scale(pop), 0.0f);
  EXPECT_LT(Scale(pop), 1.0f);
  EXPECT_GT(Alpha(pop), 0.0f);
  EXPECT_LT(Alpha(pop), 1.0f);
  EXPECT_EQ(Drain(), (Lines{"PopupWindow.OnPreOpen", "PopupWindow.InitMsg"}));
  // Together with the 0.15 s above this makes 0.35 s, past the end of the animation. Scale and
  // alpha must then be exactly 1, not merely close to it.
  Play(0.2f);
  EXPECT_EQ(Drain(), Lines{"PopupWindow.OnOpen"});
  EXPECT_EQ(Scale(pop), 1.0f);
  EXPECT_EQ(Alpha(pop), 1.0f);
  const glm::vec2 act = CentreOf(pop->actButton());
  EXPECT_TRUE(Tap(act));
  EXPECT_EQ(pop->acts, 1);

  Mgr().CloseWindow<PopupWindow>();
  // Closing mirrors opening: ClearMsg and OnPreClose run inside the call, and hasOpen drops at
  // once, while closing() stays true and the object stays active until the animation ends and
  // OnClose runs.
  EXPECT_EQ(Drain(), (Lines{"PopupWindow.ClearMsg", "PopupWindow.OnPreClose"}));
  EXPECT_FALSE(pop->hasOpen);
  EXPECT_TRUE(pop->closing());
  EXPECT_TRUE(pop->gameObject().activeSelf()) << "visible while it closes";
  Play(0.1f);
  EXPECT_LT(Scale(pop), 1.0f);
  // The action button is still connected at this moment, since the window disconnects it only in
  // OnClose. The count staying at 1 therefore shows that the framework kept the tap away, not that
  // the handler was gone.
  Tap(act);
  EXPECT_EQ(pop->acts, 1) << "a closing window lets taps through";
  Play(0.25f);
  EXPECT_EQ(Drain(), Lines{"PopupWindow.OnClose"});
  EXPECT_FALSE(pop->gameObject().activeSelf());
  EXPECT_FALSE(pop->closing());
  EXPECT_TRUE(Mgr().openList().empty());
}

TEST_F(WindowTest, OpeningAWindowClosesItsGroupButUngroupedWindowsStay) {
  Mgr().OpenWindow<PlainWindow>();
  Mgr().OpenWindow<PopupWindow>();
  Play(0.4f);
  Drain();
  Mgr().OpenWindow<OtherPopupWindow>();
  // The order matters: the new window is loaded first (InitCtrl), then the old one of group 3 gets
  // its closing hooks, and only then does the new one begin to open. The closing effects of the
  // old window are thus done before OnPreOpen of the next.
  EXPECT_EQ(Drain(), (Lines{"OtherPopupWindow.InitCtrl", "PopupWindow.ClearMsg", "PopupWindow.OnPreClose",
                            "OtherPopupWindow.OnPreOpen", "OtherPopupWindow.InitMsg"}));
  EXPECT_TRUE(PopupWindow::Instance()->closing()) << "closed with its animation";
  Play(0.4f);
  EXPECT_FALSE(PopupWindow::Instance()->gameObject().activeSelf());

  Mgr().OpenWindow<SlideWindow>();
  Play(0.6f);
  EXPECT_TRUE(PlainWindow::Instance()->hasOpen);
  EXPECT_TRUE(SlideWindow::Instance()->hasOpen);
  // SlideWindow has no group, so opening it closes neither the plain window nor the popup of group
  // 3. PopupWindow has left the list.
  EXPECT_EQ(Mgr().openList(), (Lines{"PlainWindow", "OtherPopupWindow", "SlideWindow"}));
}

TEST_F(WindowTest, EachMaskedWindowHasItsOwnMaskDirectlyUnderItAndFreedMasksAreReused) {
  Mgr().OpenWindow<SlideWindow>();
  Mgr().OpenWindow<PopupWindow>();
  Play(0.6f);
  auto* slide = SlideWindow::Instance();
  auto* pop = PopupWindow::Instance();
  ASSERT_NE(slide->mask, nullptr);
  ASSERT_NE(pop->mask, nullptr);
  GameObject* slideMask = slide->mask->ItemGO();
  GameObject* popMask = pop->mask->ItemGO();
  ASSERT_NE(slideMask, popMask);
  // The casts give the list one element type, as the two windows are unrelated classes below their
  // common base.
  for (auto* w : {static_cast<lapyard::BaseWindow*>(slide), static_cast<lapyard::BaseWindow*>(pop)}) {
    GameObject* m = w->mask->ItemGO();
    EXPECT_EQ(m->name(), "Mask");
    EXPECT_EQ(m->parent(), w->gameObject().parent());
    // A mask one place below its window covers everything older in that layer but not the window
    // itself.
    EXPECT_EQ(m->SiblingIndex() + 1, w->gameObject().SiblingIndex()) << w->WindowName();
    EXPECT_TRUE(m->activeSelf());
  }
  // The mask takes the taps beside the slide, which has no empty-space closer.
  EXPECT_EQ(ui.HitTest({20, 20}), pop->emptyClose());
  EXPECT_EQ(Mgr().maskCount(), 2u);

  Mgr().CloseWindow<PopupWindow>();
  Play(0.4f);
  // Once the close has ended the window lets go of its mask, which is switched off but not
  // destroyed. The slide's mask must be untouched by this, and it now gets the tap at the corner
  // that the popup's closer took before.
  EXPECT_EQ(pop->mask, nullptr);
  EXPECT_FALSE(popMask->activeSelf());
  EXPECT_EQ(slide->mask->ItemGO(), slideMask);
  EXPECT_TRUE(slideMask->activeSelf());
  EXPECT_EQ(ui.HitTest({20, 20}), slideMask);

  Mgr().OpenWindow<OtherPopupWindow>();
  auto* other = OtherPopupWindow::Instance();
  ASSERT_NE(other->mask, nullptr);
  EXPECT_EQ(other->mask->ItemGO(), popMask) << "the freed mask is reused";
  // A reused mask has to be placed anew, directly under its new window. The count below stays at
  // 2, the slide's mask and this one, so no third was made.
  EXPECT_EQ(popMask->SiblingIndex() + 1, other->gameObject().SiblingIndex());
  EXPECT_EQ(Mgr().maskCount(), 2u);
}

TEST_F(WindowTest, ReopeningDuringTheCloseRunsTheSkippedCloseFirstAndOneTapActsOnce) {
  PopupWindow* pop = PopupWindow::Instance();
  Mgr().OpenWindow<PopupWindow>();
  Play(0.4f);
  Drain();
  Mgr().CloseWindow<PopupWindow>();
  Play(0.1f);
  Mgr().OpenWindow<PopupWindow>();
  // The reopen comes 0.1 s into the close, so the pending OnClose has to run before OnPreOpen. It
  // is where the window disconnects its action button; left out, OnOpen would connect the button
  // again on top of the old connection, and one tap could count twice.
  EXPECT_EQ(Drain(), (Lines{"PopupWindow.ClearMsg", "PopupWindow.OnPreClose", "PopupWindow.OnClose",
                            "PopupWindow.OnPreOpen", "PopupWindow.InitMsg"}));
  EXPECT_TRUE(pop->hasOpen);
  EXPECT_FALSE(pop->closing());
  EXPECT_TRUE(pop->gameObject().activeSelf());
  // Finishing the close gives the mask up, so the reopened window must hold an active one again.
  ASSERT_NE(pop->mask, nullptr);
  EXPECT_TRUE(pop->mask->ItemGO()->activeSelf());
  Play(0.4f);
  EXPECT_EQ(Drain(), Lines{"PopupWindow.OnOpen"});
  EXPECT_TRUE(Tap(CentreOf(pop->actButton())));
  EXPECT_EQ(pop->acts, 1);

  // A window whose close fades out and whose open does not fade in: the cut-short fade
  // must not go on hiding the reopened window.
  OtherPopupWindow* other = OtherPopupWindow::Instance();
  Mgr().OpenWindow<OtherPopupWindow>();
  Play(0.4f);
  Mgr().CloseWindow<OtherPopupWindow>();
  Play(0.1f);
  // The fade must have begun, or the check after the reopen would prove nothing.
  ASSERT_LT(Alpha(other), 1.0f);
  Mgr().OpenWindow<OtherPopupWindow>();
  // Alpha is back at 1 within the call. The 0.5 s that follow would let a leftover closing tween
  // show itself by fading or hiding the window.
  EXPECT_EQ(Alpha(other), 1.0f);
  Play(0.5f);
  EXPECT_EQ(Alpha(other), 1.0f);
  EXPECT_EQ(Scale(other), 1.0f);
  EXPECT_TRUE(other->gameObject().activeSelf());
}

TEST_F(WindowTest, EveryWayOfClosingRunsTheClosingEffectsOnce) {
  struct Path {
    const char* name;
    // Each path gets the fixture, for taps and button positions, and the open popup.
    std::function<void(WindowTest&, PopupWindow&)> close;
  };
  const Path paths[] = {
      {"its close button", [](WindowTest& t, PopupWindow& w) { EXPECT_TRUE(t.Tap(t.CentreOf(w.closeButton()))); }},
      {"a tap on its empty space", [](WindowTest& t, PopupWindow&) { EXPECT_TRUE(t.Tap({20, 20})); }},
      {"a close from code", [](WindowTest&, PopupWindow&) { Mgr().CloseWindow<PopupWindow>(); }},
      {"its own CloseWindow", [](WindowTest&, PopupWindow& w) { w.CloseWindow(); }},
      {"another window of its group", [](WindowTest&, PopupWindow&) { Mgr().OpenWindow<OtherPopupWindow>(); }},
      {"a change of game state",
       [](WindowTest&, PopupWindow&) {
         // The current state is set directly to Main so that the switch to None is a real change
         // of state.
         lapyard::GameStateMgr::Instance().curState = lapyard::GameState::Main;
         lapyard::GameStateMgr::Instance().SwitchState(lapyard::GameState::None);
       }},
  };
  PopupWindow* pop = PopupWindow::Instance();
  for (const Path& p : paths) {
    Mgr().OpenWindow<PopupWindow>();
    Play(0.4f);
    ASSERT_TRUE(pop->hasOpen) << p.name;
    // One instance serves all the paths and its count is never reset, so each path is measured
    // against the count just before it: if the first leaves 1, the second must leave 2.
    const int before = pop->effects;
    p.close(*this, *pop);
    // Checked before any frame runs, since the closing effects belong to OnPreClose and must not
    // wait for the animation.
    EXPECT_EQ(pop->effects, before + 1) << p.name;
    EXPECT_FALSE(pop->hasOpen) << p.name;
    Play(0.4f);
    EXPECT_FALSE(pop->gameObject().activeSelf()) << p.name;
    EXPECT_FALSE(Mgr().IsOpen("PopupWindow")) << p.name;
    // The path through the group leaves the other popup open, so it is closed here and given time
    // to finish before the next path.
    Mgr().CloseWindow<OtherPopupWindow>();
    Play(0.4f);
  }
}

TEST_F(WindowTest, AMissingTemplateOrWindowLogsOneErrorPerRequestAndNothingOpens) {
  // One capture spans the whole test, so the counts add up: 1 after the first open, 2 after the
  // second, 3 after the close and 4 after the window without a script.
  engine::LogCapture log;
  Mgr().OpenWindow<GhostWindow>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无法获得窗口GhostWindow资源！"));
  EXPECT_EQ(GhostWindow::Instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "asking for the instance logs nothing more";
  Mgr().OpenWindow<GhostWindow>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  // The second request reports the window as null, where the first reported the template that
  // could not be loaded.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "open window fail window is null GhostWindow"));
  Mgr().CloseWindow<GhostWindow>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);

  // This template exists but carries no window component, so it fails one step later than the
  // ghost and with its own message. No hook runs in either case.
  Mgr().OpenWindow<NoScriptWindow>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "预制上没有挂对应的脚本:NoScriptWindow"));
  EXPECT_EQ(NoScriptWindow::Instance(), nullptr);
  EXPECT_TRUE(Mgr().openList().empty());
  EXPECT_TRUE(Drain().empty());
}

TEST_F(WindowTest, ATemplateLackingWhatItsWindowNeedsLogsEachNeedOnce) {
  engine::LogCapture log;
  ASSERT_NE(LackingWindow::Instance(), nullptr) << "the window still loads";
  // Of the three needs, Root is met, btnClose exists without a Button and txtTitle is not there at
  // all: two errors with two different wordings.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ui template Win_LackingWindow: Root/btnClose has no Button"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ui template Win_LackingWindow: Root/txtTitle is missing"));
  Mgr().OpenWindow<LackingWindow>();
  Mgr().CloseWindow<LackingWindow>();
  // The needs are checked on loading only, so opening and closing add no lines.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(WindowTest, CustomAnimationsActLikeNoneAndLogThatTheyAreNotImplemented) {
  engine::LogCapture log;
  Mgr().OpenWindow<CustomWindow>();
  // No frame is played, yet OnOpen is already in the journal: without a working animation the
  // whole opening finishes inside the call, and so does the closing below. Each direction logs one
  // error.
  EXPECT_EQ(Drain(), (Lines{"CustomWindow.InitCtrl", "CustomWindow.OnPreOpen", "CustomWindow.InitMsg",
                            "CustomWindow.OnOpen"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未实现"));
  Mgr().CloseWindow<CustomWindow>();
  EXPECT_EQ(Drain(), (Lines{"CustomWindow.ClearMsg", "CustomWindow.OnPreClose", "CustomWindow.OnClose"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_FALSE(CustomWindow::Instance()->gameObject().activeSelf());
}

TEST_F(WindowTest, PositionAnimationsSlideBetweenTheTwoPlaces) {
  SlideWindow* slide = SlideWindow::Instance();
  auto* rt = engine::RectTransform::Of(slide->gameObject());
  Mgr().OpenWindow<SlideWindow>();
  Play(1.0f / 60.0f);
  // The slide covers 1500 units, from -1400 to 100, in 0.5 s. One frame is a thirtieth of that, 50
  // units at a steady pace, so the window would be near -1350; the bound of -1000 leaves room for
  // easing.
  EXPECT_LT(rt->anchoredPosition().y, -1000.0f);
  Play(0.25f);
  EXPECT_GT(rt->anchoredPosition().y, -1400.0f);
  EXPECT_LT(rt->anchoredPosition().y, 100.0f);
  // The three plays add up to about 0.57 s, just past the slide's 0.5 s, so the exact resting
  // place is due.
  Play(0.3f);
  EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, 100));
  EXPECT_FLOAT_EQ(rt->CanvasBounds().min.y, 100.0f) << "laid out at its resting place";
  Mgr().CloseWindow<SlideWindow>();
  Play(0.55f);
  EXPECT_EQ(glm::vec2(slide->gameObject().LocalPosition()), glm::vec2(0, -1400));
  EXPECT_FALSE(slide->gameObject().activeSelf());
  // Reopened, it starts from its off-screen place again.
  Mgr().OpenWindow<SlideWindow>();
  Play(0.55f);
  EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, 100));
}

TEST_F(WindowTest, TheUiRootHasFourLayersInOrderAndStaysTheOnlyOne) {
  lapyard::UIRootTwoD& root = lapyard::UIRootTwoD::Instance();
  const char* names[] = {"Normal", "Modal", "Tips", "System"};
  for (int i = 0; i < lapyard::kWindowTypeCount; ++i) {
    GameObject* layer = root.LayerRoot(static_cast<WindowType>(i));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->name(), names[i]);
    EXPECT_EQ(layer->parent(), &root.gameObject());
    // The sort order equals the value of the layer's WindowType, which is what puts a later layer
    // above an earlier one.
    EXPECT_EQ(layer->GetComponent<engine::Canvas>()->sortOrder(), i);
  }
  // A window in a higher layer takes the taps over one in a lower layer.
  Mgr().OpenWindow<PlainWindow>();
  Mgr().OpenWindow<CustomWindow>();
  ui.Layout();
  // The point is the middle of the 750 × 1334 canvas. CustomWindow opens without animation, so one
  // layout is enough before the hit test.
  EXPECT_EQ(ui.HitTest({375, 667}), CustomWindow::Instance()->gameObject().Find("Root"));

  engine::LogCapture log;
  GameObject* second = GameObject::Create("UIRoot2");
  // Adding a second root logs the message and destroys the newcomer's object, while Instance()
  // goes on returning the first.
  second->AddComponent<lapyard::UIRootTwoD>();
  EXPECT_TRUE(log.Contains(" UIRoot2D Already Awaked !!! "));
  EXPECT_TRUE(second->destroyed());
  EXPECT_EQ(&lapyard::UIRootTwoD::Instance(), &root);

  GameObject* plain = &PlainWindow::Instance()->gameObject();
  // 7 lies past the last layer, whose index is 3; such a window belongs under the Normal canvas.
  root.SortWindow(plain, static_cast<WindowType>(7));
  EXPECT_EQ(plain->parent(), root.normalCanvas);
}

TEST(WindowInfo, TemplateFieldsAndTheirFaults) {
  lapyard::WindowMgr::Instance();
  struct Case {
    const char* entry;
    int errors;
    lapyard::WindowType type;
    lapyard::OpenAnimType open;
    float animTime;
    int group;
  };
  using lapyard::OpenAnimType;
  // An entry with no fields gives the defaults. The last entry has four faults, one error each: an
  // unknown layer name, a number where a name belongs, a negative time and a fractional group.
  // Each faulty field falls back to its default, so the result equals the first case.
  const Case cases[] = {
      {R"({"type": "WindowInfo"})", 0, WindowType::Normal, OpenAnimType::None, 0.3f, 0},
      {R"({"type": "WindowInfo", "windowType": "Tips", "openAnimType": "Alpha", "animTime": 0.5, "group": 2})", 0,
       WindowType::Tips, OpenAnimType::Alpha, 0.5f, 2},
      {R"({"type": "WindowInfo", "windowType": "Huge", "openAnimType": 3, "animTime": -1, "group": 1.5})", 4,
       WindowType::Normal, OpenAnimType::None, 0.3f, 0},
  };
  for (const Case& c : cases) {
    // A capture for each case keeps the errors of one entry out of the count of the next.
    engine::LogCapture log;
    nlohmann::json t = {{"name", "w"}, {"components", nlohmann::json::array({nlohmann::json::parse(c.entry)})}};
    GameObject* go = engine::InstantiateTemplate(t, nullptr);
    auto* info = go->GetComponent<lapyard::WindowInfo>();
    ASSERT_NE(info, nullptr) << c.entry;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.entry;
    EXPECT_EQ(info->windowType, c.type) << c.entry;
    EXPECT_EQ(info->openAnimType, c.open) << c.entry;
    EXPECT_FLOAT_EQ(info->animTime, c.animTime) << c.entry;
    EXPECT_EQ(info->group, c.group) << c.entry;
    EXPECT_FALSE(info->mask);
    EXPECT_FALSE(info->closeOnEmpty);
  }
}

}  // namespace
}  // namespace wintest
