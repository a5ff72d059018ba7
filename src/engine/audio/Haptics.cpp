/*
 * Routes pulses to the device that was set, or else to a recorder that counts them per kind. Names
 * and counts share one conversion from enum to array index.
 */
#include "engine/audio/Haptics.h"

namespace engine {
namespace {
HapticDevice* g_device = nullptr;

// A value outside the enum gives kHapticKindCount, which callers test for before indexing. A
// negative value becomes a huge size_t and ends there too.
size_t Index(HapticKind kind) {
  const auto i = static_cast<size_t>(kind);
  return i < kHapticKindCount ? i : kHapticKindCount;
}
}  // namespace

const char* HapticKindName(HapticKind kind) {
  static constexpr const char* kNames[kHapticKindCount] = {"Selection",    "Success",      "Warning",
                                                           "Failure",      "LightImpact",  "MediumImpact",
                                                           "HeavyImpact",  "RigidImpact",  "SoftImpact"};
  const size_t i = Index(kind);
  return i < kHapticKindCount ? kNames[i] : "Unknown";
}

void RecordingHaptics::Pulse(HapticKind kind) {
  const size_t i = Index(kind);
  if (i < kHapticKindCount) ++counts_[i];
}

long RecordingHaptics::Count(HapticKind kind) const {
  const size_t i = Index(kind);
  return i < kHapticKindCount ? counts_[i] : 0;
}

long RecordingHaptics::Total() const {
  long total = 0;
  for (long c : counts_) total += c;
  return total;
}

RecordingHaptics& Haptics::DefaultRecorder() {
  // Never deleted, so a pulse sent during static destruction still has a live object.
  static RecordingHaptics* recorder = new RecordingHaptics();
  return *recorder;
}

HapticDevice& Haptics::Current() { return g_device ? *g_device : DefaultRecorder(); }

void Haptics::SetCurrent(HapticDevice* device) { g_device = device; }

}  // namespace engine
