#pragma once
// A real FTP server on loopback for the uploader's tests (ftp_server.py,
// run by the system's Python, which Wine starts as a program of the host).
// It serves a temporary root folder and ends with the test.
#include <windows.h>

#include <string>

#include "testing/Driver.h"
#include "testing/FileBytes.h"
#include "testing/TempFolder.h"

class FtpServer {
 public:
  static constexpr wchar_t kUser[] = L"eva";
  static constexpr wchar_t kPassword[] = L"geheim7";

  // `mode`: "normal", "stall" (accepts and never answers), "refuse"
  // (nothing listens) or "drop:N" (a transfer breaks off after N bytes).
  explicit FtpServer(const std::string& mode = "normal") {
    WriteFileBytes(alive(), "");
    std::string command = std::string("/usr/bin/python3 ") + PELTRIX_FTP_SERVER_SCRIPT + " --root " +
                          Quoted(UnixPath(root.path())) + " --port-file " + Quoted(UnixPath(portFile())) + " --alive " +
                          Quoted(UnixPath(alive())) + " --log " + Quoted(UnixPath(logFile())) + " --mode " + mode;
    std::wstring line(command.begin(), command.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
      // A program of the host gets no real process handle; the server ends
      // when its file of life goes.
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    driver::WaitUntil([&] { return !ReadFileBytes(portFile()).empty(); }, 15000);
    const std::string port = ReadFileBytes(portFile());
    if (!port.empty()) address_ = L"127.0.0.1:" + std::wstring(port.begin(), port.end());
  }
  ~FtpServer() { DeleteFileW(alive().c_str()); }
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  // "127.0.0.1:port", as the user types a server with its port; empty when
  // the server did not start.
  const std::wstring& address() const { return address_; }
  // A path inside the served root, "html\\a.txt" for /html/a.txt.
  std::wstring operator/(const std::wstring& relative) const { return root / relative; }
  // What the server recorded of the uploads: "stor T NAME" and "received T NAME BYTES" lines.
  std::string Log() const { return ReadFileBytes(logFile()); }

  TempFolder root;

 private:
  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
  static std::string UnixPath(const std::wstring& windowsPath) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return {};
    char* unix = toUnix(windowsPath.c_str());
    if (!unix) return {};
    std::string path(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
  }
  std::wstring alive() const { return control_ / L"alive"; }
  std::wstring portFile() const { return control_ / L"port"; }
  std::wstring logFile() const { return control_ / L"log"; }

  TempFolder control_;
  std::wstring address_;
};
