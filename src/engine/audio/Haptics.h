#pragma once
// Haptic pulses of the kinds a phone offers. A desktop has no vibration motor: the window
// build rumbles a connected game controller; without one, and in headless runs, the pulses
// are recorded (for tests) and otherwise ignored.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class HapticKind : int32_t {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};
inline constexpr size_t kHapticKindCount = 9;
const char* HapticKindName(HapticKind kind);

class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  virtual void Pulse(HapticKind kind) = 0;
};

class RecordingHaptics final : public HapticDevice {
 public:
  void Pulse(HapticKind kind) override;
  long Count(HapticKind kind) const;
  long Total() const;
  void Clear() { counts_.fill(0); }

 private:
  std::array<long, kHapticKindCount> counts_{};
};

class Haptics {
 public:
  // The device set by the app, else a process-wide recording one.
  static HapticDevice& Current();
  // Not owned; nullptr goes back to the recording one.
  static void SetCurrent(HapticDevice* device);
  static RecordingHaptics& DefaultRecorder();
};

}  // namespace engine
