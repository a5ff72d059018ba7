#pragma once
// Everything that draws, as live lists: a component joins its list when it becomes
// enabled on an active object and leaves it when disabled or destroyed, so a frame never
// walks the scene tree to find them. Lists keep the order in which their members joined.

#include <vector>

namespace engine {

class Camera;
class DirectionalLight;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class TrailRenderer;

class RenderWorld {
 public:
  static RenderWorld& Get();

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  const std::vector<TextMesh*>& texts() const { return texts_; }
  const std::vector<DirectionalLight*>& lights() const { return lights_; }

  // The first live camera marked as main, else null.
  Camera* MainCamera() const;
  // The first live light, else null.
  DirectionalLight* MainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

  // Moves the trails and particles on by dt seconds (the window does this once per drawn
  // frame, after the frame's updates and tweens, so they follow where objects ended up).
  void Simulate(float dt);

  template <class T>
  static void Join(std::vector<T*>& list, T* item);
  template <class T>
  static void Leave(std::vector<T*>& list, T* item);

 private:
  friend class Camera;
  friend class DirectionalLight;
  friend class MeshRenderer;
  friend class ParticleSystem;
  friend class TextMesh;
  friend class TrailRenderer;
  RenderWorld();

  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particles_;
  std::vector<TextMesh*> texts_;
  std::vector<DirectionalLight*> lights_;
};

}  // namespace engine
