/*
 * Holds the root canvases and the scale between screen pixels and canvas units. A canvas and its
 * system point at each other, so whichever is destroyed first clears the other's side. SetScreen
 * changes the scale and both sizes together, and the conversions read what it left.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::string Decimal(int v) {
  char buf[16];
  // to_chars writes no terminator, so the length comes from r.ptr; a 32-bit value needs at most 11
  // characters.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

Canvas::~Canvas() {
  if (system_) system_->RemoveCanvas(*this);
}

UiSystem::UiSystem() {
  hover_.fill(ObjectRef());
  SetScreen(750, 1334);
}

UiSystem::~UiSystem() {
  for (Canvas* c : roots_) c->system_ = nullptr;
}

void UiSystem::SetScreen(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) {
    Log::Error("ui: screen size " + Decimal(widthPx) + "x" + Decimal(heightPx) + " refused; the canvas stays as it was");
    return;
  }
  // 1500 x 3000 pixels give a scale of 2 and a canvas of 750 x 1500; pixel (300, 600) then maps to
  // (150, 1200).
  screenSize_ = {static_cast<float>(widthPx), static_cast<float>(heightPx)};
  pixelsPerUnit_ = screenSize_.x / kCanvasWidth;
  canvasSize_ = {kCanvasWidth, kCanvasWidth * screenSize_.y / screenSize_.x};
}

glm::vec2 UiSystem::ScreenToCanvas(glm::vec2 px) const {
  return {px.x / pixelsPerUnit_, (screenSize_.y - px.y) / pixelsPerUnit_};
}

glm::vec2 UiSystem::CanvasToScreen(glm::vec2 c) const {
  return {c.x * pixelsPerUnit_, screenSize_.y - c.y * pixelsPerUnit_};
}

bool UiSystem::ScreenToLocal(const RectTransform& rt, glm::vec2 px, glm::vec2& local) const {
  return rt.CanvasToLocal(ScreenToCanvas(px), local);
}

void UiSystem::AddCanvas(Canvas& root) {
  if (root.system_ == this) return;
  if (root.system_) root.system_->RemoveCanvas(root);
  root.rect();
  roots_.push_back(&root);
  root.system_ = this;
}

void UiSystem::RemoveCanvas(Canvas& root) {
  if (root.system_ != this) return;
  std::erase(roots_, &root);
  root.system_ = nullptr;
  // Its nodes may be freed before the next layout; none may be read until then.
  nodes_.clear();
  order_.clear();
  laidEpoch_ = 0;
}

}  // namespace engine
