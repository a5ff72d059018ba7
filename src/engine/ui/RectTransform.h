#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle:
//   anchors (min, max)  fractions of the parent's rectangle that the element's corners
//                       follow; equal anchors pin a point, different ones stretch;
//   pivot               the point of the element's own rectangle (0..1 each way) that sits
//                       at its position, and about which it turns and scales;
//   anchoredPosition    the pivot's offset from its anchor point;
//   sizeDelta           the size beyond the anchors' stretch (the size itself when pinned).
// Rotation and scale are the object's own local rotation and scale. The x and y of the
// object's local position are the rectangle's output, written by the layout; a position
// set on the object directly (a tween on it, a re-parent keeping the world placement) is
// taken over as the anchored position at the next layout.
//
// rect(), canvasTransform() and the conversions read the latest layout (UiSystem::Layout).

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectPart.h"
#include "engine/ui/UiMath.h"

namespace engine {

class UiSystem;

// Changes whenever a rectangle or a UI part is made or freed.
uint32_t UiTreeEpoch();

class RectTransform : public Component {
 public:
  RectTransform();
  ~RectTransform() override;

  static RectTransform* Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }
  static RectTransform& Ensure(GameObject& object) { return *object.GetOrAddComponent<RectTransform>(); }

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }

  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetAnchorMin(glm::vec2 min) { SetAnchors(min, anchorMax_); }
  void SetAnchorMax(glm::vec2 max) { SetAnchors(anchorMin_, max); }
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 p);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
  void SetSizeDelta(glm::vec2 d) { sizeDelta_ = d; }
  // The size the rectangle gets inside its parent as last laid out.
  void SetSize(glm::vec2 size);
  void SetWidth(float w) { SetSize({w, CurrentSize().y}); }
  void SetHeight(float h) { SetSize({CurrentSize().x, h}); }
  // The anchored position that puts the pivot at this point of the parent's space; z goes
  // to the object as it is.
  void SetLocalPosition(const glm::vec3& p);

  // The size these fields give inside the parent's rectangle of the latest layout.
  glm::vec2 CurrentSize() const;
  // The rectangle these fields give, in the parent's space, against its latest layout.
  UiRect CurrentRectInParent() const;

  // --- the latest layout ---
  // Local space: the pivot at the origin.
  const UiRect& rect() const { return rect_; }
  glm::vec2 size() const { return rect_.size(); }
  const Affine2& canvasTransform() const { return world_; }
  glm::vec2 LocalToCanvas(glm::vec2 local) const { return world_.Apply(local); }
  // False when the element is scaled to nothing.
  bool CanvasToLocal(glm::vec2 canvasPoint, glm::vec2& local) const { return world_.Invert(canvasPoint, local); }
  // Bottom-left, bottom-right, top-right, top-left.
  void CanvasCorners(glm::vec2 out[4]) const;
  UiRect CanvasBounds() const;
  bool ContainsCanvasPoint(glm::vec2 p) const;

  // Taps pass through this subtree to whatever lies below (a closing window).
  bool ignoreInput() const { return ignoreInput_; }
  void SetIgnoreInput(bool ignore) { ignoreInput_ = ignore; }

  // The rectangles of the object's children in child order, kept in step with the tree.
  const std::vector<RectTransform*>& Children();
  RectTransform* Parent() const;

  template <class T>
  T* Part(RectPart::Slot slot) const {
    RectPart* p = parts_[static_cast<int>(slot)];
    return p && p->isActiveAndEnabled() ? static_cast<T*>(p) : nullptr;
  }

 protected:
  void Awake() override;

 private:
  friend class RectPart;
  friend class UiSystem;

// Changes whenever a rectangle or a UI part is made or freed.
uint32_t UiTreeEpoch();
  friend class LayoutGroup;

  void Link(RectPart* part);
  void Unlink(RectPart* part);
  glm::vec2 AnchorRef(const UiRect& parentRect) const;
  // Writes anchorRef + anchoredPosition to the object, taking over a direct move first.
  void PlaceObject(glm::vec2 anchorRef, bool adopt);
  void Resync();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  bool ignoreInput_ = false;

  RectPart* parts_[RectPart::kSlotCount] = {};

  UiRect rect_;
  Affine2 world_;
  UiRect parentRect_;
  glm::vec2 written_{0.0f};
  bool placed_ = false;

  std::vector<RectTransform*> kids_;
  std::vector<GameObject*> kidObjects_;
  uint32_t kidsEpoch_ = 0;
};

}  // namespace engine
