/*
 * Hands mail and web addresses to the shell: a mailto text built by plain joining for mail, the
 * address itself for web pages.
 */
#include "base/WebSupports.h"

#include <windows.h>
#include <shellapi.h>

std::wstring MailtoText(const std::wstring& address, const std::wstring& subject, const std::wstring& body) {
  return L"mailto:" + address + L"?Subject=" + subject + L"&Body=" + body;
}

void SendMail(const std::wstring& address, const std::wstring& subject, const std::wstring& body) {
  // The shell's result is dropped, so the caller learns nothing of a failure.
  ShellExecuteW(nullptr, L"Open", MailtoText(address, subject, body).c_str(), L"", L"", SW_SHOWNORMAL);
}

long long OpenWebPage(const std::wstring& address) {
  // The shell returns its code as an instance handle; the cast turns it into a number.
  return reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED));
}
