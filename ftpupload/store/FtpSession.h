#pragma once
// The connection to one FTP server through the platform's FTP client. Every
// blocking call runs under a deadline (DeadlineWorker.h), so that a server
// that stops answering ends in a failed call instead of a hung program.
// Transfers go in chunks, each under the deadline: a slow upload that makes
// progress is never cut, a stalled one is.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/ListingEntry.h"
#include "rules/ServerAddress.h"
#include "store/DeadlineWorker.h"

inline constexpr std::chrono::milliseconds kFtpDeadline{30000};

// What an FTP operation gives back: whether it succeeded, and the status
// line text of the server's last reply ("Ok" when it reports no error).
struct FtpReply {
  bool ok = false;
  std::wstring status;
};

class FtpSession {
 public:
  explicit FtpSession(std::chrono::milliseconds deadline = kFtpDeadline);
  ~FtpSession();
  FtpSession(const FtpSession&) = delete;
  FtpSession& operator=(const FtpSession&) = delete;

  // Connects and logs in (port 0: the FTP port), closing what an earlier
  // connection left open.
  FtpReply Open(const ServerAddress& server, const std::wstring& user, const std::wstring& password, bool passive);
  FtpReply Close();
  // A connection that was opened and not closed counts as open, also when a
  // call has failed on it since; its further calls fail.
  bool IsOpen() const { return open_; }
  // Whether this session has ever been connected.
  bool HadConnection() const { return hadConnection_; }

  FtpReply SetCurrentFolder(const std::wstring& path);
  // The entries of the current folder that match the pattern, as listed.
  FtpReply List(const std::wstring& pattern, std::vector<ListingEntry>& entries);
  FtpReply RemoveFolder(const std::wstring& name);
  FtpReply RemoveFile(const std::wstring& name);
  FtpReply MakeFolder(const std::wstring& name);
  FtpReply Rename(const std::wstring& from, const std::wstring& to);
  // Replaces the local file only when the whole remote file has arrived.
  FtpReply Download(const std::wstring& remoteName, const std::wstring& localPath, std::uint32_t flags);
  // Succeeds only when the server took the whole file and is still there.
  FtpReply Upload(const std::wstring& localPath, const std::wstring& remoteName, std::uint32_t flags);

 private:
  // Runs one call on the worker under the deadline, with the status of the
  // server's reply taken on the worker's thread, where the client keeps it.
  FtpReply Run(std::function<bool()> call);
  // After a missed deadline: closes the handles, which ends the stuck call.
  void Abandon();
  FtpReply Confirm();

  std::chrono::milliseconds deadline_;
  std::unique_ptr<DeadlineWorker> worker_;
  void* internet_ = nullptr;
  void* connection_ = nullptr;
  bool open_ = false;
  bool hadConnection_ = false;
  bool broken_ = false;
};
