// Object trees built from JSON templates, and their faults.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A configurable component; Awake notes what it sees, to show it runs after the fields.
struct Speedy : engine::Component {
  // The factory hands these starting values back as fallbacks, so a field the template omits or
  // gets wrong ends up as 0 or "none".
  float speed = 0;
  int laps = 0;
  std::string label = "none";
  // Shared by all Speedy objects and kept between tests, so SetUp has to empty it before the next
  // test compares its contents.
  static inline std::vector<std::string> awakes;

 protected:
  // One entry is name, speed times ten cut to a whole number, and child count: speed 4.5 with two
  // children on Car gives "Car:45:2". An Awake that ran before the fields were set would record 0
  // in the middle, and one that ran before the children were attached would record too few.
  void Awake() override {
    awakes.push_back(gameObject().name() + ":" + std::to_string(static_cast<int>(speed * 10)) + ":" +
                     std::to_string(gameObject().children().size()));
  }
};

class TemplateTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Template names given to Load are relative to this root, so it has to be set before a test
    // loads anything.
    engine::Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/engine/scene/fixtures");
    // The factory adds the component first and fills its fields afterwards. That only works
    // because Awake is held back until the tree is built, which the entries in awakes confirm.
    engine::ComponentRegistry::Register("Speedy", [](GameObject& go, const nlohmann::json& entry) {
      auto* s = go.AddComponent<Speedy>();
      // The current value goes in as the fallback, so the defaults are written once, in the
      // struct.
      s->speed = engine::TemplateFloat(entry, "speed", s->speed);
      s->laps = engine::TemplateInt(entry, "laps", s->laps);
      s->label = engine::TemplateString(entry, "label", s->label);
      return s;
    });
    Speedy::awakes.clear();
  }
  static const nlohmann::json& Load(const char* name) {
    const nlohmann::json* t = engine::Resources::LoadTemplate(name);
    // Throwing ends the test with the fixture's name; returning a reference through a null pointer
    // would be undefined behaviour.
    if (!t) throw std::runtime_error(std::string("fixture missing: ") + name);
    return *t;
  }
};

}  // namespace

TEST_F(TemplateTest, BuildsTheTreeWithPlacementFieldsAndActivation) {
  GameObject* parent = GameObject::Create("CarRoot");
  LogCapture log;
  GameObject* car = engine::InstantiateTemplate(Load("templates/Car"), parent);
  // Counts lines of every level, so even a warning from a sound template fails here.
  EXPECT_EQ(log.Lines().size(), 0u);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "Car");
  EXPECT_EQ(car->parent(), parent);
  EXPECT_TRUE(car->activeSelf());

  EXPECT_FLOAT_EQ(car->LocalPosition().y, 2.0f);
  EXPECT_NEAR(car->LocalEulerAngles().y, 90.0f, 1e-4f);
  EXPECT_FLOAT_EQ(car->LocalScale().x, 2.0f);
  GameObject* wheel = car->Find("Body/Wheel");
  ASSERT_NE(wheel, nullptr);
  // Wheel (0.5, 0, 0) under a car at (1, 2, 3) turned 90° and scaled 2: (1, 2, 2).
  glm::vec3 w = wheel->WorldPosition();
  // The scale makes the offset (1, 0, 0), the quarter turn about y carries +x to -z, and adding
  // the car's position gives x = 1 and z = 3 - 1 = 2.
  EXPECT_NEAR(w.x, 1.0f, 1e-5f);
  EXPECT_NEAR(w.z, 2.0f, 1e-5f);

  auto* s = car->GetComponent<Speedy>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->speed, 4.5f);
  EXPECT_EQ(s->laps, 3);
  EXPECT_EQ(s->label, "red");
  EXPECT_EQ(car->Find("Body")->GetComponent<Speedy>()->label, "none") << "a missing field keeps the default";

  GameObject* trail = car->Find("Trail");
  ASSERT_NE(trail, nullptr);
  // Trail is built and can be found although it is inactive, and it adds no entry to the awakes
  // compared below.
  EXPECT_FALSE(trail->activeSelf());
  // Every Awake saw its object fully built: configured fields and all children present.
  EXPECT_EQ(Speedy::awakes, (std::vector<std::string>{"Car:45:2", "Body:10:1"}));
}

