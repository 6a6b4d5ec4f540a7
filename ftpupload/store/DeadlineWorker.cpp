#include "store/DeadlineWorker.h"

#include <condition_variable>
#include <mutex>

struct DeadlineWorker::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  std::function<void()> call;
  bool hasCall = false;
  bool done = false;
  bool quit = false;
};

DeadlineWorker::DeadlineWorker(std::chrono::milliseconds deadline)
    : deadline_(deadline), shared_(std::make_shared<Shared>()) {}

DeadlineWorker::~DeadlineWorker() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->quit = true;
  }
  shared_->wake.notify_one();
  thread_.join();
}

bool DeadlineWorker::Run(std::function<void()> call) {
  if (missed_) return false;
  if (!thread_.joinable()) thread_ = std::thread([shared = shared_] { Serve(shared); });
  std::unique_lock lock(shared_->mutex);
  shared_->call = std::move(call);
  shared_->hasCall = true;
  shared_->done = false;
  shared_->wake.notify_one();
  if (shared_->finished.wait_for(lock, deadline_, [this] { return shared_->done; })) return true;
  // The thread ends by itself once the call returns; it holds the shared
  // state, not this object.
  missed_ = true;
  shared_->quit = true;
  lock.unlock();
  thread_.detach();
  return false;
}

void DeadlineWorker::Serve(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return shared->hasCall || shared->quit; });
    if (!shared->hasCall) return;
    auto call = std::move(shared->call);
    shared->hasCall = false;
    lock.unlock();
    call();
    lock.lock();
    shared->done = true;
    shared->finished.notify_one();
  }
}
