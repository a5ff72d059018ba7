/*
 * Keeps one skin record together with two scene objects, a pooled car and a level label. SetData
 * stores the record and runs Refresh, which hides both at level 0 or below, and otherwise fetches
 * the car if none is held, shows both and writes the texts. Refresh(false) also starts the label's
 * pop, which needs Update on the following frames to bring the scale from 0.01 to 1.
 */
#include "scene/SkinItemView.h"

#include <algorithm>
#include <string>

#include "boosters/SkinInfo.h"
#include "core/base/ObjectPool.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace lapyard {
namespace {

constexpr float kPopSeconds = 0.3f;
// The label floats over the car's roof.
constexpr float kLabelHeight = 0.45f;

// 3-D text draws no inline pictures: the tag goes, the number stays.
std::string PlainText(std::string text) {
  const std::string tag = "<sprite=0>";
  // The search restarts after each cut, so a text with several tags loses all of them.
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag)) text.erase(at, tag.size());
  return text;
}

}  // namespace

SkinItemView::SkinItemView(engine::GameObject* levelGO, engine::GameObject* carRoot) {
  if (levelGO) {
    levelGO_ = levelGO->Ref();
    txtLevel_ = levelGO->FindComponent<engine::TextMesh>("txtRoot/level");
    txtDes_ = levelGO->FindComponent<engine::TextMesh>("txtRoot/des");
    levelGO->SetActive(false);
  }
  if (carRoot) carRoot_ = carRoot->Ref();
}

void SkinItemView::SetData(const SkinInfo* info) {
  // The pointer is kept as given, so the record must outlive the view or be dropped with ClearData
  // first.
  skinInfo_ = info;
  Refresh(true);
}

void SkinItemView::ClearData() {
  skinInfo_ = nullptr;
  if (engine::GameObject* car = carGO_.get()) car->SetActive(false);
  if (engine::GameObject* label = levelGO_.get()) label->SetActive(false);
}

engine::GameObject* SkinItemView::FetchCar() const {
  if (!skinInfo_) return nullptr;
  std::string name = "CarPos_";
  name += IntText(skinInfo_->SkinIndex());
  return ObjectPool::Instance().Get("CarPos", name, carRoot_.get(), false);
}

void SkinItemView::SetCarGO(engine::GameObject* car) {
  carGO_ = car ? car->Ref() : engine::ObjectRef{};
  if (car) car->SetActive(false);
  // This has to follow the store above, because PlaceLabel reads the position from carGO_.
  PlaceLabel();
}

bool SkinItemView::Shown() const {
  const engine::GameObject* label = levelGO_.get();
  return label && label->activeSelf();
}

void SkinItemView::Refresh(bool isSkipAnim) {
  if (!skinInfo_) {
    engine::Log::Error("SkinInfo is null!");
    return;
  }
  engine::GameObject* label = levelGO_.get();
  if (skinInfo_->Level() <= 0) {
    if (engine::GameObject* car = carGO_.get()) car->SetActive(false);
    if (label) label->SetActive(false);
    return;
  }
  // A car that only waited for its landing is shown now, whatever the label shows.
  if (!carGO_) {
    if (engine::GameObject* car = FetchCar()) carGO_ = car->Ref();
    PlaceLabel();
  }
  if (engine::GameObject* car = carGO_.get()) car->SetActive(true);
  if (label && !label->activeSelf()) label->SetActive(true);
  if (!isSkipAnim) {
    // Zero starts the pop and a negative value means idle; a call midway starts it over.
    popTime_ = 0;
    ++showCount_;
    if (label) label->SetLocalScale(glm::vec3(0.01f));
  }
  if (txtLevel_) txtLevel_->SetText(skinInfo_->GetLevelDes());
  if (txtDes_) txtDes_->SetText(PlainText(skinInfo_->GetFactorDes()));
}

void SkinItemView::Update(float dt) {
  if (popTime_ < 0) return;
  popTime_ += dt;
  const float t = std::min(popTime_ / kPopSeconds, 1.0f);
  // A slight overshoot, then the label's own size.
  const float s = t < 0.7f ? 1.15f * t / 0.7f : 1.15f - 0.15f * (t - 0.7f) / 0.3f;
  if (engine::GameObject* label = levelGO_.get()) label->SetLocalScale(glm::vec3(std::max(s, 0.01f)));
  if (t >= 1) popTime_ = -1;
}

// Copies the car's position once, so the label does not follow a car that is moved later.
void SkinItemView::PlaceLabel() {
  engine::GameObject* label = levelGO_.get();
  const engine::GameObject* car = carGO_.get();
  if (label && car) label->SetWorldPosition(car->WorldPosition() + glm::vec3(0, kLabelHeight, 0));
}

}  // namespace lapyard
