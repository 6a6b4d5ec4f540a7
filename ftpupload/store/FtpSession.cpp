/*
 * Drives the platform's FTP client for one server connection, sending every blocking client call
 * through Run. Run hands the call to a DeadlineWorker and collects both the success flag and the
 * server's reply status. The session keeps the root and connection handles between calls, and the
 * folder, listing and transfer calls all use the connection handle that a successful Open stored.
 * A missed deadline makes Abandon close both handles and mark the session broken, so later calls
 * fail at once until the next Open. Transfers move data in 256 KiB pieces, each its own
 * deadline-bound call, and a successful one ends with a NOOP check.
 */
#include "store/FtpSession.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <iterator>

#include "base/FileDirPath.h"
#include "rules/TransferFlags.h"
#include "rules/UploaderTexts.h"

// The transfer-type and flag values from rules/TransferFlags.h go straight into the client calls,
// so they must equal the platform's constants; a mismatch stops the build.
static_assert(kAsciiTransfer == FTP_TRANSFER_TYPE_ASCII);
static_assert(kReloadFlag == INTERNET_FLAG_RELOAD);
static_assert(kPassiveFlag == INTERNET_FLAG_PASSIVE);

namespace {

// Each piece is its own deadline-bound call, so a transfer may take any total time as long as
// every 256 KiB moves within one deadline.
constexpr DWORD kChunkBytes = 256 * 1024;

// Rebuilds a 64-bit value from two 32-bit halves: high 1 and low 5 give 4294967301.
std::uint64_t Join(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

std::wstring FromAnsi(const std::string& text) {
  if (text.empty()) return {};
  // Each ANSI byte yields at most one UTF-16 unit, so the byte count is room enough; a failed
  // conversion returns 0 and leaves empty text.
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                         static_cast<int>(wide.size()));
  wide.resize(static_cast<size_t>(std::max(length, 0)));
  return wide;
}

// The status of the last reply on the calling thread. The ANSI call is the
// one that gives the reply's text on every system the program runs on.
std::wstring LastReply() {
  DWORD error = 0;
  std::string text(1024, '\0');
  DWORD length = static_cast<DWORD>(text.size());
  // When 1024 bytes are too few, the call puts the needed size into length, and the second call
  // gets one byte more than that.
  if (!InternetGetLastResponseInfoA(&error, text.data(), &length) && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    text.assign(length + 1, '\0');
    length = static_cast<DWORD>(text.size());
    InternetGetLastResponseInfoA(&error, text.data(), &length);
  }
  // Building the string from c_str cuts the buffer at its first zero, dropping the unused tail.
  return LastResponseText(error, FromAnsi(text.c_str()));
}

// Status without reply text, for local errors and timeouts; a timeout gives "12002 " in the tests.
std::wstring FailureStatus(DWORD error) { return LastResponseText(error, L""); }

// A found entry joins the listing when its name field holds a name.
void AddListingEntry(const WIN32_FIND_DATAW& record, std::vector<ListingEntry>& listing) {
  if (auto name = NameOfFindRecord({record.cFileName, std::size(record.cFileName)}))
    listing.push_back({*name, record.dwFileAttributes,
                       Join(record.ftLastWriteTime.dwHighDateTime, record.ftLastWriteTime.dwLowDateTime),
                       Join(record.nFileSizeHigh, record.nFileSizeLow)});
}

}  // namespace

FtpSession::FtpSession(std::chrono::milliseconds deadline) : deadline_(deadline) {}

FtpSession::~FtpSession() {
  if (internet_ || connection_) Close();
}

FtpReply FtpSession::Run(std::function<bool()> call) {
  // A broken session has no handles left, so every call fails at once with the timeout status
  // until Open clears the flag.
  if (broken_) return {false, FailureStatus(ERROR_INTERNET_TIMEOUT)};
  if (!worker_) worker_ = std::make_unique<DeadlineWorker>(deadline_);
  // The reply is also owned by the lambda, so a call still running after a missed deadline writes
  // into live storage, not into this frame.
  auto reply = std::make_shared<FtpReply>();
  if (worker_->Run([call = std::move(call), reply] {
        reply->ok = call();
        reply->status = LastReply();
      }))
    return *reply;
  // The deadline passed: closing the handles ends the stuck call, and the broken flag fails the
  // calls after it.
  Abandon();
  return {false, FailureStatus(ERROR_INTERNET_TIMEOUT)};
}

