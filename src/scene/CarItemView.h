#pragma once
// The scene object of one car of the current world (a pooled "Car/Car"): it copies the
// car's anchor every frame, leans the body by the drift angle, and shows the car's look
// (plain model or new skin, gold look, see-through while it waits to join the lot), its
// nitro flames, drift marks, tap-boost streaks and the flash of a newly bought car.
// A free view has an empty SaveKey and stays hidden until CarViews binds it again.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "station/CarInfo.h"

namespace engine {
class MeshRenderer;
}

namespace lapyard {

class CarTrail;
class SpawnAnim;

class CarItemView : public engine::Component {
 public:
  static constexpr float TRAIL_TIME = 0.5f;
  // Lap progress from which the gold car's shine and the bonus nitro show.
  static constexpr float SHOW_PROGRESS = 0.01f;

  // Finds the parts of the car object; hides the effects. Call once, before SetData.
  void Init();
  void SetData(CarInfo* car);
  // Unbinds and hides; the models and trails go back to the pool (trails at once on a
  // world change, else after fading).
  void ClearData(bool isStationChange);
  void SetSkin();
  void ShowSkin(std::string_view skinName, engine::GameObject* parentTR);
  void SetTransparentMat(bool isTransparent);
  void SetGoldCar(bool isDouble);
  void SyncPos();
  void UpdateSpawnAnim();

  CarInfo* CurCarInfo = nullptr;
  std::string SaveKey;
  CarState carState = CarState::None;
  bool AlreadyDrift = false;
  float trailTime = TRAIL_TIME;
  float DriftTime = 0;

  engine::GameObject* Model() const { return skinGO.get(); }
  CarTrail* DriftTrail() const;
  CarTrail* ClickTrail() const;
  engine::GameObject* Part(std::string_view which) const;

 protected:
  void Update() override;

 private:
  void SetDrift();
  void CheckClickTrail();
  void SetNitro();
  // Takes a trail of the template from the pool under parent; null when there is none.
  CarTrail* AttachTrail(std::string_view name, engine::GameObject* parent, engine::ObjectRef& ref);
  void DetachTrail(engine::ObjectRef& ref, bool isStationChange);
  void RecycleModels(engine::GameObject* parent);
  void PlayNewSkinEffect();

  engine::ObjectRef carRootTR, trailTR, clickTrailTR, nitroTR, normalTR, skinTR, skinGO, vipGO, shinyTrail, spawnAnimGO;
  engine::ObjectRef carTrail, clickTrail;
  engine::MeshRenderer* spawnFilter = nullptr;
  SpawnAnim* spawnAnim = nullptr;
  bool nitroShown_ = false;
};

}  // namespace lapyard
