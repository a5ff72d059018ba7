/*
 * Answers a script's questions about the running game in three steps: words become a checked
 * query, the query becomes a reading, and the reading is compared with an expected word or
 * printed. ParseQuery takes the number and kind of parameters from a table of names, and Read then
 * picks the manager or view by the same name. A query carries numbers, enums and words instead of
 * pointers to game records, so Read finds its records afresh. A reading can also say which part of
 * the game was not there to ask. The lookups for worlds, refits and statistics serve other script
 * commands too.
 */
#include "app/ScriptValues.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "app/ScriptCommands.h"
#include "app/ScriptOrder.h"
#include "app/ScriptSettings.h"
#include "app/ScriptWords.h"
#include "boosters/BonusMgr.h"
#include "boosters/SignMgr.h"
#include "boosters/SpinMgr.h"
#include "core/refdata/RefEnums.h"
#include "boosters/SaboteurMgr.h"
#include "boosters/SkinMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "economy/RefitMgr.h"
#include "scene/RefitViews.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "scene/SceneItemView.h"
#include "scene/SceneViews.h"
#include "scene/SkinViews.h"
#include "economy/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/PlayerMgr.h"
#include "economy/WaitingMgr.h"
#include "engine/prefs/StoreFault.h"
#include "services/AdManager.h"
#include "services/NotificationsMgr.h"
#include "services/RateMgr.h"
#include "services/VexaAdManager.h"
#include "services/VexaManager.h"
#include "engine/base/CivilTime.h"

