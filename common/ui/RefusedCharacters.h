#pragma once
// The message that a settings value was not stored because the scrambler
// refused one of its characters (base/TextCrypt.h).
#include "ui/WindowLayer.h"

#include "ui/Prompts.h"

void ShowRefusedCharacters(Prompts& prompts, HWND owner);
