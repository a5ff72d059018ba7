/*
 * Works out where a UI rectangle sits from its anchors, pivot and offset, and keeps the object's
 * local x and y in step. SetAnchors, SetPivot and SetAnchoredPosition change their fields and go
 * through Resync, which runs PlaceObject against the parent's latest rectangle, or against
 * parentRect_ when the parent has none. Parts reach their rectangle through RectPart::rect(), and
 * parts_ holds one per slot. A shared epoch counter tells the cached child lists when to rebuild.
 */
#include "engine/ui/RectTransform.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Bumped whenever a rectangle is made or freed, or a part freed: every cached child list
// is then rebuilt once, so a list never holds a freed rectangle, not even one whose memory
// was reused, and the UI system lays out again before it reads its node list.
uint32_t g_rectEpoch = 1;

const char* SlotName(RectPart::Slot slot) {
  switch (slot) {
    case RectPart::Slot::Graphic: return "visual element";
    case RectPart::Slot::Group: return "Group";
    case RectPart::Slot::Clip: return "RectClip";
    case RectPart::Slot::Layout: return "layout group";
    case RectPart::Slot::Canvas: return "Canvas";
  }
  return "part";
}

}  // namespace

uint32_t UiTreeEpoch() { return g_rectEpoch; }

RectTransform::RectTransform() { ++g_rectEpoch; }

RectTransform::~RectTransform() {
  ++g_rectEpoch;
  // Clears the back pointers so that a part freed later does not call Unlink on this rectangle.
  for (RectPart*& p : parts_) {
    if (p) p->rt_ = nullptr;
    p = nullptr;
  }
}

RectPart::~RectPart() {
  ++g_rectEpoch;
  if (rt_) rt_->Unlink(this);
}

// rt_ is set even when Link turns the part down, so a second part of the same slot can still use
// the rectangle, though Part() does not return it.
RectTransform& RectPart::rect() {
  if (!rt_) {
    rt_ = &RectTransform::Ensure(gameObject());
    rt_->Link(this);
  }
  return *rt_;
}

void RectTransform::Link(RectPart* part) {
  RectPart*& at = parts_[static_cast<int>(part->slot())];
  if (at == part) return;
  if (at && !at->destroyed()) {
    Log::Error(std::string("ui: ") + gameObject().name() + " has a second " + SlotName(part->slot()) +
               "; the first is used");
    return;
  }
  if (at) at->rt_ = nullptr;
  at = part;
}

void RectTransform::Unlink(RectPart* part) {
  RectPart*& at = parts_[static_cast<int>(part->slot())];
  if (at == part) at = nullptr;
}

void RectTransform::Awake() { Resync(); }

RectTransform* RectTransform::Parent() const {
  const GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

const std::vector<RectTransform*>& RectTransform::Children() {
  const auto& objects = gameObject().children();
  // The epoch catches a rectangle added to or freed from a child that stays in place; comparing
  // the objects catches re-parenting and reordering, which leave the epoch alone.
  bool same = kidsEpoch_ == g_rectEpoch && objects.size() == kidObjects_.size();
  for (size_t i = 0; same && i < objects.size(); ++i) same = objects[i] == kidObjects_[i];
  if (!same) {
    kidObjects_.assign(objects.begin(), objects.end());
    kids_.clear();
    for (GameObject* child : objects) {
      if (RectTransform* rt = child->GetComponent<RectTransform>()) kids_.push_back(rt);
    }
    kidsEpoch_ = g_rectEpoch;
  }
  return kids_;
}

// A parent spanning 0 to 200 with anchors 0.25 and 0.75 and pivot 0.5 gives 0 + 200 * 0.5 = 100.
glm::vec2 RectTransform::AnchorRef(const UiRect& parentRect) const {
  return parentRect.min + parentRect.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::PlaceObject(glm::vec2 anchorRef, bool adopt) {
  GameObject& go = gameObject();
  const glm::vec3& local = go.LocalPosition();
  // An x or y other than the one last written means the object was moved directly: with the
  // reference at 50 and the object moved from 60 to 80, the anchored position becomes 30. The
  // first placement skips this, as placed_ is still false.
  if (adopt && placed_ && (local.x != written_.x || local.y != written_.y)) {
    anchoredPosition_ = glm::vec2(local) - anchorRef;
  }
  const glm::vec2 want = anchorRef + anchoredPosition_;
  if (local.x != want.x || local.y != want.y) go.SetLocalPosition({want.x, want.y, local.z});
  written_ = want;
  placed_ = true;
}

// A setter's change shows on the object at once, against the parent's last layout.
void RectTransform::Resync() {
  if (destroyed()) return;
  const RectTransform* parent = Parent();
  PlaceObject(AnchorRef(parent ? parent->rect_ : parentRect_), true);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Resync();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Resync();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  // A direct move of the object not yet taken over is superseded by this one.
  written_ = glm::vec2(gameObject().LocalPosition());
  anchoredPosition_ = p;
  Resync();
}

void RectTransform::SetLocalPosition(const glm::vec3& p) {
  GameObject& go = gameObject();
  go.SetLocalPosition(p);
  const RectTransform* parent = Parent();
  anchoredPosition_ = glm::vec2(p) - AnchorRef(parent ? parent->rect_ : parentRect_);
  // Recorded as written, so that a later placement does not take it for a direct move and cancel
  // the shift the anchors call for when the parent is resized.
  written_ = glm::vec2(p);
  placed_ = true;
}

glm::vec2 RectTransform::CurrentSize() const {
  const RectTransform* parent = Parent();
  const glm::vec2 parentSize = (parent ? parent->rect_ : parentRect_).size();
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::CurrentRectInParent() const {
  const RectTransform* parent = Parent();
  const UiRect& pr = parent ? parent->rect_ : parentRect_;
  const glm::vec2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const glm::vec2 at = AnchorRef(pr) + anchoredPosition_ - pivot_ * size;
  return {at, at + size};
}

// Solves CurrentSize for sizeDelta_: a width of 380 in a parent 400 wide, stretched from 0 to 1,
// gives -20. No Resync is needed, as the pivot's position does not depend on the size.
void RectTransform::SetSize(glm::vec2 size) {
  const RectTransform* parent = Parent();
  const glm::vec2 parentSize = (parent ? parent->rect_ : parentRect_).size();
  sizeDelta_ = size - parentSize * (anchorMax_ - anchorMin_);
}

void RectTransform::CanvasCorners(glm::vec2 out[4]) const {
  out[0] = world_.Apply(rect_.min);
  out[1] = world_.Apply({rect_.max.x, rect_.min.y});
  out[2] = world_.Apply(rect_.max);
  out[3] = world_.Apply({rect_.min.x, rect_.max.y});
}

UiRect RectTransform::CanvasBounds() const {
  glm::vec2 c[4];
  CanvasCorners(c);
  // Once the element is turned, any corner can be the extreme one, so all four are compared.
  UiRect r{c[0], c[0]};
  for (int i = 1; i < 4; ++i) {
    r.min = glm::min(r.min, c[i]);
    r.max = glm::max(r.max, c[i]);
  }
  return r;
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 p) const {
  glm::vec2 local;
  return CanvasToLocal(p, local) && rect_.Contains(local);
}

}  // namespace engine
