#include "rules/Location.h"

#include <gtest/gtest.h>

#include <optional>

TEST(Location, RemotePathDropsAsManyCharactersAsTheServerCaptionHas) {
  struct Case {
    const wchar_t* location;
    const wchar_t* server;
    const wchar_t* path;
  } cases[] = {
      {L"ftp.beispiel.de/html/", L"ftp.beispiel.de", L"/html/"},
      {L"ftp.beispiel.de/", L"ftp.beispiel.de", L"/"},
      // The start is not compared: an edited server caption cuts by its length.
      {L"ftp.alt.de/html/", L"ftp.neu.de", L"/html/"},
      {L"ftp.beispiel.de/html/", L"ftp.x.de", L"piel.de/html/"},
      // Shorter than the caption: a remote path already.
      {L"/html/", L"ftp.beispiel.de", L"/html/"},
      {L"ftp.beispiel.de", L"ftp.beispiel.de", L""},
      {L"/html/", L"", L"/html/"},
      {L"", L"ftp.beispiel.de", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(RemotePath(c.location, c.server), c.path) << c.location << " " << c.server;
}

TEST(Location, StartLocations) {
  EXPECT_EQ(DefaultLocation(L"ftp.beispiel.de"), L"ftp.beispiel.de/html/");
  EXPECT_EQ(ChosenLocation(L"ftp.beispiel.de", L"html"), L"ftp.beispiel.de/html/");
  EXPECT_EQ(ChosenLocation(L"ftp.beispiel.de", L"www/kunden"), L"ftp.beispiel.de/www/kunden/");
  EXPECT_EQ(ChosenLocation(L"ftp.beispiel.de", L""), L"ftp.beispiel.de/");
}

TEST(Location, EnteringFolders) {
  struct Case {
    const wchar_t* name;
    const wchar_t* location;
    const wchar_t* server;
    const wchar_t* startServer;
    std::optional<FolderMove> move;
  } cases[] = {
      {L"docs", L"ftp.x.de/html/", L"ftp.x.de", L"ftp.x.de",
       FolderMove{L"ftp.x.de/html/docs", L"ftp.x.de/html/docs/", L"ftp.x.de"}},
      {L"docs", L"ftp.x.de/", L"ftp.x.de", L"ftp.x.de", FolderMove{L"ftp.x.de/docs", L"ftp.x.de/docs/", L"ftp.x.de"}},
      // A server caption typed with a trailing "/" loses it at the first folder.
      {L"docs", L"ftp.x.de//html/", L"ftp.x.de/", L"ftp.x.de/",
       FolderMove{L"ftp.x.de//html/docs", L"ftp.x.de/html/docs/", L"ftp.x.de"}},
      {L"..", L"ftp.x.de/html/sub/", L"ftp.x.de", L"ftp.x.de",
       FolderMove{L"ftp.x.de/html/sub/..", L"ftp.x.de/html/", L"ftp.x.de"}},
      {L"..", L"ftp.x.de/html/", L"ftp.x.de", L"ftp.x.de", FolderMove{L"ftp.x.de/html/..", L"ftp.x.de/", L"ftp.x.de"}},
      // At the top ".." does nothing and asks the server nothing.
      {L"..", L"ftp.x.de/", L"ftp.x.de", L"ftp.x.de", std::nullopt},
      // The top is the start server's; under an edited caption ".." stays at the root.
      {L"..", L"ftp.neu.de/", L"ftp.neu.de", L"ftp.x.de", FolderMove{L"ftp.neu.de/..", L"ftp.neu.de/", L"ftp.neu.de"}},
      // Never cut past the start of the text: too short becomes the server and "/".
      {L"..", L"ftp.x.de", L"ftp.x.de", L"ftp.x.de", FolderMove{L"ftp.x.de..", L"ftp.x.de/", L"ftp.x.de"}},
      {L"..", L"", L" ", L"", FolderMove{L"..", L" /", L" "}},
      // The one-blank caption of a client started without settings still cuts one character.
      {L"..", L"/html/", L" ", L"", FolderMove{L"/html/..", L" /", L" "}},
      {L"..", L"ftp.x.de/html", L"ftp.x.de", L"ftp.x.de", FolderMove{L"ftp.x.de/html..", L"ftp.x.de/", L"ftp.x.de"}},
      {L".", L"ftp.x.de/html/sub/", L"ftp.x.de", L"ftp.x.de", FolderMove{L"ftp.x.de/", L"ftp.x.de/", L"ftp.x.de"}},
      {L".", L"", L"f", L"", FolderMove{L"f/", L"f/", L"f"}},
  };
  for (const auto& c : cases) {
    const auto move = EnterFolder(c.name, c.location, c.server, c.startServer);
    ASSERT_EQ(move.has_value(), c.move.has_value()) << c.name << " at " << c.location;
    if (!move) continue;
    EXPECT_EQ(move->readLocation, c.move->readLocation) << c.name << " at " << c.location;
    EXPECT_EQ(move->location, c.move->location) << c.name << " at " << c.location;
    EXPECT_EQ(move->serverCaption, c.move->serverCaption) << c.name << " at " << c.location;
  }
}

TEST(Location, ReadLocationsAskTheServerForTheExpectedPaths) {
  // What the server is asked for, through the same cut as every listing.
  const auto down = EnterFolder(L"docs", L"ftp.x.de/html/", L"ftp.x.de", L"ftp.x.de");
  const auto up = EnterFolder(L"..", L"ftp.x.de/html/sub/", L"ftp.x.de", L"ftp.x.de");
  const auto root = EnterFolder(L".", L"ftp.x.de/html/", L"ftp.x.de", L"ftp.x.de");
  const auto rootOfShortCaption = EnterFolder(L".", L"f/html/", L"f", L"f");
  ASSERT_TRUE(down && up && root && rootOfShortCaption);
  EXPECT_EQ(RemotePath(down->readLocation, L"ftp.x.de"), L"/html/docs");
  EXPECT_EQ(RemotePath(up->readLocation, L"ftp.x.de"), L"/html/sub/..");
  EXPECT_EQ(RemotePath(root->readLocation, L"ftp.x.de"), L"/");
  EXPECT_EQ(RemotePath(rootOfShortCaption->readLocation, L"f"), L"/");
}
