/*
 * Creates a session-local named mutex; finding it already there means another copy runs.
 */
#include "store/InstanceMark.h"

#include <windows.h>

InstanceMark::InstanceMark() {
  mark_ = CreateMutexW(nullptr, FALSE, L"Local\\PELTRIX.Instanz");
  anotherRuns_ = mark_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

InstanceMark::~InstanceMark() {
  if (mark_) CloseHandle(mark_);
}
