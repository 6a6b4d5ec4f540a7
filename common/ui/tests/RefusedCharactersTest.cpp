/*
 * Checks that ShowRefusedCharacters, given a null owner, asks exactly one message box through the
 * prompts, with the expected text, the expected title, an OK button and an exclamation icon.
 */
#include "ui/RefusedCharacters.h"

#include <gtest/gtest.h>

#include "testing/ScriptedPrompts.h"

TEST(RefusedCharacters, OneExclamationBoxTitledDatenbankfehler) {
  ScriptedPrompts prompts;
  ShowRefusedCharacters(prompts, nullptr);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Der Datensatz wurde nicht gespeichert, weil unerlaubte Zeichen eingefügt wurden. \n"
            L"Bitte entfernen Sie die Zeichen (Sonderzeichen) und speichern sie noch einmal. ");
  EXPECT_EQ(prompts.messages[0].title, L" Datenbankfehler");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}
