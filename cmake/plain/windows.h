// Stands in front of the system's windows.h for code built on plain values
// (a tool's rules): such code takes and returns texts and numbers and leaves
// every platform call to its callers.
#error "Rules work on plain values: windows.h is not for them (see docs/architecture.md)."
