/*
 * Plays the feedback for a collected reward. CelebrateReward starts the collect sound, then the
 * particle burst, then the coin flight, which is skipped quietly when it has no start or no
 * target.
 */
#include "ui/RewardBurst.h"

#include "core/settings/SettingsMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/MainWindow.h"
#include "ui/TopPanelProxy.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void PlayRewardBurst(ParticleType type) { ParticleMgr::Instance().CreateParticle(type, RewardBurstPoint()); }

void CelebrateReward(const engine::GameObject* amount) {
  SettingsMgr::Instance().PlaySound(SoundType::Collect, false);
  PlayRewardBurst(ParticleType::collect);
  FlyRewardCoins(amount);
}

void FlyRewardCoins(const engine::GameObject* amount) {
  const engine::RectTransform* rt = amount ? engine::RectTransform::Of(*amount) : nullptr;
  // Asked only of an open main window: its Instance() would load a closed one.
  if (!rt || !WindowMgr::Instance().IsOpen(MainWindow::kName)) return;
  MainWindow* main = MainWindow::Instance();
  if (!main || !main->topPanel()) return;
  // The centre is in the amount's own local space, so LocalToCanvas converts it before the top
  // panel uses it.
  main->topPanel()->FlyCoins(rt->LocalToCanvas(rt->rect().center()));
}

}  // namespace lapyard
