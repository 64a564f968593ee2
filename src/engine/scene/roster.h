#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The switched-on components of one kind, in the order in which they came on. It may change while it is walked.
template <class T>
class Roster {
 public:
  Roster() { members_.reserve(kRoom); }

  void add(T& member) { members_.push_back(&member); }
  void remove(const T& member) {
    *std::ranges::find(members_, &member) = nullptr;
    hasGaps_ = true;
  }

  /// Those who join during the walk are left for the next one.
  template <class Visit>
  void forEach(Visit visit) const {
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i]) visit(*members_[i]);
    }
  }

  /// Not during a walk.
  void closeGaps() {
    if (hasGaps_) std::erase(members_, nullptr);
    hasGaps_ = false;
  }

 private:
  static constexpr size_t kRoom = 1024;

  std::vector<T*> members_;
  bool hasGaps_ = false;
};

}  // namespace engine
