#include "services/NoticeMgr.h"

#include <optional>

#include "core/base/CoDelegator.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/time/LocalTime.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "services/NotificationsMgr.h"

namespace lapyard {

void NoticeMgr::Init() {
  CleanNotification();
  if (listening_) return;
  // Seeded once a start: every leaving draws on, so the texts vary from one to the next.
  random_.Seed(static_cast<uint64_t>(TimeMgr::Instance().OpenTime()));
  Send::RegisterMsg<&NoticeMgr::OnFocusOut>(SendType::FocusOut, this);
  listening_ = true;
}

void NoticeMgr::CleanNotification() { NotificationsMgr::Instance().CleanNotification(); }

void NoticeMgr::StartBattle() { CoDelegator::Instance().StartRoutine(DelayShow(), "NoticeMgr.ShowNotice", this); }

engine::Routine NoticeMgr::DelayShow() {
  co_await engine::WaitSeconds{START_DELAY};
  ShowNotice();
}

void NoticeMgr::ShowNotice() {
  for (int id = FIRST_ID; id <= LAST_ID; ++id) NotificationMessage(id);
}

void NoticeMgr::NotificationMessage(int id) {
  const engine::Clock& clock = engine::Clock::Current();
  const engine::CivilTime now = LocalNow(clock);
  engine::CivilTime date = now;
  date.day += id - 1;  // normalised by the conversion below
  const int64_t nowUtc = UtcSeconds(clock);
  const int64_t at = LocalToUtcSeconds(clock, date);
  const int r = random_.Range(0, static_cast<int>(noticeList.size()));
  const std::string text = RefLanguage::GetValue(noticeList[static_cast<size_t>(r)]);
  if (at <= nowUtc) return;
  NotificationsMgr::Instance().SendNotification("", text, at, id + ID_BASE, std::nullopt, false, "", "icon_1",
                                               "icon_0");
}

// Focus lost and pause both post it on one move to the background; the second one
// replaces the first one's five (same ids), from the same moment.
void NoticeMgr::OnFocusOut(const MsgArgs&) {
  CoDelegator::Instance().StopRoutines(this);
  ShowNotice();
}

void NoticeMgr::QuitSave() {
  CoDelegator::Instance().StopRoutines(this);
  ShowNotice();
}

}  // namespace lapyard
