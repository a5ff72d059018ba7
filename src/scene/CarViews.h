#pragma once
// The cars of the current world on screen: one pooled "Car/Car" view per placed car, under
// "CarViewRoot", matched to its car by SaveKey. Views are made on demand and kept; a world
// change frees them all and binds them again to the new world's cars.
//
//   Send::SendMsg(SendType::CurrentCarInfoChange);   // a car was added or changed its look

#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class CarInfo;
class CarItemView;

class CarViews : public Singleton<CarViews> {
 public:
  // Builds the car models, loads the two car materials, makes "CarViewRoot" and listens.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // Binds a view to every placed car of the current world.
  void InitList();

  // The view bound to that car, or null.
  CarItemView* ViewOf(const CarInfo* car) const;
  const std::vector<CarItemView*>& ItemViewList() const { return itemViewList; }
  engine::GameObject* CarViewRoot() const { return carViewRoot_.get(); }

  std::shared_ptr<engine::Material> matOpacity;
  std::shared_ptr<engine::Material> matTransparent;

 private:
  friend class Singleton<CarViews>;
  CarViews() = default;

  void OnOpaque(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnCurrentCarInfoChange(const MsgArgs& args);
  CarItemView* NewView();

  std::vector<CarItemView*> itemViewList;
  engine::ObjectRef carViewRoot_;
};

}  // namespace lapyard
