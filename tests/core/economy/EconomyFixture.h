#pragma once
// The economy without a game: the built-in in-memory store, a fixed seed, the managers
// initialised in the game's order, frames stepped by hand, and a log of messages with
// their arguments ("GoldChange -100 0", "GoldChange").

#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/Util.h"
#include "core/tool/NumberText.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Random.h"
#include "engine/routine/Routine.h"
#include "economy/BottomDataMgr.h"

namespace lapyard::testing {

class MsgLog {
 public:
  MsgLog() = default;
  explicit MsgLog(std::initializer_list<SendType> types) { Hear(types); }
  ~MsgLog() { Send::UnregisterReceiver(this); }
  MsgLog(const MsgLog&) = delete;
  MsgLog& operator=(const MsgLog&) = delete;

  void Hear(std::initializer_list<SendType> types) {
    for (SendType t : types) Send::RegisterMsg(t, BroadcastCallBack::Function<&MsgLog::On>(this));
  }
  // The lines of one message, in order.
  std::vector<std::string> Of(SendType type) const {
    const std::string name(SendTypeName(type));
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l == name || l.rfind(name + " ", 0) == 0) out.push_back(l);
    }
    return out;
  }

  std::vector<std::string> lines;

 private:
  static std::string Arg(const MsgArgs& a, size_t i) {
    char buf[64];
    switch (a.KindAt(i)) {
      case MsgArg::Kind::Int:
        return IntText(a.Int(i));
      case MsgArg::Kind::Long:
        return IntText(a.Long(i));
      case MsgArg::Kind::Float: {
        auto r = std::to_chars(buf, buf + sizeof buf, a.Float(i));
        return std::string(buf, r.ptr) + "f";
      }
      case MsgArg::Kind::Double:
        return Util::FormatDouble(a.Double(i));
      case MsgArg::Kind::Bool:
        return a.Bool(i) ? "true" : "false";
      case MsgArg::Kind::String:
        return std::string(a.Str(i));
      case MsgArg::Kind::Pointer:
        return "ptr";
      case MsgArg::Kind::None:
        break;
    }
    return "?";
  }
  static void On(void* self, const MsgArgs& args) {
    std::string line(SendTypeName(args.message()));
    for (size_t i = 0; i < args.size(); ++i) line += " " + Arg(args, i);
    static_cast<MsgLog*>(self)->lines.push_back(std::move(line));
  }
};

// Init of the economy's managers, in the order the game uses.
inline void BootEconomy() {
  engine::Random::Global().Seed(12345);
  GradeMgr::Instance().Init();
  WorldMgr::Instance().Init();
  BottomDataMgr::Instance().Init();
  CurrencyMgr::Instance().Init();
}

// A row of the language table with its German text.
inline void GermanText(const std::string& key, const std::string& de) {
  RefLanguage row;
  row.Key = key;
  row.DE = de;
  RefLanguage::cacheMap.Set(key, row);
}

// One frame of play as the game runs it: time, the worlds' step, then the routines.
inline void Step(float dt = 1.0f / 60.0f) {
  engine::Time().Advance(dt, false);
  WorldMgr::Instance().Update();
  engine::Routines::Main().Advance(dt, dt);
}

inline void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
  const int frames = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < frames; ++i) Step(dt);
}

}  // namespace lapyard::testing