TEST_F(TemplateTest, InactiveTemplateStaysAsleepAndLeaveInactiveDefersWaking) {
  GameObject* hidden = engine::InstantiateTemplate(Load("templates/Hidden"), nullptr);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_TRUE(Speedy::awakes.empty());

  // The last argument keeps the root inactive, although the same template comes up active without
  // it. This gives the caller time to change the object before any Awake runs.
  GameObject* car = engine::InstantiateTemplate(Load("templates/Car"), nullptr, "templates/Car", true);
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_TRUE(Speedy::awakes.empty());
  // The rename must come before SetActive, because Awake records the name the object has at that
  // moment.
  car->SetName("Car(Clone)");
  car->SetActive(true);
  EXPECT_EQ(Speedy::awakes.front(), "Car(Clone):45:2");
}

TEST_F(TemplateTest, FaultsLogOneLineEachNamingTemplateAndFieldAndTheRestIsBuilt) {
  LogCapture log;
  // No name is passed here, so the messages call the template "Faulty" rather than by the path it
  // was loaded from.
  GameObject* faulty = engine::InstantiateTemplate(Load("templates/Faulty"), nullptr);
  ASSERT_NE(faulty, nullptr);
  const std::vector<std::string> expected = {
      "template \"Faulty\": field \"components[0].type\": unknown component type \"Rocket\"",
      "template \"Faulty\": field \"components[1].speed\": expected a number",
      "template \"Faulty\": field \"components[1].laps\": expected a whole number",
      "template \"Faulty\": field \"children[0].position\": expected [x, y, z]",
      "template \"Faulty\": field \"children[1]\": expected an object",
  };
  std::vector<std::string> got;
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.level, LogLevel::Error);
    got.push_back(line.text);
  }
  // Comparing whole lists checks the order too: components before children, each by index. An
  // extra or repeated line also fails.
  EXPECT_EQ(got, expected);

  // What was sound is there.
  auto* s = faulty->GetComponent<Speedy>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->speed, 0.0f);
  // The child entry that is not an object is dropped without stopping the others, so Left and
  // Right both exist.
  EXPECT_EQ(faulty->children().size(), 2u);
  EXPECT_NE(faulty->Find("Left"), nullptr);
  EXPECT_NE(faulty->Find("Right"), nullptr);
  // A position that cannot be read leaves the object at its default place instead of removing it.
  EXPECT_FLOAT_EQ(faulty->Find("Left")->LocalPosition().x, 0.0f);
}

TEST_F(TemplateTest, NamedByTheCallerAndFactoryExceptionsAreContained) {
  // The factory adds a component and then fails, so the test can tell whether work done before the
  // exception stays on the object.
  engine::ComponentRegistry::Register("Thrower", [](GameObject& go, const nlohmann::json& entry) -> engine::Component* {
    go.AddComponent<Speedy>();
    (void)entry.at("needed");  // throws: the entry has no such field
    return nullptr;
  });
  // nlohmann turns a brace list into an object only when each element is a pair starting with a
  // string. The two component entries are objects themselves, so the list around them becomes an
  // array.
  nlohmann::json t = {{"name", "Box"}, {"components", {{{"type", "Thrower"}}, {{"type", "Speedy"}, {"speed", 2}}}}};
  LogCapture log;
  GameObject* box = engine::InstantiateTemplate(t, nullptr, "Env/Box");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("template \"Env/Box\": field \"components[0]\": the Thrower component failed"));
  // One Speedy was added by Thrower before it threw and one comes from the second entry, which
  // makes two.
  EXPECT_EQ(box->componentCount(), 2u) << "the next component is still made";

  log.Clear();
  // A root that is not an object leaves nothing to build, so the result is null, unlike the faults
  // inside a template, which still give an object.
  EXPECT_EQ(engine::InstantiateTemplate(nlohmann::json::array({1, 2}), nullptr, "Env/Bad"), nullptr);
  EXPECT_TRUE(log.Contains("template \"Env/Bad\": field \"(root)\": expected an object"));
}
