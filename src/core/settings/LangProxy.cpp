#include "core/settings/LangProxy.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextComponent.h"

namespace lapyard {
namespace {

// The widget's text, looked up at each use: the widget may go before its proxy does. A UI
// label or a text of the scene (a mesh text).
const std::string* TextOf(const engine::GameObject& go) {
  if (const auto* label = go.GetComponent<engine::Label>()) return &label->text();
  if (const auto* txt = go.GetComponent<engine::TextComponent>()) return &txt->text();
  return nullptr;
}

void Write(engine::GameObject& go, std::string_view text) {
  if (auto* label = go.GetComponent<engine::Label>()) {
    label->SetText(text);
  } else if (auto* txt = go.GetComponent<engine::TextComponent>()) {
    txt->SetText(text);
  }
}

}  // namespace

void LangProxy::OnEnable() {
  const std::string* text = TextOf(gameObject());
  if (!text) return;
  if (!keyKnown_) {
    langKey_ = key.empty() ? *text : key;
    shown_ = *text;
    keyKnown_ = true;
  }
  Show();
  Send::RegisterMsg<&LangProxy::OnLangChange>(SendType::LangChange, this);
}

void LangProxy::OnDisable() { Send::UnregisterMsg<&LangProxy::OnLangChange>(SendType::LangChange, this); }

void LangProxy::OnDestroy() { Send::UnregisterReceiver(this); }

// A text that code has written since is the code's to keep up to date: translating the
// authored key over it would put back a placeholder.
void LangProxy::Show() {
  const std::string* text = TextOf(gameObject());
  if (!text) return;
  if (key.empty() && *text != shown_) return;
  // Most authored texts of rows and counters are no key: nothing to look up or write.
  if (!RefLanguage::cacheMap.Contains(langKey_)) return;
  shown_ = RefLanguage::GetValue(langKey_);
  Write(gameObject(), shown_);
}

void LangProxy::OnLangChange(const MsgArgs&) { Show(); }

}  // namespace lapyard