namespace lapyard::script {
namespace {

// The word a script writes to expect an absent value. Value::Text prints the same word, so printed
// output can be used as an expectation.
constexpr std::string_view kAbsent = "<absent>";
// Relative, not absolute: Compare multiplies it by the larger of the two magnitudes.
constexpr double kTolerance = 1e-9;

// What each name takes after it.
enum class Params { None, World, WorldStat, Key, Bonus, WorldRefit, Skin };

// One row of the table below: a name a script can ask for and the shape of what follows it.
struct ValueName {
  std::string_view name;
  Params params;
};

// ParseQuery accepts exactly these names, and messages list them in this order. A new row also
// needs a branch in Read, or it parses well and then reads as missing.
constexpr ValueName kValueNames[] = {
    {"gold", Params::None},          {"diamond", Params::None},  {"grade", Params::None},
    {"exp", Params::None},           {"maxexp", Params::None},   {"world", Params::None},
    {"state", Params::World},        {"level", Params::WorldStat}, {"price", Params::WorldStat},
    {"cars", Params::World},         {"customers", Params::World}, {"laps", Params::None},
    {"pref", Params::Key},           {"clicktime", Params::None}, {"clickspeed", Params::None},
    {"bag", Params::None},           {"save", Params::None},
    {"bonus", Params::Bonus},        {"offline", Params::None},   {"refit", Params::WorldRefit},
    {"decor", Params::WorldRefit},   {"stationsign", Params::None}, {"spin", Params::None},
    {"sign", Params::None},          {"ad", Params::None},
    {"skin", Params::Skin},          {"skins", Params::None},
    {"saboteur", Params::None},      {"manager", Params::None},   {"ultra", Params::None},
    {"order", Params::None},         {"showroom", Params::None},
    {"store", Params::None},         {"purch", Params::None},     {"purchases", Params::None},
    {"rate", Params::None},          {"notifications", Params::None},
    {"setting", Params::Key},
};

// The timed bonuses by the names a script gives them.
struct BonusName {
  std::string_view name;
  AdType type;
};

constexpr BonusName kBonusNames[] = {
    {"speed", AdType::Speed}, {"gold", AdType::DoubleGold}, {"exp", AdType::Exp}, {"boost", AdType::Boost}};

// Matches the exact lower-case word. An empty result makes ParseQuery refuse the name instead of
// falling back to some bonus.
std::optional<AdType> BonusFromName(std::string_view name) {
  for (const BonusName& b : kBonusNames) {
    if (b.name == name) return b.type;
  }
  return std::nullopt;
}

// The way back from type to word, used by Query::Label. A type outside the table gives "?", which
// no script name matches.
std::string_view BonusNameOf(AdType type) {
  for (const BonusName& b : kBonusNames) {
    if (b.type == type) return b.name;
  }
  return "?";
}

// Each non-empty text starts with a space so that it can be put straight after a name in a usage
// line. It must list as many words as ParamCount returns for the same kind.
std::string_view ParamsText(Params p) {
  switch (p) {
    case Params::None:
      return "";
    case Params::World:
      return " W";
    case Params::WorldStat:
      return " W STAT";
    case Params::Key:
      return " KEY";
    case Params::Bonus:
      return " NAME";
    case Params::Skin:
      return " I";
    case Params::WorldRefit:
      return " W REFIT";
  }
  return "";
}

// Decides how many words ParseQuery demands after the name and where it says the next unread word
// is. A wrong count here would make the caller start at the wrong word.
size_t ParamCount(Params p) {
  switch (p) {
    case Params::None:
      return 0;
    case Params::World:
    case Params::Key:
    case Params::Bonus:
    case Params::Skin:
      return 1;
    case Params::WorldStat:
    case Params::WorldRefit:
      return 2;
  }
  return 0;
}

std::string NameList() {
  std::string out;
  for (const ValueName& s : kValueNames) {
    if (!out.empty()) out += ", ";
    out += s.name;
  }
  return out;
}

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown name.
const ValueName* FindValue(std::string_view name) {
  const auto* found = std::find_if(std::begin(kValueNames), std::end(kValueNames),
                                   [&](const ValueName& v) { return v.name == name; });
  return found == std::end(kValueNames) ? nullptr : found;
}

// The second field names what could not be asked. An empty second field with a default Value, as
// ReadPref returns for a key that is not stored, is a real answer and not a failure.
Reading Missing(std::string what) { return {Value{}, std::move(what)}; }

// Whether the showroom shows, how many skins stand on their slots, where its camera is,
// whether it can be panned and how far a delivery has come.
Reading ReadShowroom() {
  // The camera stands for the whole showroom here: without it the reading is reported as missing,
  // since its position is read further down.
  const SkinViews& room = SkinViews::Instance();
  const engine::GameObject* camera = room.camera();
  if (!camera) return Missing("showroom (the skin views)");
  std::string text = room.Shown() ? "shown, " : "hidden, ";
  text += IntText(room.ShownCount());
  text += " on slots, camera x ";
  text += NumberText(camera->LocalPosition().x);
  text += " y ";
  text += NumberText(camera->LocalPosition().y);
  text += room.CanMove() ? ", panning free" : ", panning blocked";
  text += ", delivery ";
  text += room.Busy() ? SkinViews::StageName(room.stage()) : "none";
  // Busy while the stage is already None means the delivery has passed its stages but is not over,
  // so the note is added to tell it from an idle showroom.
  if (room.Busy() && room.stage() == SkinViews::Stage::None) text += " (leaving)";
  return {Value::OfText(std::move(text)), {}};
}
Reading Number(double v) { return {Value::Of(v), {}}; }

std::string RateText() {
  std::string text = "shown " + std::to_string(RateMgr::Instance().RateCount());
  text += RateMgr::HasRating() ? ", rated yes" : ", rated no";
  text += ", store asked " + std::to_string(VexaManager::Instance().rateRequests());
  return text;
}

// Keeps the order of the manager's list. An empty list becomes "none", so that the text after
// "scheduled" or "shown" is never blank.
std::string NotificationList(const std::vector<LocalNotification>& list) {
  if (list.empty()) return "none";
  std::string text;
  for (const LocalNotification& n : list) {
    if (!text.empty()) text += ", ";
    text += std::to_string(n.id);
    text += ' ';
    text += engine::IsoUtcText(n.deliverAt * 1000000, false);
  }
  return text;
}

std::string NotificationsText() {
  const NotificationsMgr& notices = NotificationsMgr::Instance();
  std::string text = "scheduled ";
  text += NotificationList(notices.pending());
  text += "; shown ";
  text += NotificationList(notices.shown());
  return text;
}

// As the timer tips count: a second begun is a second left.
double WholeSeconds(float seconds) { return seconds > 0 ? std::ceil(static_cast<double>(seconds)) : 0.0; }

// The saboteur's state and the whole seconds of what it is doing: to its next visit, left
// of its run, of its countdown or of the damage. "None tip" while its first visit waits for
// the tip window, "None off" while the tuning or the level keeps it away.
std::string SaboteurText() {
  const SaboteurMgr& mgr = SaboteurMgr::Instance();
  const SaboteurInfo* info = mgr.CurSaboteurInfo();
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  // A missing record counts as None. The other cases below use info without a test, which holds
  // because any state but None can only have come from a record.
  const SaboteurState state = info ? info->CurState() : SaboteurState::None;
  std::string text(SaboteurStateName(state));
  double seconds = 0;
  switch (state) {
    case SaboteurState::None:
      // The tuning switch and the level are tested before the timer, so "off" wins over "tip" when
      // both would apply. A level equal to saboteur_level is enough.
      if (!tuning.saboteur_enable ||
          static_cast<float>(GradeMgr::Instance().CurGrade()) < tuning.saboteur_level) {
        return text + " off";
      }
      if (mgr.curShowTime < 0) return text + " tip";
      seconds = WholeSeconds(mgr.curShowTime);
      break;
    case SaboteurState::Move:
      // The record counts time already spent, so what is left is the tuned length less that: a run
      // of 10 with 3.5 gone leaves 6.5, reported as 7. The countdown below works the same way,
      // while DestoryTime is used as it stands.
      seconds = WholeSeconds(tuning.saboteur_movetime - info->moveTime);
      break;
    case SaboteurState::Wait:
      seconds = WholeSeconds(tuning.saboteur_countdown - info->waitTime);
      break;
    case SaboteurState::Destory:
      seconds = WholeSeconds(info->DestoryTime());
      break;
  }
  text += ' ';
  text += NumberText(seconds);
  return text;
}

// The kind of a stored preference, found through the store's own rule that a read of
// another kind yields the default: only a value of the kind asked for ignores the default.
Reading ReadPref(const std::string& key) {
  const engine::PrefStore& store = LocalSave::Store();
  // Settled first, because for a key that is not there each read below would give back its default
  // and the kind could not be told.
  if (!store.HasKey(key)) return {Value{}, {}};
  // The same key is read twice with different defaults. A stored whole number gives the same
  // answer both times, while a value of another kind gives 0 and then 1 and falls through to the
  // float test.
  const int32_t i = store.GetInt(key, 0);
  if (i == store.GetInt(key, 1)) return Number(i);
  const float f = store.GetFloat(key, 0.0f);
  // The bits are compared instead of the values, because a stored NaN is unequal to itself and
  // would otherwise be taken for text.
  if (std::bit_cast<uint32_t>(f) == std::bit_cast<uint32_t>(store.GetFloat(key, 1.0f))) {
    return {Value::OfSingle(f), {}};
  }
  // What is neither a whole number nor a float is taken to be text.
  return {Value::OfText(store.GetString(key, "")), {}};
}

// While an advert is on screen no other can be shown, so one word says both things.
Reading ReadAd() {
  // The ready state is only the starting answer; an advert on screen overrides it, whether or not
  // another one is ready.
  const AdManager& layer = AdManager::Instance();
  std::string_view state = VexaAdManager::Instance().IsRewardADReady() ? "Ready" : "NotReady";
  if (layer.IsPlayingAD()) state = layer.IsPlayingRewarded() ? "PlayingRewarded" : "PlayingInterstitial";
  return {Value::OfText(std::string(state)), {}};
}

// Serves both "level" and "price"; the flag chooses between the record's cost and its level. A
// null record is reported as missing with the statistic and the world named.
Reading ReadStat(const Query& q, bool price) {
  const BottomDataInfo* record = StatRecord(q.world, q.stat);
  if (!record) {
    return Missing("the " + std::string(StatName(q.stat)) + " statistic of world " + NumberText(double(q.world)));
  }
  return Number(price ? record->GetCost() : static_cast<double>(record->DataLevel()));
}

std::string SpinText() {
  const SpinMgr& spin = SpinMgr::Instance();
  std::string out = "ad spins used ";
  out += NumberText(static_cast<double>(spin.DailyFreeCount()));
  out += '/';
  out += NumberText(static_cast<double>(SpinMgr::MAX_DAILY_FREE));
  out += spin.FirstSpin() ? ", first spin free" : ", first spin used";
  out += ", pending ";
  // A pending spin is shown as its index and the name of its reward type; a null pointer means
  // none is waiting.
  if (const SpinInfo* waiting = spin.PendingSpin()) {
    out += NumberText(static_cast<double>(spin.IndexOf(waiting)));
    out += ' ';
    out += EnumName(waiting->Row().RewardType);
  } else {
    out += "none";
  }
  return out;
}

std::string SignText() {
  SignMgr& sign = SignMgr::Instance();
  std::string out = "day ";
  out += NumberText(static_cast<double>(sign.SignDay()));
  out += sign.HasCanSign() ? ", can sign yes" : ", can sign no";
  out += ", seconds to midnight ";
  out += NumberText(static_cast<double>(SignMgr::SecondsToMidnight()));
  return out;
}

}  // namespace

// Gives null both for a word that is no whole number and for an id the world's list does not have,
// so callers use one message for both. The loop variable is a reference, because the address of an
// element is returned and a copy would be gone after the loop.
RefitInfo* FindRefit(int world, std::string_view id) {
  const auto n = ParseWhole(id);
  if (!n) return nullptr;
  for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(world)) {
    if (r.refRefit().RefitID == *n) return &r;
  }
  return nullptr;
}

