#pragma once
// The message loop of the forms: the dialog keyboard (Tab, Enter, Esc,
// mnemonics) for whichever form a message belongs to.

// Runs window messages until `done` becomes true (or the program quits).
void RunMessagesUntil(const bool& done);

// Runs the messages that are waiting, then returns.
void RunWaitingMessages();
