// Lap earnings: the amount of one lap by world, Price level, car type, the double-gold
// bonus and a new skin; the gold and experience it brings; and the feedback that only the
// world on screen plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/station/StationFixture.h"
#include "station/EarnMgr.h"
#include "station/EffectLinks.h"
#include "engine/audio/Haptics.h"
#include "station/CarLinks.h"

namespace lapyard {
namespace {

using testing::BootStation;
using testing::MsgLog;

// What the stubbed bonus links report; the defaults mean no bonus. Cases fill it by position, so
// {2, true} doubles the gold and sets goldUp while the rest keep their defaults.
struct Bonus {
  float doubleGold = 1;
  bool goldUp = false;
  bool expUp = false;
  float skinFactor = 0;
};
// The links read this when they are called, so assigning it changes the bonus without installing
// the links again.
Bonus g_bonus;

// What the views were asked to show.
std::vector<std::string> g_effects;

void BootEarnings() {
  BootStation();
  EarnMgr::Instance().Init();
  WorldLinks& links = WorldLinks::Get();
  links.doubleGoldBonus = [] { return g_bonus.doubleGold; };
  links.goldUp = [] { return g_bonus.goldUp; };
  links.expUp = [] { return g_bonus.expUp; };
  CarLinks::Get().skinFactor = [](const SkinInfo*) { return g_bonus.skinFactor; };
  EffectLinks& fx = EffectLinks::Get();
  fx.createParticle = [](std::string_view kind, glm::vec3 p) {
    // The height is cut to a whole number so the record compares as plain text. A car at height 2
    // is expected to give "coin 10", so the particle appears 8 above it.
    g_effects.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(p.y)));
  };
  fx.showEarnText = [](double amount) { g_effects.push_back("txtEarn " + std::to_string(static_cast<int64_t>(amount))); };
}

// A skin record the factor link is asked about; never read through.
const SkinInfo* AnySkin() {
  // The static's address gives a non-null pointer that stays valid after the return. No SkinInfo
  // lives there, so a link that read a field through it would be undefined behaviour.
  static const int tag = 0;
  return reinterpret_cast<const SkinInfo*>(&tag);
}

TEST(Earnings, ALapPaysByWorldPriceLevelCarTypeBonusAndSkin) {
  BootEarnings();
  struct Case {
    int world, priceLevel;
    CarType type;
    Bonus bonus;
    double amount;
  };
  // The base lap is 45, times 1000 in world 1 and 1e6 in world 2. Price level 4 multiplies by 49,
  // so world 2 gives 2,205,000,000 and the double bonus makes 4,410,000,000. A skin factor of 0.5
  // adds half: 45 * 2 * 1.5 = 135 for the special car.
  const Case cases[] = {
      {0, 0, CarType::Normal, {}, 45},
      {0, 0, CarType::Special, {}, 90},
      {1, 0, CarType::Normal, {}, 45000},
      {2, 4, CarType::Normal, {2, true}, 4410000000.0},
      // The double-gold bonus replaces the special car's doubling; it does not stack on it.
      {2, 4, CarType::Special, {2, true}, 4410000000.0},
      {1, 0, CarType::Normal, {1, false, false, 0.5f}, 67500},
      {0, 0, CarType::Special, {1, false, false, 0.5f}, 135},
  };
  engine::GameObject* root = engine::GameObject::Create("EarnTestCars");
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.world) + "/" + std::to_string(c.priceLevel) + "/" +
                             std::to_string(static_cast<int>(c.type)) + "/" + std::to_string(c.bonus.doubleGold) +
                             "/" + std::to_string(c.bonus.skinFactor);
    // This must be set before AddEarn is sent, because the amount is worked out from what the
    // links return then.
    g_bonus = c.bonus;
    BottomDataMgr::Instance().GetDatas(c.world).priceData->SetDataLevel(c.priceLevel);
    CarInfo car(c.world, 90, root);
    car.SetCurCarType(c.type);
    if (c.bonus.skinFactor > 0) car.SetNewSkinData(AnySkin());
    // Starting from zero makes the balance after the message equal to this one lap's amount.
    CurrencyMgr::Instance().SetGold(0);
    MsgLog exp{SendType::AddExp};
    Send::SendMsg(SendType::AddEarn, &car);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), c.amount) << name;
    ASSERT_EQ(exp.lines.size(), 1u) << name;
    EXPECT_EQ(exp.lines[0], "AddExp " + Util::FormatDouble(c.amount)) << name;
    EXPECT_EQ(EarnMgr::Instance().GetEarnInfo(c.world)->carInfo, &car) << name;
  }
  // The manager is booted once for the whole table, so the count runs across the cases, one lap
  // per message.
  EXPECT_EQ(EarnMgr::Instance().LapCount(), static_cast<int64_t>(std::size(cases)));
}

