/*
 * Hands out skins and keeps what they share: the free skin's cool-down, the reward count and the
 * first-time flags. A request by CatchType takes its price, draws an index and passes it to the
 * overload that raises the level; the NewSkinChange this causes comes back here and is remembered
 * until the showroom closes. Update runs the cool-down down, and SetGetNewTime limits, stores and
 * announces it. The records are owned here while cars and views hold plain pointers to them, so
 * they must stay at their addresses.
 */
#include "boosters/SkinMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "core/tool/NumberText.h"
#include "boosters/SkinLinks.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "services/SDKBundle.h"
#include "services/VexaAdManager.h"
#include "station/CarLinks.h"
#include "station/CarMgr.h"

namespace lapyard {
namespace {

// A stored cool-down outside [0, 600] (or not a number) cannot have been written by the
// game: it would hold the free skin back without end, or hand one out early.
float CheckedColdTime(float stored) {
  if (std::isfinite(stored) && stored >= 0 && stored <= SkinMgr::SKIN_COLD_TIME) return stored;
  // A finite value goes to the nearer end, -5 to 0 and 900 to 600; NaN and infinity become 0,
  // which makes the free skin ready.
  const float kept = std::isfinite(stored) ? std::clamp(stored, 0.0f, SkinMgr::SKIN_COLD_TIME) : 0.0f;
  std::string line = "SkinMgr: the stored ";
  line += SkinMgr::GET_NEW_SKIN_TIME;
  line += " is outside 0..600; ";
  line += IntText(static_cast<int64_t>(kept));
  line += " is used";
  engine::Log::Warning(line);
  return kept;
}

// Time away is never negative: a clock set back must not lengthen the cool-down.
float AwaySeconds(int64_t seconds) { return seconds > 0 ? static_cast<float>(seconds) : 0.0f; }

}  // namespace

std::string_view CatchTypeName(CatchType type) {
  switch (type) {
    case CatchType::Free:
      return "Free";
    case CatchType::Diamond:
      return "Diamond";
    case CatchType::AD:
      return "AD";
  }
  // Reached by a number cast to CatchType that is none of its values; AddNewSkin takes the empty
  // name as the sign to refuse.
  return "";
}

void SkinMgr::Init() {
  const float stored = CheckedColdTime(LocalSave::GetFloat(GET_NEW_SKIN_TIME, 0.0f));
  m_firstGetSkin = LocalSave::GetBool(FIRST_GET_SKIN, true);
  m_hasClickSkin = LocalSave::GetBool(HAS_CLICK_SKIN, false);
  const int storedCount = LocalSave::GetInt(REWARD_COUNT, 0);
  m_rewardCount = std::max(0, storedCount);
  if (m_rewardCount != storedCount) {
    engine::Log::Warning("SkinMgr: the stored " + std::string(REWARD_COUNT) + " " + IntText(storedCount) +
                         " is below 0; 0 is used");
    LocalSave::SetInt(REWARD_COUNT, 0);
  }
  curTime = 0;
  tempSkinInfo = nullptr;
  m_getNewTime = stored;
  // With 500 stored and 200 seconds away 300 remain; with 100 stored the result is -100, which
  // SetGetNewTime turns into 0 and a NewSkinReady.
  SetGetNewTime(stored - AwaySeconds(TimeMgr::Instance().GetOffTime()));
  ShowShowroom(false);
  InitList();

  CarLinks& cars = CarLinks::Get();
  // The list is built anew at each call, so a skin unlocked since the last one is included.
  cars.unlockNewSkins = [] { return SkinMgr::Instance().GetUnlockNewSkinList(); };
  cars.skinIndex = [](const SkinInfo* s) { return s->SkinIndex(); };
  cars.skinFactor = [](const SkinInfo* s) { return s->GetFactor(); };
  // Registered last, so that no message reaches a handler before the records and the cool-down are
  // in place.
  InitMsg();
}

void SkinMgr::InitList() {
  // The pool of the early draws is not saved; it is rebuilt at each start from the levels just
  // read.
  randomSkinList.clear();
  skinInfoList.reserve(SKIN_COUNT);
  for (int i = 0; i < SKIN_COUNT; ++i) {
    // The records outlive a second start (a game booted again in the same process): the
    // cars and views of the first still point at them, so they are read again in place.
    if (static_cast<size_t>(i) < skinInfoList.size()) {
      *skinInfoList[i] = SkinInfo(i);
    } else {
      skinInfoList.push_back(std::make_unique<SkinInfo>(i));
    }
    SkinInfo* skin = skinInfoList[i].get();
    // A skin already owned at this point is left out, so that an early draw brings a new car
    // rather than another level.
    if (!skin->IsUnlock() && std::find(randomList.begin(), randomList.end(), i) != randomList.end()) {
      randomSkinList.push_back(skin);
    }
  }
}

void SkinMgr::InitMsg() {
  Send::RegisterMsg<&SkinMgr::OnAddNewSkin>(SendType::AddNewSkin, this);
  Send::RegisterMsg<&SkinMgr::OnWatchNewSkinAD>(SendType::WatchNewSkinAD, this);
  Send::RegisterMsg<&SkinMgr::OnAddSignSkin>(SendType::AddSignSkin, this);
  Send::RegisterMsg<&SkinMgr::OnNewSkinChange>(SendType::NewSkinChange, this);
  Send::RegisterMsg<&SkinMgr::OnOpenNewSkin>(SendType::OpenNewSkin, this);
  Send::RegisterMsg<&SkinMgr::OnCloseNewSkin>(SendType::CloseNewSkin, this);
  Send::RegisterMsg<&SkinMgr::OnResetSkinCamera>(SendType::ResetSkinCamera, this);
  Send::RegisterMsg<&SkinMgr::OnRefreshOfflineTime>(SendType::RefreshOfflineTime, this);
}

// Each line undoes one of InitMsg; the two lists have to be changed together.
void SkinMgr::ClearMsg() {
  Send::UnregisterMsg<&SkinMgr::OnAddNewSkin>(SendType::AddNewSkin, this);
  Send::UnregisterMsg<&SkinMgr::OnWatchNewSkinAD>(SendType::WatchNewSkinAD, this);
  Send::UnregisterMsg<&SkinMgr::OnAddSignSkin>(SendType::AddSignSkin, this);
  Send::UnregisterMsg<&SkinMgr::OnNewSkinChange>(SendType::NewSkinChange, this);
  Send::UnregisterMsg<&SkinMgr::OnOpenNewSkin>(SendType::OpenNewSkin, this);
  Send::UnregisterMsg<&SkinMgr::OnCloseNewSkin>(SendType::CloseNewSkin, this);
  Send::UnregisterMsg<&SkinMgr::OnResetSkinCamera>(SendType::ResetSkinCamera, this);
  Send::UnregisterMsg<&SkinMgr::OnRefreshOfflineTime>(SendType::RefreshOfflineTime, this);
}

void SkinMgr::Update() {
  // At 0 the count rests, with no more saves or messages, until a free skin sets it to 600 again.
  if (m_getNewTime <= 0) return;
  curTime += engine::Time().smoothDeltaTime;
  if (curTime >= 1) {
    // Takes off the time really gathered, not a flat second: after 1.02 seconds, 1.02 is
    // subtracted and the countdown does not lag behind.
    SetGetNewTime(m_getNewTime - curTime);
    curTime = 0;
  }
}

void SkinMgr::SetRoots(engine::GameObject* skinRoot, engine::GameObject* mainRoot) {
  // Either root may be null; ShowShowroom then skips it. The call ends with the main scene shown
  // and the showroom hidden.
  skinRootGO = skinRoot ? skinRoot->Ref() : engine::ObjectRef{};
  mainRootGO = mainRoot ? mainRoot->Ref() : engine::ObjectRef{};
  ShowShowroom(false);
}

void SkinMgr::ShowShowroom(bool showroom) {
  if (engine::GameObject* main = mainRootGO.get()) main->SetActive(!showroom);
  if (engine::GameObject* skin = skinRootGO.get()) skin->SetActive(showroom);
}

void SkinMgr::SetGetNewTime(float value) {
  // The negated test also catches a NaN, which becomes 0 without announcing a ready skin.
  if (!(value >= 0)) {
    if (value < 0) Send::SendMsg(SendType::NewSkinReady);
    value = 0;
  }
  // Keeps the value within the range that CheckedColdTime accepts at the next start.
  value = std::min(value, SKIN_COLD_TIME);
  m_getNewTime = value;
  LocalSave::SetFloat(GET_NEW_SKIN_TIME, value);
  Send::SendMsg(SendType::GetNewSkinTimeChange, value);
}

bool SkinMgr::IsEnoughDiamond() const { return costDiamondNum <= CurrencyMgr::Instance().Diamond(); }

SkinInfo* SkinMgr::GetSkinInfo(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= skinInfoList.size()) return nullptr;
  return skinInfoList[static_cast<size_t>(index)].get();
}

