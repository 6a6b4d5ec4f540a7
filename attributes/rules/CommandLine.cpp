/*
 * Takes the item's path from Explorer's argument text and words the message shown when that path
 * names no item.
 */
#include "rules/CommandLine.h"

#include "base/Text.h"

std::wstring SentItemPath(std::wstring_view argumentText) { return WithoutQuotes(argumentText); }

std::wstring NotFoundMessage(std::wstring_view path) { return std::wstring(path) + L" konnte nicht gefunden werden. "; }