TEST(Earnings, TheBaseLapValueLeavesTheBonusesOut) {
  BootEarnings();
  // A tripled bonus would show as 6,615,000,000 in world 2 if it leaked into the base value of
  // 2,205,000,000.
  g_bonus = {3, true};
  BottomDataMgr::Instance().GetDatas(2).priceData->SetDataLevel(4);
  EXPECT_DOUBLE_EQ(EarnMgr::Instance().GetTimesEarn(0), 45);
  EXPECT_DOUBLE_EQ(EarnMgr::Instance().GetTimesEarn(2), 1e6 * 45 * 49);
  EXPECT_DOUBLE_EQ(WorldLinks::Get().TimesEarn(2), 1e6 * 45 * 49);
  // Ids 8 and -1 lie just outside the worlds 0 to 7; they give zero or null.
  EXPECT_EQ(EarnMgr::Instance().GetTimesEarn(8), 0);
  EXPECT_EQ(EarnMgr::Instance().GetTimesEarn(-1), 0);
  EXPECT_EQ(EarnMgr::Instance().GetEarnInfo(8), nullptr);
}

TEST(Earnings, OnlyTheWorldOnScreenPlaysTheFeedback) {
  BootEarnings();
  engine::GameObject* root = engine::GameObject::Create("EarnTestCars");
  CarInfo here(0, 90, root);
  CarInfo away(1, 91, root);
  here.Anchor()->SetWorldPosition({1, 2, 3});
  struct Case {
    CarInfo* car;
    Bonus bonus;
    std::vector<std::string> effects;
    int haptics;
    size_t expIcons;
  };
  // The away car still earns, so its rows expect silence but not a missing payment. For the car on
  // screen, goldUp turns coin into moreCoin and expUp adds one experience icon.
  const Case cases[] = {
      {&away, {}, {}, 0, 0},
      {&away, {2, true, true}, {}, 0, 0},
      {&here, {}, {"coin 10", "txtEarn 45"}, 1, 0},
      {&here, {2, true, true}, {"moreCoin 10", "txtEarn 90"}, 1, 1},
  };
  for (const Case& c : cases) {
    g_bonus = c.bonus;
    g_effects.clear();
    engine::Haptics::DefaultRecorder().Clear();
    MsgLog icons{SendType::CreateExpEffect};
    // Gold carries over between these cases, so the check is for a rise and not a fixed balance.
    const double before = CurrencyMgr::Instance().Gold();
    Send::SendMsg(SendType::AddEarn, c.car);
    EXPECT_GT(CurrencyMgr::Instance().Gold(), before);
    EXPECT_EQ(g_effects, c.effects);
    EXPECT_EQ(engine::Haptics::DefaultRecorder().Count(engine::HapticKind::LightImpact), c.haptics);
    EXPECT_EQ(icons.lines.size(), c.expIcons);
  }
  engine::LogCapture log;
  Send::SendMsg(SendType::AddEarn);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AddEarn without a car of a world"));
}

TEST(Earnings, TheLastMinuteCountsTheGoldCreditedInItsSixtySeconds) {
  BootEarnings();
  EarnMgr& earn = EarnMgr::Instance();
  CurrencyMgr& money = CurrencyMgr::Instance();
  // The argument is a point on the engine clock, not a duration. Frames are whole steps, so the
  // clock may stop slightly past it.
  auto until = [](double seconds) {
    while (engine::Time().time < seconds) testing::Frame();
  };
  until(0.5);
  money.AddGold(100, GoldType::Gold);
  until(30);
  money.AddGold(50, GoldType::Gold);
  money.MinusGold(120, GoldType::Gold);  // spending is no income
  money.AddGold(7, GoldType::Diamond);
  until(59.9);
  // Both credits are inside the window: 100 + 50. The diamonds are left out, and the 120 spent is
  // not subtracted.
  EXPECT_EQ(earn.GoldLastMinute(), 150);
  until(60.5);
  // The 100 credited at about 0.5 is now sixty seconds old and has dropped out, while the 50 from
  // second 30 remains.
  EXPECT_EQ(earn.GoldLastMinute(), 50);
  until(500);
  EXPECT_EQ(earn.GoldLastMinute(), 0);
  money.AddGold(5, GoldType::Gold);
  // No frame runs between the credit and this check, so new gold must count at once, even after a
  // long idle stretch.
  EXPECT_EQ(earn.GoldLastMinute(), 5);
}

}  // namespace
}  // namespace lapyard
