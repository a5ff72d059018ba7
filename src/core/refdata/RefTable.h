#pragma once
// A loaded reference table: rows by key, iterated in the order of the file. Several
// tables are used by position (wheel sectors, refit rows), so a key that appears again
// replaces its row in place instead of moving it to the end.
//
//   for (const RefSpin& row : RefSpin::cacheMap) ...
//   const RefSpin* row = RefSpin::cacheMap.Find(3);   // nullptr when absent, no log

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lapyard {

template <class TKey>
struct RefKeyHash : std::hash<TKey> {};

// Lets a string-keyed table be searched with a string_view without building a string.
template <>
struct RefKeyHash<std::string> {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class TKey, class T>
class RefTable {
 public:
  using key_type = TKey;
  using value_type = T;
  using const_iterator = typename std::deque<T>::const_iterator;

  // Stores the row under the key; a key already present keeps its position and gets the
  // new row. Rows live in a deque so that pointers handed out stay valid while loading.
  T& Set(const TKey& key, T row) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      rows_[it->second] = std::move(row);
      return rows_[it->second];
    }
    index_.emplace(key, rows_.size());
    rows_.push_back(std::move(row));
    return rows_.back();
  }

  template <class K>
  const T* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &rows_[it->second];
  }
  template <class K>
  bool Contains(const K& key) const {
    return index_.find(key) != index_.end();
  }

  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // Row by file position (0 first).
  const T& operator[](size_t position) const { return rows_[position]; }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }

  void Clear() {
    rows_.clear();
    index_.clear();
  }

 private:
  std::deque<T> rows_;
  std::unordered_map<TKey, size_t, RefKeyHash<TKey>, std::equal_to<>> index_;
};

}  // namespace lapyard
