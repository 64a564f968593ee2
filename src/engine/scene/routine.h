#pragma once

#include <algorithm>
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Wait;

/// Where a running routine stands: shared by it and the routines that it awaits.
struct RoutineCursor {
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;
  float frameTime = 0;
};

/// A coroutine that runs over many frames. Hand it to `Component::start`, or `co_await` it from another routine, which
/// runs it at once and goes on in the frame in which it ends.
///
/// Take parameters by value. And g++ 12 destroys a temporary twice if it is an aggregate or a lambda written inside a
/// `co_await` expression, so there these may hold only numbers, pointers and references.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
  };

  struct promise_type {
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().cursor = caller.promise().cursor;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Something that a routine can `co_await`. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) {
    RoutineCursor& cursor = *routine.promise().cursor;
    cursor.innermost = routine;
    cursor.wait = this;
    begin(cursor.frameTime);
  }
  void await_resume() const {}

  /// Asked once in each later frame.
  virtual bool isOver(float frameTime) = 0;

 protected:
  ~Wait() = default;
  virtual void begin(float /*frameTime*/) {}
};

class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : left_(seconds) {}
  bool isOver(float frameTime) override { return (left_ -= frameTime) <= 0; }

 private:
  double left_;
};

template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition_(condition) {}
  bool isOver(float) override { return condition_(); }

 private:
  Condition condition_;
};

template <class Show>
class Animate final : public Wait {
 public:
  Animate(float rate, Show show) : rate_(rate), show_(show) {}
  bool isOver(float frameTime) override {
    if (step_ >= 1) return true;
    begin(frameTime);
    return false;
  }

 private:
  void begin(float frameTime) override {
    step_ = std::min(step_ + rate_ * frameTime, 1.0f);
    show_(step_);
  }

  float rate_;
  Show show_;
  float step_ = 0;
};

inline Seconds nextFrame() { return Seconds(0); }
inline Seconds seconds(float duration) { return Seconds(duration); }

/// Ends in the first later frame in which `condition()` holds.
template <class Condition>
Until<Condition> until(Condition condition) {
  return Until<Condition>(condition);
}

/// The stepped loop behind nearly every motion: a step grows from 0 to 1 by `rate` a second and is given to
/// `show(step)` every frame. The first step is shown at once, and the routine goes on in the frame after step 1.
template <class Show>
Animate<Show> animate(float rate, Show show) {
  return Animate<Show>(rate, show);
}

/// A timer that counts as `animate` does, the current frame included.
inline auto countDown(float duration) {
  return animate(1 / duration, [](float) {});
}

}  // namespace engine