// The range is tested on the parsed number before it is narrowed to int, so a huge number cannot
// wrap round into a valid world.
std::optional<int> ParseWorld(std::string_view word) {
  const auto world = ParseWhole(word);
  if (!world || *world < 0 || *world >= kScriptWorldCount) return std::nullopt;
  return static_cast<int>(*world);
}

// The limits are written out in this text while ParseWorld tests against kScriptWorldCount, so a
// change to the count needs a change here.
std::string WorldError(std::string_view what, std::string_view word) {
  return std::string(what) + " needs a world from 0 to 7, not '" + std::string(word) + "'";
}

// Compares with StatName's own words, so the spelling is kept in one place and is case-sensitive.
// A new statistic must be added to this list as well as to that switch, or it cannot be asked for.
std::optional<Stat> StatFromName(std::string_view name) {
  for (Stat s : {Stat::Speed, Stat::Price, Stat::Car, Stat::Customers, Stat::Queue}) {
    if (StatName(s) == name) return s;
  }
  return std::nullopt;
}

std::string_view StatName(Stat stat) {
  switch (stat) {
    case Stat::Speed:
      return "Speed";
    case Stat::Price:
      return "Price";
    case Stat::Car:
      return "Car";
    case Stat::Customers:
      return "Customers";
    case Stat::Queue:
      return "Queue";
  }
  return "?";
}

