/*
 * Computes the location texts of the client. The remote path is cut out by the caption's length,
 * and the default and chosen locations are built by appending. EnterFolder returns the text to
 * list together with the location and caption that follow. Going up lists the location plus "..",
 * then derives the parent from that listed path.
 */
#include "rules/Location.h"

std::wstring RemotePath(std::wstring_view location, std::wstring_view serverCaption) {
  // Example: caption "ftp.x.de" and location "ftp.x.de/html/" give "/html/".
  if (location.size() < serverCaption.size()) return std::wstring(location);
  return std::wstring(location.substr(serverCaption.size()));
}

std::wstring DefaultLocation(std::wstring_view startServer) { return std::wstring(startServer) + L"/html/"; }

std::wstring ChosenLocation(std::wstring_view serverCaption, std::wstring_view folderAnswer) {
  if (folderAnswer.empty()) return std::wstring(serverCaption) + L'/';
  return std::wstring(serverCaption) + L'/' + std::wstring(folderAnswer) + L'/';
}

namespace {

// The parent's location from the listed path ".../name/..": without "/.."
// and then after the last "/" that is left.
std::wstring ParentLocation(std::wstring_view listedPath, std::wstring_view serverCaption) {
  const std::wstring top = std::wstring(serverCaption) + L'/';
  // A path of fewer than three characters has nothing to drop, so the top is returned.
  if (listedPath.size() < 3) return top;
  listedPath.remove_suffix(3);
  const auto slash = listedPath.rfind(L'/');
  if (slash == std::wstring_view::npos) return top;
  // Example: "/html/sub/.." loses "/.." to become "/html/sub"; its last slash keeps "/html/", and
  // the caption is put in front.
  return std::wstring(serverCaption) + std::wstring(listedPath.substr(0, slash + 1));
}

}  // namespace

std::optional<FolderMove> EnterFolder(std::wstring_view folderName, std::wstring_view location,
                                      std::wstring_view serverCaption, std::wstring_view startServer) {
  const std::wstring server(serverCaption);
  if (folderName == L"..") {
    // The top is compared with the start server's name, not with the current caption.
    if (location == std::wstring(startServer) + L'/') return std::nullopt;
    const std::wstring read = std::wstring(location) + L"..";
    return FolderMove{read, ParentLocation(RemotePath(read, server), server), server};
  }
  if (folderName == L".") {
    // Listed through the location text, so that its remote path is "/" for
    // a server caption of any length.
    return FolderMove{server + L'/', server + L'/', server};
  }
  const std::wstring read = std::wstring(location) + std::wstring(folderName);
  const std::wstring path = RemotePath(read, server);
  std::wstring newServer = server;
  if (newServer.ends_with(L'/')) newServer.pop_back();
  // Example: caption "ftp.x.de", location "ftp.x.de/html/" and name "sub" read "ftp.x.de/html/sub"
  // and move to "ftp.x.de/html/sub/".
  return FolderMove{read, newServer + path + L'/', newServer};
}
