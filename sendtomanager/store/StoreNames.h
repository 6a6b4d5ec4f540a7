#pragma once
// The names under which the Send-To manager finds what it manages: Explorer's
// registry values for the user's folders, the section of its description
// file and the address of the add-ons. It stores nothing of its own.
#include <string>

#include "base/SuiteVersion.h"
#include "base/WebSupports.h"

// HKEY_CURRENT_USER: the paths of the user's shell folders as Explorer keeps them.
inline constexpr wchar_t kShellFoldersKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr wchar_t kSendToValue[] = L"SendTo";      // the folder whose files make the "Senden an" menu
inline constexpr wchar_t kProgramsValue[] = L"Programs";  // the start menu's program folder

// The description file beside the program, edited by hand and only read here:
// [FILES] entry text = description.
inline constexpr wchar_t kDescriptionSection[] = L"FILES";

// The setup of the whole suite, of this version, which brings the other
// tools: opened in the web browser from the add-on page.
inline const std::wstring kAddOnDownloadAddress = std::wstring(kWebSiteAddress) + L"download/" + kSetupFileName;
