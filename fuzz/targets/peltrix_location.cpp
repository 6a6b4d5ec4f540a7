// The FTP uploader's location text: any text, even one shorter than the
// server name, gives a remote path; and going into a folder and then to ".."
// gives back the location it started from.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Location.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lines: the server name, the folders of a remote path, then a folder name.
  const std::vector<std::wstring> lines = Lines(WideText(data, size));
  const std::wstring server = lines[0];
  const std::wstring folder = lines.back();

  // Any location text against any server name.
  for (const std::wstring& line : lines) {
    const std::wstring path = RemotePath(line, server);
    PROPERTY(line.ends_with(path));
    EnterFolder(L"..", line, server, server);
    EnterFolder(folder, line, server, server);
  }

  // A folder location of this server: the server name, then "/" and each
  // folder with its "/".
  if (server.empty() || server.ends_with(L'/')) return 0;
  std::wstring location = server + L'/';
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (lines[i].empty() || lines[i].find(L'/') != std::wstring::npos) return 0;
    location += lines[i] + L'/';
  }
  PROPERTY(RemotePath(location, server).starts_with(L'/'));
  if (folder.empty() || folder == L"." || folder == L".." || folder.find(L'/') != std::wstring::npos) return 0;
  const auto down = EnterFolder(folder, location, server, server);
  PROPERTY(down && down->location == location + folder + L'/' && down->serverCaption == server);
  const auto up = EnterFolder(L"..", down->location, down->serverCaption, server);
  PROPERTY(up && up->location == location && up->serverCaption == server);
  return 0;
}
