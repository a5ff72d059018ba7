#pragma once
// The UI of one screen: its root canvases, the layout of their trees, the draw list and the
// routing of the pointer. Per frame, after the scene's updates:
//   ui.Layout();                      rectangles, layout groups, label lines, node list
//   renderer.Draw(ui.BuildDrawList());
// and for every pointer event the backend reports: ui.Route(event), which lays out first so
// taps meet the tree as it stands. What the UI does not take goes to onUnhandled (the
// station's ray casts).
//
// The canvas is 750 units wide and as tall as the screen's shape gives; canvas space has its
// origin at the bottom-left, y up. A root canvas fills it whatever its own fields say. A
// child object without a RectTransform, and all below it, is not part of the UI.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiMath.h"

namespace engine {

class Graphic;
class RectTransform;

class UiSystem {
 public:
  static constexpr float kCanvasWidth = 750.0f;

  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The game area in pixels. A size that is not positive logs and keeps the last one.
  void SetScreen(int widthPx, int heightPx);
  glm::vec2 canvasSize() const { return canvasSize_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Screen pixels (origin top-left) to canvas units (origin bottom-left) and back.
  glm::vec2 ScreenToCanvas(glm::vec2 px) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
  // A screen point in an element's own space, as of the latest layout.
  bool ScreenToLocal(const RectTransform& rt, glm::vec2 px, glm::vec2& local) const;

  // A canvas belongs to one system at most; it leaves on its own when freed.
  void AddCanvas(Canvas& root);
  void RemoveCanvas(Canvas& root);

  void Layout();
  // In drawing order, from the latest layout.
  const DrawList& BuildDrawList();
  const DrawList& drawList() const { return draw_; }
  // The topmost element taking taps at a canvas point, as of the latest layout.
  GameObject* HitTest(glm::vec2 canvasPoint);
  // Visual elements laid out, drawn or not.
  size_t nodeCount() const { return nodes_.size(); }

  // True when the UI took the event.
  bool Route(const PointerEvent& e);
  std::function<void(const PointerEvent&)> onUnhandled;
  // Canvas units the pointer travels while pressed before a drag begins.
  float dragThreshold = 10.0f;

  // The button last pressed; pressing anything else (or nothing) clears it.
  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object) { selected_ = object ? object->Ref() : ObjectRef(); }

 private:
  struct Node {
    RectTransform* rt;
    Graphic* graphic;
    float alpha;
    ClipRect clip;
    uint16_t layer;
    bool input;
  };
  struct Inherited {
    float alpha;
    ClipRect clip;
    bool input;
    uint16_t layer;
  };
  struct Layer {
    int sortOrder;
    uint16_t seq;
  };
  enum class Gesture : uint8_t { None, Ui, HandedOn };
  static constexpr int kMaxHover = 16;

  void Visit(RectTransform& rt, const Affine2& parentCanvas, const UiRect& parentRect, const Inherited& in);
  uint16_t AddLayer(const Canvas& canvas);
  void SortNodes();
  void EnsureFresh();

  static bool HasReceiver(const GameObject& o, uint16_t kinds);
  static GameObject* FindReceiver(GameObject* from, uint16_t kind);
  static void Deliver(GameObject* o, uint16_t kind, const PointerData& d);
  void UpdateHover(const PointerData& d);
  void CancelPress(const PointerData& d);
  bool HandOn(const PointerEvent& e);
  bool OnDown(PointerData& d);
  bool OnMove(PointerData& d);
  bool OnUp(PointerData& d);

  glm::vec2 canvasSize_{kCanvasWidth, 1334.0f};
  float pixelsPerUnit_ = 1.0f;
  glm::vec2 screenSize_{750.0f, 1334.0f};

  std::vector<Canvas*> roots_;
  std::vector<Node> nodes_;
  std::vector<Layer> layers_;
  std::vector<uint16_t> layerRank_;
  std::vector<uint16_t> sortedLayers_;
  std::vector<uint32_t> layerStart_;
  std::vector<uint32_t> order_;  // node indices in drawing order
  uint32_t laidEpoch_ = 0;
  DrawList draw_;

  Gesture gesture_ = Gesture::None;
  ObjectRef press_, click_, drag_, selected_;
  bool dragging_ = false;
  bool clickable_ = false;
  glm::vec2 pressPos_{0.0f}, lastPos_{0.0f};
  std::array<ObjectRef, kMaxHover> hover_;
  int hoverCount_ = 0;
};

}  // namespace engine
