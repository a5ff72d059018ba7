#pragma once
// The one-shot sounds the game plays; a value's name is its clip under "Sound/".

#include <cstdint>
#include <string_view>

namespace lapyard {

enum class SoundType : int32_t { Click = 0, Collect = 1, Earn = 2, GradeUp = 3 };

constexpr std::string_view SoundTypeName(SoundType type) {
  switch (type) {
    case SoundType::Click: return "Click";
    case SoundType::Collect: return "Collect";
    case SoundType::Earn: return "Earn";
    case SoundType::GradeUp: return "GradeUp";
  }
  return {};
}

}  // namespace lapyard
