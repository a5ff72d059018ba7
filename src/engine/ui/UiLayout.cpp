// The layout pass: every active node of every root canvas, parents before children, gets
// its rectangle and its place on the canvas; layout groups place their children before
// those are visited; visual elements are listed with the opacity, clip, input and layer
// they inherit, then ordered for drawing.

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Affine2 LocalAffine(const GameObject& go) {
  const glm::vec3& p = go.LocalPosition();
  const glm::quat& q = go.LocalRotation();
  const glm::vec3& s = go.LocalScale();
  Affine2 a;
  if (q.w == 1.0f) {
    a.x = {s.x, 0.0f};
    a.y = {0.0f, s.y};
  } else {
    // Turned out of the canvas plane (a flipping card), the element is seen squashed.
    const glm::mat3 m = glm::mat3_cast(q);
    a.x = glm::vec2(m[0]) * s.x;
    a.y = glm::vec2(m[1]) * s.y;
  }
  a.o = {p.x, p.y};
  return a;
}

bool Live(const Component* c) { return c && !c->destroyed() && c->isActiveAndEnabled(); }

}  // namespace

uint16_t UiSystem::AddLayer(const Canvas& canvas) {
  const auto seq = static_cast<uint16_t>(layers_.size());
  layers_.push_back({canvas.sortOrder(), seq});
  return seq;
}

void UiSystem::Layout() {
  nodes_.clear();
  layers_.clear();
  laidEpoch_ = UiTreeEpoch();
  const UiRect screen{{0.0f, 0.0f}, canvasSize_};
  for (Canvas* root : roots_) {
    if (!Live(root)) continue;
    RectTransform& rt = root->rect();
    rt.anchorMin_ = {0.0f, 0.0f};
    rt.anchorMax_ = {1.0f, 1.0f};
    rt.sizeDelta_ = {0.0f, 0.0f};
    rt.anchoredPosition_ = {0.0f, 0.0f};
    const Inherited in{1.0f, ClipRect{}, true, AddLayer(*root)};
    Visit(rt, Affine2{}, screen, in);
  }
  SortNodes();
  // Laying out may itself make parts (a label's rectangle on first use).
  laidEpoch_ = UiTreeEpoch();
}

void UiSystem::Visit(RectTransform& rt, const Affine2& parentCanvas, const UiRect& parentRect, const Inherited& in) {
  GameObject& go = rt.gameObject();
  rt.parentRect_ = parentRect;
  const glm::vec2 stretch = rt.anchorMax_ - rt.anchorMin_;
  glm::vec2 size = parentRect.size() * stretch + rt.sizeDelta_;
  LayoutGroup* group = rt.Part<LayoutGroup>(RectPart::Slot::Layout);
  if (group && (group->fitWidth || group->fitHeight)) {
    const glm::vec2 content = group->ContentSize(size);
    if (group->fitWidth) size.x = content.x;
    if (group->fitHeight) size.y = content.y;
    rt.sizeDelta_ = size - parentRect.size() * stretch;
  }
  rt.PlaceObject(rt.AnchorRef(parentRect), true);
  rt.rect_ = {-rt.pivot_ * size, (glm::vec2(1.0f) - rt.pivot_) * size};
  rt.world_ = parentCanvas.Then(LocalAffine(go));

  Inherited mine = in;
  if (const Group* g = rt.Part<Group>(RectPart::Slot::Group)) {
    mine.alpha *= g->alpha();
    if (!g->blocksInput()) mine.input = false;
  }
  if (rt.ignoreInput_) mine.input = false;
  if (const Canvas* layer = rt.Part<Canvas>(RectPart::Slot::Canvas); layer && !layer->system_) {
    mine.layer = AddLayer(*layer);
  }
  if (Graphic* graphic = rt.Part<Graphic>(RectPart::Slot::Graphic)) {
    graphic->Prepare();
    nodes_.push_back({&rt, graphic, mine.alpha, mine.clip, mine.layer, mine.input && graphic->raycastTarget()});
  }
  if (rt.Part<RectClip>(RectPart::Slot::Clip)) mine.clip = mine.clip.Intersect(rt.CanvasBounds());
  if (group) group->Arrange();

  const std::vector<RectTransform*>& kids = rt.Children();
  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform* child = kids[i];
    if (child->destroyed() || !child->gameObject().activeSelf()) continue;
    Visit(*child, rt.world_, rt.rect_, mine);
  }
}

// Layers by sort order (equal orders in tree order), nodes in tree order within a layer: a
// counting sort into reused storage.
void UiSystem::SortNodes() {
  const size_t layerCount = layers_.size();
  sortedLayers_.resize(layerCount);
  for (size_t i = 0; i < layerCount; ++i) sortedLayers_[i] = static_cast<uint16_t>(i);
  std::sort(sortedLayers_.begin(), sortedLayers_.end(), [this](uint16_t a, uint16_t b) {
    const Layer& la = layers_[a];
    const Layer& lb = layers_[b];
    return la.sortOrder != lb.sortOrder ? la.sortOrder < lb.sortOrder : la.seq < lb.seq;
  });
  layerRank_.resize(layerCount);
  for (size_t r = 0; r < layerCount; ++r) layerRank_[sortedLayers_[r]] = static_cast<uint16_t>(r);
  layerStart_.assign(layerCount + 1, 0);
  for (const Node& n : nodes_) ++layerStart_[layerRank_[n.layer] + 1u];
  for (size_t r = 0; r < layerCount; ++r) layerStart_[r + 1] += layerStart_[r];
  order_.resize(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) order_[layerStart_[layerRank_[nodes_[i].layer]]++] = static_cast<uint32_t>(i);
}

void UiSystem::EnsureFresh() {
  if (laidEpoch_ != UiTreeEpoch()) Layout();
}

}  // namespace engine
