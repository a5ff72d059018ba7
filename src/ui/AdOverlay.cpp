#include "ui/AdOverlay.h"

#include <cmath>

#include "core/refdata/RefLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/AdManager.h"
#include "services/SimAdNetwork.h"
#include "ui/TopLayer.h"

namespace lapyard {
namespace {

// Where each shape of the clip swings: a figure of its own (amplitudes and rates), so they
// cross and part without ever settling.
struct Swing {
  float ax, ay;  // canvas units
  float wx, wy;  // radians a second
  float phase;
  float spin;  // degrees a second
};
constexpr Swing kSwings[AdOverlay::kShapeCount] = {
    {220.0f, 300.0f, 1.3f, 0.9f, 0.0f, 0.0f},
    {260.0f, 220.0f, 0.8f, 1.7f, 1.9f, 0.0f},
    {180.0f, 360.0f, 2.1f, 1.1f, 3.7f, 140.0f},
    {120.0f, 140.0f, 0.6f, 0.7f, 5.1f, -40.0f},
};

// The clip's background walks through these, a second and a half each.
constexpr glm::vec4 kBackdrops[] = {
    {0.12f, 0.23f, 0.54f, 1.0f},
    {0.49f, 0.16f, 0.56f, 1.0f},
    {0.80f, 0.27f, 0.20f, 1.0f},
    {0.06f, 0.46f, 0.43f, 1.0f},
};
constexpr float kBackdropSeconds = 1.5f;
constexpr float kCarLapSeconds = 2.5f;
constexpr float kCarTravel = 900.0f;

}  // namespace

AdOverlay* AdOverlay::Install() {
  if (instance_ && !instance_->destroyed()) return instance_;
  // Above even a system window: an advert covers everything.
  AdOverlay* overlay = MakeTopLayer<AdOverlay>(kName, kNeeds, "the advert overlay");
  if (!overlay) return nullptr;
  overlay->Bind();
  instance_ = overlay;
  // Left inactive while it was placed; from here it watches for adverts every frame.
  overlay->gameObject().SetActive(true);
  return overlay;
}

void AdOverlay::Bind() {
  engine::GameObject& root = gameObject();
  screen_ = root.Find("Screen");
  clip_ = Part<engine::UiImage>(root, "Screen/Clip");
  for (int i = 0; i < kShapeCount; ++i) {
    std::string path = "Screen/Clip/shape";
    path += static_cast<char>('0' + i);
    shapes_[static_cast<size_t>(i)] = Part<engine::RectTransform>(root, path);
  }
  car_ = Part<engine::RectTransform>(root, "Screen/Clip/car");
  title_ = root.Find("Screen/Clip/txtTitle");
  titleText_ = Part<engine::Label>(root, "Screen/Clip/txtTitle");
  txtTime_ = Part<engine::Label>(root, "Screen/timer/txtTime");
  btnClose_ = Part<engine::Button>(root, "Screen/btnClose");
  if (btnClose_) {
    btnClose_->onClick.Add<&AdOverlay::OnBtnClose>(this);
    closeRef_ = btnClose_->gameObject().Ref();
  }
  Show(false);
}

void AdOverlay::OnDestroy() {
  // The button may have gone first when the whole tree goes at once.
  if (engine::GameObject* b = closeRef_.get()) {
    if (auto* button = b->GetComponent<engine::Button>()) button->onClick.Remove<&AdOverlay::OnBtnClose>(this);
  }
  if (instance_ == this) instance_ = nullptr;
}

bool AdOverlay::shown() const { return screen_ && screen_->activeSelf(); }

bool AdOverlay::closeShown() const { return shown() && btnClose_ && btnClose_->gameObject().activeSelf(); }

// Polled: the network plays the advert on its own time, and a look at its state is cheap.
void AdOverlay::Update() {
  const SimAdNetwork& net = SimAdNetwork::Instance();
  // Only our network's adverts are ours to draw; another one draws its own.
  const bool ours = &AdManager::Instance().network() == &net;
  const SimAdNetwork::Playback& p = net.playback();
  const bool on = ours && p.playing;
  if (on != shown()) Show(on);
  if (!on) return;
  Animate(p.elapsed);
  SetSeconds(static_cast<int>(std::ceil(p.SecondsLeft())));
  if (btnClose_ && btnClose_->gameObject().activeSelf() != p.CanClose()) btnClose_->gameObject().SetActive(p.CanClose());
}

void AdOverlay::Show(bool on) {
  if (screen_) screen_->SetActive(on);
  if (btnClose_) btnClose_->gameObject().SetActive(false);
  seconds_ = -1;
  if (!on) return;
  gameObject().SetAsLastSibling();
  // In the language of the moment: it may have changed since the last advert.
  if (titleText_) titleText_->SetText(RefLanguage::GetValue("Advertisement"));
}

void AdOverlay::Animate(float t) {
  for (int i = 0; i < kShapeCount; ++i) {
    engine::RectTransform* rt = shapes_[static_cast<size_t>(i)];
    if (!rt) continue;
    const Swing& s = kSwings[i];
    rt->SetAnchoredPosition({s.ax * std::sin(s.wx * t + s.phase), s.ay * std::sin(s.wy * t + s.phase * 0.5f)});
    if (s.spin != 0.0f) rt->gameObject().SetLocalEulerAngles({0.0f, 0.0f, s.spin * t});
  }
  if (car_) {
    const float lap = std::fmod(t, kCarLapSeconds) / kCarLapSeconds;
    car_->SetAnchoredPosition({-kCarTravel * 0.5f + kCarTravel * lap, -360.0f + 20.0f * std::sin(t * 9.0f)});
  }
  if (title_) {
    const float beat = 1.0f + 0.06f * std::sin(t * 6.0f);
    title_->SetLocalScale({beat, beat, 1.0f});
  }
  if (clip_) {
    constexpr int n = static_cast<int>(std::size(kBackdrops));
    const float at = t / kBackdropSeconds;
    const int from = static_cast<int>(at) % n;
    const float k = at - std::floor(at);
    clip_->SetColour(kBackdrops[from] + (kBackdrops[(from + 1) % n] - kBackdrops[from]) * k);
  }
}

// The text changes once a second, not every frame.
void AdOverlay::SetSeconds(int seconds) {
  if (seconds == seconds_ || !txtTime_) return;
  seconds_ = seconds;
  std::string text = std::to_string(seconds);
  text += " s";
  txtTime_->SetText(text);
}

void AdOverlay::OnBtnClose() { SimAdNetwork::Instance().CloseByPlayer(); }

}  // namespace lapyard
