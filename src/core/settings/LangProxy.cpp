/*
 * Shows the widget's translated text on activation and again at each LangChange message while
 * enabled. OnEnable settles the key, shows it and subscribes, in that order; OnDisable ends the
 * subscription, and OnDestroy unregisters the receiver as a whole.
 */
#include "core/settings/LangProxy.h"

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextComponent.h"

namespace lapyard {

void LangProxy::OnEnable() {
  // Looked up at each use: the widget may go before its proxy does.
  const engine::TextComponent* txt = gameObject().GetComponent<engine::TextComponent>();
  // Without a widget neither key nor subscription is set, so the next activation starts afresh.
  if (!txt) return;
  if (!keyKnown_) {
    langKey_ = key.empty() ? txt->text() : key;
    keyKnown_ = true;
  }
  Show();
  Send::RegisterMsg<&LangProxy::OnLangChange>(SendType::LangChange, this);
}

void LangProxy::OnDisable() { Send::UnregisterMsg<&LangProxy::OnLangChange>(SendType::LangChange, this); }

void LangProxy::OnDestroy() { Send::UnregisterReceiver(this); }

void LangProxy::Show() {
  if (engine::TextComponent* txt = gameObject().GetComponent<engine::TextComponent>()) {
    txt->SetText(RefLanguage::GetValue(langKey_));
  }
}

void LangProxy::OnLangChange(const MsgArgs&) { Show(); }

}  // namespace lapyard
