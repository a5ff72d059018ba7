#pragma once
// Easing curves: progress in [0, 1] in, eased progress out. Every curve gives 0 at 0 and 1
// at 1; Back and Elastic overshoot in between. Out is the mirror of In (1 - In(1 - t)),
// InOut plays In over the first half and Out over the second.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The curve of a tween that names none. A soft landing reads best for the UI slides and pops
// that make up most tweens without a named ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]. An unknown value plays linearly.
float EaseValue(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace engine
