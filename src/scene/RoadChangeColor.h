#pragma once
// The road's alarm while the saboteur attacks: the road's shared material flashes (every
// road of the material at once) and, while the saboteur is destroying, the road's first
// child (its warning lights) shows. Waiting to strike, it flashes every second in a soft
// red; destroying, every 1.5 s in a stronger one. The third world (id 2) has a tinted road:
// there the flash runs on the material's tint instead of its colour.
//
// The saboteur's state is read through a source the saboteur's owner sets; without one, or
// with no saboteur, the road keeps its colour.

#include <string_view>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace lapyard {

enum class RoadAlarm { None, Wait, Destory, Other };

class RoadChangeColor : public engine::Component {
 public:
  static constexpr std::string_view COLOR_PROPERTY = "_Color";
  static constexpr std::string_view WORLD3_COLOR_PROPERTY = "_TintColor";
  static constexpr int kTintWorld = 2;
  static constexpr std::string_view warnningColor = "FF8B8BFF";
  static constexpr std::string_view destoryColor = "FF8B8BFF";
  static constexpr std::string_view warnningColor3 = "FFDBD328";
  static constexpr std::string_view destoryColor3 = "FF8B8B28";
  static constexpr std::string_view kTintRoadColor = "00B2FF26";
  static constexpr float warnningTime = 1.0f;
  static constexpr float destoryTime = 1.5f;
  static constexpr float animTime = 0.1f;

  using AlarmSource = RoadAlarm (*)();
  // Where the saboteur's state comes from; null: no saboteur.
  static void SetAlarmSource(AlarmSource source);

  // The world whose road this is: it decides the colour property and the normal colour.
  void SetWorld(int world);

  // curTime = 0, no flash, the normal colour.
  void ClearColor();

  float curTime() const { return curTime_; }
  const glm::vec4& roadColor() const { return roadColor_; }
  // The flashed property's value now (the colour, or the tint for the third world).
  glm::vec4 CurrentColor() const;
  engine::GameObject* lightEffect() const { return lightEffect_.get(); }
  bool tint() const { return tint_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnClearSaboteur(const MsgArgs& args);
  void UpdateColor(float period, std::string_view colour);
  void SetColor(const glm::vec4& c);
  void ShowLight(bool show);

  engine::MeshRenderer* mr_ = nullptr;
  engine::ObjectRef lightEffect_;
  glm::vec4 roadColor_{1.0f};
  glm::vec4 current_{1.0f};  // what the property was last set to (a tint is stored weighted)
  engine::Sequence flash_;
  float curTime_ = 0.0f;
  bool tint_ = false;
  bool registered_ = false;
};

}  // namespace lapyard
