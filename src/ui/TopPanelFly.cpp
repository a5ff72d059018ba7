// The top panel's flying things: the tips that cross the station (a customer boarding a
// car, a refit changing), the experience sparks that fly into the bar, and the coins of a
// collected reward that fly into the gold balance.
//
// Each flight is one sequence with one handle: clearing a tip kills the whole chain, and
// the chain's end is the only other place that gives the tip back, so a tip returns to the
// pool exactly once. Giving a pooled node back kills its tweens as well.

#include <algorithm>
#include <array>

#include "core/base/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "ui/StationPoint.h"
#include "ui/TopPanelProxy.h"

namespace lapyard {

void TopPanelProxy::Forget(std::vector<Tip>& list, engine::GameObject* object) {
  auto it = std::find_if(list.begin(), list.end(), [object](const Tip& t) { return t.object.get() == object; });
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

void TopPanelProxy::FillPool(std::string_view folder, std::string_view name, int count) {
  std::array<engine::GameObject*, 8> made{};
  const int n = std::min(count, static_cast<int>(made.size()));
  for (int i = 0; i < n; ++i) made[static_cast<size_t>(i)] = ObjectPool::Instance().Get(folder, name, &gameObject(), false);
  for (engine::GameObject* o : made) {
    if (o) ObjectPool::Instance().Recycle(o);
  }
}

void TopPanelProxy::OnCreateRefitTip(const MsgArgs& args) {
  const glm::vec3* point = args.Ptr<const glm::vec3>(0);
  if (!point) return;
  CreateUITip(glm::vec2(0.0f), *point, args.Str(1), args.Float(2), "imgRefit");
}

void TopPanelProxy::OnCreateDriveTip(const MsgArgs& args) {
  const glm::vec3* from = args.Ptr<const glm::vec3>(0);
  const glm::vec3* to = args.Ptr<const glm::vec3>(1);
  glm::vec2 spawn;
  if (!from || !to || !rt || !StationToLocal(*from, *rt, spawn)) return;
  if (std::count_if(tips_.begin(), tips_.end(), [](const Tip& t) { return t.drive; }) >= MAX_DRIVE_TIPS) return;
  CreateUITip(spawn, *to, args.Str(2), args.Float(3), "imgDrive");
}

void TopPanelProxy::CreateUITip(glm::vec2 spawnPos, const glm::vec3& endPoint, std::string_view iconDes,
                                float totalTime, std::string_view imgName) {
  glm::vec2 endPos;
  if (!rt || !StationToLocal(endPoint, *rt, endPos)) return;
  engine::GameObject* tip = ObjectPool::Instance().Get("Env", imgName, &gameObject(), false);
  if (!tip) return;  // the pool said why
  engine::RectTransform* tipRT = engine::RectTransform::Of(*tip);
  if (!tipRT) {
    ObjectPool::Instance().Recycle(tip);
    return;
  }
  const float animTime = std::max(0.0f, totalTime - TIP_SCALE_TIME);
  if (imgName == "imgRefit") {
    if (auto* image = tip->GetComponent<engine::UiImage>()) image->SetSprite("UI", iconDes);
  }
  // Tips are anchored at the panel's pivot, so their anchored position is a point of the
  // panel's own space.
  tipRT->SetAnchoredPosition(spawnPos);
  tip->SetLocalScale(glm::vec3(0.0f));
  tip->SetActive(true);
  engine::Tweens& tw = engine::Tweens::Main();
  engine::Sequence seq =
      tw.NewSequence()
          .Append(tw.Scale(tip, 1.0f, TIP_SCALE_TIME))
          .Append(tw.Value(spawnPos, endPos, animTime, [tipRT](const glm::vec2& p) { tipRT->SetAnchoredPosition(p); })
                      .SetTarget(tip)
                      .LinkTo(tip))
          .Append(tw.Scale(tip, 0.0f, TIP_SCALE_TIME));
  seq.SetTarget(tip);
  seq.OnComplete([this, tip] { FinishTip(tip); });
  tips_.push_back({tip->Ref(), seq, imgName == "imgDrive"});
}

void TopPanelProxy::FinishTip(engine::GameObject* tip) {
  Forget(tips_, tip);
  tip->SetActive(false);
  ObjectPool::Instance().Recycle(tip);
}

void TopPanelProxy::ClearTip() {
  for (Tip& t : tips_) {
    t.seq.Kill();
    if (engine::GameObject* o = t.object.get()) ObjectPool::Instance().Recycle(o);
  }
  tips_.clear();
}

void TopPanelProxy::OnCreateExpEffect(const MsgArgs& args) {
  if (const glm::vec3* point = args.Ptr<const glm::vec3>(0)) CreateExpEffect(*point);
}

// Start and end are both points of the tap-effect layer the spark flies in: the lap's
// point on screen, and the centre of the bar as that layer sees it.
void TopPanelProxy::CreateExpEffect(const glm::vec3& station) {
  if (!expSliderRT || !clickRoot || !expSliderRT->gameObject().activeInHierarchy()) return;
  glm::vec2 start, end;
  if (!StationToLocal(station, *clickRoot, start)) return;
  if (!clickRoot->CanvasToLocal(expSliderRT->LocalToCanvas(expSliderRT->rect().center()), end)) return;
  engine::GameObject* spark = ObjectPool::Instance().Get("Particles", "Exp", &clickRoot->gameObject(), false);
  if (!spark) return;
  engine::RectTransform* sparkRT = engine::RectTransform::Of(*spark);
  if (!sparkRT) {
    ObjectPool::Instance().Recycle(spark);
    return;
  }
  sparkRT->SetAnchoredPosition(start);
  spark->SetLocalScale(glm::vec3(1.0f));
  spark->SetActive(true);
  // The spark lives exactly as long as its flight: it goes back to the pool on arrival.
  engine::Tweens& tw = engine::Tweens::Main();
  engine::Sequence seq = tw.NewSequence().Append(
      tw.Value(start, end, EXP_FLY_TIME, [sparkRT](const glm::vec2& p) { sparkRT->SetAnchoredPosition(p); })
          .SetTarget(spark)
          .LinkTo(spark));
  seq.SetTarget(spark);
  seq.OnComplete([this, spark] { FinishSpark(spark); });
  sparks_.push_back({spark->Ref(), seq, false});
}

void TopPanelProxy::FinishSpark(engine::GameObject* spark) {
  Forget(sparks_, spark);
  spark->SetActive(false);
  ObjectPool::Instance().Recycle(spark);
  if (expAnim) expAnim->Play("expAnim");
}

void TopPanelProxy::FlyCoins(glm::vec2 canvasFrom) {
  glm::vec2 start;
  if (!clickRoot || !clickRoot->CanvasToLocal(canvasFrom, start)) return;
  FlyCoinsFrom(start, COIN_COUNT);
}

void TopPanelProxy::FlyLapCoins(const glm::vec3& station) {
  if (coins_.size() + LAP_COIN_COUNT > MAX_COINS_IN_FLIGHT) return;
  glm::vec2 start;
  if (!clickRoot || !StationToLocal(station, *clickRoot, start)) return;
  FlyCoinsFrom(start, LAP_COIN_COUNT);
}

void TopPanelProxy::OnLapCoins(glm::vec3 station) {
  if (lapCoins_) lapCoins_->FlyLapCoins(station);
}

void TopPanelProxy::FlyCoinsFrom(glm::vec2 start, int count) {
  if (!curGoldRT_ || !clickRoot || !curGoldRT_->gameObject().activeInHierarchy()) return;
  glm::vec2 end;
  if (!clickRoot->CanvasToLocal(curGoldRT_->LocalToCanvas(curGoldRT_->rect().center()), end)) return;
  engine::Tweens& tw = engine::Tweens::Main();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* coin = ObjectPool::Instance().Get("Env", "imgCoin", &clickRoot->gameObject(), false);
    if (!coin) return;
    engine::RectTransform* coinRT = engine::RectTransform::Of(*coin);
    if (!coinRT) {
      ObjectPool::Instance().Recycle(coin);
      return;
    }
    // A little fan around the start, so the coins read as a handful, not one.
    const float spread = static_cast<float>(i - count / 2) * 18.0f;
    const glm::vec2 from = start + glm::vec2(spread, (i % 2 == 0 ? 1.0f : -1.0f) * 12.0f);
    coinRT->SetAnchoredPosition(from);
    coin->SetLocalScale(glm::vec3(0.0f));
    coin->SetActive(true);
    engine::Sequence seq = tw.NewSequence()
                               .AppendInterval(COIN_GAP * static_cast<float>(i))
                               .Append(tw.Scale(coin, 1.0f, 0.08f).LinkTo(coin))
                               .Append(tw.Value(from, end, COIN_FLY_TIME,
                                                [coinRT](const glm::vec2& p) { coinRT->SetAnchoredPosition(p); })
                                           .SetEase(engine::Ease::InQuad)
                                           .LinkTo(coin));
    seq.SetTarget(coin);
    seq.OnComplete([this, coin] { FinishCoin(coin); });
    coins_.push_back({coin->Ref(), seq, false});
  }
}

void TopPanelProxy::FinishCoin(engine::GameObject* coin) {
  Forget(coins_, coin);
  coin->SetActive(false);
  ObjectPool::Instance().Recycle(coin);
}

}  // namespace lapyard
