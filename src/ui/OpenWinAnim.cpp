/*
 * Plays a window's opening in two stages, a fade and then a routine that pops the items in.
 * OnEnable resets everything and starts the fade, whose end starts PopItems; OnDisable and
 * OnDestroy cut off whichever stage is running through Stop.
 */
#include "ui/OpenWinAnim.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace lapyard {

void OpenWinAnim::Awake() { Resolve(); }

void OpenWinAnim::Resolve() {
  // Both Awake and OnEnable come here, and a second pass would list the items twice. Paths added
  // to itemPaths after the first pass are not seen.
  if (resolved_) return;
  resolved_ = true;
  canvasGroup_ = gameObject().GetOrAddComponent<engine::Group>();
  for (const std::string& path : itemPaths) {
    engine::GameObject* item = gameObject().Find(path);
    if (!item) {
      engine::Log::Error("OpenWinAnim on " + gameObject().name() + ": no element \"" + path + "\"");
      continue;
    }
    winGos_.push_back(item->Ref());
  }
  openTW_.reserve(winGos_.size());
}

void OpenWinAnim::OnEnable() {
  Resolve();
  // Clears what an earlier run left behind, so two runs never drive the same items.
  Stop();
  isComplete_ = false;
  canvasGroup_->SetAlpha(0.0f);
  for (const engine::ObjectRef& ref : winGos_) {
    if (engine::GameObject* item = ref.get()) {
      item->SetActive(false);
      item->SetLocalScale(glm::vec3(0.0f));
    }
  }
  engine::Group* group = canvasGroup_;
  fade_ = engine::Tweens::Main()
              .To([group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, 1.0f, kFadeTime)
              .SetEase(engine::Ease::InQuart)
              .LinkTo(&gameObject())
              .OnComplete([this] { OnFaded(); });
}

void OpenWinAnim::OnFaded() {
  fade_ = {};
  // The window may have been switched off by the time the fade ends; then no items are popped.
  if (!isActiveAndEnabled()) return;
  routine_ = engine::Routines::Main().Start(PopItems(), "OpenWinAnim", this);
}

engine::Routine OpenWinAnim::PopItems() {
  openTW_.clear();
  for (const engine::ObjectRef& ref : winGos_) {
    if (engine::GameObject* item = ref.get()) {
      item->SetActive(true);
      openTW_.push_back(engine::Tweens::Main().Scale(item, 1.0f, animTime));
    }
    // Outside the check, so an item that no longer exists still takes its turn. With three items
    // and 0.2 s, pops start 0, 0.2 and 0.4 s after the fade and isComplete_ is set at about 0.6 s,
    // when the last has had its time to grow.
    co_await engine::WaitSeconds{animTime};
  }
  isComplete_ = true;
}

void OpenWinAnim::OnDisable() {
  isComplete_ = false;
  Stop();
}

void OpenWinAnim::OnDestroy() { Stop(); }

void OpenWinAnim::Stop() {
  fade_.Kill();
  fade_ = {};
  // Stopped before openTW_ is emptied, since the routine is what adds to it.
  if (routine_) engine::Routines::Main().Stop(routine_);
  routine_ = {};
  for (const engine::Tween& t : openTW_) t.Kill();
  openTW_.clear();
}

engine::Component* MakeOpenWinAnim(engine::GameObject& object, const nlohmann::json& e) {
  auto* a = object.AddComponent<OpenWinAnim>();
  a->animTime = engine::TemplateFloat(e, "animTime", a->animTime);
  // Zero is accepted; -0.5 is reported and replaced by 0.2.
  if (a->animTime < 0.0f) {
    engine::TemplateFieldError("animTime", "must not be negative");
    a->animTime = 0.2f;
  }
  auto it = e.find("items");
  if (it != e.end()) {
    if (!it->is_array()) {
      engine::TemplateFieldError("items", "expected a list of child paths");
    } else {
      for (const auto& p : *it) {
        if (p.is_string()) {
          a->itemPaths.push_back(p.get<std::string>());
        } else {
          // A wrong entry is left out and the rest of the list is still read.
          engine::TemplateFieldError("items", "every item must be a child path");
        }
      }
    }
  }
  return a;
}

}  // namespace lapyard
