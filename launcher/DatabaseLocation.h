#pragma once
#include <string>

// The full path of KALMIRO.DAT in the user's local application-data folder.
// A database left in the Windows folder by older versions moves there once.
// Without that folder the database stays in the Windows folder.
std::wstring LocateDatabase();
