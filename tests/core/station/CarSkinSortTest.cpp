// New skins on the cars: each unlocked skin on exactly one car of a world, cars with a skin
// sorted first by skin index while the others keep their order, and the handing out again
// changing nothing.
#include <gtest/gtest.h>

#include <set>

#include "core/economy/EconomyFixture.h"
#include "core/station/StationFixture.h"
#include "station/CarLinks.h"

namespace lapyard {
namespace {

using testing::BootStation;
using testing::Cars;
using testing::MsgLog;
using testing::SetCarLevel;

// The skins as the cars see them: opaque records with an index and an earnings factor.
struct FakeSkin {
  int index;
  float factor;
};
FakeSkin g_skins[] = {{4, 0.5f}, {1, 0.25f}, {9, 1.0f}};
size_t g_unlocked = 0;

const FakeSkin* Fake(const SkinInfo* s) { return reinterpret_cast<const FakeSkin*>(s); }
const SkinInfo* Skin(size_t i) { return reinterpret_cast<const SkinInfo*>(&g_skins[i]); }

void LinkSkins() {
  CarLinks& l = CarLinks::Get();
  l.unlockNewSkins = [] {
    std::vector<const SkinInfo*> out;
    for (size_t i = 0; i < g_unlocked; ++i) out.push_back(Skin(i));
    return out;
  };
  l.skinIndex = [](const SkinInfo* s) { return Fake(s)->index; };
  l.skinFactor = [](const SkinInfo* s) { return Fake(s)->factor; };
}

std::set<const SkinInfo*> SkinsOn(int world) {
  std::set<const SkinInfo*> out;
  for (const CarInfo* c : Cars(world)) {
    if (c->IsNewSkin) out.insert(c->NewSkinInfo);
  }
  return out;
}

TEST(CarSkins, EveryUnlockedSkinGoesOnOneCarOfEachWorldWithEnoughCars) {
  BootStation([] {
    SetCarLevel(0, 2);  // three cars
    WorldMgr::Instance().GetWorldInfo(1)->SetIsUnlcok(true);
  });
  LinkSkins();
  g_unlocked = 2;
  MsgLog log{SendType::CurrentCarInfoChange};
  Send::SendMsg(SendType::NewCarWinClose);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(SkinsOn(0), (std::set<const SkinInfo*>{Skin(0), Skin(1)}));
  EXPECT_EQ(SkinsOn(1).size(), 1u);  // one car: the first skin of the list
  // The first two cars of the sorted list (all plain: as they were) got them in list order.
  const auto& cars = Cars(0);
  ASSERT_EQ(cars.size(), 3u);
  EXPECT_EQ(cars[0]->NewSkinInfo, Skin(0));
  EXPECT_EQ(cars[1]->NewSkinInfo, Skin(1));
  EXPECT_FALSE(cars[2]->IsNewSkin);
  EXPECT_TRUE(cars[0]->IsShowNewEffect);
  EXPECT_FLOAT_EQ(cars[0]->GetNewSkinMul(), 1.5f);
  EXPECT_FLOAT_EQ(cars[2]->GetNewSkinMul(), 1.0f);
  // Again: every car keeps its skin for good; the list is now sorted, skin index 1 first.
  CarInfo* four = cars[0];
  CarInfo* one = cars[1];
  Send::SendMsg(SendType::CloseNewSkin);
  EXPECT_EQ(four->NewSkinInfo, Skin(0));
  EXPECT_EQ(one->NewSkinInfo, Skin(1));
  EXPECT_EQ(Cars(0)[0], one);
  EXPECT_EQ(Cars(0)[1], four);
  EXPECT_EQ(SkinsOn(0).size(), 2u);
  // A third skin goes to the plain car; a fourth car made later gets none left over.
  g_unlocked = 3;
  CarMgr::Instance().CheckNewCar();
  EXPECT_EQ(SkinsOn(0).size(), 3u);
  EXPECT_EQ(Cars(0)[2]->NewSkinInfo, Skin(2));
  testing::CarStat(0).FreeUpgrade();
  EXPECT_FALSE(testing::CarIn(0, 3)->IsNewSkin);
}

TEST(CarSkins, WhileTheNewCarWindowIsOpenClosingTheSkinWaitsForIt) {
  BootStation();
  LinkSkins();
  g_unlocked = 1;
  CarLinks::Get().newCarWindowOpen = [] { return true; };
  Send::SendMsg(SendType::CloseNewSkin);
  EXPECT_TRUE(SkinsOn(0).empty());
  Send::SendMsg(SendType::NewCarWinClose);
  EXPECT_EQ(SkinsOn(0).size(), 1u);
}

TEST(CarSkins, TheSortPutsSkinnedCarsFirstAndKeepsThePlainOnesInTheirOrder) {
  BootStation([] { SetCarLevel(0, 5); });
  LinkSkins();
  std::vector<CarInfo*> list = Cars(0);
  list[4]->SetNewSkinData(Skin(2));  // index 9
  list[1]->SetNewSkinData(Skin(1));  // index 1
  list[3]->SetNewSkinData(Skin(0));  // index 4
  const std::vector<CarInfo*> plain = {list[0], list[2], list[5]};
  CarMgr::Instance().SortCarList(list);
  EXPECT_EQ(list[0]->NewSkinInfo, Skin(1));
  EXPECT_EQ(list[1]->NewSkinInfo, Skin(0));
  EXPECT_EQ(list[2]->NewSkinInfo, Skin(2));
  EXPECT_EQ(std::vector<CarInfo*>(list.begin() + 3, list.end()), plain);
}

}  // namespace
}  // namespace lapyard
