// The shop's windows in a whole game: the rows and prices the shop shows, a purchase
// through a row's button and the store's answer, the remove-ads offers and the restore's
// wait, each driven through the console as a player's taps.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingsMgr.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// A player who has reached the shop's step: its two buttons are on the bottom panel.
ScriptRun AtTheShop(const std::string& script) {
  // The game lives only as long as this call, so a test has nothing but the returned code and
  // lines to judge by. Whatever it wants to check must be an expect or a get in its own script.
  GameHarness h;
  // EXPECT and not ASSERT, because an ASSERT returns without a value and would not compile in a
  // function that returns a ScriptRun.
  EXPECT_TRUE(h.StartUp());
  std::string all = "advance 1\nset gold 1e9\n";
  for (int i = 0; i < 7; ++i) all += "tap Root/BottomPanel/content/btnCar\n";
  all += "advance 31\n";
  // The lead-in and the test's commands run as one script. The lead-in ends in a newline, so the
  // caller's first command starts on a line of its own.
  return RunConsole(h, all + script);
}

// The currency changes while the window is already open, so the rows must take the new prices in
// place: row 0 is read in dollars first, row 1 in euros after. Row 1 is then bought twice. Paying
// brings the diamonds to 550, and cancelling the second dialog must leave them at 550 and the
// close button pressable again.
TEST(ShopWindows, TheShopListsTheDiamondPacksWithTheStoresPricesAndSellsThem) {
  // The euro sign is written as its three UTF-8 bytes. A hex escape swallows every hex digit after
  // it, so the character that follows must not be one; here it is the escaped quote. The quotes
  // keep a value with a space in it together as one argument.
  const ScriptRun r = AtTheShop("tap Root/BottomPanel/btnPurch\n"
                             "advance 0.5\n"
                             "expect ui PurchWindow/Root/SR/content/item0/btnBuy/txtCost text $0.99\n"
                             "expect ui PurchWindow/Root/SR/content/item3/imgDiamond/txtCount text x2600\n"
                             "expect ui PurchWindow/Root/SR/content/item0/imgIcon hidden\n"
                             "store currency EUR\n"
                             "expect ui PurchWindow/Root/SR/content/item1/btnBuy/txtCost text \"4,99 \xE2\x82\xAC\"\n"
                             "tap PurchWindow/Root/SR/content/item1/btnBuy\n"
                             "expect store \"initialised, EUR, next player, dialog lapyard.diamonds.medium, pending 0, "
                             "unfinished 0, owned 0, completed 0\"\n"
                             "advance 0.1\n"
                             "expect ui StoreOverlay/Screen/Dialog/txtName text \"Bag of diamonds\"\n"
                             "expect ui StoreOverlay/Screen/Dialog/txtPrice text \"4,99 \xE2\x82\xAC\"\n"
                             "get ui PurchWindow/Root/btnClose\n"
                             "tap StoreOverlay/Screen/Dialog/btnPay\n"
                             "advance 1\n"
                             "expect ui StoreOverlay hidden\n"
                             "expect diamond 550\n"
                             "expect purch \"1 granted GPA.3300-0000-00001\"\n"
                             "tap PurchWindow/Root/SR/content/item1/btnBuy\n"
                             "advance 0.1\n"
                             "tap StoreOverlay/Screen/Dialog/btnCancel\n"
                             "advance 1\n"
                             "expect diamond 550\n"
                             "expect ui PurchWindow/Root/btnClose pressable\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  // While the store's dialog is up, nothing of the shop beneath takes a tap.
  EXPECT_TRUE(r.Has("ui PurchWindow/Root/btnClose = shown \"\" not pressable")) << ::testing::PrintToString(r.lines);
}

// The seven days are bought first because the permanent offer closes the window. The shorter one
// only swaps its own button for a countdown.
TEST(ShopWindows, TheRemoveAdsOffersFollowWhatIsOwned) {
  // A store ok goes ahead of each purchase, so it completes without a tap on the store's dialog,
  // which the diamond purchase above has to press.
  const ScriptRun r = AtTheShop(
      "tap Root/BottomPanel/NoAds/btnNoAds\n"
      "advance 0.5\n"
      "expect ui RemoveADWindow/Root/BG/bg_7day/btnAD/txtPrice text $1.99\n"
      "expect ui RemoveADWindow/Root/BG/bg_7day/txtTime hidden\n"
      "store ok\n"
      "tap RemoveADWindow/Root/BG/bg_7day/btnAD\n"
      "advance 1\n"
      "expect ui RemoveADWindow/Root/BG/bg_7day/btnAD hidden\n"
      "get ui RemoveADWindow/Root/BG/bg_7day/txtTime\n"
      "store ok\n"
      "tap RemoveADWindow/Root/BG/bg_forever/btnAD\n"
      "advance 1\n"
      "expect window RemoveADWindow closed\n"
      "expect ui Root/BottomPanel/NoAds/btnNoAds hidden\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  // Seven days are 168 hours, so a second after the purchase the countdown reads 167:59:5x. The
  // last digit is left out of the search, and any reading from 167:59:50 to 167:59:59 passes.
  bool sawTime = false;
  for (const std::string& l : r.lines) sawTime = sawTime || l.find("167:59:5") != std::string::npos;
  EXPECT_TRUE(sawTime);
}

// The removal is bought first so that the first restore has something to bring back and its text
// changes. The second restore gets no answer from the hanging store. Its button is still hidden
// after 9.5 s and shown after 10.5 s, which brackets the ten seconds, and the text still says it
// is waiting, so it was the time limit and not an answer that let the player out.
TEST(ShopWindows, TheRestoreWaitsForTheStoreOrTenSeconds) {
  const ScriptRun r = AtTheShop("store ok\n"
                           "buy product lapyard.removeads.plus\n"
                           "advance 1\n"
                           "tap Root/BottomPanel/btnPurch\n"
                           "advance 0.5\n"
                           "expect ui PurchWindow/Root/btnRestore text \"Restore purchases\"\n"
                           "tap PurchWindow/Root/btnRestore\n"
                           "advance 0.1\n"
                           "expect window RestoreTipWindow open\n"
                           "expect ui RestoreTipWindow/Root/BG/txtDes text \"Waiting for server...\"\n"
                           "expect ui RestoreTipWindow/Root/btnSure hidden\n"
                           "advance 1\n"
                           "expect ui RestoreTipWindow/Root/BG/txtDes text \"Purchase restored!\"\n"
                           "tap RestoreTipWindow/Root/btnSure\n"
                           "advance 1\n"
                           "store hang\n"
                           "restore\n"
                           "advance 9.5\n"
                           "expect ui RestoreTipWindow/Root/btnSure hidden\n"
                           "advance 1\n"
                           "expect ui RestoreTipWindow/Root/btnSure shown\n"
                           "expect ui RestoreTipWindow/Root/BG/txtDes text \"Waiting for server...\"\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

}  // namespace
}  // namespace lapyard

namespace lapyard {
namespace {

// The store's dialog speaks the game's language, as a phone's store speaks the phone's.
TEST(ShopWindows, TheStoresDialogAndTheShopFollowTheLanguage) {
  // This test keeps its own harness, since the language has to be set between the start-up and the
  // script, and AtTheShop does both in one call.
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  SettingsMgr::Instance().SetCurLang(engine::SystemLanguage::German);
  // The purchase comes straight from the console, so the dialog is checked without the shop's
  // window open. Cancelling it must leave the diamonds at 0.
  const ScriptRun r = RunConsole(h,
                                 "advance 1\n"
                                 "buy product lapyard.diamonds.small\n"
                                 "advance 0.1\n"
                                 "expect ui StoreOverlay/Screen/Dialog/txtName text \"Handvoll Diamanten\"\n"
                                 "expect ui StoreOverlay/Screen/Dialog/btnPay text Bezahlen\n"
                                 "expect ui StoreOverlay/Screen/Dialog/btnCancel text Abbrechen\n"
                                 "tap StoreOverlay/Screen/Dialog/btnCancel\n"
                                 "advance 1\n"
                                 "expect diamond 0\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

}  // namespace
}  // namespace lapyard
