/*
 * Brings one view's child objects in line with its list of RefitInfo. Both Refresh forms match
 * infos to children by id text and leave the work to Apply, which sets active flags from the view
 * count, the super state and the road level. Apply reads the flags already on the objects to tell
 * what is new, so the scene itself is the record of what was shown. The two getters at the end
 * read those same flags and not the list.
 */
#include "scene/Refit.h"

#include <charconv>
#include <string>

#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/RefitInfo.h"
#include "economy/RoadMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "scene/ParticleMgr.h"

namespace lapyard {
namespace {

// The refit's id as its parent is named; ids are four digits, so this stays in place.
struct IdText {
  explicit IdText(int id) {
    const auto r = std::to_chars(buf, buf + sizeof buf, id);
    size = static_cast<size_t>(r.ptr - buf);
  }
  // Points into buf, so it must not outlive this IdText.
  std::string_view view() const { return {buf, size}; }
  char buf[16];
  size_t size = 0;
};

void PostTip(const engine::GameObject& at, const RefitInfo& r) {
  const glm::vec3 pos = at.WorldPosition();
  const std::string icon = r.GetIconDes();
  Send::SendMsg(SendType::CreateRefitTip, &pos, std::string_view(icon), Refit::kTipScale);
}

// Ends tweens still running on the element first, so that an unfinished pop does not work against
// the new one, then grows it from zero to full size.
void PopIn(engine::GameObject& e) {
  engine::Tweens& tw = engine::Tweens::Main();
  tw.KillTarget(&e);
  e.SetLocalScale(glm::vec3(0.0f));
  tw.Scale(&e, 1.0f, Refit::SCALE_TIME).SetEase(engine::Ease::Linear);
}

}  // namespace

void Refit::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<Refit>());
  });
}

void Refit::Init() { gameObject().SetActive(false); }

void Refit::Refresh() {
  // Asks the flag and not the span, because an empty list is valid and simply leaves the children
  // alone, while a list never handed over is an error.
  if (!hasList_) {
    engine::Log::Error("refitInfoList is null");
    return;
  }
  for (const RefitInfo& r : refitInfoList_) {
    const IdText id(r.refRefit().RefitID);
    for (engine::GameObject* c : gameObject().children()) {
      if (c->name() == id.view()) Apply(r, *c, false);
    }
  }
}

void Refit::Refresh(std::string_view searchName) {
  if (!hasList_) {
    engine::Log::Error("refitInfoList is null");
    return;
  }
  const RefitInfo* found = nullptr;
  for (const RefitInfo& r : refitInfoList_) {
    // The temporary IdText lives until the comparison is done, so its view is still good here.
    // With duplicate ids the last info in the list wins.
    if (IdText(r.refRefit().RefitID).view() == searchName) found = &r;
  }
  if (!found) return;
  for (engine::GameObject* c : gameObject().children()) {
    if (c->name() == searchName) Apply(*found, *c, true);
  }
}

void Refit::Apply(const RefitInfo& r, engine::GameObject& c, bool animate) {
  const int count = r.GetViewCount();
  const bool super = r.IsSuperRefit();
  engine::GameObject* node = &c;
  if (r.refRefit().Mul) {
    const int level = RoadMgr::Instance().GetRoadLevel(r.WorldID());
    // Road levels count from 1 and children from 0: level 3 picks child 2, while level 1 or
    // anything below picks child 0.
    const int i = level - 1 > 0 ? level - 1 : 0;
    const auto& variants = c.children();
    // Leaves before any flag is touched, so the view keeps what it showed.
    if (i >= static_cast<int>(variants.size())) {
      engine::Log::Error("Refit " + std::string(c.name()) + " of world " + IntText(r.WorldID()) + " has " +
                         IntText(static_cast<int>(variants.size())) + " road level views, none for road level " +
                         IntText(level));
      return;
    }
    for (size_t j = 0; j < variants.size(); ++j) {
      engine::GameObject* v = variants[j];
      const bool show = static_cast<int>(j) == i;
      // Read before SetActive, or a variant that just appeared would look as if it had been up all
      // along and never pop in.
      const bool was = v->activeSelf();
      v->SetActive(show);
      if (animate && show && !was) {
        PostTip(*v, r);
        PopIn(*v);
      }
    }
    node = variants[static_cast<size_t>(i)];
  }

  engine::GameObject* lastShown = nullptr;
  const auto& elements = node->children();
  for (size_t k = 0; k < elements.size(); ++k) {
    engine::GameObject* e = elements[k];
    const auto& looks = e->children();
    // With a count of 2 and four elements, 0 and 1 show while 2 and 3 are hidden. Their looks are
    // switched off too, so superWas is false when such an element comes back.
    if (static_cast<int>(k) >= count) {
      e->SetActive(false);
      for (engine::GameObject* look : looks) look->SetActive(false);
      continue;
    }
    const bool was = e->activeSelf();
    e->SetActive(true);
    if (looks.size() == static_cast<size_t>(SUPER_COUNT)) {
      const bool superWas = looks[1]->activeSelf();
      looks[0]->SetActive(!super);
      looks[1]->SetActive(super);
      if (animate && super && !superWas) {
        PostTip(*e, r);
        ParticleMgr::Instance().CreateParticle(ParticleType::ribbon, looks[1]->WorldPosition());
      }
    } else {
      // An element of another make shows whole: its parts were hidden with it.
      for (engine::GameObject* part : looks) part->SetActive(true);
    }
    // An element that was already up neither pops nor sends this tip, so a purchase that raises
    // the count from 2 to 3 pops only element 2.
    if (animate && !was) {
      PostTip(*e, r);
      PopIn(*e);
    }
    lastShown = e;
  }
  // One burst for the whole purchase, at the highest element showing, even if that one is not new.
  if (animate && lastShown) ParticleMgr::Instance().CreateParticle(ParticleType::ribbon, lastShown->WorldPosition());
}

// Walks two levels below the refit's child. An active child whose first inner object is "normal"
// or "super", or that has none, counts as one element; otherwise it is taken as a road level's
// child and its active inner objects are counted instead.
int Refit::ShownElements(std::string_view id) const {
  engine::GameObject* c = gameObject().FindChild(id);
  if (!c) return -1;
  int shown = 0;
  for (engine::GameObject* e : c->children()) {
    if (!e->activeSelf()) continue;
    // A road level's child holds elements of its own; a plain element holds its looks.
    bool variant = false;
    for (engine::GameObject* inner : e->children()) {
      if (inner->name() == "normal" || inner->name() == "super") break;
      variant = true;
      if (inner->activeSelf()) ++shown;
    }
    if (!variant) ++shown;
  }
  return shown;
}

engine::GameObject* Refit::GetBallonTR() const {
  engine::GameObject* balloon = gameObject().FindChild(ballonID);
  if (!balloon) return nullptr;
  engine::GameObject* last = nullptr;
  for (engine::GameObject* e : balloon->children()) {
    // No break here: a later active child replaces an earlier one, which leaves the last one
    // showing.
    if (e->activeSelf()) last = e;
  }
  if (!last || last->children().empty()) return nullptr;
  const auto& looks = last->children();
  // A super balloon shows its second look; the reward shows at whichever look is up.
  if (looks.size() == static_cast<size_t>(SUPER_COUNT) && !looks[0]->activeSelf() && looks[1]->activeSelf()) {
    return looks[1];
  }
  return looks[0]->activeSelf() ? looks[0] : nullptr;
}

}  // namespace lapyard
