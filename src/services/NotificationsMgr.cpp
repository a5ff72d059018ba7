/*
 * Keeps two lists of notifications, those waiting and those delivered, and mirrors both into the
 * save as JSON. Init has to succeed first, since sending, cleaning and updating do nothing until
 * it has set ready_. SendNotification adds to the waiting list, Update moves due entries to the
 * delivered list while the focus messages say the game is in the background, and CleanNotification
 * empties both. Changes to the lists after loading end in Store, so the save follows what is in
 * memory.
 */
#include "services/NotificationsMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/time/LocalTime.h"
#include "engine/base/CivilTime.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

int64_t Now() { return UtcSeconds(engine::Clock::Current()); }

std::string At(int64_t utcSeconds) { return engine::IsoUtcText(utcSeconds * 1000000, false); }

std::string Line(std::string_view what, const LocalNotification& n) {
  std::string line = "[notify] ";
  line += what;
  line += " id=";
  line += std::to_string(n.id);
  line += " at=";
  line += At(n.deliverAt);
  line += " body=";
  line += n.body;
  return line;
}

// The keys here must match those FromJson reads: without "id" or "at" a stored list is rejected as
// damaged.
nlohmann::json ToJson(const std::vector<LocalNotification>& list) {
  nlohmann::json out = nlohmann::json::array();
  for (const LocalNotification& n : list) {
    out.push_back({{"id", n.id},
                   {"title", n.title},
                   {"body", n.body},
                   {"at", n.deliverAt},
                   {"group", n.group},
                   {"smallIcon", n.smallIcon},
                   {"largeIcon", n.largeIcon},
                   {"reschedule", n.reschedule}});
  }
  return out;
}

// A damaged list is dropped with one line: it only ever held reminders.
std::vector<LocalNotification> FromJson(std::string_view key) {
  std::vector<LocalNotification> out;
  if (!LocalSave::HasKey(key)) return out;
  const std::string text = LocalSave::GetString(key, "[]");
  try {
    const nlohmann::json list = nlohmann::json::parse(text);
    if (!list.is_array()) throw std::runtime_error("not a list");
    // The id and the time are required and at() throws without them, while the other fields fall
    // back to defaults. One bad entry drops the whole list, including the entries already read.
    for (const nlohmann::json& e : list) {
      LocalNotification n;
      n.id = e.at("id").get<int>();
      n.title = e.value("title", "");
      n.body = e.value("body", "");
      n.deliverAt = e.at("at").get<int64_t>();
      n.group = e.value("group", std::string(NotificationsMgr::ChannelId));
      n.smallIcon = e.value("smallIcon", "");
      n.largeIcon = e.value("largeIcon", "");
      n.reschedule = e.value("reschedule", false);
      out.push_back(std::move(n));
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("NotificationsMgr: the stored " + std::string(key) + " is damaged (" + e.what() +
                         "); it is dropped");
    out.clear();
  }
  return out;
}

}  // namespace

void NotificationsMgr::Init() {
  ready_ = false;
  if (apiLevel_ < MIN_API_LEVEL) {
    engine::Log::Info("【Skip NotificationsMgr Init :" + std::to_string(apiLevel_));
    return;
  }
  ready_ = true;
  engine::Log::Info("[notify] channel " + std::string(ChannelId) + " \"" + std::string(ChannelName) + "\" (" +
                    std::string(ChannelDescription) + "), shown through " +
                    std::string(sink_ ? sink_->Name() : "the log"));
  Load();
  // Taken off before being put on, so that running Init again does not leave a handler registered
  // twice.
  Send::UnregisterMsg<&NotificationsMgr::OnFocusOut>(SendType::FocusOut, this);
  Send::UnregisterMsg<&NotificationsMgr::OnFocusOn>(SendType::FocusOn, this);
  Send::RegisterMsg<&NotificationsMgr::OnFocusOut>(SendType::FocusOut, this);
  Send::RegisterMsg<&NotificationsMgr::OnFocusOn>(SendType::FocusOn, this);
}

