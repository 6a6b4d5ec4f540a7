#pragma once
// The one seam through which the tools ask the user: the real programs show
// the platform's dialogs, logic tests answer them from a script.
#include "ui/WindowLayer.h"

#include <windows.h>

#include <optional>
#include <string>

#include "ui/BrowseFolders2k.h"

struct OpenFileRequest {
  std::wstring title;
  std::wstring filter;  // "Programme|*.exe|Alle Dateitypen|*.*"
  std::wstring initialFolder;
  std::wstring fileName;  // proposed name
  DWORD flags = 0;        // OFN_* flags
  // Added to a typed name without one ("lnk").
  std::wstring defaultExtension = {};
};

class Prompts {
 public:
  virtual ~Prompts() = default;

  // A message box; text lines are joined by LF alone. Returns the button
  // pressed (IDOK, IDYES, ...).
  virtual int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) = 0;

  // An input box with OK and Cancel; Cancel gives the empty text.
  virtual std::wstring Input(HWND owner, const std::wstring& prompt, const std::wstring& title,
                             const std::wstring& proposed) = 0;

  // The open-file dialog: the chosen path, or nothing when cancelled.
  virtual std::optional<std::wstring> OpenFile(HWND owner, const OpenFileRequest& request) = 0;

  // The folder picker: the chosen folder, or the empty text when cancelled.
  virtual std::wstring BrowseFolder(const FolderRoot& root) = 0;
};

// The platform's own dialogs.
Prompts& SystemPrompts();
