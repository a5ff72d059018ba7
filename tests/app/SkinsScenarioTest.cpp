// The skins in a running game: owned skins ride on the lot's cars from the start, in index
// order, each car showing its skin's model and paying by its level; a skin won in play
// goes on a car once the player leaves the skin screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "scene/CarItemView.h"
#include "scene/CarViews.h"
#include "station/CarInfo.h"
#include "station/CarLinks.h"
#include "station/CarMgr.h"
#include "station/EarnMgr.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

void Frames(GameHarness& h, int n) {
  for (int i = 0; i < n; ++i) h.game->Frame();
}

// The skin on each car of world 0, in the list's order; -1 for a plain car.
std::vector<int> SkinsOnCars() {
  std::vector<int> out;
  for (const CarInfo* c : *CarMgr::Instance().GetCarInfoList(0)) {
    out.push_back(c->IsNewSkin ? CarLinks::Get().SkinIndex(c->NewSkinInfo) : -1);
  }
  return out;
}

TEST(SkinsInPlay, OwnedSkinsRideOnTheLotInIndexOrderShowTheirModelAndPayByTheirLevel) {
  GameHarness h;
  h.store.mem.SetInt("New_Skin_Level_14", 10);
  h.store.mem.SetInt("New_Skin_Level_3", 1);
  ASSERT_TRUE(h.StartUp());
  for (int i = 0; i < 2; ++i) BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
  Frames(h, 2);
  const std::vector<int> skins = SkinsOnCars();
  ASSERT_GE(skins.size(), 2u);
  EXPECT_EQ(skins[0], 3);
  EXPECT_EQ(skins[1], 14);
  for (size_t i = 2; i < skins.size(); ++i) EXPECT_EQ(skins[i], -1);

  CarInfo* ten = (*CarMgr::Instance().GetCarInfoList(0))[1];
  CarItemView* view = CarViews::Instance().ViewOf(ten);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Model(), nullptr);
  EXPECT_EQ(view->Model()->name(), "CarSkin15(Clone)") << "skin 14 is the 15th model";

  // A lap of the level-10 car pays twice a plain car's.
  CarInfo* plain = (*CarMgr::Instance().GetCarInfoList(0)).back();
  EarnInfo* earn = EarnMgr::Instance().GetEarnInfo(0);
  ASSERT_NE(earn, nullptr);
  const double plainPay = earn->AddEarn(plain);
  EXPECT_DOUBLE_EQ(earn->AddEarn(ten), 2.0 * plainPay);
}

TEST(SkinsInPlay, ASkinWonInPlayGoesOnACarWhenTheSkinScreenCloses) {
  GameHarness h;
  h.store.mem.SetInt(std::string(SkinMgr::FIRST_GET_SKIN), 0);
  ASSERT_TRUE(h.StartUp());
  Frames(h, 2);
  ASSERT_EQ(SkinsOnCars()[0], -1);
  Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::Free));
  EXPECT_EQ(SkinsOnCars()[0], -1) << "still in the showroom";
  Send::SendMsg(SendType::CloseNewSkin);
  EXPECT_EQ(SkinsOnCars()[0], SkinMgr::FIRST_SKIN);
}

}  // namespace
}  // namespace lapyard
