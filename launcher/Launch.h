#pragma once
// The steps of launching the chosen program: what Windows and the database
// learn about the choice, and the start of the program itself.
#include <string>

#include "ProgramDatabase.h"
#include "ui/ListControls.h"

// Puts the program into the first free letter of the type's Open-With list,
// unless a letter before it already names the program's file.
void RegisterInOpenWith(ProgramDatabase& database, const std::wstring& type, const std::wstring& programPath);

// Adds the program to the type's stored links.
void RecordLink(const std::wstring& databasePath, const std::wstring& type, const std::wstring& fileName);

// Puts the program into the first free favourite slot, unless one before it holds it.
void RecordFavourite(const std::wstring& databasePath, const std::wstring& fileName);

// Remembers the path of every program in the list, selecting each in turn.
void RecordListedPrograms(const std::wstring& databasePath, ListBox list);

// Starts the command line in a normal window; false when it cannot be started.
bool StartProgram(const std::wstring& commandLine);
