#pragma once
// Process-wide managers: created on first use, never destroyed. Tests get a fresh set by
// running each test case in its own process.

namespace lapyard {

class ISingleton {};

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    // Leaked on purpose: managers are touched from static destructors' time (log, store
    // flush at exit) and must never be destroyed under a late caller.
    static T* instance = new T();
    return *instance;
  }

 protected:
  Singleton() = default;
};

}  // namespace lapyard