// Speed, Price and Car come from one manager, Customers and Queue from another, and callers need
// not know which. The result may be null, and ReadStat tests for that.
BottomDataInfo* StatRecord(int world, Stat stat) {
  switch (stat) {
    case Stat::Speed:
      return BottomDataMgr::Instance().GetDatas(world).speedData;
    case Stat::Price:
      return BottomDataMgr::Instance().GetDatas(world).priceData;
    case Stat::Car:
      return BottomDataMgr::Instance().GetDatas(world).carData;
    case Stat::Customers:
      return WaitingMgr::Instance().GetWaitData(world).customersInfo;
    case Stat::Queue:
      return WaitingMgr::Instance().GetWaitData(world).QueueInfo;
  }
  return nullptr;
}

// Text for printing. A text value gets quotes here, but Compare looks at the bare text, so an
// expectation is matched without them.
std::string Value::Text() const {
  switch (kind) {
    case Kind::Number:
      return NumberText(number);
    case Kind::Single:
      // A float is held in the double field, so it is narrowed back before printing. As a double,
      // 0.1f would be about 0.100000001490116.
      return NumberText(static_cast<float>(number));
    case Kind::Text:
      return Quoted(text);
    case Kind::Absent:
      return std::string(kAbsent);
  }
  return {};
}

