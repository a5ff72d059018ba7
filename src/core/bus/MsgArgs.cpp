/*
 * Fills the fixed argument array of a message and logs handlers' misuse of it. The reports name
 * the message by type_, which the bus sets before it calls the handlers.
 */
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
  // Reached only by a value outside the enum.
  return "?";
}

MsgArgs::MsgArgs(std::initializer_list<MsgArg> args) {
  for (const MsgArg& a : args) {
    // Tested before the write, so the array is never overrun and the first kCapacity arguments
    // still arrive.
    if (count_ == kCapacity) {
      engine::Log::Error("a message was posted with more than " + std::to_string(kCapacity) +
                         " arguments; the rest are dropped");
      break;
    }
    args_[count_++] = a;
  }
}

void MsgArgs::ReportMismatch(size_t i, MsgArg::Kind want) const {
  std::string text = "message ";
  text += SendTypeName(type_);
  text += ": argument " + std::to_string(i);
  // Comes first so that args_ is read only at a filled position.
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
}

// Has its own text because ReportMismatch would say "record" for both sides.
void MsgArgs::ReportWrongRecord(size_t i) const {
  engine::Log::Error(std::string("message ") + std::string(SendTypeName(type_)) + ": argument " +
                     std::to_string(i) + " is a record of another type");
}

}  // namespace lapyard
