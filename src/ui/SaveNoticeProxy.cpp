/*
 * Compares the save failure reported by LocalSave with the one on display and switches the banner
 * when they differ. Start finds the banner and its label, and Update does the rest from the
 * remembered failure and language. TextKey turns a fault into a language key, which is translated
 * when the text is written.
 */
#include "ui/SaveNoticeProxy.h"

#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace lapyard {

const char* SaveNoticeProxy::TextKey(engine::StoreFault fault) {
  switch (fault) {
    case engine::StoreFault::DiskFull:
      return "Progress cannot be saved: the disk is full. The game keeps trying.";
    case engine::StoreFault::ReadOnly:
      return "Progress cannot be saved: the disk is read-only. The game keeps trying.";
    case engine::StoreFault::Permission:
      return "Progress cannot be saved: no permission to write the save. The game keeps trying.";
    case engine::StoreFault::Busy:
      return "Progress cannot be saved: another program is using the save. The game keeps trying.";
    // These causes share the general text below.
    case engine::StoreFault::None:
    case engine::StoreFault::Damaged:
    case engine::StoreFault::Io:
      break;
  }
  return "Progress cannot be saved: the disk reported an error. The game keeps trying.";
}

// Not at creation: a template builds an object's children after its components.
void SaveNoticeProxy::Start() {
  if (engine::GameObject* b = gameObject().FindChild("Banner")) {
    banner_ = b->Ref();
    if (engine::GameObject* t = b->FindChild("txtNotice")) text_ = t->GetComponent<engine::Label>();
    // Matches the empty showing_: without a failure, Update returns early and would leave a banner
    // that the template made active on screen.
    b->SetActive(false);
  }
}

bool SaveNoticeProxy::shown() const {
  const engine::GameObject* b = banner_.get();
  return b && b->activeSelf();
}

// Polled: a save fails far from any window, and the check is one comparison a frame.
void SaveNoticeProxy::Update() {
  const std::optional<engine::StoreFault> failure = LocalSave::SaveFailure();
  const Language language = SettingsMgr::CurLang();
  // The language counts only while a failure shows. A switch without one is not recorded, which
  // does no harm, as the next failure differs from showing_ and writes its text afresh.
  if (failure == showing_ && (!failure || language == language_)) return;
  showing_ = failure;
  language_ = language;
  engine::GameObject* b = banner_.get();
  if (!b) return;
  b->SetActive(failure.has_value());
  if (failure && text_) text_->SetText(RefLanguage::GetValue(TextKey(*failure)));
}

}  // namespace lapyard