// Puts the question back together from the parsed fields, in the word order ParseQuery reads. A
// query whose name is not in the table gives just that name.
std::string Query::Label() const {
  const ValueName* known = FindValue(name);
  std::string out = name;
  if (!known) return out;
  switch (known->params) {
    case Params::None:
      break;
    case Params::World:
      // Word by word, not " " + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on
      // a literal put before a temporary string.
      out += ' ';
      out += NumberText(static_cast<double>(world));
      break;
    case Params::WorldStat:
      out += ' ';
      out += NumberText(static_cast<double>(world));
      out += ' ';
      out += StatName(stat);
      break;
    case Params::Key:
      out += ' ';
      // A key is quoted because a script may ask for any key, spaces included. The refit id
      // further down is left bare, as it has passed FindRefit.
      out += Quoted(key);
      break;
    case Params::Bonus:
      out += ' ';
      out += BonusNameOf(bonus);
      break;
    case Params::Skin:
      out += ' ';
      out += NumberText(static_cast<double>(skin));
      break;
    case Params::WorldRefit:
      out += ' ';
      out += NumberText(static_cast<double>(world));
      out += ' ';
      out += key;
      break;
  }
  return out;
}

// Reads one query from words, starting at index first. On failure error is set and the query stays
// unset; on success next is the index after the last word used. The usage is filled in as soon as
// the name is known, so a caller has it even when a later check fails.
QueryParse ParseQuery(const std::vector<std::string>& words, size_t first, std::string_view verb,
                      std::string_view usageTail) {
  QueryParse r;
  const std::string v(verb);
  if (first >= words.size()) {
    r.error = v + " needs a value to look at: one of " + NameList();
    return r;
  }
  const std::string& name = words[first];
  const ValueName* known = FindValue(name);
  if (!known) {
    r.error = v + ": unknown value '" + name + "'; one of " + NameList();
    return r;
  }
  const size_t count = ParamCount(known->params);
  r.usage = v + " " + name + std::string(ParamsText(known->params)) + std::string(usageTail);
  // Only too few words are refused; extra ones are left to the caller through next. For "level" at
  // index 1 with its two parameters, at least 1 + 1 + 2 = 4 words are needed, and next becomes 4.
  if (words.size() < first + 1 + count) {
    r.error = "usage: " + r.usage;
    return r;
  }
  Query q;
  q.name = name;
  // The world is settled before the statistic and the refit, because the refit check below looks
  // in that world's list.
  if (known->params == Params::World || known->params == Params::WorldStat || known->params == Params::WorldRefit) {
    const std::string& w = words[first + 1];
    const auto world = ParseWorld(w);
    if (!world) {
      r.error = WorldError(v + " " + name, w);
      return r;
    }
    q.world = *world;
  }
  if (known->params == Params::WorldStat) {
    const std::string& s = words[first + 2];
    const auto stat = StatFromName(s);
    if (!stat) {
      r.error = v + " " + name + " needs a statistic Speed, Price, Car, Customers or Queue, not '" + s + "'";
      return r;
    }
    q.stat = *stat;
  }
  if (known->params == Params::Key) q.key = words[first + 1];
  // Setting names are a fixed set, so a wrong one is refused here. A preference key is let through
  // unchecked, because a key that is not stored has an answer of its own.
  if (name == "setting" && !IsSettingName(q.key)) {
    r.error = v + " setting needs one of " + std::string(kSettingNames) + ", not '" + q.key + "'";
    return r;
  }
  if (known->params == Params::WorldRefit) {
    const std::string& id = words[first + 2];
    // The refit is looked up only to check the id. The word itself is kept, and Read looks it up
    // again, so the query holds no pointer into the manager's list.
    if (!FindRefit(q.world, id)) {
      r.error = v + " " + name + " needs a refit id of the refit table (1001 ...), not '" + id + "'";
      return r;
    }
    q.key = id;
  }
  if (known->params == Params::Bonus) {
    const std::string& b = words[first + 1];
    const auto bonus = BonusFromName(b);
    if (!bonus) {
      r.error = v + " " + name + " needs a bonus speed, gold, exp or boost, not '" + b + "'";
      return r;
    }
    q.bonus = *bonus;
  }
  if (known->params == Params::Skin) {
    const std::string& i = words[first + 1];
    const auto index = ParseWhole(i);
    // The test uses SKIN_COUNT, but the message below spells out the highest index, so the two
    // must be changed together.
    if (!index || *index < 0 || *index >= SkinMgr::SKIN_COUNT) {
      r.error = v + " " + name + " needs a skin from 0 to 23, not '" + i + "'";
      return r;
    }
    q.skin = static_cast<int>(*index);
  }
  // The query is handed over only after every check has passed, so a caller never sees one that is
  // half filled.
  r.query = std::move(q);
  r.next = first + 1 + count;
  return r;
}

