// Parents, paths, activation through the tree, component look-ups.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Recorder.h"

using engine::GameObject;
using engine::Scene;

namespace {

// Checks how objects are found by path, moved between parents and searched for components, and how
// an inactive branch changes the results. Two of the cases share BuildWindow, whose tree has an
// inactive panel and two children of equal name, so that inactive handling and first-match order
// both show. The empty marker types exist to be looked up; one derives from the other, so a search
// by the base type must also accept the derived one. The fixture empties the scene before each
// case.
struct Marker : engine::Component {};
struct SpecialMarker : Marker {};

// root
//   Root
//     Mask
//     TopPanel (inactive)
//       txtGold
//   Root (a second one with the same name)
GameObject* BuildWindow() {
  GameObject* win = GameObject::Create("Win_MainWindow");
  GameObject* root = GameObject::Create("Root", win);
  GameObject::Create("Mask", root);
  GameObject* top = GameObject::Create("TopPanel", root);
  GameObject::Create("txtGold", top);
  top->SetActive(false);
  // Made last, so it lands behind the first Root in win's children; paths through "Root" must
  // resolve to the earlier one, which holds Mask.
  GameObject::Create("Root", win);
  return win;
}

}  // namespace

class Hierarchy : public scenetest::SceneTest {};

TEST_F(Hierarchy, FindFollowsPathsBelowTheObjectIncludingInactiveOnes) {
  GameObject* win = BuildWindow();
  struct Case {
    const char* path;
    const char* expectName;  // null: not found
  };
  // A path starts at the direct children, so "Mask" alone fails although a Mask exists one level
  // further down. Empty segments count for nothing: "Root//Mask/" leads to the same object as
  // "Root/Mask". A wholly empty path finds nothing, not the object itself.
  const Case cases[] = {
      {"Root", "Root"},           {"Root/Mask", "Mask"},     {"Root/TopPanel/txtGold", "txtGold"},
      {"Root//Mask/", "Mask"},    {"Root/Nope", nullptr},    {"Mask", nullptr},
      {"", nullptr},              {"Root/Mask/deeper", nullptr},
  };
  for (const Case& c : cases) {
    GameObject* found = win->Find(c.path);
    if (!c.expectName) {
      EXPECT_EQ(found, nullptr) << c.path;
    } else {
      // ASSERT leaves the test here, because the next line dereferences found.
      ASSERT_NE(found, nullptr) << c.path;
      EXPECT_EQ(found->name(), c.expectName) << c.path;
    }
  }
  EXPECT_EQ(win->Find("Root"), win->children()[0]) << "the first of equal names";
  EXPECT_EQ(Scene::Get().Find("Win_MainWindow/Root/TopPanel/txtGold"), win->Find("Root/TopPanel/txtGold"));
  EXPECT_EQ(Scene::Get().Find("Win_MainWindow"), win);
  EXPECT_EQ(Scene::Get().Find("Root"), nullptr) << "a scene path starts at a root";
}

TEST_F(Hierarchy, SetParentMovesBetweenListsAndRefusesCycles) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c", a);
  c->SetParent(b);
  EXPECT_TRUE(a->children().empty());
  EXPECT_EQ(b->children(), (std::vector<GameObject*>{c}));
  EXPECT_EQ(c->parent(), b);
  c->SetParent(nullptr);
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(Scene::Get().roots().back(), c);

  c->SetParent(a);
  // Capturing starts after the valid moves, so the count below covers just the two refused calls.
  engine::LogCapture log;
  a->SetParent(c);  // below its own child
  a->SetParent(a);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->parent(), a);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveObjectDisablesTheSubtree) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* on = GameObject::Create("on");
  GameObject* item = GameObject::Create("item", on);
  item->AddComponent<scenetest::Recorder>("item");
  // Throws away the Awake and OnEnable from adding the component, leaving only what the move
  // causes.
  scenetest::Drain();
  item->SetParent(off);
  EXPECT_EQ(scenetest::Drain(), (std::vector<std::string>{"item.OnDisable"}));
  EXPECT_TRUE(item->activeSelf());
  EXPECT_FALSE(item->activeInHierarchy());
  item->SetParent(on);
  EXPECT_EQ(scenetest::Drain(), (std::vector<std::string>{"item.OnEnable"}));
}

TEST_F(Hierarchy, ComponentLookUps) {
  GameObject* win = BuildWindow();
  GameObject* gold = win->Find("Root/TopPanel/txtGold");
  GameObject* mask = win->Find("Root/Mask");
  auto* hidden = gold->AddComponent<SpecialMarker>();

  EXPECT_EQ(win->GetComponentInChildren<Marker>(), nullptr) << "the only one sits below an inactive panel";
  EXPECT_EQ(win->GetComponentInChildren<Marker>(true), hidden);
  EXPECT_EQ(Scene::Get().FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(Scene::Get().FindObjectOfType<Marker>(true), hidden);

  auto* visible = mask->AddComponent<Marker>();
  // Mask precedes TopPanel under Root, so its marker wins although it was added later.
  EXPECT_EQ(win->GetComponentInChildren<Marker>(true), visible) << "depth-first in child order";
  EXPECT_EQ(Scene::Get().FindObjectOfType<SpecialMarker>(true), hidden) << "by type, derived types included";
  EXPECT_EQ(mask->GetOrAddComponent<Marker>(), visible);
  EXPECT_EQ(mask->componentCount(), 1u);
  EXPECT_NE(gold->GetOrAddComponent<scenetest::Recorder>(), nullptr);
  // The SpecialMarker and the Recorder just added; the count for mask stayed at 1 because it
  // already had a match.
  EXPECT_EQ(gold->componentCount(), 2u);

  mask->DestroyComponent(visible);
  EXPECT_EQ(mask->GetComponent<Marker>(), nullptr) << "a destroyed component is not found";
  EXPECT_EQ(Scene::Get().FindObjectOfType<Marker>(true), hidden);
}

TEST_F(Hierarchy, PersistentOnlyMarks) {
  GameObject* go = GameObject::Create("Launch");
  EXPECT_FALSE(go->persistent());
  go->SetPersistent(true);
  EXPECT_TRUE(go->persistent());
}
