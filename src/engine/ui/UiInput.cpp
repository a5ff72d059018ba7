// Routing of the one pointer. A press belongs to whoever took its Down: the UI (then its
// moves and release go to the pressed, dragged and clicked objects) or, when no element
// took it, the station through onUnhandled, which then also gets that press's moves and
// release. Objects are held by reference, so a receiver destroyed mid-gesture is skipped.

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool Receives(const Component* c, uint16_t kinds) {
  const auto* t = dynamic_cast<const PointerTarget*>(c);
  return t && !t->destroyed() && t->isActiveAndEnabled() && (t->handles() & kinds) != 0;
}

}  // namespace

bool UiSystem::HasReceiver(const GameObject& o, uint16_t kinds) {
  for (size_t i = 0; i < o.componentCount(); ++i) {
    if (Receives(o.componentAt(i), kinds)) return true;
  }
  return false;
}

GameObject* UiSystem::FindReceiver(GameObject* from, uint16_t kind) {
  for (GameObject* o = from; o; o = o->parent()) {
    if (o->destroyed()) return nullptr;
    if (HasReceiver(*o, kind)) return o;
  }
  return nullptr;
}

void UiSystem::Deliver(GameObject* o, uint16_t kind, const PointerData& d) {
  // A receiver may destroy or hide its object, or add components to it: check each time.
  for (size_t i = 0; o && i < o->componentCount(); ++i) {
    if (o->destroyed() || !o->activeInHierarchy()) return;
    Component* c = o->componentAt(i);
    if (!Receives(c, kind)) continue;
    auto* t = static_cast<PointerTarget*>(c);
    switch (kind) {
      case kPointerDown: t->OnPointerDown(d); break;
      case kPointerUp: t->OnPointerUp(d); break;
      case kPointerClick: t->OnPointerClick(d); break;
      case kPointerInitDrag: t->OnInitDrag(d); break;
      case kPointerBeginDrag: t->OnBeginDrag(d); break;
      case kPointerDrag: t->OnDrag(d); break;
      case kPointerEndDrag: t->OnEndDrag(d); break;
      case kPointerEnter: t->OnPointerEnter(d); break;
      case kPointerExit: t->OnPointerExit(d); break;
      case kPointerScroll: t->OnScroll(d); break;
      default: break;
    }
  }
}

// The hovered objects are those with enter or exit receivers from the element under the
// pointer up to the root; leaving ones hear Exit (innermost first), arriving ones Enter
// (outermost first).
void UiSystem::UpdateHover(const PointerData& d) {
  GameObject* chain[kMaxHover];
  int n = 0;
  for (GameObject* o = d.hit; o && n < kMaxHover; o = o->parent()) {
    if (HasReceiver(*o, kPointerEnter | kPointerExit)) chain[n++] = o;
  }
  auto inChain = [&](const GameObject* o) {
    for (int i = 0; i < n; ++i) {
      if (chain[i] == o) return true;
    }
    return false;
  };
  for (int i = 0; i < hoverCount_; ++i) {
    GameObject* old = hover_[static_cast<size_t>(i)].get();
    if (old && !inChain(old)) Deliver(old, kPointerExit, d);
  }
  for (int i = n - 1; i >= 0; --i) {
    bool was = false;
    for (int j = 0; j < hoverCount_ && !was; ++j) was = hover_[static_cast<size_t>(j)].get() == chain[i];
    if (!was) Deliver(chain[i], kPointerEnter, d);
  }
  for (int i = 0; i < kMaxHover; ++i) {
    hover_[static_cast<size_t>(i)] = i < n && !chain[i]->destroyed() ? chain[i]->Ref() : ObjectRef();
  }
  hoverCount_ = n;
}

bool UiSystem::HandOn(const PointerEvent& e) {
  if (onUnhandled) onUnhandled(e);
  return false;
}

void UiSystem::CancelPress(const PointerData& d) {
  GameObject* press = press_.get();
  GameObject* drag = drag_.get();
  const bool wasDragging = dragging_;
  gesture_ = Gesture::None;
  press_ = click_ = drag_ = ObjectRef();
  dragging_ = false;
  if (press) Deliver(press, kPointerUp, d);
  if (wasDragging && drag) Deliver(drag, kPointerEndDrag, d);
}

