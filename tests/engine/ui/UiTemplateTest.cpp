// UI nodes built from object templates through the scene's template loader.

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiTemplates.h"
#include "UiKit.h"

using engine::GameObject;
using engine::RectTransform;
using uitest::ExpectRect;

namespace {

class UiTemplateTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::RegisterUiComponents();
    engine::Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/engine/ui/fixtures");
    atlas.sprites["UI/btnSure"] = engine::SpriteInfo{1, {0, 0, 1, 1}, {220, 80}, {}};
    atlas.sprites["UI/bg_panel"] = engine::SpriteInfo{1, {0, 0, 1, 1}, {64, 64}, {20, 20, 20, 20}};
  }
  GameObject* Load(const char* name) {
    const nlohmann::json* t = engine::Resources::LoadTemplate(name);
    if (!t) throw std::runtime_error(std::string("fixture missing: ") + name);
    return engine::InstantiateTemplate(*t, rootObject);
  }
};

}  // namespace

TEST_F(UiTemplateTest, AWindowTemplateBuildsAWorkingUiTree) {
  engine::LogCapture log;
  GameObject* win = Load("ui/Win_Sample");
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  ui.Layout();
  const float cy = 1334.0f / 2;
  ExpectRect(Bounds(win), {0, 0}, {750, 1334}, "window");
  ExpectRect(Bounds(win->Find("Root")), {55, cy - 450}, {695, cy + 450}, "Root");
  // Native size from the atlas, placed 380 below the centre.
  ExpectRect(Bounds(win->Find("Root/btnSure")), {265, cy - 420}, {485, cy - 340}, "btnSure");
  auto* label = win->Find("Root/btnSure/txtDes")->GetComponent<engine::Label>();
  EXPECT_EQ(label->text(), "Collect");
  EXPECT_EQ(label->colour(), glm::vec4(0x3C / 255.0f, 0xCF / 255.0f, 0x3C / 255.0f, 1));
  EXPECT_EQ(label->alignment(), engine::Align::MiddleCenter);
  auto* fill = win->Find("Root/imgFill")->GetComponent<engine::UiImage>();
  EXPECT_EQ(fill->type(), engine::ImageType::Filled);
  EXPECT_EQ(fill->fillOrigin(), 1);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_FALSE(fill->raycastTarget());
  // The grid sizes its content: 4 rows of 120 with 10 between.
  RectTransform* content = RectTransform::Of(*win->Find("Root/SR/content"));
  EXPECT_FLOAT_EQ(content->size().y, 4 * 120 + 3 * 10);
  auto* list = win->Find("Root/SR")->GetComponent<engine::ScrollList>();
  EXPECT_FLOAT_EQ(list->ScrollRange(), 510 - 500);
  // The button reacts, its animator maps its bool, the group dims the window.
  auto* anim = win->Find("Root/btnSure")->GetComponent<engine::Animator>();
  anim->SetBool("HasAD", true);
  EXPECT_EQ(anim->current()->name, "pulse");
  EXPECT_FLOAT_EQ(win->GetComponent<engine::Group>()->alpha(), 0.5f);
  EXPECT_EQ(ui.HitTest({375, cy - 380}), win->Find("Root/btnSure"));
  EXPECT_EQ(ui.HitTest({375, cy + 300}), win->Find("Root"));  // the fill takes no taps
}

TEST_F(UiTemplateTest, FaultyFieldsLogOneLineEachAndKeepTheirDefaults) {
  engine::LogCapture log;
  GameObject* go = Load("ui/Faulty");
  ASSERT_NE(go, nullptr);
  const char* fields[] = {"anchorMin", "size", "color", "imageType", "fillAmount", "align", "text", "columns",
                          "clips.pulse.scale", "triggers.Show"};
  for (const char* f : fields) {
    bool found = false;
    for (const auto& line : log.Lines()) found = found || line.text.find(std::string(".") + f + "\"") != std::string::npos;
    EXPECT_TRUE(found) << "no error line names " << f;
  }
  // The image and the label share a node: one visual element per node, the first is kept.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Faulty has a second visual element"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(std::size(fields)) + 1);
  ui.Layout();
  EXPECT_EQ(ui.HitTest({375, 667}), go);  // the image, not the label, is its visual
  RectTransform* rt = RectTransform::Of(*go);
  EXPECT_EQ(rt->anchorMin(), glm::vec2(0.5f));
  EXPECT_EQ(rt->sizeDelta(), glm::vec2(100));
  auto* img = go->GetComponent<engine::UiImage>();
  EXPECT_EQ(img->colour(), glm::vec4(1));
  EXPECT_EQ(img->type(), engine::ImageType::Simple);
  EXPECT_EQ(go->GetComponent<engine::GridLayout>()->columns, 0);
  // The good key of the faulty track is kept.
  auto* anim = go->GetComponent<engine::Animator>();
  ASSERT_NE(anim->FindClip("pulse"), nullptr);
  EXPECT_EQ(anim->FindClip("pulse")->tracks.at(0).keys.size(), 1u);
}
