// Application events become save messages in their fixed order; quit, focus loss, pause
// and the autosave flush the store.
#include <gtest/gtest.h>

#include "game/Launch.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::Recorder;

// Feeds application events, a direct quit and plain playing time to a harness game, and checks two
// results: the messages a Recorder heard and how often the store was flushed. The game acts only
// when a frame is played, so a pushed event shows its effect after the next Frame(). The harness
// is started up first, except in the test that needs the game still loading.
TEST(AppEvents, EachEventPostsItsMessagesInOrderAndFlushesWhereItMust) {
  struct Case {
    engine::AppEvent event;
    std::vector<std::string> messages;
    bool flushes;
  };
  const Case cases[] = {
      {engine::AppEvent::Quit, {"msg SaveLastTime", "msg SaveData"}, true},
      {engine::AppEvent::Pause, {"msg FocusOut", "msg SaveLastTime", "msg SaveData"}, true},
      {engine::AppEvent::Resume, {}, false},
      {engine::AppEvent::FocusLost, {"msg FocusOut", "msg SaveLastTime", "msg SaveData"}, true},
      {engine::AppEvent::FocusGained, {"msg FocusOn", "msg CheckOffline"}, false},
  };
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  for (const Case& c : cases) {
    // A fresh Recorder for each case, so the list compared below holds only this event's messages.
    Recorder rec;
    rec.Hear({SendType::FocusOut, SendType::SaveLastTime, SendType::SaveData, SendType::FocusOn,
              SendType::CheckOffline});
    // The store's count runs on through the cases, so only the difference belongs to this event.
    const int flushesBefore = h.store.flushes;
    h.backend.Push(c.event);
    h.game->Frame();
    EXPECT_EQ(rec.With("msg "), c.messages) << engine::AppEventName(c.event);
    EXPECT_EQ(h.store.flushes - flushesBefore, c.flushes ? 1 : 0) << engine::AppEventName(c.event);
  }
}

TEST(AppEvents, QuitEndsTheLoopAfterSaving) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  h.game->Quit();
  EXPECT_FALSE(h.game->Frame());
  EXPECT_EQ(h.store.flushes, 1);
}

TEST(AppEvents, PlayAutosavesEveryThirtySecondsWithoutAFocusMessage) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  Recorder rec;
  rec.Hear({SendType::FocusOut, SendType::SaveLastTime, SendType::SaveData});
  h.game->RunSeconds(29.9);
  EXPECT_TRUE(rec.With("msg ").empty());
  EXPECT_EQ(h.store.flushes, 0);
  // 29.9 s and 0.2 s make 30.1 s, just past the first autosave.
  h.game->RunSeconds(0.2);
  EXPECT_EQ(rec.With("msg "), (std::vector<std::string>{"msg SaveLastTime", "msg SaveData"}));
  EXPECT_EQ(h.store.flushes, 1);
  // Ends at 90.1 s, past the saves at 60 s and 90 s: one flush and two more make three.
  h.game->RunSeconds(60);
  EXPECT_EQ(h.store.flushes, 3);
}

TEST(AppEvents, NoAutosaveWhileLoading) {
  GameHarness h;
  Recorder rec;
  h.game->Frame();  // loading
  EXPECT_FALSE(h.game->launch().started());
  EXPECT_EQ(h.store.flushes, 0);
  EXPECT_TRUE(rec.With("Autosave").empty());
}

}  // namespace
}  // namespace lapyard
