#pragma once
// One world's station decorations: under the view "refit{w + 1}", one child per refit named
// after its id ("1001"), holding that refit's elements in the order they appear as its
// levels rise. An element with exactly two children shows the first in the plain look and
// the second once the refit is super. A refit that follows the road level ("Mul" in its
// table row) holds one child per road level, each with its own elements.
//
// A plain Refresh re-syncs what shows; Refresh(id) is the purchase's: what newly shows pops
// in from nothing, with a tip flying to the top panel and a ribbon burst.

#include <span>
#include <string_view>

#include "engine/scene/Component.h"

namespace lapyard {

class RefitInfo;

class Refit : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Refit";
  static constexpr float SCALE_TIME = 0.65f;
  static constexpr int SUPER_COUNT = 2;
  static constexpr std::string_view ballonID = "1002";
  // The size the tip starts at when it flies to the top panel.
  static constexpr float kTipScale = 0.75f;

  static void Register();

  // Takes the children as the refits' parents and hides the view until its world shows.
  void Init();
  void SetRefitInfoList(std::span<RefitInfo> list) { refitInfoList_ = list; }
  std::span<RefitInfo> refitInfoList() const { return refitInfoList_; }
  bool hasList() const { return hasList_; }
  void SetHasList(bool value) { hasList_ = value; }

  void Refresh();
  void Refresh(std::string_view searchName);

  // Where the balloon reward shows: the balloon refit's last element shown, in the look it
  // shows; null when no balloon is up.
  engine::GameObject* GetBallonTR() const;

  // The elements of refit `id` that show (of the road level's child for a refit that
  // follows it); -1 when the view has no child of that name.
  int ShownElements(std::string_view id) const;

 private:
  // One refit's parent c for r: its shown elements; animate for a purchase.
  void Apply(const RefitInfo& r, engine::GameObject& c, bool animate);

  std::span<RefitInfo> refitInfoList_;
  bool hasList_ = false;
};

}  // namespace lapyard
