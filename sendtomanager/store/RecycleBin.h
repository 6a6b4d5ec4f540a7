#pragma once
// Moving entry files into the recycle bin, from where the user can restore them.
#include <windows.h>

#include <string>
#include <vector>

#include "rules/RecycleRequest.h"

// Hands the paths to the shell's delete operation with the options' flags.
// True when the shell reports success and nothing was aborted; no paths do
// nothing and give false. `aborted`, when given, tells whether the user
// stopped the operation.
bool RecycleKillFiles(const std::vector<std::wstring>& paths, const RecycleOptions& options, HWND owner = nullptr,
                      bool* aborted = nullptr);
