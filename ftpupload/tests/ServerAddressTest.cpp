/*
 * Checks that SplitServerAddress splits a server text into host and port only at a single colon
 * that follows a non-empty host and is followed by a port from 1 to 65535 without leading zeros;
 * any other text stays whole as the host, with port 0.
 */
#include "rules/ServerAddress.h"

#include <gtest/gtest.h>

TEST(ServerAddress, HostColonPortOrTheDefaultPort) {
  // Port 0 stands for no port given in the text.
  struct Case {
    const wchar_t* server;
    const wchar_t* host;
    int port;
  } cases[] = {
      {L"ftp.beispiel.de", L"ftp.beispiel.de", 0},
      {L"127.0.0.1:2121", L"127.0.0.1", 2121},
      {L"ftp.beispiel.de:21", L"ftp.beispiel.de", 21},
      {L"localhost:65535", L"localhost", 65535},
      {L"localhost:1", L"localhost", 1},
      // Not a port: the text stays the host, and connecting to it fails.
      {L"localhost:0", L"localhost:0", 0},
      {L"localhost:65536", L"localhost:65536", 0},
      {L"localhost:002121", L"localhost:002121", 0},
      {L"localhost:21a", L"localhost:21a", 0},
      {L"localhost:", L"localhost:", 0},
      {L":2121", L":2121", 0},
      {L"::1", L"::1", 0},
      {L"fe80::1:21", L"fe80::1:21", 0},
      {L"", L"", 0},
  };
  for (const auto& c : cases) {
    const ServerAddress address = SplitServerAddress(c.server);
    EXPECT_EQ(address.host, c.host) << c.server;
    EXPECT_EQ(address.port, c.port) << c.server;
  }
}
