// Columns, rows and grids: padding, spacing, alignment, fitting, and inactive children.

#include "engine/ui/LayoutGroup.h"
#include "UiKit.h"

using engine::Align;
using engine::GameObject;
using engine::RectTransform;
using engine::UiRect;
using uitest::ExpectRect;

namespace {

class UiLayoutGroupTest : public uitest::UiTest {
 protected:
  // A 200 × 400 node at (100, 100) with children of the given sizes (the third inactive when
  // asked), each with a stretched anchor to show the group pins it.
  GameObject* Holder(std::vector<glm::vec2> sizes, bool inactiveThird = false) {
    GameObject* holder = Box("holder", {100, 100}, {200, 400});
    for (size_t i = 0; i < sizes.size(); ++i) {
      GameObject* c = Node(("c" + std::to_string(i)).c_str(), {{0, 0}, {0, 0}, {0, 0}, sizes[i], {0.5f, 0.5f}}, holder);
      if (inactiveThird && i == 2) c->SetActive(false);
    }
    return holder;
  }
  UiRect Child(GameObject* holder, size_t i) { return Bounds(holder->children()[i]); }
};

struct LinearCase {
  const char* what;
  bool vertical;
  Align align;
  bool control;
  std::vector<UiRect> want;  // canvas rectangles of the active children, in order
};

}  // namespace

TEST_F(UiLayoutGroupTest, ColumnsAndRowsPlaceActiveChildrenInsideThePadding) {
  // Children 50×50, 80×60, (inactive), 30×70; padding left 5 right 15 top 10 bottom 20; spacing 10.
  // The holder spans x 100..300 and y 100..500; inner x 105..285, y 120..490.
  const LinearCase cases[] = {
      {"column, upper left", true, Align::UpperLeft, false,
       {{{105, 440}, {155, 490}}, {{105, 370}, {185, 430}}, {{105, 290}, {135, 360}}}},
      {"column, lower right", true, Align::LowerRight, false,
       {{{235, 270}, {285, 320}}, {{205, 200}, {285, 260}}, {{255, 120}, {285, 190}}}},
      {"column, centred, children take the inner width", true, Align::MiddleCenter, true,
       {{{105, 355}, {285, 405}}, {{105, 285}, {285, 345}}, {{105, 205}, {285, 275}}}},
      {"row, upper left", false, Align::UpperLeft, false,
       {{{105, 440}, {155, 490}}, {{165, 430}, {245, 490}}, {{255, 420}, {285, 490}}}},
      {"row, lower centre", false, Align::LowerCenter, false,
       {{{105, 120}, {155, 170}}, {{165, 120}, {245, 180}}, {{255, 120}, {285, 190}}}},
      {"row, middle left, children take the inner height", false, Align::MiddleLeft, true,
       {{{105, 120}, {155, 490}}, {{165, 120}, {245, 490}}, {{255, 120}, {285, 490}}}},
  };
  for (const LinearCase& c : cases) {
    SetUp();
    GameObject* holder = Holder({{50, 50}, {80, 60}, {40, 40}, {30, 70}}, true);
    engine::LinearLayout* g = c.vertical ? static_cast<engine::LinearLayout*>(holder->AddComponent<engine::VerticalLayout>())
                                         : holder->AddComponent<engine::HorizontalLayout>();
    g->padding = {5, 15, 10, 20};
    g->spacing = 10;
    g->childAlignment = c.align;
    g->controlChildSize = c.control;
    ui.Layout();
    const size_t active[] = {0, 1, 3};
    for (size_t k = 0; k < 3; ++k) {
      ExpectRect(Child(holder, active[k]), c.want[k].min, c.want[k].max, std::string(c.what) + " child " + std::to_string(k));
    }
  }
}

