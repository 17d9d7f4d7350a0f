// savetool: looks at a player's data directory, for support requests.
//   savetool dump DIR    the slot index, player record and settings as indented JSON
//   savetool check DIR   one line per record file; exit 1 naming those that cannot be read

#include "SaveTool.h"

#include "apps/cli/CommandLine.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct ToolOptions {
    cli::AboutRequest about;
};

const cli::Flag<ToolOptions> kToolFlags[] = {
    cli::kManFlag<ToolOptions>,
    cli::kVersionFlag<ToolOptions>,
    cli::kHelpFlag<ToolOptions>,
};

cli::Manual ToolManual() {
    cli::Manual m;
    m.program = "savetool";
    m.version = BEADMERGE_APP_VERSION;
    m.section = 1;
    m.summary = "reads a Bead Merge player's data directory, for support";
    m.operands = "dump|check DIR";
    m.description = {
        "Reads the save files of a data directory with the game's own reader and writes "
        "nothing. Exit status: 0 when every file read, 1 naming those that cannot be read, "
        "2 for a bad command line."};
    m.commands = {{"dump DIR",
                   "the slot index, the player record and the settings record as indented "
                   "JSON (keys: the files' paths under DIR)"},
                  {"check DIR",
                   "one line per record file and its .bak; names each file that cannot be "
                   "read"}};
    m.flags = cli::TextOf<ToolOptions>(kToolFlags);
    m.files = {{"$XDG_DATA_HOME/beadmerge",
                "the game's default data directory (~/.local/share/beadmerge)"}};
    m.seeAlso = {"beadmerge(6)"};
    return m;
}

int Refuse(const std::string& why) {
    std::cerr << "savetool: " << why << '\n' << cli::FormatUsage(ToolManual()) << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOptions options;
    std::vector<std::string> operands;
    std::string error;
    if (!cli::ParseFlags<ToolOptions>(kToolFlags, std::vector<std::string>(argv + 1, argv + argc),
                                      options, error, &operands))
        return Refuse(error);
    if (cli::AnswerAbout(options.about, ToolManual(), std::cout)) return 0;
    if (operands.size() != 2) return Refuse("a command and a directory, please");
    const std::string& command = operands[0];
    const std::filesystem::path dir = operands[1];
    if (command != "dump" && command != "check") return Refuse("unknown command '" + command + "'");
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return Refuse(dir.string() + " is not a directory");
    return command == "dump" ? DumpDataDirectory(dir, std::cout, std::cerr)
                             : CheckDataDirectory(dir, std::cout, std::cerr);
}
