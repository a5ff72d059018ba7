/*
 * Plays the part of an advert network on the game's clock, with one load slot per kind and one
 * playback for both. Tick drives it: it delivers the events queued by Show, steps the loads, then
 * advances the clip and finishes it. A show empties its slot, and the slot is loaded again when
 * the clip finishes or the failure is delivered. Start must set the listener first, since Tick
 * does nothing without one. The steps of a request go through Record into a bounded log and
 * running counts.
 */
#include "services/SimAdNetwork.h"

#include <string>

#include "core/tuning/JsonMgr.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

// Indexed by the AdMode value, and AdModeFromName casts the index back, so the order must follow
// the enum.
constexpr std::string_view kModeNames[] = {"player", "ready", "loading", "fail", "skip", "watch"};
constexpr std::string_view kEventNames[] = {"load started", "loaded", "load failed", "show asked",
                                            "show failed", "displayed", "rewarded", "closed"};
constexpr std::string_view kUnits[] = {"sim-rewarded", "sim-interstitial"};

}  // namespace

std::string_view AdModeName(AdMode mode) {
  const auto i = static_cast<size_t>(mode);
  return i < std::size(kModeNames) ? kModeNames[i] : std::string_view{};
}

std::optional<AdMode> AdModeFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kModeNames); ++i) {
    if (kModeNames[i] == name) return static_cast<AdMode>(i);
  }
  return std::nullopt;
}

std::string_view AdEventName(AdEvent event) {
  const auto i = static_cast<size_t>(event);
  return i < std::size(kEventNames) ? kEventNames[i] : std::string_view{};
}

void SimAdNetwork::Start(AdNetworkListener* listener) {
  listener_ = listener;
  for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
    if (SlotOf(kind).load == Load::Empty) StartLoad(kind);
  }
}

bool SimAdNetwork::IsReady(AdKind kind) const {
  if (playback_.playing) return false;
  return SlotOf(kind).load == Load::Loaded;
}

void SimAdNetwork::SetMode(AdMode mode) {
  mode_ = mode;
  for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
    Slot& slot = SlotOf(kind);
    if (mode == AdMode::Loading) {
      // Before Start there is nobody to load for, so the slot just stays empty and Start loads it.
      slot.load = Load::Empty;
      if (listener_) StartLoad(kind);
    } else if (Scripted() && slot.load != Load::Loaded) {
      // A load under way is finished at once too, not left to its wait.
      StartLoad(kind);
    }
  }
}

void SimAdNetwork::StartLoad(AdKind kind) {
  Slot& slot = SlotOf(kind);
  Record(kind, AdEvent::LoadStarted);
  if (Scripted()) {
    slot.load = Load::Loaded;
    Record(kind, AdEvent::Loaded);
    return;
  }
  slot.load = Load::Loading;
  slot.loadLeft = JsonMgr::Instance().CurJsonInfo().ad_load_time;
}

void SimAdNetwork::StepLoad(AdKind kind, float seconds) {
  Slot& slot = SlotOf(kind);
  if (slot.load != Load::Loading) return;
  slot.loadLeft -= seconds;
  if (slot.loadLeft > 0) return;
  const float fill = JsonMgr::Instance().CurJsonInfo().ad_fill_rate;
  // A fill of 1 or more draws nothing from the generator. With 0.8, a draw of 0.79 loads and 0.85
  // comes back empty.
  if (fill >= 1.0f || random_.Unit() < static_cast<double>(fill)) {
    slot.load = Load::Loaded;
    Record(kind, AdEvent::Loaded);
    return;
  }
  // An empty answer is tried again after the same wait, as a network retries.
  Record(kind, AdEvent::LoadFailed);
  slot.loadLeft = JsonMgr::Instance().CurJsonInfo().ad_load_time;
  Record(kind, AdEvent::LoadStarted);
}

void SimAdNetwork::ShowRewarded(std::string_view) { Show(AdKind::Rewarded); }
void SimAdNetwork::ShowInterstitial() { Show(AdKind::Interstitial); }

void SimAdNetwork::Show(AdKind kind) {
  Record(kind, AdEvent::ShowAsked);
  Slot& slot = SlotOf(kind);
  const bool loaded = !playback_.playing && slot.load == Load::Loaded;
  bool fails = !loaded || mode_ == AdMode::Fail;
  if (!fails && !Scripted()) {
    const float rate = JsonMgr::Instance().CurJsonInfo().ad_show_fail_rate;
    fails = rate > 0.0f && random_.Unit() < static_cast<double>(rate);
  }
  if (fails) {
    // A loaded advert that failed is gone; one on screen (the other kind) is not touched.
    if (loaded) slot.load = Load::Empty;
    Queue(kind, AdEvent::ShowFailed);
    return;
  }
  slot.load = Load::Empty;
  playback_ = Playback{};
  playback_.playing = true;
  playback_.kind = kind;
  // In Watch the close button would appear at 5 seconds, when Tick ends the clip anyway, so it
  // cannot be closed early.
  playback_.closeAt = mode_ == AdMode::Watch ? kClipSeconds : kCloseAfterSeconds;
  Queue(kind, AdEvent::Displayed);
}