void NotificationsMgr::Load() {
  pending_ = FromJson(PENDING_KEY);
  shown_ = FromJson(SHOWN_KEY);
  const int64_t now = Now();
  // Scheduled on Monday at 18:00 for the five following days and loaded on Thursday at 09:00, the
  // list loses Tuesday's and Wednesday's entries and keeps three. The size tells whether the save
  // needs writing again.
  const size_t before = pending_.size();
  std::erase_if(pending_, [now](const LocalNotification& n) {
    if (n.deliverAt > now) return false;
    engine::Log::Info(Line("missed", n));
    return true;
  });
  if (pending_.size() != before) Store();
}

void NotificationsMgr::Store() const {
  LocalSave::SetString(PENDING_KEY, ToJson(pending_).dump());
  LocalSave::SetString(SHOWN_KEY, ToJson(shown_).dump());
}

void NotificationsMgr::SendNotification(std::string_view title, std::string_view body, int64_t deliveryTime, int id,
                                        std::optional<int> badgeNumber, bool reschedule, std::string_view channelId,
                                        std::string_view smallIcon, std::string_view largeIcon) {
  if (!Usable()) return;
  // A desktop notification has no badge to count on.
  (void)badgeNumber;
  LocalNotification n;
  n.id = id;
  n.title = title;
  n.body = body;
  n.deliverAt = deliveryTime;
  n.group = channelId.empty() ? std::string(ChannelId) : std::string(channelId);
  n.smallIcon = smallIcon;
  n.largeIcon = largeIcon;
  n.reschedule = reschedule;
  // The same id again replaces the one scheduled, as the platform's queue does.
  std::erase_if(pending_, [id](const LocalNotification& p) { return p.id == id; });
  engine::Log::Info("【Queued】 event with ID \"" + std::to_string(id) + "\" at time " + At(deliveryTime));
  // Logged before the move below, which takes the texts out of n.
  engine::Log::Info(Line("scheduled", n));
  pending_.push_back(std::move(n));
  Store();
}

void NotificationsMgr::CleanNotification() {
  if (!Usable()) return;
  // shown_ also holds what an earlier run delivered, as Load brings it back, so those are
  // dismissed too.
  if (sink_) {
    for (const LocalNotification& n : shown_) sink_->Dismiss(n.id);
  }
  // With both lists empty there is nothing to store, so repeated calls do not write to the save.
  if (pending_.empty() && shown_.empty()) return;
  engine::Log::Info("[notify] cleared " + std::to_string(shown_.size()) + " shown, " +
                    std::to_string(pending_.size()) + " scheduled");
  shown_.clear();
  pending_.clear();
  Store();
}

void NotificationsMgr::Update() {
  if (!Usable() || pending_.empty()) return;
  sinceCheck_ += engine::Time().unscaledDeltaTime;
  if (sinceCheck_ < CHECK_INTERVAL) return;
  // Starts again from zero and drops the excess: with frames of 0.4 s the check comes on every
  // third one, at 1.2 s. The reset happens in the foreground too, where only the delivery is left
  // out.
  sinceCheck_ = 0;
  if (background_) Deliver(Now());
}

void NotificationsMgr::Deliver(int64_t now) {
  bool changed = false;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // An entry due exactly now is delivered, the same limit Load uses for a missed one.
    if (it->deliverAt > now) {
      ++it;
      continue;
    }
    // Without a sink, or when Show returns false, the entry is logged as "due" but still moves to
    // shown_, so it is tried once and not again at each check.
    const bool onScreen = sink_ && sink_->Show(*it);
    engine::Log::Info(Line(onScreen ? "shown" : "due", *it));
    shown_.push_back(std::move(*it));
    // The entry has been moved from by now, so it must go; erase returns the next one, which is
    // why this path does not advance the iterator itself.
    it = pending_.erase(it);
    changed = true;
  }
  if (changed) Store();
}

// Only sets the flag; entries already due wait for the next check in Update.
void NotificationsMgr::OnFocusOut(const MsgArgs&) { background_ = true; }

void NotificationsMgr::OnFocusOn(const MsgArgs&) { background_ = false; }

}  // namespace lapyard
