#pragma once
// The folder into which the sent files are copied before they go up:
// "Brisquel\Peltrix" in the user's application-data folder.
#include <string>
#include <string_view>
#include <vector>

// The folders to create, outermost first; the last is the staging folder,
// without a trailing backslash. None without an application-data folder:
// then nothing may be staged, uploaded or deleted, for any other place
// would be the current folder.
std::vector<std::wstring> StagingFolderLevels(std::wstring_view appDataFolder);
