/*
 * Plays pooled particle effects in the world, under a parent or on the UI. Init fills EffectLinks
 * with callbacks, through which an effect request arrives as a name, becomes a ParticleType and
 * ends in CreateParticle. The two 3D overloads share Make, while the UI one places its effect
 * itself; both ways take an object from the pool, position it and then start its RecycleParticle.
 * A null result means that no effect was started.
 */
#include "scene/ParticleMgr.h"

#include <array>
#include <string>

#include "core/base/ObjectPool.h"
#include "station/EffectLinks.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "scene/EarnProxy.h"
#include "scene/RecycleParticle.h"
#include "engine/ui/RectTransform.h"

namespace lapyard {
namespace {

// The layer effects of the UI draw on: the nearest "ClickRoot" beside `from` or an object above it.
engine::RectTransform* FindClickRoot(engine::GameObject* from) {
  // Starts with the children of from itself and climbs, so the innermost layer wins.
  for (engine::GameObject* o = from; o; o = o->parent()) {
    if (engine::GameObject* layer = o->FindChild("ClickRoot")) return engine::RectTransform::Of(*layer);
  }
  return nullptr;
}

// Where the pinned point at `anchor` of a child lies in rect's own space.
glm::vec2 AnchorPoint(const engine::RectTransform& rect, glm::vec2 anchor) {
  // With min (-50, -20), size (100, 40) and anchor (0.5, 1) the point is (0, 20).
  const engine::UiRect& r = rect.rect();
  return r.min + anchor * r.size();
}

// Indexed by ParticleType's value in both directions, so the order here has to match the enum's.
constexpr std::array<std::string_view, 12> kNames = {"None", "autoClick", "click", "coin", "moreCoin", "collect",
                                                     "ribbon", "Smoke", "Exp", "NewSkin", "CollectSuper", "coinMore"};

// The kind a simulation request names; logged when it names none.
std::optional<ParticleType> RequestedKind(std::string_view type) {
  // "None" is a known name and passes without a log; Make then turns it away.
  const std::optional<ParticleType> kind = ParticleTypeFromName(type);
  if (!kind) engine::Log::Error("no particle effect \"" + std::string(type) + "\"");
  return kind;
}

}  // namespace

glm::vec3 RewardBurstPoint() {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a camera and a picture size there is no screen centre to project, so a fixed point
  // stands in.
  if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return glm::vec3(0.0f, 0.0f, 100.0f);
  const glm::vec2 centre(static_cast<float>(camera->pixelWidth()) * 0.5f, static_cast<float>(camera->pixelHeight()) * 0.5f);
  return camera->ScreenToWorldPoint(glm::vec3(centre, kRewardBurstDistance));
}

std::string_view ParticleTypeName(ParticleType type) {
  const auto i = static_cast<size_t>(type);
  // A value past the table gives an empty name, which the creators treat like None.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<ParticleType> ParticleTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<ParticleType>(i);
  }
  return std::nullopt;
}

void ParticleMgr::Init() {
  EarnProxy::Register();
  EffectLinks& links = EffectLinks::Get();
  links.createParticle = [](std::string_view type, glm::vec3 worldPos) {
    if (const std::optional<ParticleType> kind = RequestedKind(type)) {
      ParticleMgr::Instance().CreateParticle(*kind, worldPos);
    }
  };
  links.createRewardBurst = [](std::string_view type) {
    if (const std::optional<ParticleType> kind = RequestedKind(type)) {
      ParticleMgr::Instance().CreateParticle(*kind, RewardBurstPoint());
    }
  };
  links.showEarnText = [](double amount) { EarnProxy::Show(amount); };
  links.showEarnTextAt = [](double amount, glm::vec3 worldPos) { EarnProxy::Show(amount, worldPos); };
}

engine::GameObject* ParticleMgr::CreateParticle(ParticleType type, const glm::vec3& spawnPos) {
  // The parent here is just the pool's own object, so the position is set in world space; the next
  // overload's is local to the parent it is given.
  return Make(type, ObjectPool::Instance().PoolTrans(), spawnPos, true);
}

engine::GameObject* ParticleMgr::CreateParticle(ParticleType type, engine::GameObject* parent, const glm::vec3& spawnPos) {
  return Make(type, parent, spawnPos, false);
}

engine::GameObject* ParticleMgr::CreateParticle(ParticleType type, const glm::vec2& spawnPos,
                                                engine::RectTransform* parent) {
  const std::string_view name = ParticleTypeName(type);
  if (type == ParticleType::None || name.empty()) return nullptr;
  if (!parent) {
    engine::Log::Error("CreateParticle: no UI parent for \"" + std::string(name) + "\"");
    return nullptr;
  }
  engine::GameObject* effect = ObjectPool::Instance().GetGO("Particles", name, &parent->gameObject(), false);
  if (!effect) return nullptr;  // the pool said why
  engine::RectTransform* rt = engine::RectTransform::Of(*effect);
  if (rt) {
    rt->SetAnchoredPosition(spawnPos);
    engine::RectTransform* layer = FindClickRoot(&parent->gameObject());
    // Without another layer, or when CanvasToLocal fails, the effect stays under parent at
    // spawnPos.
    if (layer && layer != parent) {
      // The screen point it was given, through the layouts both rectangles last had.
      const glm::vec2 canvas = parent->canvasTransform().Apply(AnchorPoint(*parent, rt->anchorMin()) + spawnPos);
      glm::vec2 local;
      if (layer->CanvasToLocal(canvas, local)) {
        effect->SetParent(&layer->gameObject());
        // Set after the move, since an anchored position counts from the anchor point in the new
        // parent: local (30, 50) with that point at (0, 100) gives (30, -50).
        rt->SetAnchoredPosition(local - AnchorPoint(*layer, rt->anchorMin()));
      }
    }
  }
  // An object back from the pool may already carry the component, hence get or add; it plays once
  // the position is final.
  effect->GetOrAddComponent<RecycleParticle>()->Play();
  return effect;
}

engine::GameObject* ParticleMgr::Make(ParticleType type, engine::GameObject* parent, const glm::vec3& pos, bool world) {
  const std::string_view name = ParticleTypeName(type);
  if (type == ParticleType::None || name.empty()) return nullptr;
  engine::GameObject* effect = ObjectPool::Instance().GetGO("Particles", name, parent, false);
  if (!effect) return nullptr;  // the pool said why
  if (world) {
    effect->SetWorldPosition(pos);
  } else {
    effect->SetLocalPosition(pos);
  }
  effect->GetOrAddComponent<RecycleParticle>()->Play();
  return effect;
}

}  // namespace lapyard
