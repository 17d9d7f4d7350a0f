#pragma once
// A program's command line from one table: each row is a flag, what it takes, its line of
// help and how it sets the options. Parsing (`--x v` and `--x=v`), --help, the synopsis
// shown with a usage error and the man page are all read from the same rows.
//
//   const cli::Flag<Options> kFlags[] = {
//       {.name = "--games", .argument = "N", .needs = "a whole number above 0",
//        .help = "how many games", .apply = SetGames},
//   };

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cli {

template <class Options>
struct Flag {
    const char* name;           ///< "--games"
    const char* argument = "";  ///< what --help calls the value ("N"); "" for a switch
    const char* needs = "";     ///< what a value must be, for errors: "a whole number"
    const char* help = "";      ///< one line for --help and the man page
    const char* alias = "";     ///< a short spelling ("-h"), or ""
    /// Sets the option from `value` ("" for a switch); false when the value is not what
    /// `needs` says.
    bool (*apply)(Options&, const std::string& value) = nullptr;
};

/// What every program answers about itself and then ends: --help, --version, --man.
struct AboutRequest {
    bool help = false;
    bool version = false;
    bool man = false;
    bool any() const { return help || version || man; }
};

/// A switch's `apply`: sets `field` of the options.
template <class Options, bool Options::*field>
bool Switch(Options& o, const std::string&) {
    o.*field = true;
    return true;
}

template <class Options, bool AboutRequest::*field>
bool AboutSwitch(Options& o, const std::string&) {
    o.about.*field = true;
    return true;
}

/// The rows of --man, --version and --help, for options that hold an `AboutRequest about`;
/// they end every program's table.
template <class Options>
constexpr Flag<Options> kManFlag{.name = "--man",
                                 .help = "prints this help as a man page (roff), then ends",
                                 .apply = AboutSwitch<Options, &AboutRequest::man>};
template <class Options>
constexpr Flag<Options> kVersionFlag{.name = "--version",
                                     .help = "prints the version, then ends",
                                     .apply = AboutSwitch<Options, &AboutRequest::version>};
template <class Options>
constexpr Flag<Options> kHelpFlag{.name = "--help",
                                  .help = "prints this help, then ends",
                                  .alias = "-h",
                                  .apply = AboutSwitch<Options, &AboutRequest::help>};

/// What --help and the man page show of a flag.
struct FlagText {
    std::string name;
    std::string argument;
    std::string help;
    std::string alias;
};

/// A named thing with a line of help: a command, an environment variable, a file.
struct Entry {
    std::string name;
    std::string help;
};

/// Everything a program says about itself besides its flags' rows.
struct Manual {
    std::string program;   ///< "beadmerge"
    std::string version;   ///< "1.0.11"
    int section = 1;       ///< the man page's section (6: games)
    std::string summary;   ///< the man page's NAME line, after the dash
    std::string operands;  ///< what follows the flags in the synopsis ("COMMAND DIR"), or ""
    std::vector<std::string> description;  ///< paragraphs
    std::vector<Entry> commands;
    std::vector<FlagText> flags;
    std::vector<Entry> environment;
    std::vector<Entry> files;
    std::vector<std::string> seeAlso;  ///< "savetool(1)"
};

template <class Options>
std::vector<FlagText> TextOf(std::span<const Flag<Options>> table) {
    std::vector<FlagText> text;
    for (const Flag<Options>& flag : table)
        text.push_back({flag.name, flag.argument, flag.help, flag.alias});
    return text;
}

/// "usage: beadmerge [--headless] [--frames N] ..." wrapped under its first flag.
std::string FormatUsage(const Manual& manual);
/// --help: the usage, the description, a line per command, flag and environment variable,
/// and the files.
std::string FormatHelp(const Manual& manual);
/// The same as a roff man page.
std::string FormatManPage(const Manual& manual);

/// One argument split at its first '=' when it is a long flag: "--x=v" -> {"--x", "v"}.
struct SplitArgument {
    std::string name;
    std::optional<std::string> value;
};
SplitArgument Split(const std::string& argument);

/// Writes the help, the version line or the man page asked for to `out`; false when none was.
bool AnswerAbout(const AboutRequest& about, const Manual& manual, std::ostream& out);

/// The value a flag that takes one gets: written inline, or the next argument unless that is
/// another flag. nullopt (with `error` set) when there is none.
std::optional<std::string> ValueFor(const std::string& flag, const std::string& needs,
                                    const SplitArgument& split,
                                    const std::vector<std::string>& args, size_t& index,
                                    std::string& error);

/// Walks `args` through `table`; arguments that are not flags go to `operands` (an error when
/// it is null; after "--" every argument is one). False with `error` set on the first bad one.
template <class Options>
bool ParseFlags(std::span<const Flag<Options>> table, const std::vector<std::string>& args,
                Options& options, std::string& error,
                std::vector<std::string>* operands = nullptr) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--" && operands) {
            operands->insert(operands->end(), args.begin() + i + 1, args.end());
            return true;
        }
        if (args[i].size() < 2 || args[i][0] != '-') {
            if (!operands) {
                error = "unexpected argument '" + args[i] + "'";
                return false;
            }
            operands->push_back(args[i]);
            continue;
        }
        const SplitArgument split = Split(args[i]);
        const Flag<Options>* flag = nullptr;
        for (const Flag<Options>& row : table)
            if (split.name == row.name || (*row.alias && split.name == row.alias)) flag = &row;
        if (!flag) {
            error = "unknown flag '" + split.name + "'";
            return false;
        }
        std::string value;
        if (*flag->argument) {
            auto given = ValueFor(flag->name, flag->needs, split, args, i, error);
            if (!given) return false;
            value = *given;
        } else if (split.value) {
            error = std::string(flag->name) + " takes no value, not '" + *split.value + "'";
            return false;
        }
        if (!flag->apply(options, value)) {
            error = std::string(flag->name) + " needs " + flag->needs + ", not '" + value + "'";
            return false;
        }
    }
    return true;
}

}  // namespace cli
