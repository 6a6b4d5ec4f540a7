#pragma once
// Where a remote file is put to be looked at in the text editor.
#include <string>

// A new, empty folder under the system's temporary folder; empty when none
// can be made. The editor keeps its file open, so the folder stays.
std::wstring NewViewerFolder();
