// savetool: looks at a player's data directory, for support requests.
//   savetool dump DIR    the slot index, player record and settings as indented JSON
//   savetool check DIR   one line per record file; exit 1 naming those that cannot be read

#include "SaveTool.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {
constexpr const char* kUsage = "usage: savetool dump DIR | savetool check DIR";
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const std::string command = argv[1];
    const std::filesystem::path dir = argv[2];
    if (command != "dump" && command != "check") {
        std::cerr << "savetool: unknown command '" << command << "'\n" << kUsage << '\n';
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::cerr << "savetool: " << dir.string() << " is not a directory\n" << kUsage << '\n';
        return 2;
    }
    return command == "dump" ? DumpDataDirectory(dir, std::cout, std::cerr)
                             : CheckDataDirectory(dir, std::cout, std::cerr);
}
