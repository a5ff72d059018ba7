#pragma once
// What every text-showing component (UI labels, 3D texts) offers to code that only sets
// its text: the language proxies and helpers find it on an object by this base.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class TextComponent : public Component {
 public:
  virtual const std::string& text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace engine
