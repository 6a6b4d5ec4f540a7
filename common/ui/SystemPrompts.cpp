/*
 * Implements Prompts with the platform's own dialogs, handed out as one static instance by
 * SystemPrompts. Each method uses the active window as owner when none is given.
 */
#include <windows.h>
#include <commdlg.h>

#include "ui/InputBox.h"
#include "ui/Prompts.h"

namespace {

class Win32Prompts final : public Prompts {
 public:
  int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override {
    return MessageBoxW(owner ? owner : GetActiveWindow(), text.c_str(), title.c_str(), style);
  }

  std::wstring Input(HWND owner, const std::wstring& prompt, const std::wstring& title,
                     const std::wstring& proposed) override {
    InputBox box(prompt, title, proposed);
    return box.Ask(owner ? owner : GetActiveWindow());
  }

  std::optional<std::wstring> OpenFile(HWND owner, const OpenFileRequest& request) override {
    // "Name|pattern|Name|pattern" becomes the NUL-separated list of the dialog.
    std::wstring filter = request.filter + L"||";
    // The appended "||" gives the list its closing double NUL: "Programme|*.exe" becomes
    // "Programme\0*.exe\0\0".
    for (auto& ch : filter)
      if (ch == L'|') ch = L'\0';
    std::wstring file = request.fileName;
    // The proposed name stays at the front of a zero-filled buffer of 32768 characters, and
    // nMaxFile reports that size to the dialog.
    file.resize(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner ? owner : GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    dialog.Flags = request.flags | OFN_EXPLORER;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    // The result ends at the first NUL in the buffer; a false return from the dialog, including
    // Cancel, gives nothing.
    return std::wstring(file.c_str());
  }

  std::wstring BrowseFolder(const FolderRoot& root) override { return ::BrowseFolder(root); }
};

}  // namespace

Prompts& SystemPrompts() {
  static Win32Prompts prompts;
  return prompts;
}
