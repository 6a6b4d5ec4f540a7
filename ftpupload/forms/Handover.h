#pragma once
// How a second copy of the program hands over to the one that runs.
#include "ui/WindowLayer.h"

#include <string>

// Brings the visible window of another process that carries this title to
// the front (the running copy's client, or its wait window during a run).
void BringToFront(const std::wstring& title);
