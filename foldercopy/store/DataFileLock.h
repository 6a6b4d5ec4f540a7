#pragma once
// One copier at a time reads or writes the data file.

class DataFileLock {
 public:
  // Waits until no other copier of the session holds the lock. A copier that
  // hangs with it is not waited for longer than a few seconds: going on
  // unlocked risks one lost write, waiting for ever loses the whole run.
  DataFileLock();
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

 private:
  void* mutex_;
  bool owned_ = false;
};
