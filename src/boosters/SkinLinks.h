#pragma once
// What the skins ask of the windows and of the showroom, which are built on top of them:
// the new-car window with the percentage a new skin adds, the tip that there are more
// skins than cars, and whether a showroom scene is there to deliver a new skin. Each is
// set by its owner when it exists; until then a request does nothing.

#include <string_view>

namespace lapyard {

struct SkinLinks {
  using TextOpener = void (*)(std::string_view text);
  using Action = void (*)();
  using Question = bool (*)();

  TextOpener openNewCarWin = nullptr;
  Action openSkinTip = nullptr;
  // A showroom that animates each new skin's arrival and posts ShowNewCarAnimOver when done.
  Question showroomPresent = nullptr;

  void OpenNewCarWin(std::string_view text) const {
    if (openNewCarWin) openNewCarWin(text);
  }
  void OpenSkinTip() const {
    if (openSkinTip) openSkinTip();
  }
  bool ShowroomPresent() const { return showroomPresent ? showroomPresent() : false; }

  static SkinLinks& Get() {
    static SkinLinks links;
    return links;
  }
};

}  // namespace lapyard
