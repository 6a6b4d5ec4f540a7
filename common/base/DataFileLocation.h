#pragma once
// Where a tool keeps its data file.
#include <string>

// The full path of the data file in the user's local application-data
// folder, as Explorer's "Shell Folders" names it. A file of that name left in
// the Windows folder by older versions moves there once; the old file goes
// only when the new one exists. Without that folder the data file stays in
// the Windows folder.
std::wstring LocateDataFile(const std::wstring& fileName);
