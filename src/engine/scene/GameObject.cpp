/*
 * Builds, rearranges and tears down the scene tree and gives components their hooks as its state
 * changes. Attaching, activating and reparenting end in RefreshComponent, which compares a
 * component's live_ flag with what its enabled flag and ancestors now call for. Each such change
 * can alter sceneWork_, a count carried up the parent chain, so moving a subtree must take its
 * count along. Destroying unlinks and marks a subtree and runs its hooks at once, but leaves the
 * objects allocated in the scene's graveyard_. Hooks may call back into these methods, so flags
 * are set before calling out and lists are walked by index.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// alive_ is a shared cell holding this object's address. Each ObjectRef from Ref() is built from
// it, and the cell can outlast the object, so clearing it is how destruction becomes visible
// there.
GameObject::GameObject(std::string name)
    : name_(std::move(name)), alive_(std::make_shared<GameObject*>(this)) {}

GameObject::~GameObject() {
  *alive_ = nullptr;
  for (GameObject* child : children_) delete child;
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto* object = new GameObject(std::move(name));
  if (!parent) {
    Scene::Get().roots_.push_back(object);
    return object;
  }
  object->parent_ = parent;
  parent->children_.push_back(object);
  if (parent->destroyed_) {
    // It goes down with its parent at the end of the frame instead of leaking into the scene.
    Log::Error("GameObject.Create: parent of " + object->name_ + " is destroyed");
    object->MarkDestroyed();
  }
  // No count has to be added to the parent: a new object has no components, so its sceneWork_ is
  // 0.
  object->MarkWorldDirty();
  return object;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  // Detach needs parent_ to find the sibling list and to take this subtree's count off the
  // ancestors. Only then is parent_ cleared, so the SetLive calls in the hooks stop at this object
  // and do not subtract the same work from the old ancestors again.
  object->Detach();
  object->parent_ = nullptr;
  Scene::Get().graveyard_.push_back(object);
  object->MarkDestroyed();
  object->RunDestroyHooks();
}

void GameObject::SetName(std::string name) { name_ = std::move(name); }

std::vector<GameObject*>& GameObject::SiblingList() {
  return parent_ ? parent_->children_ : Scene::Get().roots_;
}

void GameObject::Detach() {
  if (parent_) parent_->AddSceneWork(-sceneWork_);
  if (sceneWork_ != 0) Scene::Get().OrderChanged();
  auto& list = SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  if (it != list.end()) list.erase(it);
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_) {
    if (p == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (destroyed_) {
    Log::Error("GameObject.SetParent: " + name_ + " is destroyed");
    return;
  }
  if (parent == parent_) return;
  if (parent && parent->destroyed_) {
    Log::Error("GameObject.SetParent: the new parent of " + name_ + " is destroyed");
    return;
  }
  if (parent == this || (parent && parent->IsDescendantOf(this))) {
    Log::Error("GameObject.SetParent: " + name_ + " cannot go below itself");
    return;
  }
  glm::vec3 worldPosition{0.0f};
  glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 worldScale{1.0f};
  if (keepWorld) {
    // The world placement must be read before the move, while the matrices still go through the
    // old parent.
    const glm::mat4& w = WorldMatrix();
    worldPosition = glm::vec3(w[3]);
    worldRotation = WorldRotation();
    worldScale = glm::vec3(glm::length(glm::vec3(w[0])), glm::length(glm::vec3(w[1])),
                           glm::length(glm::vec3(w[2])));
  }
  Detach();
  parent_ = parent;
  SiblingList().push_back(this);
  if (parent_) parent_->AddSceneWork(sceneWork_);
  if (sceneWork_ != 0) Scene::Get().OrderChanged();
  if (keepWorld) {
    if (parent) {
      const glm::mat4& pw = parent->WorldMatrix();
      // With a parent at x = 10 scaled by 2 and not rotated, a world x of 14 becomes (14 - 10) / 2
      // = 2, and a world scale of 6 becomes 6 / 2 = 3.
      localPosition_ = glm::vec3(glm::inverse(pw) * glm::vec4(worldPosition, 1.0f));
      localRotation_ = glm::inverse(parent->WorldRotation()) * worldRotation;
      for (int axis = 0; axis < 3; ++axis) {
        float ps = glm::length(glm::vec3(pw[axis]));
        // A parent squashed flat on an axis cannot give back a scale there; keep the local one.
        if (ps != 0.0f) localScale_[axis] = worldScale[axis] / ps;
      }
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  MarkWorldDirty();
  // The new ancestors may differ in activation, so components can turn live or not here. This runs
  // last so that their hooks see the final parent and placement.
  RefreshSubtree();
}

int GameObject::SiblingIndex() const {
  if (destroyed_) return -1;
  const auto& list = const_cast<GameObject*>(this)->SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (destroyed_) return;
  auto& list = SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  if (sceneWork_ != 0) Scene::Get().OrderChanged();
  const int last = static_cast<int>(list.size());
  // The index counts places after this object was taken out. Moving A to 2 in A B C D leaves B C
  // D, then gives B C A D; an index equal to the shortened size appends.
  index = index < 0 ? 0 : (index > last ? last : index);
  list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  bool stepped = false;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" finds the same object as "a/b". A path of nothing but
    // slashes takes no step and yields null, not this object.
    if (part.empty()) continue;
    at = at->FindChild(part);
    if (!at) return nullptr;
    stepped = true;
  }
  return stepped ? const_cast<GameObject*>(at) : nullptr;
}

bool GameObject::activeInHierarchy() const {
  if (destroyed_) return false;
  for (const GameObject* p = this; p; p = p->parent_) {
    if (!p->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The components that turn live or not here change the scene's order themselves.
  if (!destroyed_) RefreshSubtree();
}

// --- components ---

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  // The component joins the list before its hooks run, so its own Awake can already find it
  // through GetComponent.
  components_.push_back(std::move(component));
  if (destroyed_) {
    Log::Error("GameObject.AddComponent: " + name_ + " is destroyed");
    raw->destroyed_ = true;
    return;
  }
  RefreshComponent(*raw);
}

void GameObject::RefreshComponent(Component& c) {
  if (c.destroyed_) return;
  const GameObject& owner = *c.owner_;
  // Awake waits for an active hierarchy but not for the enabled flag: a disabled component on an
  // active object still wakes, and gets OnEnable only once enabled.
  if (!c.awoken_) {
    if (!owner.activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
  }
  // Awake and the hooks may change anything; each step reads the state afresh and marks
  // itself before calling out, so a nested refresh never repeats a hook.
  bool want = c.enabled_ && !c.destroyed_ && owner.activeInHierarchy();
  if (want == c.live_) return;
  SetLive(c, want);
  if (want) {
    c.OnEnable();
  } else {
    c.OnDisable();
  }
}

void GameObject::SetLive(Component& c, bool live) {
  // NeedsCalls is asked on both sides of the write to live_, so a component that needs no calls
  // either way leaves the counts and the scene's order untouched.
  const bool before = Scene::NeedsCalls(c);
  c.live_ = live;
  const bool after = Scene::NeedsCalls(c);
  if (before != after) c.owner_->AddSceneWork(after ? 1 : -1);
}

void GameObject::AddSceneWork(int delta) {
  if (delta == 0) return;
  for (GameObject* o = this; o; o = o->parent_) o->sceneWork_ += delta;
  Scene::Get().OrderChanged();
}

void GameObject::RefreshComponents() {
  for (size_t i = 0; i < components_.size();) {
    Component* c = components_[i].get();
    RefreshComponent(*c);
    // A hook may have destroyed this component (taking it out of the list); then the next
    // one now sits at i.
    if (i < components_.size() && components_[i].get() == c) ++i;
  }
}

void GameObject::RefreshSubtree() {
  RefreshComponents();
  for (size_t i = 0; i < children_.size();) {
    GameObject* child = children_[i];
    child->RefreshSubtree();
    if (i < children_.size() && children_[i] == child) ++i;
  }
}

void GameObject::DestroyComponent(Component* component) {
  if (!component || component->destroyed_) return;
  if (component->owner_ != this) {
    Log::Error("GameObject.DestroyComponent: the component is not on " + name_);
    return;
  }
  // The object's own teardown gives every component its hooks exactly once.
  if (destroyed_) return;
  // Marked first, so a hook that destroys the same component again returns at the top and no hook
  // repeats.
  component->destroyed_ = true;
  if (component->live_) {
    SetLive(*component, false);
    component->OnDisable();
  }
  if (component->awoken_) component->OnDestroy();
  // Looked up only now, because the hooks may have added or removed components and shifted the
  // list. Ownership then passes to the scene, which keeps the component allocated while its own
  // code may still be running.
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  Scene::Get().deadComponents_.push_back(std::move(*it));
  components_.erase(it);
}

// Marks the whole subtree before any hook runs, so every hook already sees all its objects as
// destroyed and inactive.
void GameObject::MarkDestroyed() {
  destroyed_ = true;
  *alive_ = nullptr;
  for (GameObject* child : children_) child->MarkDestroyed();
}

void GameObject::RunDestroyHooks() {
  // All OnDisable first, then all OnDestroy, so a component's OnDestroy still finds its
  // siblings by GetComponent. The list cannot shrink here (DestroyComponent waits for this
  // teardown) and what is added now is born destroyed, so indices stay put.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->live_) {
      SetLive(*c, false);
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Skips components that were already marked, such as one added during this teardown, which
    // never woke.
    if (!c->destroyed_ && c->awoken_) c->OnDestroy();
  }
  // Set only after the last OnDestroy, since GetComponent passes over destroyed components.
  for (auto& c : components_) c->destroyed_ = true;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

}  // namespace engine
