#pragma once
// The desktop's clipboard, where a window backend offers one. Without it (headless runs,
// tests) nothing is copied and callers say so; the game never depends on it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  struct Hooks {
    bool (*setText)(const std::string& text) = nullptr;
    std::optional<std::string> (*text)() = nullptr;
  };
  // A backend installs its clipboard when it opens and removes it ({}) when it closes.
  static void Install(Hooks hooks);
  static bool Available();
  // False when there is no clipboard or it refused the text.
  static bool SetText(std::string_view text);
  // nullopt when there is no clipboard or it holds no text.
  static std::optional<std::string> Text();
};

}  // namespace engine
