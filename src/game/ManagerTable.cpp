#include "game/ManagerTable.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "boosters/BonusMgr.h"
#include "boosters/FacilityMgr.h"
#include "boosters/SignMgr.h"
#include "boosters/SpinMgr.h"
#include "boosters/OrderMgr.h"
#include "boosters/SaboteurMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "boosters/SkinMgr.h"
#include "core/base/ObjectPool.h"
#include "core/settings/SettingsMgr.h"
#include "core/time/TimeMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/IAPManager.h"
#include "economy/PurchMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/RefitMgr.h"
#include "economy/RoadMgr.h"
#include "economy/TeachMgr.h"
#include "economy/WaitingMgr.h"
#include "economy/WorldMgr.h"
#include "game/BattleMgr.h"
#include "scene/CarViews.h"
#include "scene/HumanViews.h"
#include "scene/ParkViews.h"
#include "scene/ParticleMgr.h"
#include "scene/PlaneView.h"
#include "scene/RefitViews.h"
#include "scene/RoadViews.h"
#include "scene/SaboteurView.h"
#include "scene/SceneViews.h"
#include "scene/SkinViews.h"
#include "scene/SceneryBuilder.h"
#include "services/AdManager.h"
#include "services/NoticeMgr.h"
#include "services/NotificationsMgr.h"
#include "services/RateMgr.h"
#include "services/VexaAdManager.h"
#include "station/CarMgr.h"
#include "station/EarnMgr.h"
#include "station/HumanMgr.h"
#include "station/ParkMgr.h"
#include "station/PathMgr.h"
#include "station/PlayerMgr.h"
#include "station/TrafficLightMgr.h"