TEST_F(UiLayoutGroupTest, AFittingColumnSizesItsNodeToTheRows) {
  GameObject* holder = Holder({{50, 50}, {80, 60}, {40, 40}, {30, 70}}, true);
  RectTransform& rt = *RectTransform::Of(*holder);
  rt.SetPivot({0, 1});  // grows downwards from its top, like a list's content
  rt.SetAnchoredPosition({100, 500});
  auto* g = holder->AddComponent<engine::VerticalLayout>();
  g->padding = {5, 15, 10, 20};
  g->spacing = 10;
  g->fitWidth = true;
  g->fitHeight = true;
  ui.Layout();
  // 10 + 50 + 10 + 60 + 10 + 70 + 20 tall; 5 + 80 + 15 wide.
  ExpectRect(Bounds(holder), {100, 270}, {200, 500}, "fitted");
  EXPECT_EQ(rt.sizeDelta(), glm::vec2(100, 230));
  // Showing the hidden child grows it.
  holder->children()[2]->SetActive(true);
  ui.Layout();
  ExpectRect(Bounds(holder), {100, 220}, {200, 500}, "one more row");
  // A fitting row inside the column: the column sees the row's fitted size.
  GameObject* row = Node("row", {{0, 0}, {0, 0}, {0, 0}, {1, 1}, {0.5f, 0.5f}}, holder);
  auto* rg = row->AddComponent<engine::HorizontalLayout>();
  rg->fitWidth = rg->fitHeight = true;
  rg->spacing = 4;
  Node("r0", {{0, 0}, {0, 0}, {0, 0}, {20, 90}, {0.5f, 0.5f}}, row);
  Node("r1", {{0, 0}, {0, 0}, {0, 0}, {150, 30}, {0.5f, 0.5f}}, row);
  ui.Layout();
  ExpectRect(Bounds(row), {105, 140}, {279, 230}, "nested fitting row");
  ExpectRect(Bounds(holder), {100, 120}, {294, 500}, "column around it");
}

TEST_F(UiLayoutGroupTest, GridFillsRowByRowFromTheUpperLeft) {
  struct Case {
    const char* what;
    int columns;
    Align align;
    float width;
    std::vector<glm::vec2> cellMins;  // canvas lower-left corners of the 7 cells
  };
  // Cells 100×50, spacing 10×5, holder at x 100, top at y 500, no padding.
  const Case cases[] = {
      {"as many columns as fit 330: three", 0, Align::UpperLeft, 330,
       {{100, 450}, {210, 450}, {320, 450}, {100, 395}, {210, 395}, {320, 395}, {100, 340}}},
      {"two fixed columns, centred in 330", 2, Align::UpperCenter, 330,
       {{160, 450}, {270, 450}, {160, 395}, {270, 395}, {160, 340}, {270, 340}, {160, 285}}},
      {"narrower than a cell: still one column", 0, Align::UpperLeft, 80,
       {{100, 450}, {100, 395}, {100, 340}, {100, 285}, {100, 230}, {100, 175}, {100, 120}}},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject* holder = Node("grid", {{0, 0}, {0, 0}, {100, 500}, {c.width, 400}, {0, 1}});
    for (int i = 0; i < 7; ++i) Node(("cell" + std::to_string(i)).c_str(), {}, holder);
    auto* g = holder->AddComponent<engine::GridLayout>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->columns = c.columns;
    g->childAlignment = c.align;
    g->fitHeight = true;
    ui.Layout();
    for (size_t i = 0; i < 7; ++i) {
      ExpectRect(Child(holder, i), c.cellMins[i], c.cellMins[i] + glm::vec2(100, 50), std::string(c.what) + " cell " + std::to_string(i));
    }
    // Fitted to its rows: the content height a list would scroll over.
    const float rows = std::ceil(7.0f / static_cast<float>(g->ColumnsFor(c.width, 7)));
    EXPECT_FLOAT_EQ(Bounds(holder).size().y, rows * 50 + (rows - 1) * 5) << c.what;
  }
}
