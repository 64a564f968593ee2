#include "services/plugins/courier.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>

namespace plugins {
namespace {

class AnswerThread {
 public:
  void add(Answer answer) {
    const std::scoped_lock lock(mutex_);
    waiting_.push(std::move(answer));
    arrived_.notify_one();
  }

 private:
  void run(const std::stop_token& stop) {
    while (const Answer answer = next(stop)) answer();
  }

  /// Empty once there is none left and the thread is to end.
  Answer next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) return {};
    Answer answer = std::move(waiting_.front());
    waiting_.pop();
    return answer;
  }

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::queue<Answer> waiting_;
  std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};  // last, so that it is joined first
};

}  // namespace

Courier directCourier() {
  return [](const Answer& answer) { answer(); };
}

Courier threadCourier() {
  return [thread = std::make_shared<AnswerThread>()](Answer answer) { thread->add(std::move(answer)); };
}

}  // namespace plugins