SkinInfo* SkinMgr::AddNewSkin(int index, int count) {
  SkinInfo* skin = GetSkinInfo(index);
  if (!skin) {
    engine::Log::Error("Skin index not exist : " + IntText(index));
    return nullptr;
  }
  // Each level sends its own messages: a count of 2 on a skin not owned posts NewSkinChange twice
  // and UnlockNewSkin once. A count of 0 or less adds nothing but still returns the skin.
  for (int i = 0; i < count; ++i) skin->AddLevel();
  return skin;
}

// Checks and payment come first; each refusal returns before the reward count is raised or
// anything is drawn.
void SkinMgr::AddNewSkin(CatchType type) {
  if (CatchTypeName(type).empty()) {
    engine::Log::Error("AddNewSkin: no catch type " + IntText(static_cast<int32_t>(type)));
    return;
  }
  catchType = type;
  if (skinInfoList.empty()) {
    engine::Log::Error("SkinList is not enough!");
    return;
  }
  switch (type) {
    case CatchType::Diamond:
      if (!IsEnoughDiamond()) return;
      CurrencyMgr::Instance().MinusGold(costDiamondNum, GoldType::Diamond);
      break;
    case CatchType::Free:
      // Only the cool-down's end earns a free skin, whoever asks.
      if (!IsNewSkinReady()) {
        engine::Log::Warning("AddNewSkin Free refused: the free skin is ready in " +
                             IntText(static_cast<int64_t>(std::ceil(m_getNewTime))) + " s");
        return;
      }
      // Restarted before the skin is given, so a second Free request made during its messages is
      // refused.
      SetGetNewTime(SKIN_COLD_TIME);
      break;
    // Nothing to pay here: Reward posts this type once the advert has been watched.
    case CatchType::AD:
      break;
  }
  // Raised before the comparison below, so a new save takes its first RANDOM_COUNT rewards from
  // the pool, for as long as the pool lasts.
  SetRewardCount(m_rewardCount + 1);

  engine::Random& random = engine::Random::Global();
  int index = 0;
  if (m_rewardCount <= RANDOM_COUNT && !randomSkinList.empty()) {
    const int at = random.Range(0, static_cast<int>(randomSkinList.size()));
    index = randomSkinList[static_cast<size_t>(at)]->SkinIndex();
    // Taken out so that the pool cannot give the same skin again.
    randomSkinList.erase(randomSkinList.begin() + at);
  } else {
    index = random.Range(0, SKIN_COUNT);
  }
  // The first pick is FIRST_SKIN whatever was drawn; the flag is stored at once, so later picks
  // keep their draw.
  if (!m_hasClickSkin) {
    SetHasClickSkin(true);
    index = FIRST_SKIN;
  }
  AddNewSkin(index, 1);

  // Sent after the level was added, so SumCar already counts a newly unlocked skin.
  SDKBundle::TrackCustomEvent("UnlockCar", {{"SumCar", UnlockCount()},
                                            {"CarID", index},
                                            {"UnlockType", CatchTypeName(type)},
                                            {"Levelkey", GradeMgr::Instance().CurGrade()}});
}

