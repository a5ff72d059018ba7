#pragma once
// The saboteur on the station: the pooled object "Saboteur" of group "Human" follows the
// pose of the saboteur it shows, stamps about while it waits (the model's animator flag
// "Destory"), and carries a bar over its head that fills as its countdown runs. It rides a
// saucer in the third world only. Sent away or done, it vanishes in a puff of smoke.
// It also tells the road's alarm what the saboteur is doing.

#include <memory>

#include "boosters/SaboteurInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace lapyard {

// The parts of the pooled object.
class SaboteurItemView {
 public:
  static constexpr int kUfoWorld = 2;
  static constexpr float kFillWidth = 3.0f;

  explicit SaboteurItemView(engine::GameObject& root);

  engine::GameObject* root() const { return root_.get(); }
  engine::GameObject* ufo() const { return ufo_.get(); }
  engine::GameObject* fillRoot() const { return fillRoot_.get(); }
  engine::GameObject* imgFill() const { return imgFill_.get(); }
  engine::Animator* animator() const { return animator_; }
  // 0 to 1, from the left end of the bar.
  void SetFill(float amount);
  float fill() const { return fill_; }
  void SetFillShown(bool shown);
  void SetUfoShown(bool shown);

 private:
  engine::ObjectRef root_, ufo_, fillRoot_, imgFill_;
  engine::Animator* animator_ = nullptr;
  float fill_ = 0;
};

class SaboteurView : public Singleton<SaboteurView> {
 public:
  static constexpr float kSmokeHeight = 4.0f;

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  // Mirrors the pose of the shown saboteur.
  void Update();

  SaboteurItemView* itemView() const { return itemView_.get(); }
  const SaboteurInfo* shown() const { return info_; }

 private:
  friend class Singleton<SaboteurView>;
  SaboteurView() = default;

  void Hide();
  void RefreshUfo();
  void FaceCamera();
  void OnShowSaboteur(const MsgArgs& args);
  void OnHideSaboteur(const MsgArgs& args);
  void OnWaitChange(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);

  std::unique_ptr<SaboteurItemView> itemView_;
  const SaboteurInfo* info_ = nullptr;
  bool destory_ = false;
};

}  // namespace lapyard