void FtpSession::Abandon() {
  broken_ = true;
  // Closing a connection's handle ends the calls that wait on it; closing
  // the root handle ends a connect that has no connection handle yet.
  if (connection_) InternetCloseHandle(connection_);
  if (internet_) InternetCloseHandle(internet_);
  connection_ = nullptr;
  internet_ = nullptr;
}

FtpReply FtpSession::Open(const ServerAddress& server, const std::wstring& user, const std::wstring& password,
                          bool passive) {
  if (internet_ || connection_) Close();
  // A worker that reports a missed deadline is replaced by a fresh one before the new connect.
  if (!worker_ || worker_->MissedDeadline()) worker_ = std::make_unique<DeadlineWorker>(deadline_);
  broken_ = false;
  internet_ = InternetOpenW(L"FTP Demo", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
  if (!internet_) return {false, FailureStatus(GetLastError())};
  // The new handle comes back through shared storage for the same reason as the reply in Run.
  auto connection = std::make_shared<HINTERNET>(nullptr);
  FtpReply reply = Run([internet = internet_, server, user, password, flags = ConnectFlags(passive), connection] {
    *connection = InternetConnectW(internet, server.host.c_str(), server.port, user.c_str(), password.c_str(),
                                   INTERNET_SERVICE_FTP, flags, 0);
    return *connection != nullptr;
  });
  // Only a successful login stores the handle and sets both flags; hadConnection_ is never cleared
  // again.
  if (reply.ok) {
    connection_ = *connection;
    open_ = true;
    hadConnection_ = true;
  }
  return reply;
}

FtpReply FtpSession::Close() {
  FtpReply reply{true, kStatusOk};
  if (internet_ || connection_) {
    reply = Run([connection = connection_, internet = internet_] {
      // The connection is closed before the root handle it came from; only the connection's close
      // decides the result.
      const bool closed = !connection || InternetCloseHandle(connection);
      if (internet) InternetCloseHandle(internet);
      return closed;
    });
  }
  // Handles are forgotten and open_ cleared even when the close failed.
  connection_ = nullptr;
  internet_ = nullptr;
  open_ = false;
  return reply;
}

FtpReply FtpSession::SetCurrentFolder(const std::wstring& path) {
  return Run([connection = connection_, path] { return FtpSetCurrentDirectoryW(connection, path.c_str()) != FALSE; });
}

FtpReply FtpSession::List(const std::wstring& pattern, std::vector<ListingEntry>& entries) {
  // Entries gather in shared storage and replace the caller's vector afterwards, also when the
  // call failed.
  auto listed = std::make_shared<std::vector<ListingEntry>>();
  FtpReply reply = Run([connection = connection_, pattern, listed] {
    WIN32_FIND_DATAW record{};
    HINTERNET search = FtpFindFirstFileW(connection, pattern.c_str(), &record, 0, 0);
    // An empty folder fails the search and leaves the name empty.
    AddListingEntry(record, *listed);
    if (!search) return false;
    for (;;) {
      // Each further record is read into a name field zeroed first, like the first record's, so no
      // characters of a longer earlier name remain.
      std::fill(std::begin(record.cFileName), std::end(record.cFileName), L'\0');
      if (!InternetFindNextFileW(search, &record)) break;
      AddListingEntry(record, *listed);
    }
    InternetCloseHandle(search);
    return true;
  });
  entries = std::move(*listed);
  return reply;
}

FtpReply FtpSession::RemoveFolder(const std::wstring& name) {
  return Run([connection = connection_, name] { return FtpRemoveDirectoryW(connection, name.c_str()) != FALSE; });
}

FtpReply FtpSession::RemoveFile(const std::wstring& name) {
  return Run([connection = connection_, name] { return FtpDeleteFileW(connection, name.c_str()) != FALSE; });
}

FtpReply FtpSession::MakeFolder(const std::wstring& name) {
  return Run([connection = connection_, name] { return FtpCreateDirectoryW(connection, name.c_str()) != FALSE; });
}

FtpReply FtpSession::Rename(const std::wstring& from, const std::wstring& to) {
  return Run(
      [connection = connection_, from, to] { return FtpRenameFileW(connection, from.c_str(), to.c_str()) != FALSE; });
}

// The close of a transfer reads the server's last word on it without
// telling; a connection that died before is found by asking once more.
FtpReply FtpSession::Confirm() {
  return Run([connection = connection_] {
    // FALSE tells the client that no data connection follows, so this is a bare control exchange
    // that fails on a dead connection.
    return FtpCommandW(connection, FALSE, FTP_TRANSFER_TYPE_BINARY, L"NOOP", 0, nullptr) != FALSE;
  });
}

FtpReply FtpSession::Upload(const std::wstring& localPath, const std::wstring& remoteName, std::uint32_t flags) {
  // Opening the local file first means a missing or locked file fails before anything reaches the
  // server.
  HANDLE local = CreateFileW(localPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (local == INVALID_HANDLE_VALUE) return {false, FailureStatus(GetLastError())};
  auto file = std::make_shared<HINTERNET>(nullptr);
  FtpReply reply = Run([connection = connection_, remoteName, flags, file] {
    *file = FtpOpenFileW(connection, remoteName.c_str(), GENERIC_WRITE, flags, 0);
    return *file != nullptr;
  });
  if (!reply.ok) {
    CloseHandle(local);
    return reply;
  }
  auto chunk = std::make_shared<std::vector<char>>(kChunkBytes);
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(local, chunk->data(), kChunkBytes, &read, nullptr)) {
      reply = {false, FailureStatus(GetLastError())};
      break;
    }
    if (read == 0) break;
    // Each piece is one deadline-bound call; 262144 bytes may leave in several writes, say 100000
    // then 162144, and a zero-byte write counts as failure.
    reply = Run([handle = *file, chunk, read] {
      for (DWORD sent = 0; sent < read;) {
        DWORD written = 0;
        if (!InternetWriteFile(handle, chunk->data() + sent, read - sent, &written) || written == 0) return false;
        sent += written;
      }
      return true;
    });
    if (!reply.ok) break;
  }
  CloseHandle(local);
  // Once opened, the remote handle is closed whatever the transfer did; the first failure then
  // wins over the close and the NOOP.
  const FtpReply closed = Run([handle = *file] { return InternetCloseHandle(handle) != FALSE; });
  if (!reply.ok) return reply;
  if (!closed.ok) return closed;
  return Confirm();
}

