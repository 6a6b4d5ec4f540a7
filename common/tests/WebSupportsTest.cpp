/*
 * Checks that MailtoText joins address, subject and body into a mailto link with no
 * percent-escaping, even of spaces and '&'.
 */
#include "WebSupports.h"

#include <gtest/gtest.h>

TEST(WebSupports, MailtoTextKeepsItsPartsUnescaped) {
  EXPECT_EQ(MailtoText(L"support@example.com", L"Kalmiro", L" "),
            L"mailto:support@example.com?Subject=Kalmiro&Body= ");
  EXPECT_EQ(MailtoText(L"a@example.com", L"Fragen & Antworten", L"x"),
            L"mailto:a@example.com?Subject=Fragen & Antworten&Body=x");
}
