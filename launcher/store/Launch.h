#pragma once
// What Windows and the database learn when the user launches a program.
#include <string>
#include <vector>

#include "rules/ProgramEntry.h"
#include "store/ProgramDatabase.h"

// Puts the program into the first free letter of the type's Open-With list,
// unless a letter before it already names the program's file.
void RegisterInOpenWith(const ProgramDatabase& database, const std::wstring& type, const std::wstring& programPath);

// Adds the program to the type's stored links.
void RecordLink(const std::wstring& databasePath, const std::wstring& type, const std::wstring& fileName);

// Puts the program into the first free favourite slot, unless one before it holds it.
void RecordFavourite(const std::wstring& databasePath, const std::wstring& fileName);

// Remembers the path of every program that was listed.
void RecordListedPrograms(const std::wstring& databasePath, const std::vector<ProgramEntry>& programs);
