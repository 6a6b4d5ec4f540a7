#include "store/DeadlineWorker.h"

#include <windows.h>

#include <atomic>

// What the caller and the worker thread share; it lives as long as either
// holds it, so that a worker left behind at a deadline can still finish.
struct DeadlineWorker::Shared {
  Shared() : wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)), done(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  ~Shared() {
    CloseHandle(wake);
    CloseHandle(done);
  }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  HANDLE wake;  // a call is waiting, or the worker is to end
  HANDLE done;  // the call has returned
  std::function<void()> call;
  std::atomic<bool> quit = false;
};

DeadlineWorker::DeadlineWorker(std::chrono::milliseconds deadline)
    : deadline_(deadline), shared_(std::make_shared<Shared>()) {}

DeadlineWorker::~DeadlineWorker() {
  if (!thread_) return;
  shared_->quit = true;
  SetEvent(shared_->wake);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
}

bool DeadlineWorker::Run(std::function<void()> call) {
  if (missed_) return false;
  if (!thread_) {
    auto* held = new std::shared_ptr<Shared>(shared_);
    thread_ = CreateThread(nullptr, 0, &DeadlineWorker::Serve, held, 0, nullptr);
    if (!thread_) {
      delete held;
      return false;
    }
  }
  shared_->call = std::move(call);
  SetEvent(shared_->wake);
  if (WaitForSingleObject(shared_->done, static_cast<DWORD>(deadline_.count())) == WAIT_OBJECT_0) return true;
  // The thread ends by itself once the call returns; it holds the shared
  // state, not this object.
  missed_ = true;
  shared_->quit = true;
  CloseHandle(thread_);
  thread_ = nullptr;
  return false;
}

unsigned long __stdcall DeadlineWorker::Serve(void* held) {
  const std::shared_ptr<Shared> shared = *static_cast<std::shared_ptr<Shared>*>(held);
  delete static_cast<std::shared_ptr<Shared>*>(held);
  for (;;) {
    WaitForSingleObject(shared->wake, INFINITE);
    if (shared->quit) return 0;
    std::function<void()> call = std::move(shared->call);
    call();
    SetEvent(shared->done);
    if (shared->quit) return 0;
  }
}
