#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

/// A reference for components that point at each other, so that one of them is built before its target.
///
///     auto help = Link<Help>::later();
///     auto& pool = object.add<Pool>({.mc_Help = help});
///     help.bind(object.add<Help>({.mc_Pool = pool}));
template <class T>
class Link {
 public:
  Link(T& target) : cell_(std::make_shared<T*>(&target)) {}

  static Link later() { return Link(); }
  /// Reaches every copy of this link.
  T& bind(T& target) const { return *(*cell_ = &target); }

  T& operator*() const {
    if (!*cell_) throw std::logic_error("a link was used before it was bound");
    return **cell_;
  }
  T* operator->() const { return &**this; }

 private:
  Link() : cell_(std::make_shared<T*>(nullptr)) {}

  std::shared_ptr<T*> cell_;
};

}  // namespace engine
