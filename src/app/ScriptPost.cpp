// `post MESSAGE ARG...`: a bus message by its name, with typed arguments, posted as any
// sender posts it. Non-finite f: and d: values are let through on purpose: handlers must
// stand them, and a script is how a developer checks that they do.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "core/bus/Send.h"

namespace lapyard::script {
namespace {

constexpr const char* kPostUsage = "post MESSAGE ARG... (ARG: i:3 l:7 f:0.5 d:2 b:true s:text)";

template <class T>
bool ParseAs(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// One argument word, or the fault with it. `word` must outlive the post (strings are views).
bool ParseArg(const std::string& word, MsgArg& arg, std::string& fault) {
  const std::string_view w(word);
  if (w.size() < 2 || w[1] != ':') {
    fault = "post: the argument '" + word + "' needs a type: i:, l:, f:, d:, b: or s: before its value";
    return false;
  }
  const std::string_view v = w.substr(2);
  auto bad = [&](const char* what) {
    fault = "post: '" + word + "' is not " + what;
    return false;
  };
  switch (w[0]) {
    case 'i': {
      int32_t i = 0;
      if (!ParseAs(v, i)) return bad("a whole number that fits 32 bits");
      arg = MsgArg(i);
      return true;
    }
    case 'l': {
      int64_t l = 0;
      if (!ParseAs(v, l)) return bad("a whole number that fits 64 bits");
      arg = MsgArg(l);
      return true;
    }
    case 'f': {
      float f = 0;
      if (!ParseAs(v, f)) return bad("a number");
      arg = MsgArg(f);
      return true;
    }
    case 'd': {
      double d = 0;
      if (!ParseAs(v, d)) return bad("a number");
      arg = MsgArg(d);
      return true;
    }
    case 'b':
      if (v == "true") {
        arg = MsgArg(true);
      } else if (v == "false") {
        arg = MsgArg(false);
      } else {
        return bad("true or false");
      }
      return true;
    case 's':
      arg = MsgArg(v);
      return true;
    default:
      fault = "post: the argument '" + word + "' needs a type: i:, l:, f:, d:, b: or s: before its value";
      return false;
  }
}

// The bus takes its arguments as one initializer list; a script gives 0 to 6 of them.
MsgArgs Pack(const MsgArg* a, size_t n) {
  switch (n) {
    case 0:
      return MsgArgs{};
    case 1:
      return MsgArgs{a[0]};
    case 2:
      return MsgArgs{a[0], a[1]};
    case 3:
      return MsgArgs{a[0], a[1], a[2]};
    case 4:
      return MsgArgs{a[0], a[1], a[2], a[3]};
    case 5:
      return MsgArgs{a[0], a[1], a[2], a[3], a[4]};
    default:
      return MsgArgs{a[0], a[1], a[2], a[3], a[4], a[5]};
  }
}

}  // namespace

std::string Echo(const Words& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += Quoted(w);
  }
  return out;
}

Outcome Post(const Words& words) {
  if (words.size() < 2) return Usage(kPostUsage);
  const std::optional<SendType> type = SendTypeFromName(words[1]);
  if (!type) return Bad("post: unknown message '" + words[1] + "'");
  const size_t count = words.size() - 2;
  if (count > MsgArgs::kCapacity) {
    return Bad("post: a message carries at most " + NumberText(static_cast<double>(MsgArgs::kCapacity)) +
               " arguments, not " + NumberText(static_cast<double>(count)));
  }
  MsgArg args[MsgArgs::kCapacity];
  for (size_t i = 0; i < count; ++i) {
    std::string fault;
    if (!ParseArg(words[i + 2], args[i], fault)) return Bad(fault);
  }
  const size_t handlers = Send::HandlerCount(*type);
  Send::SendMsg(*type, Pack(args, count));
  return Done(Echo(words) + ": heard by " + NumberText(static_cast<double>(handlers)) +
              (handlers == 1 ? " handler" : " handlers"));
}

}  // namespace lapyard::script
