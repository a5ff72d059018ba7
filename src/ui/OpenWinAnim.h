#pragma once
// Makes a window's child elements pop in one after another each time the window opens:
// the whole window fades in first (0.2 s), then each listed element appears and scales up
// from nothing over animTime, the next one starting animTime later. Until the last one has
// started the animation is not complete; the windows that carry it keep their main
// button's pulse off until then.
//   {"type": "OpenWinAnim", "items": ["Root/img", "Root/btnCollect"], "animTime": 0.2}
// Item paths are below the component's object; a missing one logs at creation and is left out.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Group;
}

namespace lapyard {

class OpenWinAnim : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.2f;

  float animTime = 0.2f;
  std::vector<std::string> itemPaths;

  bool IsComplete() const { return isComplete_; }
  size_t itemCount() const { return winGos_.size(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Resolve();
  void OnFaded();
  engine::Routine PopItems();
  void Stop();

  std::vector<engine::ObjectRef> winGos_;
  std::vector<engine::Tween> openTW_;
  engine::Tween fade_;
  engine::RoutineHandle routine_;
  engine::Group* canvasGroup_ = nullptr;
  bool resolved_ = false;
  bool isComplete_ = false;
};

engine::Component* MakeOpenWinAnim(engine::GameObject& object, const nlohmann::json& entry);

}  // namespace lapyard
