#include "core/bus/MsgArgs.h"

#include <string>

#include "engine/base/Log.h"

namespace lapyard {

const char* MsgArgKindName(MsgArg::Kind kind) {
  switch (kind) {
    case MsgArg::Kind::None: return "nothing";
    case MsgArg::Kind::Int: return "int";
    case MsgArg::Kind::Long: return "long";
    case MsgArg::Kind::Float: return "float";
    case MsgArg::Kind::Double: return "double";
    case MsgArg::Kind::Bool: return "bool";
    case MsgArg::Kind::String: return "string";
    case MsgArg::Kind::Pointer: return "record";
  }
  return "?";
}

MsgArgs::MsgArgs(std::initializer_list<MsgArg> args) {
  for (const MsgArg& a : args) {
    if (count_ == kCapacity) {
      engine::Log::Error("a message was posted with more than " + std::to_string(kCapacity) +
                         " arguments; the rest are dropped");
      break;
    }
    args_[count_++] = a;
  }
}

bool MsgArgs::Check(size_t i, MsgArg::Kind want) const {
  if (i < count_ && args_[i].kind_ == want) return true;
  std::string text = "message ";
  text += SendTypeName(type_);
  text += ": argument " + std::to_string(i);
  if (i >= count_) {
    text += " is missing";
  } else {
    text += " is a ";
    text += MsgArgKindName(args_[i].kind_);
  }
  text += " (wanted ";
  text += MsgArgKindName(want);
  text += ")";
  engine::Log::Error(text);
  return false;
}

void MsgArgs::ReportWrongRecord(size_t i) const {
  engine::Log::Error(std::string("message ") + std::string(SendTypeName(type_)) + ": argument " +
                     std::to_string(i) + " is a record of another type");
}

int32_t MsgArgs::Int(size_t i, int32_t def) const { return Check(i, MsgArg::Kind::Int) ? args_[i].v_.i : def; }
int64_t MsgArgs::Long(size_t i, int64_t def) const { return Check(i, MsgArg::Kind::Long) ? args_[i].v_.l : def; }
float MsgArgs::Float(size_t i, float def) const { return Check(i, MsgArg::Kind::Float) ? args_[i].v_.f : def; }
double MsgArgs::Double(size_t i, double def) const {
  return Check(i, MsgArg::Kind::Double) ? args_[i].v_.d : def;
}
bool MsgArgs::Bool(size_t i, bool def) const { return Check(i, MsgArg::Kind::Bool) ? args_[i].v_.b : def; }
std::string_view MsgArgs::Str(size_t i, std::string_view def) const {
  return Check(i, MsgArg::Kind::String) ? std::string_view(args_[i].v_.s.data, args_[i].v_.s.size) : def;
}

}  // namespace lapyard
