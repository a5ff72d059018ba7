#pragma once
// A loaded text resource: its name (the last part of its path) and its contents.

#include <string>

namespace lapyard {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace lapyard
