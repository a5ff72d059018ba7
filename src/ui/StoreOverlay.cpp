/*
 * Mirrors SimStore's confirm dialog onto a layer with two product labels and two buttons. Install
 * builds the layer, binds its parts and only then activates it. From then on Update compares the
 * store's dialog with what is on screen and fills in the product. A tap only reports the answer
 * through SimStore::Confirm; neither handler hides the sheet, since Update does that once the
 * store no longer reports an open dialog.
 */
#include "ui/StoreOverlay.h"

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "economy/IAPManager.h"
#include "economy/PurchMgr.h"
#include "engine/scene/GameObject.h"
#include "services/SimStore.h"
#include "services/VexaIAPManager.h"
#include "ui/TopLayer.h"

namespace lapyard {
// A repeated call returns the live overlay without building or binding again; one whose object was
// destroyed is replaced.
StoreOverlay* StoreOverlay::Install() {
  if (instance_ && !instance_->destroyed()) return instance_;
  StoreOverlay* overlay = MakeTopLayer<StoreOverlay>(kName, kNeeds, "the store's confirm dialog");
  if (!overlay) return nullptr;
  overlay->Bind();
  instance_ = overlay;
  overlay->gameObject().SetActive(true);
  return overlay;
}

void StoreOverlay::Bind() {
  engine::GameObject& root = gameObject();
  screen_ = root.Find("Screen");
  txtName_ = Part<engine::Label>(root, "Screen/Dialog/txtName");
  txtPrice_ = Part<engine::Label>(root, "Screen/Dialog/txtPrice");
  btnPay_ = Part<engine::Button>(root, "Screen/Dialog/btnPay");
  txtPay_ = Part<engine::Label>(root, "Screen/Dialog/btnPay/txtPay");
  txtCancel_ = Part<engine::Label>(root, "Screen/Dialog/btnCancel/txtCancel");
  btnCancel_ = Part<engine::Button>(root, "Screen/Dialog/btnCancel");
  if (btnPay_) {
    btnPay_->onClick.Add<&StoreOverlay::OnBtnPay>(this);
    // The refs let OnDestroy ask whether a button still exists, which the raw pointers cannot
    // tell.
    payRef_ = btnPay_->gameObject().Ref();
  }
  if (btnCancel_) {
    btnCancel_->onClick.Add<&StoreOverlay::OnBtnCancel>(this);
    cancelRef_ = btnCancel_->gameObject().Ref();
  }
  // Starts hidden, whatever active state the template gives the screen.
  Show(false);
}

void StoreOverlay::OnDestroy() {
  if (engine::GameObject* b = payRef_.get()) {
    if (auto* button = b->GetComponent<engine::Button>()) button->onClick.Remove<&StoreOverlay::OnBtnPay>(this);
  }
  if (engine::GameObject* b = cancelRef_.get()) {
    if (auto* button = b->GetComponent<engine::Button>()) button->onClick.Remove<&StoreOverlay::OnBtnCancel>(this);
  }
  // Only the registered overlay clears the pointer, so a replacement installed meanwhile stays
  // registered.
  if (instance_ == this) instance_ = nullptr;
}

bool StoreOverlay::shown() const { return screen_ && screen_->activeSelf(); }

// Polled: the store opens its dialog on its own, and a look at its state is cheap.
void StoreOverlay::Update() {
  const SimStore& store = SimStore::Instance();
  // Only our store's dialog is ours to draw; another store draws its own.
  const bool ours = &VexaIAPManager::Instance().service() == &store;
  const SimStore::Dialog& d = store.dialog();
  const bool on = ours && d.open;
  // Show clears shownProduct_, so it is called on a change only; otherwise the labels would be
  // written again at each Update.
  if (on != shown()) Show(on);
  // The labels are filled once per opening and product. Because Show forgot the last id, reopening
  // for the same product fetches its name and price again.
  if (!on || d.productId == shownProduct_) return;
  shownProduct_ = d.productId;
  const PurchInfo* entry = PurchMgr::Instance().Find(d.productId);
  // A product that PurchMgr does not know shows its raw id, and one the store does not list shows
  // an empty price.
  if (txtName_) txtName_->SetText(entry ? entry->GetDisPlay() : d.productId);
  const StoreProduct* p = store.Product(d.productId);
  if (txtPrice_) txtPrice_->SetText(p ? p->priceText : std::string());
}

void StoreOverlay::Show(bool on) {
  if (screen_) screen_->SetActive(on);
  shownProduct_.clear();
  if (!on) return;
  gameObject().SetAsLastSibling();
  // A phone's store speaks the phone's language, which is the game's here.
  if (txtPay_) txtPay_->SetText(RefLanguage::GetValue("Pay"));
  if (txtCancel_) txtCancel_->SetText(RefLanguage::GetValue("Cancel"));
}

void StoreOverlay::OnBtnPay() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SimStore::Instance().Confirm(true);
}

void StoreOverlay::OnBtnCancel() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SimStore::Instance().Confirm(false);
}

}  // namespace lapyard
