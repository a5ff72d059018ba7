#pragma once
// A vertical scroll list: a viewport (usually clipped) and a content rectangle inside it
// that the player drags up and down, that glides on after a fling and slows down, and that
// the mouse wheel moves by steps. The content stays within its bounds: its top never below
// the viewport's top, its bottom never above the viewport's bottom (a content shorter than
// the viewport stays at the top). A drag that starts on a button in the list takes the
// gesture from it, so the button does not click. Runs on real time.

#include <string>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectTransform;

class ScrollList : public PointerTarget {
 public:
  ScrollList()
      : PointerTarget(kPointerInitDrag | kPointerBeginDrag | kPointerDrag | kPointerEndDrag | kPointerScroll) {}

  // The content must be a child of the viewport; the viewport is this node when unset.
  void SetContent(RectTransform* content);
  void SetViewport(RectTransform* viewport);
  // Paths below this node, resolved when first needed (templates).
  void SetContentPath(std::string path) { contentPath_ = std::move(path); }
  void SetViewportPath(std::string path) { viewportPath_ = std::move(path); }
  RectTransform* content();
  RectTransform* viewport();

  bool inertia = true;
  // The share of the glide speed left after one second.
  float deceleration = 0.135f;
  // Canvas units per wheel notch.
  float wheelStep = 60.0f;

  // How far the content is scrolled down from its top, 0..ScrollRange().
  float scrollOffset();
  void SetScrollOffset(float offset);
  float ScrollRange();
  // 1 at the top, 0 at the bottom (1 when nothing scrolls).
  float verticalNormalized();
  void SetVerticalNormalized(float n);
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = 0; }

  void OnInitDrag(const PointerData&) override { velocity_ = 0; }
  void OnBeginDrag(const PointerData& d) override;
  void OnDrag(const PointerData& d) override;
  void OnEndDrag(const PointerData&) override { dragging_ = false; }
  void OnScroll(const PointerData& d) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool Resolve();
  bool PointerY(const PointerData& d, float& y);
  void MoveTo(float offset);

  std::string contentPath_;
  std::string viewportPath_;
  ObjectRef content_;
  ObjectRef viewport_;  // empty: this node
  bool resolved_ = false;

  bool dragging_ = false;
  float dragStartOffset_ = 0;
  float dragStartY_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
