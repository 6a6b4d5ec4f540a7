#include "store/DataFileLock.h"

#include <windows.h>

#include "store/StoreNames.h"

namespace {

constexpr DWORD kLongestWaitMs = 10000;

}  // namespace

DataFileLock::DataFileLock() : mutex_(CreateMutexW(nullptr, FALSE, kDataFileMutex)) {
  if (!mutex_) return;
  // An abandoned lock (its copier ended while holding it) is ours now.
  const DWORD waited = WaitForSingleObject(mutex_, kLongestWaitMs);
  owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

DataFileLock::~DataFileLock() {
  if (!mutex_) return;
  if (owned_) ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}
