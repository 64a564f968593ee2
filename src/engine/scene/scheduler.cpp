/*
 * Runs coroutines over many frames, each held in a task with its owner. A frame calls beginFrame,
 * then resumeAll unless the game is paused, then sweep. A null owner marks a task as over, and it
 * keeps its place in the list until the sweep.
 */
#include "engine/scene/scheduler.h"

namespace engine {

void* Routine::promise_type::operator new(size_t size) { return pooledMemory()->allocate(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { pooledMemory()->deallocate(frame, size); }

void Scheduler::start(const Component& owner, std::string_view name, Routine routine) {
  const Routine::Handle handle = routine.handle_;
  Task& task = tasks_.emplace_back(Task{&owner, name, std::move(routine), {.innermost = handle}, frame_});
  // A list node never moves, so routines awaited later can share this pointer.
  handle.promise().cursor = &task.cursor;
  resume(task);
}

void Scheduler::stop(const Component& owner, std::string_view name) {
  for (Task& task : tasks_) {
    if (task.owner == &owner && task.name == name) task.owner = nullptr;
  }
}

void Scheduler::stopAll(const Component& owner) {
  for (Task& task : tasks_) {
    if (task.owner == &owner) task.owner = nullptr;
  }
}

bool Scheduler::isRunning(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(tasks_, [&](const Task& task) { return task.owner == &owner && task.name == name; });
}

void Scheduler::beginFrame(float frameTime) {
  ++frame_;
  frameTime_ = frameTime;
}

void Scheduler::resumeAll() {
  for (Task& task : tasks_) {
    // A task started in this frame has run already. The owner is asked for twice because the
    // wait's condition may stop the task.
    if (task.owner && task.firstFrame != frame_ && task.cursor.wait->isOver(frameTime_) && task.owner) resume(task);
  }
}

void Scheduler::resume(Task& task) {
  task.cursor.frameTime = frameTime_;
  task.cursor.innermost.resume();
  if (!task.routine.handle_.done()) return;
  // Comes before the rethrow, so that a routine that failed is not resumed again.
  task.owner = nullptr;
  task.routine.await_resume();  // passes on what it threw
}

void Scheduler::sweep() {
  tasks_.remove_if([](const Task& task) { return !task.owner; });
}

}  // namespace engine
