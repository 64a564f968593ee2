#pragma once

#include <cstdint>
#include <list>
#include <string_view>

#include "engine/scene/pooled_memory.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Runs every routine of a world, in the order in which they were started.
class Scheduler {
 public:
  /// Runs `routine` up to its first wait.
  void start(const Component& owner, std::string_view name, Routine routine);
  void stop(const Component& owner, std::string_view name);
  void stopAll(const Component& owner);
  bool isRunning(const Component& owner, std::string_view name) const;

  void beginFrame(float frameTime);
  void resumeAll();
  /// Stopping only marks a routine, since it may be the one that is running; this frees the marked ones.
  void sweep();

 private:
  struct Task {
    const Component* owner;  // null once stopped or ended
    std::string_view name;
    Routine routine;
    RoutineCursor cursor;
    std::uint64_t firstFrame;
  };

  void resume(Task& task);

  std::pmr::list<Task> tasks_{pooledMemory()};
  std::uint64_t frame_ = 0;
  float frameTime_ = 0;
};

}  // namespace engine