void SkinMgr::WatchNewSkinAD() {
  // The skin comes with the advert's end, when the window that asked may be gone.
  VexaAdManager::Instance().ShowRewardAD(AdType::NewSkin, [] { SkinMgr::Instance().Reward(); });
}

// Takes the bus route, where OnAddNewSkin turns the number back into a CatchType.
void SkinMgr::Reward() { Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::AD)); }

// In index order; the pointers stay owned by the manager.
std::vector<const SkinInfo*> SkinMgr::GetUnlockNewSkinList() const {
  std::vector<const SkinInfo*> owned;
  for (const auto& s : skinInfoList) {
    if (s->IsUnlock()) owned.push_back(s.get());
  }
  return owned;
}

int SkinMgr::UnlockCount() const {
  int n = 0;
  for (const auto& s : skinInfoList) n += s->IsUnlock() ? 1 : 0;
  return n;
}

bool SkinMgr::IsShowSkinTip() const {
  // True with 3 cars in the current world and 4 owned skins, false once the numbers are equal.
  return CarMgr::Instance().GetCarCount(WorldMgr::Instance().WorldID()) < UnlockCount();
}

void SkinMgr::SetFirstGetSkin(bool value) {
  m_firstGetSkin = value;
  LocalSave::SetBool(FIRST_GET_SKIN, value);
}