namespace lapyard {
namespace {

// A row's options: its place in the battle start or the per-frame steps, a quit-save step,
// or no announcement of its Init.
struct Battle {
  int order;
};
struct Update {
  int order;
};
struct QuitSave {
  ManagerStep step;
};
struct Untraced {};

template <class T>
void InitOf() {
  T::Instance().Init();
}
template <class T>
void StartBattleOf() {
  T::Instance().StartBattle();
}
template <class T>
void UpdateOf() {
  T::Instance().Update();
}

template <class T, class... Options>
constexpr ManagerRow Row(std::string_view name, Options... options) {
  ManagerRow row{name, &InitOf<T>};
  [[maybe_unused]] auto apply = [&row](auto option) {
    using O = decltype(option);
    if constexpr (std::is_same_v<O, Battle>) {
      row.battleOrder = option.order;
      row.startBattle = &StartBattleOf<T>;
    } else if constexpr (std::is_same_v<O, Update>) {
      row.updateOrder = option.order;
      row.update = &UpdateOf<T>;
    } else if constexpr (std::is_same_v<O, QuitSave>) {
      row.quitSave = option.step;
    } else {
      static_assert(std::is_same_v<O, Untraced>);
      row.traced = false;
    }
  };
  (apply(options), ...);
  return row;
}

#define LAPYARD_MANAGER(T, ...) Row<T>(#T __VA_OPT__(, ) __VA_ARGS__)

// A step of the start-up that is no manager: the light's pictures of the lot must exist
// before the light is made from its template.
struct LotPictures {
  static LotPictures& Instance() {
    static LotPictures pictures;
    return pictures;
  }
  void Init() { RegisterLotPictures(); }
};

// The places count in the orders the game's design gives, where managers still to come
// (OfflineMgr, SaboteurMgr, SuperManagerMgr, UltraMgr,
// SignMgr, NoticeMgr, the store facade ...) have their numbers too:
//   StartBattle: 1 WorldMgr, 2 PlayerMgr, 3 BonusMgr, 4 OfflineMgr, 5 TrafficLightMgr,
//                6 TimeMgr, 7 HumanMgr, 8 NoticeMgr
//   per frame:   1 BonusMgr, 2 WorldMgr, 3 PlayerMgr, 4 HumanMgr, 5 CarMgr,
//                6 TrafficLightMgr, 7 TeachMgr, 8 SkinMgr, 9 WaitingMgr, 10 SaboteurMgr,
//                11 OrderMgr, 12 SuperManagerMgr, 13 UltraMgr, 14 SignMgr, 15 SceneViews,
//                16 SaboteurView, 17 TimeMgr, 18 VexaAdManager, 19 SkinViews (the showroom's
//                deliveries, after everything that can start one), 20 IAPManager (the store)
// and the Init order is: SettingsMgr, TimeMgr, SkinMgr, BattleMgr, GradeMgr, ObjectPool,
// ParticleMgr, WorldMgr, EarnMgr, BottomDataMgr, TeachMgr, WaitingMgr, BonusMgr,
// CurrencyMgr, RoadMgr, RefitMgr, PathMgr, HumanMgr, CarMgr, CarViews, PlayerMgr, RateMgr,
// ParkMgr, TrafficLightMgr, SpinMgr, SaboteurMgr, OrderMgr, SuperManagerMgr, UltraMgr,
// FacilityMgr, SignMgr, OfflineMgr, PurchMgr, ParkViews, PlaneView, HumanViews, RoadViews,
// RefitViews, SceneViews, SkinViews, SaboteurView, NoticeMgr, VexaAdManager, the store
// facade.
constexpr ManagerRow kManagers[] = {
    // The ad layer starts on its own, before the game's managers: its pause before the
    // first interstitial counts from here.
    LAPYARD_MANAGER(AdManager, Untraced{}),
    LAPYARD_MANAGER(SettingsMgr),
    LAPYARD_MANAGER(TimeMgr, Battle{6}, Update{17}, QuitSave{[] { TimeMgr::Instance().RecordQuitTime(); }}),
    LAPYARD_MANAGER(SkinMgr, Update{8}),
    LAPYARD_MANAGER(BattleMgr),
    LAPYARD_MANAGER(GradeMgr),
    LAPYARD_MANAGER(ObjectPool),
    LAPYARD_MANAGER(ParticleMgr),
    LAPYARD_MANAGER(WorldMgr, Battle{1}, Update{2}),
    LAPYARD_MANAGER(EarnMgr),
    LAPYARD_MANAGER(BottomDataMgr),
    LAPYARD_MANAGER(TeachMgr, Update{7}),
    LAPYARD_MANAGER(WaitingMgr),
    LAPYARD_MANAGER(BonusMgr, Battle{3}, Update{1}),
    LAPYARD_MANAGER(CurrencyMgr),
    LAPYARD_MANAGER(RoadMgr),
    LAPYARD_MANAGER(RefitMgr),
    LAPYARD_MANAGER(PathMgr),
    LAPYARD_MANAGER(HumanMgr, Battle{7}, Update{4}),
    LAPYARD_MANAGER(CarMgr, Update{5}),
    LAPYARD_MANAGER(CarViews),
    LAPYARD_MANAGER(PlayerMgr, Update{3}),
    LAPYARD_MANAGER(RateMgr),
    LAPYARD_MANAGER(ParkMgr),
    LAPYARD_MANAGER(LotPictures, Untraced{}),
    LAPYARD_MANAGER(TrafficLightMgr, Battle{5}, Update{6}),
    LAPYARD_MANAGER(SpinMgr),
    LAPYARD_MANAGER(SaboteurMgr, Update{10}),
    LAPYARD_MANAGER(OrderMgr, Update{11}),
    LAPYARD_MANAGER(SuperManagerMgr, Update{12}),
    LAPYARD_MANAGER(UltraMgr, Update{13}),
    LAPYARD_MANAGER(FacilityMgr),
    LAPYARD_MANAGER(SignMgr, Update{14}),
    LAPYARD_MANAGER(OfflineMgr, Battle{4}),
    LAPYARD_MANAGER(PurchMgr),
    LAPYARD_MANAGER(ParkViews),
    LAPYARD_MANAGER(PlaneView, Untraced{}),
    LAPYARD_MANAGER(HumanViews),
    LAPYARD_MANAGER(RoadViews, Untraced{}),
    LAPYARD_MANAGER(RefitViews, Untraced{}),
    LAPYARD_MANAGER(SceneViews, Untraced{}, Update{15}),
    LAPYARD_MANAGER(SaboteurView, Untraced{}, Update{16}),
    LAPYARD_MANAGER(SkinViews, Untraced{}, Update{19}),
    LAPYARD_MANAGER(NotificationsMgr, Untraced{}, Update{20}),
    LAPYARD_MANAGER(NoticeMgr, Battle{8}),
    LAPYARD_MANAGER(VexaAdManager, Update{18}),
    // Last: the store's answers (and its restore at start) may grant through every manager.
    LAPYARD_MANAGER(IAPManager, Update{21}),
};

#undef LAPYARD_MANAGER

template <int ManagerRow::*Order>
constexpr size_t CountIn() {
  size_t n = 0;
  for (const ManagerRow& row : kManagers) n += row.*Order > 0 ? 1 : 0;
  return n;
}

// The rows that take part in a phase, sorted by their place in it; a place given twice
// would make the order depend on the table's, so it does not compile.
template <int ManagerRow::*Order>
constexpr auto SortedBy() {
  std::array<const ManagerRow*, CountIn<Order>()> rows{};
  size_t n = 0;
  for (const ManagerRow& row : kManagers) {
    if (row.*Order > 0) rows[n++] = &row;
  }
  std::sort(rows.begin(), rows.end(), [](const ManagerRow* a, const ManagerRow* b) { return a->*Order < b->*Order; });
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i - 1]->*Order == rows[i]->*Order) throw "two managers share a place in one order";
  }
  return rows;
}

constexpr auto kBattleOrder = SortedBy<&ManagerRow::battleOrder>();
constexpr auto kUpdateOrder = SortedBy<&ManagerRow::updateOrder>();

}  // namespace

std::span<const ManagerRow> Managers() { return kManagers; }
std::span<const ManagerRow* const> BattleOrder() { return kBattleOrder; }
std::span<const ManagerRow* const> UpdateOrder() { return kUpdateOrder; }

}  // namespace lapyard
