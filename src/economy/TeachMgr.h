#pragma once
// The tutorial: one step per row of the teach table, in table order, each counting its
// time during play. Features ask their step whether they may show.
//
//   if (TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC).IsEnoguhLevel()) ...

#include <deque>
#include <vector>

#include "economy/TeachInfo.h"
#include "core/base/Singleton.h"

namespace lapyard {

class TeachMgr : public Singleton<TeachMgr> {
 public:
  static constexpr int TEACH_CAR = 1;
  static constexpr int TEACH_BOTTOM = 2;
  static constexpr int TEACH_FLY_BONUS = 3;
  static constexpr int TEACH_FABRIC = 4;
  static constexpr int TEACH_SKIN = 5;
  static constexpr int TEACH_BONUS = 6;
  static constexpr int TEACH_REFIT = 7;
  static constexpr int TEACH_WORLD = 8;
  static constexpr int TEACH_BOOST = 9;
  static constexpr int TEACH_SPIN = 10;
  static constexpr int TEACH_ORDER = 11;
  static constexpr int TEACH_MANAGER = 12;
  static constexpr int TEACH_ULTRA = 13;

  // After the station statistics: every step reads the first world's Car statistic.
  void Init();
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  void Update();

  // The step with that index. A step the table lacks is logged once and answered by a
  // stand-in that counts as reached, so callers never meet nothing and no feature is lost.
  TeachInfo& GetTeachInfo(int index);
  const std::vector<TeachInfo>& ItemInfoList() const { return itemInfoList; }

 private:
  friend class Singleton<TeachMgr>;
  TeachMgr() = default;

  std::vector<TeachInfo> itemInfoList;
  // Stand-ins handed out for missing steps; a deque keeps the references stable.
  std::deque<TeachInfo> missing_;
};

}  // namespace lapyard
