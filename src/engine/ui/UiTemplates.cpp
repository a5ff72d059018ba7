// The template factories of the UI components.

#include "engine/ui/UiTemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiParticles.h"

namespace engine {
namespace {

using nlohmann::json;

// The two arrays run in parallel: the name at index i selects the value at index i. Both share N,
// so arrays of different lengths do not compile, but a wrong order does. The match is exact,
// including case.
template <class E, size_t N>
E TemplateChoice(const json& entry, std::string_view field, const char* const (&names)[N], const E (&values)[N],
                 E fallback) {
  const std::string text = TemplateString(entry, field, "");
  // An empty text counts as no choice and takes the fallback without a report from here.
  if (text.empty()) return fallback;
  for (size_t i = 0; i < N; ++i) {
    if (text == names[i]) return values[i];
  }
  std::string known;
  // The separator is left out before the first name, so the message lists for example "simple,
  // sliced, filled".
  for (size_t i = 0; i < N; ++i) known += (i ? ", " : "") + std::string(names[i]);
  TemplateFieldError(field, "unknown value \"" + text + "\" (known: " + known + ")");
  return fallback;
}

Align TemplateAlign(const json& entry, std::string_view field, Align fallback) {
  // The last five names are short forms of earlier ones: "center" at index 9 gives MiddleCenter
  // and "top" at index 12 gives UpperCenter. A new name needs its value at the same index in
  // kValues.
  static const char* const kNames[] = {"upperLeft",  "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                       "middleRight", "lowerLeft",  "lowerCenter", "lowerRight", "center",
                                       "left",        "right",      "top",         "bottom"};
  static const Align kValues[] = {Align::UpperLeft,   Align::UpperCenter,  Align::UpperRight, Align::MiddleLeft,
                                  Align::MiddleCenter, Align::MiddleRight, Align::LowerLeft,  Align::LowerCenter,
                                  Align::LowerRight,  Align::MiddleCenter, Align::MiddleLeft, Align::MiddleRight,
                                  Align::UpperCenter, Align::LowerCenter};
  return TemplateChoice(entry, field, kNames, kValues, fallback);
}

// Accepts two forms: one number for all four sides, so 8 gives {8, 8, 8, 8}, or four numbers
// passed on in the order written. An array of another length, or one holding anything but numbers,
// is reported and leaves the fallback whole; no side is taken on its own.
Padding TemplatePadding(const json& entry, Padding fallback) {
  auto it = entry.find("padding");
  if (it == entry.end()) return fallback;
  if (it->is_number()) {
    const float p = it->get<float>();
    return {p, p, p, p};
  }
  if (it->is_array() && it->size() == 4) {
    bool numbers = true;
    for (const auto& n : *it) numbers = numbers && n.is_number();
    if (numbers) return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
  }
  TemplateFieldError("padding", "expected a number or [left, right, top, bottom]");
  return fallback;
}

// Both members are views into the text given to SplitSprite, so that string must outlive the
// SpriteRef. The factories below hold it in a local for this reason.
struct SpriteRef {
  std::string_view atlas, name;
};

// "atlas/name", or a bare name in the atlas "UI".
SpriteRef SplitSprite(std::string_view sprite) {
  // Only the first slash splits: "UI/icons/dot" gives the atlas "UI" and the name "icons/dot".
  const size_t slash = sprite.find('/');
  if (slash == std::string_view::npos) return {"UI", sprite};
  return {sprite.substr(0, slash), sprite.substr(slash + 1)};
}

// The rect's present values serve as the fallbacks, so a field absent from the entry is set to
// what it already was. The rect comes from RectTransform::Ensure, where the other factories call
// AddComponent.
Component* MakeRect(GameObject& go, const json& e) {
  RectTransform& rt = RectTransform::Ensure(go);
  rt.SetSizeDelta(TemplateVec2(e, "size", rt.sizeDelta()));
  rt.SetPivot(TemplateVec2(e, "pivot", rt.pivot()));
  // Both anchors go in through one call, so an entry that names only one of them passes the
  // other's present value along.
  rt.SetAnchors(TemplateVec2(e, "anchorMin", rt.anchorMin()), TemplateVec2(e, "anchorMax", rt.anchorMax()));
  rt.SetAnchoredPosition(TemplateVec2(e, "pos", rt.anchoredPosition()));
  rt.SetIgnoreInput(TemplateBool(e, "ignoreInput", rt.ignoreInput()));
  return &rt;
}

Component* MakeCanvas(GameObject& go, const json& e) {
  auto* c = go.AddComponent<Canvas>();
  c->SetSortOrder(TemplateInt(e, "sortOrder", c->sortOrder()));
  return c;
}

// The order of the steps matters in one place: the fill method has to be set before the fill
// origin is read, since the meaning of an origin's name depends on it.
Component* MakeImage(GameObject& go, const json& e) {
  auto* img = go.AddComponent<UiImage>();
  const std::string sprite = TemplateString(e, "sprite", "");
  // Without a sprite in the entry SetSprite is not called at all, and the image stays as it was
  // constructed.
  if (!sprite.empty()) {
    const SpriteRef ref = SplitSprite(sprite);
    img->SetSprite(ref.atlas, ref.name);
  }
  img->SetColour(TemplateColour(e, "color", img->colour()));
  static const char* const kTypes[] = {"simple", "sliced", "filled"};
  static const ImageType kTypeValues[] = {ImageType::Simple, ImageType::Sliced, ImageType::Filled};
  img->SetType(TemplateChoice(e, "imageType", kTypes, kTypeValues, img->type()));
  static const char* const kMethods[] = {"horizontal", "vertical", "radial360"};
  static const FillMethod kMethodValues[] = {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360};
  img->SetFillMethod(TemplateChoice(e, "fillMethod", kMethods, kMethodValues, img->fillMethod()));
  // The type is looked at first because the field may be a name or a number. A missing field also
  // takes the else branch, where the present origin is the fallback.
  if (auto it = e.find("fillOrigin"); it != e.end() && it->is_string()) {
    static const char* const kOrigins[] = {"left", "right", "bottom", "top"};
    // Names per method: left/right of a horizontal fill and bottom/top of a vertical one are
    // 0/1; a radial fill starts from bottom 0, right 1, top 2, left 3.
    const bool radial = img->fillMethod() == FillMethod::Radial360;
    // Both tables are indexed like kOrigins: "top", at index 3, gives 1 for a linear fill and 2
    // for a radial one. For a linear fill "left" and "bottom" are both 0, so either word works
    // with either direction.
    static const int kLinear[] = {0, 1, 0, 1};
    static const int kRadial[] = {3, 1, 0, 2};
    img->SetFillOrigin(radial ? TemplateChoice(e, "fillOrigin", kOrigins, kRadial, img->fillOrigin())
                              : TemplateChoice(e, "fillOrigin", kOrigins, kLinear, img->fillOrigin()));
  } else {
    img->SetFillOrigin(TemplateInt(e, "fillOrigin", img->fillOrigin()));
  }
  img->SetFillClockwise(TemplateBool(e, "clockwise", img->fillClockwise()));
  img->SetFillAmount(TemplateFloat(e, "fillAmount", img->fillAmount()));
  img->SetFillCenter(TemplateBool(e, "fillCenter", img->fillCenter()));
  img->SetRaycastTarget(TemplateBool(e, "raycast", img->raycastTarget()));
  // Without atlases (headless) there is no size to take; the authored one stays.
  if (TemplateBool(e, "nativeSize", false) && GetSpriteSource()) img->SetNativeSize();
  return img;
}

Component* MakeLabel(GameObject& go, const json& e) {
  auto* label = go.AddComponent<Label>();
  label->SetText(TemplateString(e, "text", ""));
  label->SetFontSize(TemplateFloat(e, "fontSize", label->fontSize()));
  // The font is read as an integer, with the present id as fallback, and then cast back to FontId.
  label->SetFont(static_cast<FontId>(TemplateInt(e, "font", label->font())));
  label->SetColour(TemplateColour(e, "color", label->colour()));
  label->SetAlignment(TemplateAlign(e, "align", label->alignment()));
  label->SetWrap(TemplateBool(e, "wrap", label->wrap()));
  label->SetShrinkToFit(TemplateBool(e, "shrink", label->shrinkToFit()));
  label->SetLineSpacing(TemplateFloat(e, "lineSpacing", label->lineSpacing()));
  label->SetRaycastTarget(TemplateBool(e, "raycast", label->raycastTarget()));
  return label;
}

Component* MakeButton(GameObject& go, const json& e) {
  auto* b = go.AddComponent<Button>();
  b->SetInteractable(TemplateBool(e, "interactable", b->interactable()));
  return b;
}

Component* MakeGroup(GameObject& go, const json& e) {
  auto* g = go.AddComponent<Group>();
  g->SetAlpha(TemplateFloat(e, "alpha", g->alpha()));
  g->SetInteractable(TemplateBool(e, "interactable", g->interactable()));
  g->SetBlocksInput(TemplateBool(e, "blocksInput", g->blocksInput()));
  return g;
}

// The two paths fall back to fixed texts, while the remaining fields keep the values the new
// ScrollList starts with.
Component* MakeScroll(GameObject& go, const json& e) {
  auto* s = go.AddComponent<ScrollList>();
  s->SetContentPath(TemplateString(e, "content", "content"));
  s->SetViewportPath(TemplateString(e, "viewport", ""));
  s->inertia = TemplateBool(e, "inertia", s->inertia);
  s->deceleration = TemplateFloat(e, "deceleration", s->deceleration);
  s->wheelStep = TemplateFloat(e, "wheelStep", s->wheelStep);
  return s;
}

// The fields that linear and grid layouts share. The fallbacks come from g itself, so the defaults
// of each concrete layout stand; call it after the component has been added.
void ReadGroupCommon(LayoutGroup& g, const json& e) {
  g.padding = TemplatePadding(e, g.padding);
  g.childAlignment = TemplateAlign(e, "align", g.childAlignment);
  g.fitWidth = TemplateBool(e, "fitWidth", g.fitWidth);
  g.fitHeight = TemplateBool(e, "fitHeight", g.fitHeight);
}

// Serves the vertical and the horizontal layout. T must derive from LayoutGroup and have a single
// number as spacing plus controlChildSize; the grid's spacing is a pair, which is why it has its
// own factory.
template <class T>
Component* MakeLinear(GameObject& go, const json& e) {
  auto* g = go.AddComponent<T>();
  ReadGroupCommon(*g, e);
  g->spacing = TemplateFloat(e, "spacing", g->spacing);
  g->controlChildSize = TemplateBool(e, "controlChildSize", g->controlChildSize);
  return g;
}

Component* MakeGrid(GameObject& go, const json& e) {
  auto* g = go.AddComponent<GridLayout>();
  ReadGroupCommon(*g, e);
  g->cellSize = TemplateVec2(e, "cellSize", g->cellSize);
  g->spacing = TemplateVec2(e, "spacing", g->spacing);
  g->columns = TemplateInt(e, "columns", g->columns);
  // Tested after the read, so a negative count is reported and becomes 0 instead of going back to
  // the default: -2 ends as 0.
  if (g->columns < 0) {
    TemplateFieldError("columns", "must not be negative");
    g->columns = 0;
  }
  return g;
}

Component* MakeParticles(GameObject& go, const json& e) {
  auto* ps = go.AddComponent<UiParticles>();
  // A reference into the component, so each assignment to k below changes ps->look directly.
  UiParticleLook& k = ps->look;
  // Unlike an image, particles have a default sprite, so SetSprite is called even when the entry
  // names none.
  const std::string sprite = TemplateString(e, "sprite", "UI/dot");
  const SpriteRef ref = SplitSprite(sprite);
  ps->SetSprite(ref.atlas, ref.name);
  ps->SetColour(TemplateColour(e, "color", ps->colour()));
  k.colourEnd = TemplateColour(e, "colorEnd", k.colourEnd);
  k.lifetime = TemplateFloat(e, "lifetime", k.lifetime);
  k.speed = TemplateVec2(e, "speed", k.speed);
  k.direction = TemplateFloat(e, "direction", k.direction);
  k.spread = TemplateFloat(e, "spread", k.spread);
  k.size = TemplateVec2(e, "size", k.size);
  k.gravity = TemplateFloat(e, "gravity", k.gravity);
  k.spin = TemplateFloat(e, "spin", k.spin);
  k.radius = TemplateFloat(e, "radius", k.radius);
  k.rate = TemplateFloat(e, "rate", k.rate);
  k.burst = TemplateInt(e, "burst", k.burst);
  k.unscaled = TemplateBool(e, "unscaled", k.unscaled);
  // The bounds themselves are allowed. A value outside is reported and moved to the nearer bound,
  // so -3 becomes 0 and kCapacity + 5 becomes kCapacity; the component is still returned.
  if (k.burst < 0 || k.burst > UiParticles::kCapacity) {
    TemplateFieldError("burst", "must be from 0 to " + std::to_string(UiParticles::kCapacity));
    k.burst = std::clamp(k.burst, 0, UiParticles::kCapacity);
  }
  return ps;
}

}  // namespace

// Declared outside the unnamed namespace on purpose: inside it the name would have internal
// linkage and mean a different function.
Component* MakeAnimator(GameObject& go, const json& e);

// The strings are the "type" values that templates use, so changing one breaks the templates that
// name it. They need not match the class: "Image" makes a UiImage.
void RegisterUiComponents() {
  ComponentRegistry::Register("RectTransform", MakeRect);
  ComponentRegistry::Register("Canvas", MakeCanvas);
  ComponentRegistry::Register("Image", MakeImage);
  ComponentRegistry::Register("Label", MakeLabel);
  ComponentRegistry::Register("Button", MakeButton);
  // The component has no fields to read, so the entry is ignored. The written return type gives
  // the lambda the same signature as the other factories; deduced, it would be PointerArea*.
  ComponentRegistry::Register("PointerArea", [](GameObject& go, const json&) -> Component* {
    return go.AddComponent<PointerArea>();
  });
  ComponentRegistry::Register("Group", MakeGroup);
  ComponentRegistry::Register("RectClip", [](GameObject& go, const json&) -> Component* {
    return go.AddComponent<RectClip>();
  });
  ComponentRegistry::Register("ScrollList", MakeScroll);
  ComponentRegistry::Register("VerticalLayout", MakeLinear<VerticalLayout>);
  ComponentRegistry::Register("HorizontalLayout", MakeLinear<HorizontalLayout>);
  ComponentRegistry::Register("GridLayout", MakeGrid);
  ComponentRegistry::Register("Animator", MakeAnimator);
  ComponentRegistry::Register("UiParticles", MakeParticles);
}

}  // namespace engine
