// The statistic buttons' texts measured with the real fonts in each of the fifteen
// languages: every caption, value and cost (also "Max") fits its box, shrunk where a
// language's word is long, and never below three fifths of its size, where it would no
// longer read at a glance.
#include <gtest/gtest.h>

#include <string>

#include "app/TextFonts.h"
#include "core/bus/Send.h"
#include "core/settings/Language.h"
#include "core/settings/SettingsMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/TeachMgr.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"
#include "ui/BottomPanelProxy.h"
#include "ui/MainWindow.h"

namespace lapyard {
namespace {

TEST(BottomPanelTexts, EveryTextFitsItsBoxInEveryLanguage) {
  TextFonts fonts;
  ASSERT_TRUE(fonts.Install()) << "the font packages are installed";
  testing::GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // All three buttons out (step 2 taught), laid out: the texts fit the widths their boxes
  // are laid out at.
  TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM).SetHasTeach(true);
  Send::SendMsg(SendType::WorldChange, 0);
  h.game->ui().Layout();
  MainWindow* main = MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  engine::GameObject* content = main->gameObject().Find("Root/BottomPanel/content");
  ASSERT_NE(content, nullptr);
  const engine::Label* authored = content->Find("btnBottom/txtDes")->GetComponent<engine::Label>();
  const float smallest = authored->fontSize() * 0.6f;
  // The speed at its last level shows "Max" for its cost.
  BottomDataInfo& speed = *BottomDataMgr::Instance().GetDatas(0).speedData;
  speed.SetDataLevel(speed.maxLevel);
  Send::SendMsg(SendType::BottomDataChange, 0, 0);

  int checked = 0;
  for (const LanguageInfo& lang : kLanguages) {
    SettingsMgr::Instance().SetCurLang(lang.language);
    for (const char* item : {"btnSpeed", "btnPrice", "btnCar"}) {
      for (const char* text : {"txtDes", "txtValue", "txtUpgrade/txtCost"}) {
        engine::GameObject* o = content->Find(std::string(item) + "/" + text);
        ASSERT_NE(o, nullptr) << item << "/" << text;
        auto* label = o->GetComponent<engine::Label>();
        const float room = engine::RectTransform::Of(*o)->sizeDelta().x;
        SCOPED_TRACE(std::string(lang.column) + " " + item + "/" + text + " \"" + label->text() + "\"");
        EXPECT_FALSE(label->text().empty());
        EXPECT_LE(label->PreferredSize().x, room + 0.5f);
        EXPECT_GE(label->drawnFontSize(), smallest);
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 15 * 9);
  SettingsMgr::Instance().SetCurLang(Language::German);
  auto* price = content->Find("btnPrice/txtDes")->GetComponent<engine::Label>();
  EXPECT_EQ(price->text(), "Einnahmen");
  EXPECT_LT(price->PreferredSize().x, 141.0f);
  EXPECT_LT(price->drawnFontSize(), authored->fontSize()) << "the long word is set smaller";
  SettingsMgr::Instance().SetCurLang(Language::English);
  price->PreferredSize();
  EXPECT_EQ(price->drawnFontSize(), authored->fontSize()) << "and back to full size in a short one";
  EXPECT_EQ(content->Find("btnSpeed/txtUpgrade/txtCost")->GetComponent<engine::Label>()->text(), "Max");
}

}  // namespace
}  // namespace lapyard
