/*
 * Flashes a road's material while an alarm is on. Update asks the alarm source each frame and
 * passes a period and a colour to UpdateColor, which waits out the period and then tweens the
 * colour there and back through SetColor. ClearColor is the common reset, used on waking, on
 * enabling, on a change of world and on ClearSaboteur.
 */
#include "scene/RoadChangeColor.h"

#include "core/bus/Send.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace lapyard {
namespace {

// Shared by all roads; while it is null, Update takes the state as None.
RoadChangeColor::AlarmSource g_source = nullptr;

// A tint adds its colour, weighted by its alpha, to what the road shows.
glm::vec3 TintOf(const glm::vec4& c) { return glm::vec3(c) * c.a; }

}  // namespace

void RoadChangeColor::SetAlarmSource(AlarmSource source) { g_source = source; }

void RoadChangeColor::Awake() {
  mr_ = gameObject().GetComponent<engine::MeshRenderer>();
  if (!gameObject().children().empty()) {
    // The first child is taken as the light effect, whatever its name, and starts hidden.
    lightEffect_ = gameObject().children().front()->Ref();
    gameObject().children().front()->SetActive(false);
  } else {
    engine::Log::Error("light effect is null!");
  }
  if (!mr_) engine::Log::Error("road mershRenderer is null!");
  ClearColor();
}

void RoadChangeColor::SetWorld(int world) {
  tint_ = world == kTintWorld;
  roadColor_ = tint_ ? ToolMgr::HexToColor(kTintRoadColor) : glm::vec4(1.0f);
  ClearColor();
}

glm::vec4 RoadChangeColor::CurrentColor() const { return current_; }

void RoadChangeColor::SetColor(const glm::vec4& c) {
  // Stored even without a renderer or material, since the tweens read their start value from here.
  current_ = c;
  if (!mr_ || !mr_->sharedMaterial()) return;
  // The material object itself is changed, so whatever else draws with it changes too.
  engine::Material& m = *mr_->sharedMaterial();
  if (tint_) {
    m.emissive = TintOf(c);
  } else {
    m.colour = c;
  }
}

void RoadChangeColor::ClearColor() {
  // A count left at the period would block later flashes, and a flash left running would paint
  // over the colour set below.
  curTime_ = 0.0f;
  flash_.Kill();
  SetColor(roadColor_);
}

void RoadChangeColor::OnEnable() {
  ClearColor();
  if (!registered_) {
    registered_ = true;
    Send::RegisterMsg<&RoadChangeColor::OnClearSaboteur>(SendType::ClearSaboteur, this);
  }
}

void RoadChangeColor::OnDisable() {
  if (registered_) {
    registered_ = false;
    Send::UnregisterMsg<&RoadChangeColor::OnClearSaboteur>(SendType::ClearSaboteur, this);
  }
}

void RoadChangeColor::OnClearSaboteur(const MsgArgs&) { ClearColor(); }

void RoadChangeColor::ShowLight(bool show) {
  engine::GameObject* light = lightEffect_.get();
  if (light && light->activeSelf() != show) light->SetActive(show);
}

void RoadChangeColor::Update() {
  const RoadAlarm state = g_source ? g_source() : RoadAlarm::None;
  if (state == RoadAlarm::None || !mr_) {
    // Turns off only the light; a flash already running plays on to the road's colour.
    ShowLight(false);
    return;
  }
  switch (state) {
    case RoadAlarm::Wait:
      ShowLight(false);
      UpdateColor(warnningTime, tint_ ? warnningColor3 : warnningColor);
      break;
    case RoadAlarm::Destory:
      ShowLight(true);
      UpdateColor(destoryTime, tint_ ? destoryColor3 : destoryColor);
      break;
    default:
      ShowLight(false);
      break;
  }
}

void RoadChangeColor::UpdateColor(float period, std::string_view colour) {
  // Reaching the period starts a flash and holding it there marks the flash as running, so
  // the same test skips every frame until the flash has come back and reset the count.
  if (curTime_ >= period) return;
  // With a period of 0.5 and frames of 0.2 the count goes 0.2, 0.4, 0.6, and the flash starts on
  // the third frame.
  curTime_ += engine::Time().deltaTime;
  if (curTime_ < period) return;
  // A flash can still be running here when the alarm changes to one with a longer period, as the
  // held count is then below it.
  flash_.Kill();
  engine::Tweens& tw = engine::Tweens::Main();
  auto get = [this] { return CurrentColor(); };
  auto set = [this](const glm::vec4& c) { SetColor(c); };
  // Out to the alarm colour and back to roadColor_, each taking animTime, so a full flash lasts
  // twice that.
  flash_ = tw.NewSequence()
               .Append(tw.Color(get, set, ToolMgr::HexToColor(colour), animTime).LinkTo(&gameObject()))
               .Append(tw.Color(get, set, roadColor_, animTime).LinkTo(&gameObject()));
  flash_.LinkTo(&gameObject()).OnComplete([this] { curTime_ = 0.0f; });
}

}  // namespace lapyard