bool SimAdNetwork::CloseByPlayer() {
  if (!playback_.CanClose()) return false;
  // Tick ends a clip that has reached its length, so a player's close comes before that and earns
  // nothing: outside Watch it is refused at 1.9 seconds and is a skip at 3.
  Finish(playback_.elapsed >= playback_.length);
  return true;
}

void SimAdNetwork::Tick(float seconds) {
  if (!listener_) return;
  now_ += seconds;
  // Delivered from a copy: a handler may show the next advert and queue its events.
  const std::array<Pending, 4> due = pending_;
  const size_t dueCount = pendingCount_;
  // Reset before delivering, so that what handlers queue starts at slot 0 and waits for the next
  // tick.
  pendingCount_ = 0;
  for (size_t i = 0; i < dueCount; ++i) Deliver(due[i]);

  for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) StepLoad(kind, seconds);

  if (playback_.playing) {
    playback_.elapsed += seconds;
    if (mode_ == AdMode::Skip && playback_.elapsed >= playback_.closeAt && playback_.elapsed < playback_.length) {
      Finish(false);
    } else if (playback_.elapsed >= playback_.length) {
      playback_.elapsed = playback_.length;
      Finish(true);
    }
  }
}

void SimAdNetwork::Finish(bool completed) {
  // Copied first, and playing is cleared, because a handler below may show the next advert and
  // overwrite playback_. The reward is told before the close, and empty slots are reloaded only
  // after the handlers have run.
  const AdKind kind = playback_.kind;
  playback_.playing = false;
  if (completed && kind == AdKind::Rewarded) {
    Record(kind, AdEvent::Rewarded);
    listener_->OnRewardedReward();
  }
  Record(kind, AdEvent::Closed);
  if (kind == AdKind::Rewarded) {
    listener_->OnRewardedClosed();
  } else {
    listener_->OnInterstitialClosed();
  }
  for (AdKind k : {AdKind::Rewarded, AdKind::Interstitial}) {
    if (SlotOf(k).load == Load::Empty) StartLoad(k);
  }
}

void SimAdNetwork::Queue(AdKind kind, AdEvent event) {
  if (pendingCount_ == pending_.size()) {
    engine::Log::Error("ad network: too many events waiting; \"" + std::string(AdEventName(event)) + "\" dropped");
    return;
  }
  pending_[pendingCount_++] = {kind, event};
}

void SimAdNetwork::Deliver(const Pending& p) {
  Record(p.kind, p.event);
  const bool rewarded = p.kind == AdKind::Rewarded;
  if (p.event == AdEvent::Displayed) {
    const std::string_view unit = kUnits[static_cast<size_t>(p.kind)];
    rewarded ? listener_->OnRewardedDisplayed(unit) : listener_->OnInterstitialDisplayed(unit);
  } else if (p.event == AdEvent::ShowFailed) {
    rewarded ? listener_->OnRewardedFailedToShow() : listener_->OnInterstitialFailedToShow();
    if (SlotOf(p.kind).load == Load::Empty) StartLoad(p.kind);
  }
}

void SimAdNetwork::Record(AdKind kind, AdEvent event) {
  log_[logNext_] = {now_, kind, event};
  logNext_ = (logNext_ + 1) % kLogKept;
  if (logStored_ < kLogKept) ++logStored_;
  // The counts go on after the log has dropped an entry, so Count covers the whole run.
  ++counts_[static_cast<size_t>(kind)][static_cast<size_t>(event)];
}

std::vector<AdLogEntry> SimAdNetwork::LogEntries() const {
  std::vector<AdLogEntry> out;
  out.reserve(logStored_);
  // Steps back from the next write place by the number stored. After 70 records logNext_ is 6 and
  // 64 are kept, so the oldest is at 6; after 3 records it is at 0.
  const size_t first = (logNext_ + kLogKept - logStored_) % kLogKept;
  for (size_t i = 0; i < logStored_; ++i) out.push_back(log_[(first + i) % kLogKept]);
  return out;
}

long SimAdNetwork::Count(AdKind kind, AdEvent event) const {
  return counts_[static_cast<size_t>(kind)][static_cast<size_t>(event)];
}

}  // namespace lapyard
