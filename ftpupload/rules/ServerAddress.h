#pragma once
// The server name as the user types it: a host, or host:port for a server
// that does not listen on the FTP port.
#include <cstdint>
#include <string>
#include <string_view>

struct ServerAddress {
  std::wstring host;
  std::uint16_t port = 0;  // 0: the FTP default port
};

// "host:port" with exactly one colon, a non-empty host and a port of 1 to
// 65535 in digits connects to that port. Anything else is the host as it
// stands (an address with several colons, a port that is no number), so a
// mistyped port fails to connect instead of quietly using another one.
ServerAddress SplitServerAddress(std::wstring_view serverName);
