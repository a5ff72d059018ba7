#pragma once
// The arguments of one bus message, carried inline: a post never allocates. Handlers read
// them through checked accessors; a missing or mistyped argument logs one error naming the
// message and yields the caller's default, so a sender's mistake never becomes a crash.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "core/bus/SendType.h"

namespace lapyard {

class MsgArg {
 public:
  enum class Kind : uint8_t { None, Int, Long, Float, Double, Bool, String, Pointer };

  MsgArg() = default;
  MsgArg(int32_t v) : kind_(Kind::Int) { v_.i = v; }
  MsgArg(int64_t v) : kind_(Kind::Long) { v_.l = v; }
  MsgArg(float v) : kind_(Kind::Float) { v_.f = v; }
  MsgArg(double v) : kind_(Kind::Double) { v_.d = v; }
  MsgArg(bool v) : kind_(Kind::Bool) { v_.b = v; }
  // The text must outlive the post; posts are synchronous, so the sender's string does.
  MsgArg(std::string_view v) : kind_(Kind::String) { v_.s = {v.data(), v.size()}; }
  MsgArg(const char* v) : MsgArg(std::string_view(v)) {}
  template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>)
  MsgArg(T* p) : kind_(Kind::Pointer) {
    v_.p = {const_cast<std::remove_cv_t<T>*>(p), TypeTag<std::remove_cv_t<T>>()};
  }

  Kind kind() const { return kind_; }

  template <class T>
  static const void* TypeTag() {
    static const char tag = 0;
    return &tag;
  }

 private:
  friend class MsgArgs;
  struct Str {
    const char* data;
    size_t size;
  };
  struct Ptr {
    void* p;
    const void* tag;
  };
  union Value {
    int32_t i;
    int64_t l;
    float f;
    double d;
    bool b;
    Str s;
    Ptr p;
  };
  Value v_{};
  Kind kind_ = Kind::None;
};

const char* MsgArgKindName(MsgArg::Kind kind);

class MsgArgs {
 public:
  static constexpr size_t kCapacity = 6;

  MsgArgs() = default;
  // More than kCapacity arguments is a programming error: the extra ones are dropped and logged.
  MsgArgs(std::initializer_list<MsgArg> args);

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  MsgArg::Kind KindAt(size_t i) const { return i < count_ ? args_[i].kind_ : MsgArg::Kind::None; }

  // The fast path is inline: handlers of frequent messages read their arguments per post.
  int32_t Int(size_t i, int32_t def = 0) const { return Is(i, MsgArg::Kind::Int) ? args_[i].v_.i : def; }
  int64_t Long(size_t i, int64_t def = 0) const { return Is(i, MsgArg::Kind::Long) ? args_[i].v_.l : def; }
  float Float(size_t i, float def = 0) const { return Is(i, MsgArg::Kind::Float) ? args_[i].v_.f : def; }
  double Double(size_t i, double def = 0) const { return Is(i, MsgArg::Kind::Double) ? args_[i].v_.d : def; }
  bool Bool(size_t i, bool def = false) const { return Is(i, MsgArg::Kind::Bool) ? args_[i].v_.b : def; }
  std::string_view Str(size_t i, std::string_view def = {}) const {
    return Is(i, MsgArg::Kind::String) ? std::string_view(args_[i].v_.s.data, args_[i].v_.s.size) : def;
  }
  template <class T>
  T* Ptr(size_t i) const {
    if (!Is(i, MsgArg::Kind::Pointer)) return nullptr;
    if (args_[i].v_.p.tag != MsgArg::TypeTag<std::remove_cv_t<T>>()) {
      ReportWrongRecord(i);
      return nullptr;
    }
    return static_cast<T*>(args_[i].v_.p.p);
  }

  // The message these arguments travel with, for the error texts; set by the bus.
  void SetMessage(SendType type) const { type_ = type; }
  SendType message() const { return type_; }

 private:
  bool Is(size_t i, MsgArg::Kind want) const {
    if (i < count_ && args_[i].kind_ == want) [[likely]]
      return true;
    ReportMismatch(i, want);
    return false;
  }
  void ReportMismatch(size_t i, MsgArg::Kind want) const;
  void ReportWrongRecord(size_t i) const;

  MsgArg args_[kCapacity];
  uint8_t count_ = 0;
  mutable SendType type_ = SendType::TimeUpdate;
};

}  // namespace lapyard
