#pragma once
// One slot of the showroom: the owned skin's car from the slot templates ("CarPos_{i}",
// fetched the first time it is needed) and its level label (a child of "LevelRoot" with the
// 3-D texts "txtRoot/level" and "txtRoot/des"). A skin not owned shows nothing.

#include "engine/scene/ObjectRef.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace lapyard {

class SkinInfo;

class SkinItemView {
 public:
  // Hides the label; carRoot is where the slot car is placed when it is fetched.
  SkinItemView(engine::GameObject* levelGO, engine::GameObject* carRoot);

  void SetData(const SkinInfo* info);
  void ClearData();
  // Shows the car and label of an owned skin (unless skipAnim, the label pops in) with the
  // level and what the skin adds; hides both for a skin not owned.
  void Refresh(bool isSkipAnim);
  // The label's pop, a frame's share of it.
  void Update(float dt);

  const SkinInfo* skinInfo() const { return skinInfo_; }
  // The slot car, or null before it was fetched.
  engine::GameObject* carGO() const { return carGO_.get(); }
  // Stores the car and hides it: a car fetched for a delivery waits for the landing.
  void SetCarGO(engine::GameObject* car);
  // The slot car from the pool (null without its template), not stored.
  engine::GameObject* FetchCar() const;
  engine::GameObject* levelGO() const { return levelGO_.get(); }
  bool Shown() const;
  // How often the label popped in: each landing on this slot is one.
  int showCount() const { return showCount_; }

 private:
  void PlaceLabel();

  const SkinInfo* skinInfo_ = nullptr;
  engine::ObjectRef carGO_, levelGO_, carRoot_;
  engine::TextMesh* txtLevel_ = nullptr;
  engine::TextMesh* txtDes_ = nullptr;
  float popTime_ = -1;
  int showCount_ = 0;
};

}  // namespace lapyard
