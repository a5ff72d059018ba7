#pragma once
// A glint that comes back every two seconds on a station object: a "light" effect from
// the pool, placed at the object plus an authored offset and turned as the object is,
// played once and given back to the pool like every other effect.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class CreateEffect : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CreateEffect";
  static constexpr std::string_view kEffect = "light";

  static void Register();

  float time = 2.0f;
  glm::vec3 pos{0.0f};

  float curTime() const { return curTime_; }
  engine::GameObject* effectRoot() const { return effectRoot_.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Spawn();

  engine::ObjectRef effectRoot_;
  float curTime_ = 0.0f;
};

}  // namespace lapyard
