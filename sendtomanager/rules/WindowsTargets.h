#pragma once
// Windows' own Send To targets, which the shell recognises by the type of an
// otherwise empty file in the Send To folder.
#include <array>
#include <optional>
#include <string>

struct WindowsTarget {
  const wchar_t* caption;   // the item of the "Windows Funktionen " menu
  const wchar_t* fileName;  // the file that makes the target appear
};

// In menu order; the menu numbers its items from 1.
inline constexpr std::array<WindowsTarget, 4> kWindowsTargets{{
    {L"Bluetooth ", L"Bluetooth.SendToBluetooth"},
    {L"Dektop-Verknüpfung ", L"Desktop (create shortcut).DeskLink"},
    {L"Komprimierter Zip-Ordner ", L"Komprimierter Zip-Ordner.ZFSendToTarget"},
    {L"Mailempfänger ", L"Mail Recipient.MAPIMail"},
}};

// The bytes of a new target file: one empty line.
inline constexpr char kWindowsTargetContent[] = "\r\n";

// The file name of the menu item with this number (1 to 4); nothing for any
// other number.
std::optional<std::wstring> WindowsTargetFileName(int menuItem);
