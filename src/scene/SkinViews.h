#pragma once
// The skin showroom: its own corner of the scene ("SkinRoot", shown instead of the station
// while the skin window is open) where every owned skin's car stands on its slot with its
// level label, a camera the player pans by dragging, and the helicopter that brings each
// new skin: it flies in (2.5 s), turns (0.5 s), lowers the car (0.5 s, the landing effect
// plays), and a second later the skin window gets its buttons back (ShowNewCarAnimOver)
// while the camera turns back (0.5 s, then ResetSkinCamera). A new skin arriving during a
// delivery cancels the running one; closing the showroom stops it where it is. However a
// delivery ends, the camera can be panned again afterwards.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "engine/scene/ObjectRef.h"
#include "scene/SkinItemView.h"

namespace lapyard {

class SkinInfo;

// What the showroom asks of the windows above it: the presentation of a first-owned car
// and the way back to the main window after a delivery lost its slot.
struct ShowroomLinks {
  using NameOpener = void (*)(std::string_view carName);
  using Action = void (*)();
  NameOpener openShowCar = nullptr;
  Action backToMain = nullptr;

  static ShowroomLinks& Get() {
    static ShowroomLinks links;
    return links;
  }
};

class SkinViews : public Singleton<SkinViews> {
 public:
  static constexpr float LIMIT_POS_RIGHT = 18.6f;
  static constexpr float LIMIT_POS_LEFT = 19.75f;
  static constexpr float LIMIT_POS_UP = 5.0f;
  static constexpr float LIMIT_POS_DOWN = 6.0f;
  static constexpr float HELICOPTER_HEIGH = 0.45f;
  static constexpr float HIDE_POS_Z = -17.0f;
  static constexpr glm::vec3 originCameraPos{35.116f, 136.9f, 0.0f};

  // Where a delivery stands, for the console and the tests.
  enum class Stage { None, Waiting, FlyIn, Turn, PutDown, Landed };

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Update();

  engine::GameObject* skinRoot() const { return skinRootTR_.get(); }
  engine::GameObject* camera() const { return skinCameraTR_.get(); }
  engine::GameObject* helicopter() const { return helicopterTR_.get(); }
  bool Shown() const;
  bool CanMove() const { return canMove_; }
  Stage stage() const { return stage_; }
  static std::string_view StageName(Stage stage);
  // The helicopter is on its way out (or still in), or the delivery's end is pending.
  bool Busy() const;
  const std::vector<SkinItemView>& itemViews() const { return itemViewList_; }
  const SkinItemView* ItemViewOf(const SkinInfo* info) const;
  // Slots whose car and label show.
  int ShownCount() const;

  // The camera's pan: d is the drag since the press.
  void MoveSkinCamera(glm::vec2 d);
  // A new skin (or a level more) arrives.
  void ShowHelicoper(const SkinInfo* info);

 private:
  friend class Singleton<SkinViews>;
  SkinViews() = default;

  struct Timer {
    float t = 0, duration = 0;
    bool running = false;
    void Start(float d) {
      t = 0;
      duration = d;
      running = true;
    }
    // The share of the way done after dt, and whether it is over; leftover time spills into
    // what follows.
    float Advance(float& dt);
  };

  void InitData();
  void MoveCamera(const glm::vec3& pos);
  void PutDownCar();
  void Landed();
  void CancelDelivery();
  // Panning allowed again; the camera turns back (animated, or at once).
  void GiveCameraBack(bool animated, bool announce);
  void Abort();
  void StepDelivery(float dt);
  void StepCamera(float dt);
  void StepEffect(float dt);
  engine::GameObject* CloneCar(engine::GameObject* target);
  void DropShowCar();

  void OnSkinCtrl(const MsgArgs& args);
  void OnMoveSkinCamera(const MsgArgs& args);
  void OnNewSkinChange(const MsgArgs& args);
  void OnCloseNewSkin(const MsgArgs& args);
  void OnOpenNewSkin(const MsgArgs& args);

  engine::ObjectRef skinRootTR_, carRootTR_, levelRootTR_, skinCameraTR_, helicopterTR_, spawnPos_, spawnAnim_;
  std::vector<SkinItemView> itemViewList_;
  SkinItemView* curItemView_ = nullptr;
  engine::ObjectRef targetCarGO_, showCarGO_;
  const SkinInfo* skinInfo_ = nullptr;
  // The delivered skin's level when it landed: the first one is presented.
  int deliveredLevel_ = 0;
  engine::ObjectRef deliveredCar_;

  float rotateTime = 0.5f, putDownTime = 0.5f, flyTime = 2.5f;
  glm::vec3 localPos_{0.0f};
  bool canMove_ = true;

  Stage stage_ = Stage::None;
  Timer move_, put_, flyOut_, coMove_, effect_;
  float carFromY_ = 0, carToY_ = 0, heliFromZ_ = 0, heliToZ_ = 0;
  Timer pan_;
  glm::vec3 panFrom_{0.0f}, panTo_{0.0f};
  Timer look_, reset_;
  glm::quat lookFrom_{1, 0, 0, 0}, lookTo_{1, 0, 0, 0};
  bool announceReset_ = false;
  bool initialised_ = false;
};

}  // namespace lapyard
