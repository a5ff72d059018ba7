/*
 * Scrolls a content rectangle inside its viewport by changing the content's anchored y. The drag
 * and wheel handlers and the setters go through MoveTo, which clamps to the scroll range. During a
 * drag Update measures the speed from lastOffset_; afterwards it lets the content glide at that
 * speed until it slows to rest or meets an end. Resolve turns the paths into references on first
 * use, and nothing moves unless it finds both rectangles.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Below this glide speed (canvas units per second) the list comes to rest.
constexpr float kRestSpeed = 1.0f;

}  // namespace

void ScrollList::SetContent(RectTransform* content) {
  content_ = content ? content->gameObject().Ref() : ObjectRef();
  contentPath_.clear();
  resolved_ = false;
}

void ScrollList::SetViewport(RectTransform* viewport) {
  viewport_ = viewport ? viewport->gameObject().Ref() : ObjectRef();
  viewportPath_.clear();
  resolved_ = false;
}

bool ScrollList::Resolve() {
  if (!resolved_) {
    // Set before the lookups so that a wrong path is logged once, not on every frame.
    resolved_ = true;
    const std::string& name = gameObject().name();
    if (!viewportPath_.empty()) {
      if (GameObject* v = gameObject().Find(viewportPath_)) {
        viewport_ = v->Ref();
      } else {
        Log::Error("ui: scroll list " + name + ": no viewport \"" + viewportPath_ + "\"");
      }
      viewportPath_.clear();
    }
    if (!contentPath_.empty()) {
      if (GameObject* c = gameObject().Find(contentPath_)) {
        content_ = c->Ref();
      } else {
        Log::Error("ui: scroll list " + name + ": no content \"" + contentPath_ + "\"");
      }
      contentPath_.clear();
    }
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c && v && c->gameObject().parent() != &v->gameObject()) {
      Log::Error("ui: scroll list " + name + ": the content is not a child of the viewport");
      content_ = ObjectRef();
    }
  }
  return content() && viewport();
}

RectTransform* ScrollList::content() {
  GameObject* o = content_.get();
  return o ? RectTransform::Of(*o) : nullptr;
}

RectTransform* ScrollList::viewport() {
  GameObject* o = viewport_ ? viewport_.get() : &gameObject();
  return o ? RectTransform::Of(*o) : nullptr;
}

// Both read the fields as they stand, against the viewport's latest layout, so a content
// resized this frame scrolls within its new bounds at once.
float ScrollList::scrollOffset() {
  if (!Resolve()) return 0;
  // Both tops are in the viewport's space, with y upward: a content top at 350 over a viewport top
  // at 300 is an offset of 50.
  return content()->CurrentRectInParent().max.y - viewport()->rect().max.y;
}

float ScrollList::ScrollRange() {
  if (!Resolve()) return 0;
  return std::max(0.0f, content()->CurrentRectInParent().size().y - viewport()->rect().size().y);
}

void ScrollList::MoveTo(float offset) {
  if (!Resolve()) return;
  offset = std::clamp(offset, 0.0f, ScrollRange());
  // Adding the difference, rather than setting a position, works for any anchors and pivot of the
  // content.
  const float delta = offset - scrollOffset();
  if (delta != 0.0f) {
    RectTransform* c = content();
    c->SetAnchoredY(c->anchoredPosition().y + delta);
  }
}

void ScrollList::SetScrollOffset(float offset) {
  velocity_ = 0;
  MoveTo(offset);
  // Keeps Update from reading the jump as drag speed.
  lastOffset_ = scrollOffset();
}

float ScrollList::verticalNormalized() {
  const float range = ScrollRange();
  return range > 0.0f ? 1.0f - scrollOffset() / range : 1.0f;
}

void ScrollList::SetVerticalNormalized(float n) {
  // The negated test also sends NaN to 0, the bottom.
  if (!(n >= 0.0f)) n = 0.0f;
  SetScrollOffset((1.0f - std::min(n, 1.0f)) * ScrollRange());
}

// Measured in the viewport, which stays put while the content moves under the pointer. On false, y
// is left unset.
bool ScrollList::PointerY(const PointerData& d, float& y) {
  glm::vec2 local;
  if (!Resolve() || !viewport()->CanvasToLocal(d.position, local)) return false;
  y = local.y;
  return true;
}

void ScrollList::OnBeginDrag(const PointerData& d) {
  float y;
  if (!PointerY(d, y)) return;
  dragging_ = true;
  velocity_ = 0;
  dragStartY_ = y;
  dragStartOffset_ = scrollOffset();
  lastOffset_ = dragStartOffset_;
}

// Works from the start of the drag, not step by step: a start at y 100 with offset 50 and a
// pointer now at 130 gives 80. After overshooting an end, the pointer has to come back by the
// overshoot before the content follows.
void ScrollList::OnDrag(const PointerData& d) {
  float y;
  if (!dragging_ || !PointerY(d, y)) return;
  // Pulling the pointer up pulls the content up: further down the list.
  MoveTo(dragStartOffset_ + (y - dragStartY_));
}

void ScrollList::OnScroll(const PointerData& d) {
  if (!Resolve()) return;
  velocity_ = 0;
  MoveTo(scrollOffset() - d.wheel * wheelStep);
  lastOffset_ = scrollOffset();
}

void ScrollList::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollList::Update() {
  if (!Resolve()) return;
  const float dt = Time().unscaledDeltaTime;
  float offset = scrollOffset();
  if (dragging_) {
    if (dt > 0.0f) {
      // The speed of the last moments of the drag, smoothed over about a tenth of a second.
      const float now = (offset - lastOffset_) / dt;
      // A frame of 0.02 s takes in a fifth of the difference. A pointer held still lets the speed
      // fade, so a late release does not fling.
      velocity_ += (now - velocity_) * std::min(1.0f, dt * 10.0f);
    }
  } else if (velocity_ != 0.0f && inertia && dt > 0.0f) {
    const float range = ScrollRange();
    offset += velocity_ * dt;
    // Raising to dt makes the slowdown independent of the frame rate: two half-second frames leave
    // about 0.367 * 0.367 = 0.135, as a single one-second frame does.
    velocity_ *= std::pow(deceleration, dt);
    if (offset <= 0.0f || offset >= range) velocity_ = 0;
    if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
    MoveTo(offset);
  } else {
    if (!inertia) velocity_ = 0;
    // A content that shrank is brought back within its bounds.
    if (offset > ScrollRange() || offset < 0.0f) MoveTo(offset);
  }
  lastOffset_ = scrollOffset();
}

}  // namespace engine