// Picks the source by name and relies on ParseQuery having checked the parameters. Lap counting is
// not done here: the caller passes the number it has heard. What cannot be asked comes back
// through Missing with the part named, instead of as a zero that a script could take for a real
// value.
Reading Read(const Query& q, int64_t lapsHeard) {
  const std::string& n = q.name;
  if (n == "gold") return Number(CurrencyMgr::Instance().Gold());
  if (n == "diamond") return Number(CurrencyMgr::Instance().Diamond());
  if (n == "grade") return Number(GradeMgr::Instance().CurGrade());
  if (n == "exp") return Number(GradeMgr::Instance().CurExp());
  if (n == "maxexp") return Number(GradeMgr::Instance().MaxExp());
  if (n == "world") return Number(WorldMgr::Instance().WorldID());
  if (n == "state") {
    const WorldInfo* w = WorldMgr::Instance().GetWorldInfo(q.world);
    if (!w) return Missing("world " + NumberText(static_cast<double>(q.world)));
    return {Value::OfText(std::string(StationStateName(w->State()))), {}};
  }
  if (n == "level") return ReadStat(q, false);
  if (n == "price") return ReadStat(q, true);
  if (n == "cars") return Number(CarMgr::Instance().GetCarCount(q.world));
  if (n == "customers") {
    // The customer manager answers how many wait inside for a car once it is in the game.
    const WorldLinks& links = WorldLinks::Get();
    if (!links.waitHumanCount) return Missing("customers (the customer manager)");
    return Number(links.WaitHumanCount(q.world));
  }
  if (n == "laps") {
    // Laps are heard as they are paid; until the car manager has started nothing drives one.
    if (!WorldLinks::Get().hasDriveCar) return Missing("laps (the car manager)");
    return Number(static_cast<double>(lapsHeard));
  }
  if (n == "pref") return ReadPref(q.key);
  if (n == "setting") return {Value::OfText(SettingText(q.key)), {}};
  if (n == "offline") {
    const OfflineMgr& offline = OfflineMgr::Instance();
    // Outside the wait for the offline reward the answer is 0, whatever total the manager still
    // holds.
    return Number(offline.isWaitReward ? offline.TotalMoney() : 0);
  }
  if (n == "clicktime") return Number(PlayerMgr::Instance().ClickTime());
  if (n == "clickspeed") return Number(WorldLinks::Get().ClickSpeed());
  if (n == "bag") {
    const ClickGold* bag = SceneViews::Instance().clickGold();
    if (!bag) return Missing("bag (the station's scene view)");
    return {Value::OfText(std::string(ClickGoldStateName(bag->state()))), {}};
  }
  if (n == "refit" || n == "decor") {
    // Both names share the lookup. "refit" answers with the level the manager holds, "decor" with
    // the number of elements the scene shows for it.
    const RefitInfo* refit = FindRefit(q.world, q.key);
    if (!refit) return Missing("refit " + q.key + " of world " + NumberText(static_cast<double>(q.world)));
    if (n == "refit") return Number(refit->CurLevel());
    const int shown = RefitViews::Instance().ShownElements(q.world, q.key);
    // A negative count means that the world's decorations are not shown yet; 0 is a real count and
    // is passed on as a number.
    if (shown < 0) return Missing("the decorations of world " + NumberText(static_cast<double>(q.world)) + " (not shown yet)");
    return Number(shown);
  }
  if (n == "spin") return {Value::OfText(SpinText()), {}};
  if (n == "sign") return {Value::OfText(SignText()), {}};
  if (n == "stationsign") {
    const SceneItemView* sign = SceneViews::Instance().sceneItemView();
    // Both labels are read below, so both must be there. The tip and the fireworks may be null, as
    // the lambda then calls them hidden.
    if (!sign || !sign->txtCar() || !sign->txtHuman()) return Missing("sign (the station's scene view)");
    const auto shown = [](const engine::GameObject* o) { return o && o->activeSelf() ? "shown" : "hidden"; };
    std::string text = "cars ";
    text += sign->txtCar()->text();
    text += ", customers ";
    text += sign->txtHuman()->text();
    text += ", tip ";
    text += shown(sign->stationTip());
    text += ", fireworks ";
    text += shown(sign->fireGO());
    return {Value::OfText(std::move(text)), {}};
  }
  if (n == "bonus") {
    const BonusInfo* info = BonusMgr::Instance().GetBonusInfo(q.bonus);
    if (!info) return Missing("bonus (the bonus manager)");
    return Number(static_cast<double>(info->BonusTime()));
  }
  if (n == "order") return {Value::OfText(OrderText()), {}};
  if (n == "saboteur") return {Value::OfText(SaboteurText()), {}};
  // The time left is rounded up to whole seconds, so a manager with 0.2 s to go still reads 1, and
  // 0 means that the time is over. "ultra" follows the same rule.
  if (n == "manager") return Number(WholeSeconds(SuperManagerMgr::Instance().SuperMgrTime()));
  if (n == "ultra") return Number(WholeSeconds(UltraMgr::Instance().UltraTime()));
  if (n == "skin") {
    const SkinInfo* skin = SkinMgr::Instance().GetSkinInfo(q.skin);
    if (!skin) return Missing("skin (the skin manager)");
    return Number(skin->Level());
  }
  if (n == "skins") {
    const SkinMgr& skins = SkinMgr::Instance();
    if (!skins.GetSkinInfo(0)) return Missing("skins (the skin manager)");
    // The cool-down counts down in whole seconds, so this is the wait to the second.
    std::string text = IntText(skins.UnlockCount());
    text += " owned, next free in ";
    text += IntText(static_cast<int64_t>(std::ceil(skins.GetNewTime())));
    text += " s";
    return {Value::OfText(std::move(text)), {}};
  }
  if (n == "showroom") return ReadShowroom();
  if (n == "rate") return {Value::OfText(RateText()), {}};
  if (n == "notifications") return {Value::OfText(NotificationsText()), {}};
  if (n == "save") {
    // An empty result means that no save failure is on record and reads as "Saved"; otherwise the
    // fault's name is given.
    const std::optional<engine::StoreFault> failure = LocalSave::SaveFailure();
    return {Value::OfText(std::string(failure ? engine::StoreFaultName(*failure) : "Saved")), {}};
  }
  if (n == "ad") return ReadAd();
  if (n == "store") return {Value::OfText(StoreText()), {}};
  if (n == "purch" || n == "purchases") return {Value::OfText(PurchText()), {}};
  // A name without a branch above ends here and is reported as missing under its own name.
  return Missing(n);
}