bool UiSystem::Route(const PointerEvent& e) {
  Layout();
  PointerData d;
  d.event = e;
  d.position = ScreenToCanvas({e.x, e.y});
  d.wheel = e.wheel;
  d.pressPosition = pressPos_;
  d.hit = HitTest(d.position);
  switch (e.kind) {
    case PointerEvent::Kind::Down: return OnDown(d);
    case PointerEvent::Kind::Move: return OnMove(d);
    case PointerEvent::Kind::Up: return OnUp(d);
    case PointerEvent::Kind::Wheel:
      if (!d.hit) return HandOn(e);
      if (GameObject* s = FindReceiver(d.hit, kPointerScroll)) Deliver(s, kPointerScroll, d);
      return true;
  }
  return false;
}

bool UiSystem::OnDown(PointerData& d) {
  // A press whose release never came (the window lost the pointer) ends before the new one.
  if (gesture_ == Gesture::Ui) CancelPress(d);
  gesture_ = Gesture::None;
  UpdateHover(d);
  if (!d.hit) {
    selected_ = ObjectRef();
    gesture_ = Gesture::HandedOn;
    return HandOn(d.event);
  }
  gesture_ = Gesture::Ui;
  pressPos_ = lastPos_ = d.pressPosition = d.position;
  dragging_ = false;
  clickable_ = true;
  GameObject* press = FindReceiver(d.hit, kPointerDown);
  GameObject* click = FindReceiver(d.hit, kPointerClick);
  GameObject* drag = FindReceiver(d.hit, kPointerDrag);
  press_ = press ? press->Ref() : ObjectRef();
  click_ = click ? click->Ref() : ObjectRef();
  drag_ = drag ? drag->Ref() : ObjectRef();
  GameObject* chosen = press ? press : click;
  const Button* button = chosen ? chosen->GetComponent<Button>() : nullptr;
  selected_ = button && button->IsInteractable() ? chosen->Ref() : ObjectRef();
  if (press) Deliver(press, kPointerDown, d);
  if (GameObject* g = drag_.get()) Deliver(g, kPointerInitDrag, d);
  return true;
}

bool UiSystem::OnMove(PointerData& d) {
  UpdateHover(d);
  if (gesture_ == Gesture::HandedOn) return HandOn(d.event);
  if (gesture_ == Gesture::None) return d.hit ? true : HandOn(d.event);
  d.delta = d.position - lastPos_;
  lastPos_ = d.position;
  GameObject* drag = drag_.get();
  if (!dragging_ && drag && glm::length(d.position - pressPos_) >= dragThreshold) {
    dragging_ = true;
    GameObject* press = press_.get();
    if (press != drag) {
      // The drag takes the gesture: the pressed button lets go and will not click.
      clickable_ = false;
      press_ = ObjectRef();
      if (press) Deliver(press, kPointerUp, d);
    }
    d.dragging = true;
    if ((drag = drag_.get())) Deliver(drag, kPointerBeginDrag, d);
  }
  if (dragging_) {
    d.dragging = true;
    if ((drag = drag_.get())) Deliver(drag, kPointerDrag, d);
  }
  return true;
}

bool UiSystem::OnUp(PointerData& d) {
  UpdateHover(d);
  if (gesture_ == Gesture::HandedOn) {
    gesture_ = Gesture::None;
    return HandOn(d.event);
  }
  if (gesture_ == Gesture::None) return d.hit ? true : HandOn(d.event);
  d.delta = d.position - lastPos_;
  d.dragging = dragging_;
  GameObject* press = press_.get();
  GameObject* click = clickable_ ? click_.get() : nullptr;
  GameObject* drag = dragging_ ? drag_.get() : nullptr;
  gesture_ = Gesture::None;
  press_ = click_ = drag_ = ObjectRef();
  dragging_ = false;
  if (press) Deliver(press, kPointerUp, d);
  if (click && d.hit && FindReceiver(d.hit, kPointerClick) == click) Deliver(click, kPointerClick, d);
  if (drag) Deliver(drag, kPointerEndDrag, d);
  return true;
}

}  // namespace engine
