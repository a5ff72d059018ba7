#pragma once
// The banner of the main window that tells the player progress cannot be saved, and why
// (disk full, read-only, no permission ...), in the current language. It shows while the
// last save failed and goes once a later save gets through; the game keeps the changes
// and tries again at every save point meanwhile. Its child "Banner" holds the label
// "Banner/txtNotice".

#include <optional>

#include "core/settings/Language.h"
#include "engine/prefs/StoreFault.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Label;
}

namespace lapyard {

class SaveNoticeProxy : public engine::Component {
 public:
  // The language key of the text for a failure's cause.
  static const char* TextKey(engine::StoreFault fault);

  bool shown() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::ObjectRef banner_;
  engine::Label* text_ = nullptr;
  std::optional<engine::StoreFault> showing_;
  Language language_ = Language::English;
};

}  // namespace lapyard
