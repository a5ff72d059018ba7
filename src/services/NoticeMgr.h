#pragma once
// Five reminders to come back, one a day for the next five days at the time of day the
// player left, each with one of four texts. They are scheduled when play starts and again
// every time the player leaves (focus lost, pause, quit), and all removed whenever the
// game starts or the player comes back, so leaving after a return still leaves them
// scheduled.

#include <array>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "engine/base/Random.h"
#include "engine/routine/Routine.h"

namespace lapyard {

class NoticeMgr : public Singleton<NoticeMgr> {
 public:
  static constexpr std::array<std::string_view, 4> noticeList = {
      "New World Unlocked! Login to check Please!",
      "Collected enough gold, do you want to see?",
      "Hey Boss! It's time to upgrade more cars.",
      "Let's discover more treasures!",
  };
  static constexpr int FIRST_ID = 2;
  static constexpr int LAST_ID = 6;
  static constexpr int ID_BASE = 130000;
  static constexpr float START_DELAY = 2.0f;

  // From the start-up list and from every regained focus: removes them all.
  void Init();
  void CleanNotification();
  // The start of play: schedules them 2 s later.
  void StartBattle();
  void ShowNotice();
  // Day offset id − 1 from now, at the same local time of day.
  void NotificationMessage(int id);
  // At quit: a quit is leaving too.
  void QuitSave();

 private:
  friend class Singleton<NoticeMgr>;
  NoticeMgr() = default;

  engine::Routine DelayShow();
  void OnFocusOut(const MsgArgs& args);

  bool listening_ = false;
  // Its own draws: the texts must not shift the game's random sequence, which a seed
  // makes repeatable.
  engine::Random random_;
};

}  // namespace lapyard
