#pragma once
// The launcher's short waits count seconds of the day, which start again at midnight.

// Whether the given seconds have passed since the start. When the time of
// day is earlier than the start, midnight has passed: the start moves back
// one day (86400 seconds) and stays there for the next calls.
bool SleepIsOver(double& startSecondOfDay, double nowSecondOfDay, double seconds);
