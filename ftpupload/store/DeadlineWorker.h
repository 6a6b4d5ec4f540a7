#pragma once
// Runs blocking calls on a thread of its own and waits for each of them at
// most until a deadline. The platform's FTP client honours no timeout of its
// own (a server that accepts and never answers holds a call for minutes); a
// caller that has waited long enough closes the call's handles, which ends
// the call, and goes on without it.
#include <chrono>
#include <functional>
#include <memory>

class DeadlineWorker {
 public:
  explicit DeadlineWorker(std::chrono::milliseconds deadline);
  ~DeadlineWorker();
  DeadlineWorker(const DeadlineWorker&) = delete;
  DeadlineWorker& operator=(const DeadlineWorker&) = delete;

  // Runs `call` on the worker thread and waits for it; false when it had not
  // returned at the deadline. The call must own what it uses (copies and
  // shared pointers): after a missed deadline it runs on to its end alone,
  // and the worker takes no further calls.
  bool Run(std::function<void()> call);
  bool MissedDeadline() const { return missed_; }

 private:
  struct Shared;
  static unsigned long __stdcall Serve(void* shared);

  std::chrono::milliseconds deadline_;
  std::shared_ptr<Shared> shared_;
  void* thread_ = nullptr;  // the platform's own thread: the C++ library's costs the programs 20 KB
  bool missed_ = false;
};
