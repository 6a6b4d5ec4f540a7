#pragma once
// The message loop of the forms: the dialog keyboard (Tab, Enter, Esc,
// mnemonics) for whichever form a message belongs to, and the end of the
// program.
#include "ui/WindowLayer.h"

#include <optional>

// Runs window messages until `done` becomes true or the program's end is
// requested.
void RunMessagesUntil(const bool& done);

// Runs the messages that are waiting, then returns.
void RunWaitingMessages();

// Asks every message loop to return: the program ends with this code.
void RequestExit(int exitCode);
// The code of the requested end; nothing while the program goes on.
std::optional<int> ExitRequested();
// Forgets a requested end and its quit message (tests that watched one).
void ForgetExitRequest();