FtpReply FtpSession::Download(const std::wstring& remoteName, const std::wstring& localPath, std::uint32_t flags) {
  // The data lands in a new file beside the target, which takes the
  // target's place only once everything has arrived.
  std::wstring partial(MAX_PATH, L'\0');
  // With 0 as its number, GetTempFileNameW creates an empty, uniquely named file in the target's
  // folder.
  if (!GetTempFileNameW(FolderOfPath(localPath).c_str(), L"plx", 0, partial.data()))
    return {false, FailureStatus(GetLastError())};
  partial.resize(wcslen(partial.c_str()));
  // TRUNCATE_EXISTING fits the file just created; share mode 0 keeps others out while it fills.
  HANDLE local = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, 0, nullptr);
  if (local == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    DeleteFileW(partial.c_str());
    return {false, FailureStatus(error)};
  }
  auto file = std::make_shared<HINTERNET>(nullptr);
  FtpReply reply = Run([connection = connection_, remoteName, flags, file] {
    *file = FtpOpenFileW(connection, remoteName.c_str(), GENERIC_READ, flags, 0);
    return *file != nullptr;
  });
  if (reply.ok) {
    auto chunk = std::make_shared<std::vector<char>>(kChunkBytes);
    auto got = std::make_shared<DWORD>(0);
    for (;;) {
      reply = Run([handle = *file, chunk, got] {
        *got = 0;
        return InternetReadFile(handle, chunk->data(), kChunkBytes, got.get()) != FALSE;
      });
      // A successful read of zero bytes marks the end of the remote file.
      if (!reply.ok || *got == 0) break;
      DWORD written = 0;
      if (!WriteFile(local, chunk->data(), *got, &written, nullptr) || written != *got) {
        reply = {false, FailureStatus(GetLastError())};
        break;
      }
    }
    const FtpReply closed = Run([handle = *file] { return InternetCloseHandle(handle) != FALSE; });
    if (reply.ok) reply = closed.ok ? Confirm() : closed;
  }
  // The local handle must be closed before the partial file can be moved over the target.
  CloseHandle(local);
  if (reply.ok && !MoveFileExW(partial.c_str(), localPath.c_str(), MOVEFILE_REPLACE_EXISTING))
    reply = {false, FailureStatus(GetLastError())};
  // Any failure, a failed move included, deletes the partial file and leaves the target as it was.
  if (!reply.ok) DeleteFileW(partial.c_str());
  return reply;
}
