#pragma once
// Our advertisement network. It behaves as a real one does for the game: an advert loads a
// while after it is asked for (and after each show), a load can come back empty and a show
// can fail, and a shown advert plays a clip of a few seconds whose close button appears
// after two; closing before the end is a skip and earns nothing. The advert overlay of the
// UI draws what plays here and sends the player's close.
//
// How the next adverts behave can be scripted (the command line's --ads and the console's
// `ads`): loaded at once and left to the player, loading from now, failing to show,
// skipped as soon as they can be, or watched to their end.
//
// The load time and the fill and show-failure chances come from the tuning record
// (ad_load_time, ad_fill_rate, ad_show_fail_rate); they apply while the player decides.
// Chances are drawn from a generator of the network's own, so adverts never change what the
// game itself draws.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/base/Random.h"
#include "services/AdNetwork.h"

namespace lapyard {

enum class AdKind : int32_t { Rewarded = 0, Interstitial = 1 };

// How the next adverts behave.
enum class AdMode : int32_t {
  Player = 0,   // loads after the load time, may come back empty or fail; the player decides
  Ready = 1,    // loaded at once and again right after each show; the player decides
  Loading = 2,  // what is loaded is dropped and loads again from now; the player decides
  Fail = 3,     // loaded, but every show fails
  Skip = 4,     // every show closes itself, without reward, the moment its close button appears
  Watch = 5,    // every show plays to its end (no close button before) and rewards
};

std::string_view AdModeName(AdMode mode);
std::optional<AdMode> AdModeFromName(std::string_view name);

// What the network's log records, one entry per step of a request.
enum class AdEvent : int32_t { LoadStarted, Loaded, LoadFailed, ShowAsked, ShowFailed, Displayed, Rewarded, Closed };
std::string_view AdEventName(AdEvent event);

struct AdLogEntry {
  double at = 0;  // the network's time, seconds since it started
  AdKind kind = AdKind::Rewarded;
  AdEvent event = AdEvent::LoadStarted;
};

class SimAdNetwork final : public AdNetwork, public Singleton<SimAdNetwork> {
 public:
  static constexpr float kClipSeconds = 5.0f;
  static constexpr float kCloseAfterSeconds = 2.0f;
  static constexpr float kBannerHeight = 150.0f;
  // The log keeps the latest entries only, so a long run stays bounded.
  static constexpr size_t kLogKept = 64;

  // What is on screen.
  struct Playback {
    bool playing = false;
    AdKind kind = AdKind::Rewarded;
    float elapsed = 0;
    float length = kClipSeconds;
    float closeAt = kCloseAfterSeconds;  // the close button shows from here
    bool CanClose() const { return playing && elapsed >= closeAt; }
    float SecondsLeft() const { return elapsed < length ? length - elapsed : 0.0f; }
  };

  // Public so that a test can have a network of its own.
  SimAdNetwork() = default;

  void Start(AdNetworkListener* listener) override;
  void Tick(float seconds) override;
  bool IsRewardedReady() const override { return IsReady(AdKind::Rewarded); }
  void ShowRewarded(std::string_view placement) override;
  bool IsInterstitialReady() const override { return IsReady(AdKind::Interstitial); }
  void ShowInterstitial() override;
  float BannerHeight() const override { return kBannerHeight; }

  bool IsReady(AdKind kind) const;
  void SetMode(AdMode mode);
  AdMode mode() const { return mode_; }
  const Playback& playback() const { return playback_; }
  // The player's close: true when the close button was up. Before the clip's end it is a
  // skip (no reward).
  bool CloseByPlayer();

  // The kept log entries, oldest first; and how many of an event happened in all.
  std::vector<AdLogEntry> LogEntries() const;
  long Count(AdKind kind, AdEvent event) const;
  bool started() const { return listener_ != nullptr; }

 private:
  enum class Load { Empty, Loading, Loaded };
  struct Slot {
    Load load = Load::Empty;
    float loadLeft = 0;
  };
  struct Pending {
    AdKind kind;
    AdEvent event;
  };

  bool Scripted() const { return mode_ != AdMode::Player && mode_ != AdMode::Loading; }
  void Show(AdKind kind);
  void StartLoad(AdKind kind);
  void StepLoad(AdKind kind, float seconds);
  void Finish(bool completed);
  void Queue(AdKind kind, AdEvent event);
  void Deliver(const Pending& p);
  void Record(AdKind kind, AdEvent event);
  Slot& SlotOf(AdKind kind) { return slots_[static_cast<size_t>(kind)]; }
  const Slot& SlotOf(AdKind kind) const { return slots_[static_cast<size_t>(kind)]; }

  AdNetworkListener* listener_ = nullptr;
  AdMode mode_ = AdMode::Player;
  std::array<Slot, 2> slots_{};
  Playback playback_;
  // Events of a show wait for the next tick, so none reaches the caller inside its Show.
  std::array<Pending, 4> pending_{};
  size_t pendingCount_ = 0;
  double now_ = 0;
  engine::Random random_{20240601};
  std::array<AdLogEntry, kLogKept> log_{};
  size_t logNext_ = 0;
  size_t logStored_ = 0;
  std::array<std::array<long, 8>, 2> counts_{};
};

}  // namespace lapyard
