/*
 * Fills the scroll list with the refits of the world on screen and keeps it current. RefreshList
 * binds the sorted refits to rows by position. Between OnOpen and OnClose, messages either redraw
 * the bound rows in place or, on a change of world, bind them anew. The scroll to the top runs at
 * the end of opening, and again when a countdown set by OnEnable and worked off by Update runs
 * out.
 */
#include "ui/RefitProxy.h"

#include "core/bus/Send.h"
#include "economy/RefitMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "ui/ListRows.h"

namespace lapyard {
namespace {

// What a row shows follows these: the balance, the player's level, the refits, the language.
constexpr SendType kRefreshOn[] = {SendType::GoldChange, SendType::GradeChange, SendType::RefitInfoChange,
                                   SendType::RefitInfoAllChange, SendType::LangChange};

}  // namespace

void RefitProxy::Init() {
  sr_ = gameObject().GetComponent<engine::ScrollList>();
  transListParent_ = gameObject().FindComponent<engine::RectTransform>("content");
  layoutGroup_ = gameObject().FindComponent<engine::GridLayout>("content");
  if (engine::GameObject* row = gameObject().Find("content/refitting")) row->SetActive(false);
}

void RefitProxy::OnOpen() {
  for (SendType t : kRefreshOn) {
    Send::RegisterMsg<&RefitProxy::OnRefresh>(t, this);
  }
  Send::RegisterMsg<&RefitProxy::OnWorldChange>(SendType::WorldChange, this);
  RefreshList();
}

void RefitProxy::OnClose() {
  // Walks the same array as OnOpen, so a type added to kRefreshOn stays registered and
  // unregistered as a pair.
  for (SendType t : kRefreshOn) {
    Send::UnregisterMsg<&RefitProxy::OnRefresh>(t, this);
  }
  Send::UnregisterMsg<&RefitProxy::OnWorldChange>(SendType::WorldChange, this);
}

void RefitProxy::RefreshList() {
  const std::vector<RefitInfo*> list = RefitMgr::Instance().GetSortRefitInfoList(WorldMgr::Instance().WorldID());
  // Rows are added here but not removed: going from 8 refits to 5 leaves 3 rows over, which the
  // loop below clears and a longer list can fill again.
  while (itemViewList_.size() < list.size()) {
    std::unique_ptr<RefitItemView> view =
        MakeRow<RefitItemView>(kRowTemplate, transListParent_, "refitting", itemViewList_.size());
    // Without a new row the size stays put and the loop would not end; refits past the last row
    // then go unshown.
    if (!view) break;
    itemViewList_.push_back(std::move(view));
  }
  for (size_t i = 0; i < itemViewList_.size(); ++i) {
    if (i < list.size()) {
      itemViewList_[i]->SetData(list[i]);
      // Named by the refit it shows, so a script can find a refit whatever its place.
      std::string name = "refitting";
      name += IntText(list[i]->refRefit().RefitID);
      engine::GameObject* row = itemViewList_[i]->gameObject();
      if (row && row->name() != name) row->SetName(std::move(name));
    } else {
      itemViewList_[i]->ClearData();
    }
  }
  SetGridHeight(transListParent_, layoutGroup_, list.size() + 1);
}

void RefitProxy::OnEndOpen() { ScrollToTop(); }

void RefitProxy::OnEnable() { scrollIn_ = kScrollDelay; }

void RefitProxy::Update() {
  // Zero means no countdown. With frames of 0.04 s the 0.1 s goes 0.06, 0.02, -0.02, so the third
  // frame scrolls.
  if (scrollIn_ <= 0) return;
  scrollIn_ -= engine::Time().unscaledDeltaTime;
  if (scrollIn_ <= 0) {
    scrollIn_ = 0;
    ScrollToTop();
  }
}

void RefitProxy::ScrollToTop() {
  if (sr_) sr_->SetVerticalNormalized(1.0f);
}

void RefitProxy::OnRefresh(const MsgArgs&) {
  for (const auto& item : itemViewList_) item->Refresh();
}

// Another world on screen has its own refits: the list follows it.
void RefitProxy::OnWorldChange(const MsgArgs&) { RefreshList(); }

}  // namespace lapyard
