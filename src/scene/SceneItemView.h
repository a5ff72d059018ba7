#pragma once
// The station sign and what stands over the station: the car counter ("txtCar", cars out
// of the lot's spaces) and the customer counter ("txtHuman", customers waiting out of the
// waiting area's places), the tip over the waiting area ("StationTip", shown once the
// tutorial's facilities step is reached while the waiting area can be upgraded), and the
// fireworks ("FireWork") that burst over the station while double experience runs and the
// skin showroom is not open. Sits on the object "SceneItemView" of the pool folder "Env".

#include <string_view>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class TextMesh;
}  // namespace engine

namespace lapyard {

class TeachInfo;

class SceneItemView : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SceneItemView";
  static constexpr glm::vec3 kTipPosition{96.0f, 12.7f, 17.5f};
  static constexpr float kTipScale = 30.0f;

  static void Register();

  // Finds its children and hides the fireworks; before InitMsg.
  void Init();
  void InitMsg();
  void ClearMsg();

  void RefreshCar();
  void RefreshHuman();
  void RefreshTip();
  void Refresh();

  engine::TextMesh* txtCar() const { return txtCar_; }
  engine::TextMesh* txtHuman() const { return txtHuman_; }
  engine::GameObject* stationTip() const;
  engine::GameObject* fireGO() const;
  bool isEnterSkin() const { return isEnterSkin_; }

 protected:
  void OnDestroy() override { ClearMsg(); }

 private:
  void OnBonusTimeChange(const MsgArgs& args);
  void OnCanShowTeach(const MsgArgs& args);
  void OnEnterSkin(const MsgArgs& args);
  void ShowFire(bool show);

  engine::Animator* animator_ = nullptr;
  engine::TextMesh* txtCar_ = nullptr;
  engine::TextMesh* txtHuman_ = nullptr;
  engine::ObjectRef tipGO_, fireGO_;
  TeachInfo* teachFabric_ = nullptr;
  bool isEnterSkin_ = false;
  bool registered_ = false;
};

}  // namespace lapyard