void SkinMgr::SetHasClickSkin(bool value) {
  m_hasClickSkin = value;
  LocalSave::SetBool(HAS_CLICK_SKIN, value);
}

void SkinMgr::SetRewardCount(int value) {
  m_rewardCount = value;
  LocalSave::SetInt(REWARD_COUNT, value);
}

void SkinMgr::OnAddNewSkin(const MsgArgs& args) { AddNewSkin(static_cast<CatchType>(args.Int(0, -1))); }

void SkinMgr::OnWatchNewSkinAD(const MsgArgs&) { WatchNewSkinAD(); }

// A missing index reads as -1, which GetSkinInfo rejects, and a missing count as 0, which adds no
// level.
void SkinMgr::OnAddSignSkin(const MsgArgs& args) { AddNewSkin(args.Int(0, -1), args.Int(1, 0)); }

void SkinMgr::OnNewSkinChange(const MsgArgs& args) {
  // A message without a skin leaves the last one remembered.
  if (const SkinInfo* skin = args.Ptr<SkinInfo>(0)) tempSkinInfo = skin;
}

void SkinMgr::OnOpenNewSkin(const MsgArgs&) { ShowShowroom(true); }

void SkinMgr::OnCloseNewSkin(const MsgArgs&) {
  ShowShowroom(false);
  // Opens the new-car window for the first skin only, after the showroom is hidden. The percentage
  // is read now, at closing, so it reflects levels gained in between: "10" at level 1.
  if (tempSkinInfo && m_firstGetSkin) {
    SetFirstGetSkin(false);
    SkinLinks::Get().OpenNewCarWin(tempSkinInfo->GetFactorToString());
  }
}

void SkinMgr::OnResetSkinCamera(const MsgArgs&) {
  if (IsShowSkinTip()) SkinLinks::Get().OpenSkinTip();
}

void SkinMgr::OnRefreshOfflineTime(const MsgArgs& args) {
  // With 300 left and 120 seconds away 180 remain; a missing or negative time takes nothing off.
  SetGetNewTime(m_getNewTime - AwaySeconds(args.Long(0, 0)));
}

}  // namespace lapyard
