#pragma once
// Keeps a static text of the interface in the current language. Its key is the one set in
// the template, else the text the widget was authored with; it is worked out once, on the
// first activation, because by the next one the widget already shows a translation. Without
// a key of its own it steps aside once code writes another text into the widget.

#include <string>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"

namespace lapyard {

class LangProxy : public engine::Component {
 public:
  std::string key;  // set in the template; empty: the widget's authored text is the key

  const std::string& langKey() const { return langKey_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show();
  void OnLangChange(const MsgArgs& args);

  std::string langKey_;
  std::string shown_;  // what the widget showed when this proxy last wrote it
  bool keyKnown_ = false;
};

}  // namespace lapyard
