#pragma once
// The location text of the client: the server name followed by an absolute
// remote path, for example "ftp.beispiel.de/html/". Folder locations end in
// "/". The remote path is what follows as many characters as the server
// name caption has; the text is not tested to start with that name, because
// the user may edit both.
#include <optional>
#include <string>
#include <string_view>

// The location text without its first serverCaption.size() characters; a
// text shorter than that is a remote path already and stays as it is.
std::wstring RemotePath(std::wstring_view location, std::wstring_view serverCaption);

// Where a connection opens when this run chose no folder: the start server
// name and "/html/".
std::wstring DefaultLocation(std::wstring_view startServer);

// The location after the user named the target folder at the first run:
// server, "/", folder, "/"; without an answer the server's top, server "/".
std::wstring ChosenLocation(std::wstring_view serverCaption, std::wstring_view folderAnswer);

// Entering a folder of the listing.
struct FolderMove {
  std::wstring readLocation;   // the location text whose folder is listed
  std::wstring location;       // the location text afterwards
  std::wstring serverCaption;  // the server name caption afterwards
};

// ".." goes up one level; at the top (the start server name and "/") it
// does nothing. Going up never cuts past the start of the remote path: a
// location too short to lose a level becomes the server name and "/".
// "." goes to the server's root. Any other name goes one level down; a
// server caption that ends in "/" loses it then.
std::optional<FolderMove> EnterFolder(std::wstring_view folderName, std::wstring_view location,
                                      std::wstring_view serverCaption, std::wstring_view startServer);
