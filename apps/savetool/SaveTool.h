#pragma once
// savetool's two commands on a player's data directory, read with the game's own reader.

#include <filesystem>
#include <iosfwd>

/// The three record files as one JSON object, indented. Exit code: 0, or 1 when a file
/// could not be read (it shows as null, the reason goes to `err`).
int DumpDataDirectory(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
/// One line per file, "ok" or what is wrong with it (something that is not a regular file
/// is named for what it is), then one for the backup the game keeps of it ("<name>.bak",
/// "none kept yet" when absent), then a line for each copy the game moved aside as
/// unreadable. Exit code: 0 when the three files read and no backup is damaged, else 1.
int CheckDataDirectory(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
