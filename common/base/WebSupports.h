#pragma once
#include <string>

// The maker's addresses, under a reserved example domain.
inline constexpr wchar_t kSupportMailAddress[] = L"support@example.com";
inline constexpr wchar_t kWebSiteAddress[] = L"https://www.example.com/";

// "mailto:<address>?Subject=<subject>&Body=<body>", parts not escaped.
std::wstring MailtoText(const std::wstring& address, const std::wstring& subject, const std::wstring& body);

// Hands the mailto text to the shell's "Open" verb.
void SendMail(const std::wstring& address, const std::wstring& subject, const std::wstring& body);

// Opens the address with the shell's default verb, maximised; the shell's
// result code (greater than 32 on success).
long long OpenWebPage(const std::wstring& address);
