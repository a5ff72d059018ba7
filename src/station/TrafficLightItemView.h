#pragma once
// The traffic light at the lot's exit: its light (red or green) and the small picture of the
// lot that matches the number of usable spaces, one child of "parkView" per count.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
struct Material;
}

namespace lapyard {

class TrafficLightItemView : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TrafficLightItemView";
  static constexpr std::string_view RED_LIGHT = "RedLight";
  static constexpr std::string_view GREEN_LIGHT = "GreenLight";

  // Shows picture `index` of "parkView" and hides the others (all of them for an index
  // without a picture).
  void SetParkViews(int index);
  // The light's material: "GreenLight" or "RedLight".
  void SetLight(bool isGreen);

  // The pictures and the light were found.
  bool HasParkViews() const { return hasParkView_; }
  bool HasLight() const { return static_cast<bool>(redLightMR); }
  // The name of the material the light shows; empty until the first switch.
  std::string_view LightMaterial() const { return material_; }
  const std::vector<engine::ObjectRef>& ParkViewList() const { return parkViewList; }

  // Finds the pictures and the light; runs when the object wakes, and again does nothing.
  void Collect();

  // Makes the template type "TrafficLightItemView"; safe to call more than once.
  static void Register();

 protected:
  void Awake() override;

 private:
  std::vector<engine::ObjectRef> parkViewList;
  engine::ObjectRef redLightMR;  // the child "readLight", whose renderer shows the material
  std::shared_ptr<engine::Material> redLight, greenLight;
  std::string_view material_;
  bool hasParkView_ = false;
  bool collected_ = false;
};

}  // namespace lapyard
