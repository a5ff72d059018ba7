#include "economy/TeachMgr.h"

#include "core/tool/NumberText.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"

namespace lapyard {

void TeachMgr::Init() {
  // Destroys the old steps, so references from GetTeachInfo to table steps do not outlive another
  // Init.
  itemInfoList.clear();
  itemInfoList.reserve(RefTeach::cacheMap.size());
  for (const RefTeach& row : RefTeach::cacheMap) itemInfoList.emplace_back(row);
  InitMsg();
}

void TeachMgr::Update() {
  const float dt = engine::Time().smoothDeltaTime;
  for (TeachInfo& info : itemInfoList) info.Update(dt);
}

TeachInfo& TeachMgr::GetTeachInfo(int index) {
  for (TeachInfo& info : itemInfoList) {
    if (info.Teach_Index() == index) return info;
  }
  for (TeachInfo& info : missing_) {
    if (info.Teach_Index() == index) return info;
  }
  engine::Log::Error("TeachMgr: there is no tutorial step " + IntText(index) +
                     "; the features it gates are shown without it");
  return missing_.emplace_back(TeachInfo::Missing(index));
}

}  // namespace lapyard