// The kind of the actual value decides how the expected word is read: absent and text values need
// an exact match, numbers are parsed and compared with a tolerance. A word that cannot be compared
// sets error, which is different from a plain mismatch.
Match Compare(const Value& actual, std::string_view expected) {
  Match m;
  switch (actual.kind) {
    case Value::Kind::Absent:
      m.equal = expected == kAbsent;
      return m;
    case Value::Kind::Text:
      m.equal = actual.text == expected;
      return m;
    case Value::Kind::Number:
    case Value::Kind::Single:
      break;
  }
  const auto want = ParseNumber(expected);
  if (!want) {
    if (expected == kAbsent) return m;  // a stored value is not absent
    m.error = "expect needs a number to compare with, not '" + std::string(expected) + "'";
    return m;
  }
  // A float value is compared with the expected number as the same float would hold it.
  const bool single = actual.kind == Value::Kind::Single && std::fabs(*want) <= std::numeric_limits<float>::max();
  // Without the narrowing, a stored 0.1f would differ from an expected 0.1 by about 1.5e-9, which
  // is more than the tolerance allows at that size.
  const double e = single ? static_cast<double>(static_cast<float>(*want)) : *want;
  const double a = actual.number;
  // The allowed gap grows with the size of the numbers: 1000000000 and 1000000001 count as equal,
  // while 100 and 101 do not. Against an expected 0 there is in practice no slack, since a tiny
  // actual value allows a gap far smaller than itself.
  m.equal = a == e || std::fabs(a - e) <= kTolerance * std::max(std::fabs(a), std::fabs(e));
  return m;
}

}  // namespace lapyard::script
