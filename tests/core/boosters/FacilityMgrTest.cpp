// Facility pages: the waiting-area page is always revealed, the others once (kept in the
// save and re-read when a tuning document arrives), and the super manager and ultra pages
// stay out of reach while the tuning switches their modes off.
#include "boosters/FacilityMgr.h"

#include <gtest/gtest.h>

#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"

namespace lapyard {
namespace {

using testing::CarStat;

FacilityInfo& Page(FacilitiesType type) { return *FacilityMgr::Instance().GetFacilityInfo(type); }

TEST(Facility, ThePagesAreRevealedOnceAndTheWaitingAreaAlways) {
  testing::LoadShippedTables();
  LocalSave::SetBool("FacilityShow_Station", true);  // never read: the page has no reveal
  LocalSave::SetBool("FacilityShow_Manager", false);
  testing::BootProgress();
  std::vector<FacilitiesType> order;
  for (const FacilityInfo& f : FacilityMgr::Instance().FacilityInfoList()) order.push_back(f.Type());
  EXPECT_EQ(order, (std::vector<FacilitiesType>{FacilitiesType::Station, FacilitiesType::Refit,
                                                FacilitiesType::Manager, FacilitiesType::Ultra}));
  EXPECT_FALSE(Page(FacilitiesType::Station).IsShow());
  EXPECT_TRUE(Page(FacilitiesType::Refit).IsShow());
  EXPECT_FALSE(Page(FacilitiesType::Manager).IsShow());
  EXPECT_TRUE(Page(FacilitiesType::Ultra).IsShow());
  EXPECT_EQ(Page(FacilitiesType::Refit).teachInfo().Teach_Index(), 7);

  Page(FacilitiesType::Refit).SetIsShow(false);
  EXPECT_EQ(LocalSave::GetInt("FacilityShow_Refit", -1), 0);
  // A tuning document makes every page read its flag again.
  LocalSave::SetBool("FacilityShow_Ultra", false);
  EXPECT_TRUE(Page(FacilitiesType::Ultra).IsShow());
  testing::LoadTuning("{}");
  EXPECT_FALSE(Page(FacilitiesType::Ultra).IsShow());
  EXPECT_FALSE(Page(FacilitiesType::Refit).IsShow());
  EXPECT_FALSE(Page(FacilitiesType::Station).IsShow());
}

TEST(Facility, TheModePagesNeedTheirTuningSwitchAndAllNeedTheirStep) {
  testing::LoadShippedTables();
  testing::BootProgress();
  struct Case {
    const char* tuning;
    int carLevel;
    bool station, refit, manager, ultra;
  };
  // Steps 4, 7, 12 and 13 open at Car levels 2, 5, 11 and 13.
  const Case cases[] = {
      {"{}", 1, false, false, false, false},
      {"{}", 2, true, false, false, false},
      {"{}", 5, true, true, false, false},
      {"{}", 11, true, true, true, false},
      {"{}", 13, true, true, true, true},
      {R"({"ultra_enable": false})", 23, true, true, true, false},
      {R"({"super_manager_enable": false})", 23, true, true, false, true},
      {R"({"super_manager_enable": false, "ultra_enable": false})", 4, true, false, false, false},
  };
  for (const Case& c : cases) {
    testing::LoadTuning(c.tuning);
    CarStat().SetDataLevel(c.carLevel);
    EXPECT_EQ(Page(FacilitiesType::Station).IsEnoughLevel(), c.station) << c.tuning << " " << c.carLevel;
    EXPECT_EQ(Page(FacilitiesType::Refit).IsEnoughLevel(), c.refit) << c.tuning << " " << c.carLevel;
    EXPECT_EQ(Page(FacilitiesType::Manager).IsEnoughLevel(), c.manager) << c.tuning << " " << c.carLevel;
    EXPECT_EQ(Page(FacilitiesType::Ultra).IsEnoughLevel(), c.ultra) << c.tuning << " " << c.carLevel;
  }
}

}  // namespace
}  // namespace lapyard
