// The animation player: bool and trigger parameters switching clips, looping and once,
// scaled and real time, and a disabled player.

#include "engine/base/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Group.h"
#include "UiKit.h"

using engine::AnimClip;
using engine::AnimKey;
using engine::AnimProperty;
using engine::AnimTrack;
using engine::Animator;
using engine::GameObject;

namespace {

// Builds a clip with a single track. Keys are pairs of time in seconds and value, and the last
// key's time sets how long the clip runs.
AnimClip Clip(const char* name, bool loop, AnimProperty p, std::vector<AnimKey> keys) {
  AnimClip c;
  c.name = name;
  c.loop = loop;
  c.tracks.push_back(AnimTrack{p, 1, std::move(keys)});
  return c;
}

// The ad button: a pulse while an advertisement is ready, show and hide on triggers.
class UiAnimatorTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    btn = Box("btnAD", {100, 100}, {100, 100});
    btn->AddComponent<engine::UiImage>();
    group = btn->AddComponent<engine::Group>();
    anim = btn->AddComponent<Animator>();
    // The last key equals the first, so the pulse loops without a jump.
    anim->AddClip(Clip("pulse", true, AnimProperty::Scale, {{0, glm::vec4(1)}, {0.5f, glm::vec4(1.2f)}, {1, glm::vec4(1)}}));
    anim->AddClip(Clip("show", false, AnimProperty::Alpha, {{0, glm::vec4(0)}, {0.5f, glm::vec4(1)}}));
    anim->AddClip(Clip("hide", false, AnimProperty::Alpha, {{0, glm::vec4(1)}, {0.5f, glm::vec4(0)}}));
    // True plays the pulse, and going back to false leaves no clip playing. The triggers below
    // each start a clip that runs once.
    anim->MapBool("HasAD", "pulse", "");
    anim->MapTrigger("Show", "show");
    anim->MapTrigger("Hide", "hide");
  }
  float Scale() const { return btn->LocalScale().x; }
  // Gives "-" when no clip is playing, so the table can name that state without touching a null
  // clip.
  std::string Current() const { return anim->current() ? anim->current()->name : std::string("-"); }

  GameObject* btn = nullptr;
  engine::Group* group = nullptr;
  Animator* anim = nullptr;
};

// One row of a script: an operation with its argument, then the clip, scale and alpha expected
// right after it.
struct Step {
  const char* what;
  enum { SetBool, Trigger, Wait, Enable, TimeScale } op;
  const char* name;
  float value;  // the bool, the seconds, the enabled flag, the time scale
  const char* clip;
  float scale, alpha;
};

}  // namespace

TEST_F(UiAnimatorTest, ParametersSwitchClipsAndTimeDrivesThem) {
  // Rows build on each other, so moving or removing one changes what the later ones should see.
  // The pulse goes from 1 to 1.2 in half a second, so it shows 1.1 at 0.25 s, and again at 1.25 s
  // after one loop. A trigger applies the first pose at once: Show gives alpha 0 before any frame
  // has passed.
  const Step steps[] = {
      {"at rest", Step::Wait, "", 0.1f, "-", 1, 1},
      {"an ad is ready: the pulse starts", Step::SetBool, "HasAD", 1, "pulse", 1, 1},
      {"a quarter second in", Step::Wait, "", 0.25f, "pulse", 1.1f, 1},
      {"ready again: no restart", Step::SetBool, "HasAD", 1, "pulse", 1.1f, 1},
      {"it loops", Step::Wait, "", 1.0f, "pulse", 1.1f, 1},
      {"no ad: stopped and back to its first pose", Step::SetBool, "HasAD", 0, "-", 1, 1},
      {"Show fades in", Step::Trigger, "Show", 0, "show", 1, 0},
      {"half way", Step::Wait, "", 0.25f, "show", 1, 0.5f},
      {"done: it holds its last pose", Step::Wait, "", 1.0f, "show", 1, 1},
      {"Hide", Step::Trigger, "Hide", 0, "hide", 1, 1},
      {"the game is paused: game time stands", Step::TimeScale, "", 0, "hide", 1, 1},
      {"...", Step::Wait, "", 0.25f, "hide", 1, 1},
      {"and runs again", Step::TimeScale, "", 1, "hide", 1, 1},
      {"...", Step::Wait, "", 0.25f, "hide", 1, 0.5f},
      {"disabled: time stops", Step::Enable, "", 0, "hide", 1, 0.5f},
      {"...", Step::Wait, "", 0.5f, "hide", 1, 0.5f},
      {"but a parameter still switches at once", Step::Trigger, "Show", 0, "show", 1, 0},
      {"enabled: runs on", Step::Enable, "", 1, "show", 1, 0},
      {"...", Step::Wait, "", 0.25f, "show", 1, 0.5f},
  };
  for (const Step& s : steps) {
    switch (s.op) {
      case Step::SetBool: anim->SetBool(s.name, s.value != 0); break;
      case Step::Trigger: anim->SetTrigger(s.name); break;
      case Step::Wait:
        // Plays in steps of 0.05 s. The small margin keeps rounding in the sum from adding a
        // frame: 0.25 s has to be five frames, not six.
        for (float t = 0; t < s.value - 1e-4f; t += 0.05f) Frame(0.05f);
        break;
      case Step::Enable: anim->SetEnabled(s.value != 0); break;
      // The time scale is global and would carry over into other tests, so the table sets it back
      // to 1 before it ends.
      case Step::TimeScale: engine::Time().timeScale = s.value; break;
    }
    EXPECT_EQ(Current(), s.clip) << s.what;
    EXPECT_NEAR(Scale(), s.scale, 1e-4f) << s.what;
    EXPECT_NEAR(group->alpha(), s.alpha, 1e-4f) << s.what;
  }
  EXPECT_TRUE(anim->GetBool("HasAD") == false);
}

TEST_F(UiAnimatorTest, AnUnscaledPlayerRunsWhileTheGameIsPaused) {
  anim->unscaled = true;
  engine::Time().timeScale = 0;
  anim->SetTrigger("Show");
  // Half of the 0.5 s fade, played on real time although game time stands still.
  Frame(0.25f);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
  // Puts the global time scale back for the tests that follow.
  engine::Time().timeScale = 1;
}

TEST_F(UiAnimatorTest, TheEntryClipPlaysOnEnableAndUnknownNamesOnlyWarn) {
  anim->SetEntry("pulse");
  // The entry clip is started by being enabled, so the player has to be switched off and on again
  // after SetEntry.
  anim->SetEnabled(false);
  anim->SetEnabled(true);
  EXPECT_EQ(Current(), "pulse");
  // Capturing begins only here, so nothing logged by the setup above is counted.
  engine::LogCapture log;
  // An unmapped trigger, an unmapped bool and an unknown clip name: each warns once, and the pulse
  // goes on playing.
  anim->SetTrigger("Jump");
  anim->SetBool("HasCoins", true);
  anim->Play("spin");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  EXPECT_EQ(Current(), "pulse");
}
