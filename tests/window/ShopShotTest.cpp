// The shop in a real window: the shop's rows with their prices, the store's confirm dialog
// over it (the shop beneath dimmed and out of reach), the diamonds after paying, the two
// remove-ads offers and the restore's wait. Set LAPYARD_SHOT_DIR to keep the pictures. The
// game runs in a child process, so its singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/ui/RectTransform.h"
#include "economy/IAPManager.h"
#include "services/SimStore.h"
#include "ui/StoreOverlay.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNoShop, kNoDialog, kNotPaid, kNoOffers, kNoRestore, kNoPicture };

int ShootTheShop(const std::filesystem::path& dir) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // no tutorial hand over the pictures
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 1.0);
  WindowMgr& windows = WindowMgr::Instance();
  windows.OpenWindow("PurchWindow");
  Play(game, 0.6);
  BaseWindow* shop = windows.GetWindow("PurchWindow");
  if (!shop || !windows.IsOpen("PurchWindow")) return kNoShop;
  if (!backend.SaveScreenshot(dir / "Shop.png")) return kNoPicture;

  Click(game, *shop->gameObject().Find("Root/SR/content/item1/btnBuy"));
  Play(game, 0.3);
  StoreOverlay* overlay = StoreOverlay::Instance();
  if (!overlay || !overlay->shown()) return kNoDialog;
  if (!backend.SaveScreenshot(dir / "Confirm.png")) return kNoPicture;
  // A tap on the shop's close, under the dialog, reaches the dialog's dimming instead.
  Click(game, *shop->gameObject().Find("Root/btnClose"));
  if (!windows.IsOpen("PurchWindow")) return kNoDialog;
  Click(game, *overlay->gameObject().Find("Screen/Dialog/btnPay"));
  Play(game, 1.0);
  if (overlay->shown() || CurrencyMgr::Instance().Diamond() != 550) return kNotPaid;
  if (!backend.SaveScreenshot(dir / "Paid.png")) return kNoPicture;

  windows.CloseWindow("PurchWindow");
  windows.OpenWindow("RemoveADWindow");
  Play(game, 0.6);
  if (!windows.IsOpen("RemoveADWindow")) return kNoOffers;
  if (!backend.SaveScreenshot(dir / "RemoveAds.png")) return kNoPicture;
  BaseWindow* offers = windows.GetWindow("RemoveADWindow");
  Click(game, *offers->gameObject().Find("Root/BG/bg_7day/btnAD"));
  Play(game, 0.3);
  if (!overlay->shown()) return kNoDialog;
  Click(game, *overlay->gameObject().Find("Screen/Dialog/btnPay"));
  Play(game, 1.5);
  if (!backend.SaveScreenshot(dir / "RemoveAdsRunning.png")) return kNoPicture;
  windows.CloseWindow("RemoveADWindow");
  SimStore::Mode hang;
  hang.outcome = StoreOutcome::Hang;
  SimStore::Instance().SetMode(hang);
  windows.OpenWindow("RestoreTipWindow");
  IAPManager::Instance().RestorePurchase();
  Play(game, 0.6);
  if (!windows.IsOpen("RestoreTipWindow")) return kNoRestore;
  if (!backend.SaveScreenshot(dir / "Restore.png")) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Light(const Rgb& c) { return c[0] > 235 && c[1] > 240 && c[2] > 245; }
bool Yellow(const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 90; }

TEST(ShopShot, TheShopTheStoresDialogAndTheOffersShow) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheShop(dir); }), kShot)
      << "10 no window, 11 no start, 12 no shop, 13 no dialog, 14 not paid, 15 no offers, 16 no restore, "
         "17 no picture";
  PngImage shop, confirm, paid, offers, running, restore;
  ASSERT_TRUE(shop.Load(dir / "Shop.png"));
  ASSERT_TRUE(confirm.Load(dir / "Confirm.png"));
  ASSERT_TRUE(paid.Load(dir / "Paid.png"));
  ASSERT_TRUE(offers.Load(dir / "RemoveAds.png"));
  ASSERT_TRUE(running.Load(dir / "RemoveAdsRunning.png"));
  ASSERT_TRUE(restore.Load(dir / "Restore.png"));
  // The shop's buy buttons run down the right of its rows.
  EXPECT_GT(Count(shop, 90, -180, 230, 330, Yellow), 8000) << "the buy buttons";
  // The store's sheet rises from the bottom, light, and the shop above it is dimmed.
  EXPECT_GT(Count(confirm, -340, -620, 340, -300, Light), 60000) << "the store's sheet";
  EXPECT_LT(Count(confirm, 90, -180, 230, 330, Yellow), 1000) << "the shop dimmed";
  EXPECT_GT(Count(paid, 90, -180, 230, 330, Yellow), 8000) << "the shop after paying";
  EXPECT_GT(Count(offers, 0, -230, 180, 80, Yellow), 4000) << "the two buy buttons";
  // While the seven days run, their offer shows the time left in place of its button.
  EXPECT_GT(Count(offers, 0, 0, 180, 80, Yellow), 2000) << "the seven-day button";
  EXPECT_LT(Count(running, 0, 0, 180, 80, Yellow), 200) << "the seven-day button, bought";
  EXPECT_GT(Count(running, 0, -230, 180, -150, Yellow), 2000) << "the permanent offer's button";
}

}  // namespace
}  // namespace lapyard
