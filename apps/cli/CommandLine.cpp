#include "CommandLine.h"

#include <algorithm>
#include <ostream>

namespace cli {
namespace {

constexpr size_t kWidth = 80;

std::string Spelling(const FlagText& flag) {
    std::string text = flag.name;
    if (!flag.argument.empty()) text += " " + flag.argument;
    return text;
}

std::string AliasNote(const FlagText& flag) {
    return flag.alias.empty() ? "" : " (also " + flag.alias + ")";
}

/// `text` broken at spaces into lines of at most kWidth, the first starting after `used`
/// columns, the others indented by `indent`.
std::string Wrap(const std::string& text, size_t used, size_t indent) {
    std::string out;
    size_t column = used;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (column > used && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > used) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        start = end + 1;
    }
    return out;
}

/// Rows of "  name   help", the help starting in one column for the whole list.
std::string Rows(const std::vector<Entry>& entries) {
    size_t column = 0;
    for (const Entry& e : entries) column = std::max(column, e.name.size());
    std::string text;
    for (const Entry& e : entries) {
        const std::string lead = "  " + e.name + std::string(column + 2 - e.name.size(), ' ');
        text += lead + Wrap(e.help, lead.size(), lead.size()) + "\n";
    }
    return text;
}

std::vector<Entry> FlagRows(const Manual& manual) {
    std::vector<Entry> rows;
    for (const FlagText& flag : manual.flags)
        rows.push_back({Spelling(flag), flag.help + AliasNote(flag)});
    return rows;
}

/// roff text: backslashes and dashes escaped, a leading dot or quote made harmless.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

std::string ManRows(const std::string& heading, const std::vector<Entry>& entries) {
    if (entries.empty()) return "";
    std::string text = ".SH " + heading + "\n";
    for (const Entry& e : entries) text += ".TP\n.B " + Roff(e.name) + "\n" + Roff(e.help) + "\n";
    return text;
}

std::string ManFlags(const Manual& manual) {
    if (manual.flags.empty()) return "";
    std::string text = ".SH OPTIONS\n";
    for (const FlagText& flag : manual.flags) {
        text += ".TP\n\\fB" + Roff(flag.name) + "\\fR";
        if (!flag.argument.empty()) text += " \\fI" + Roff(flag.argument) + "\\fR";
        if (!flag.alias.empty()) text += ", \\fB" + Roff(flag.alias) + "\\fR";
        text += "\n" + Roff(flag.help) + "\n";
    }
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

SplitArgument Split(const std::string& argument) {
    const size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, {}};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<std::string> ValueFor(const std::string& flag, const std::string& needs,
                                    const SplitArgument& split,
                                    const std::vector<std::string>& args, size_t& index,
                                    std::string& error) {
    if (split.value) return split.value;
    if (index + 1 >= args.size()) {
        error = flag + " needs " + needs;
        return std::nullopt;
    }
    // A flag in the value's place means the value was left out; a value that really starts
    // with "--" is written --flag=--value.
    const std::string& next = args[index + 1];
    if (next.rfind("--", 0) == 0) {
        error = flag + " needs " + needs + ", not '" + next + "'";
        return std::nullopt;
    }
    return args[++index];
}

bool AnswerAbout(const AboutRequest& about, const Manual& manual, std::ostream& out) {
    if (about.help)
        out << FormatHelp(manual);
    else if (about.version)
        out << manual.program << " " << manual.version << "\n";
    else if (about.man)
        out << FormatManPage(manual);
    return about.any();
}

std::string FormatUsage(const Manual& manual) {
    const std::string lead = "usage: " + manual.program;
    std::string text = lead;
    size_t lineStart = 0;
    auto add = [&](const std::string& word) {
        if (text.size() - lineStart + 1 + word.size() > kWidth) {
            text += "\n";
            lineStart = text.size();
            text += std::string(lead.size(), ' ');
        }
        text += " " + word;
    };
    for (const FlagText& flag : manual.flags) add("[" + Spelling(flag) + "]");
    if (!manual.operands.empty()) add(manual.operands);
    return text;
}

std::string FormatHelp(const Manual& manual) {
    std::string text = FormatUsage(manual) + "\n";
    for (const std::string& paragraph : manual.description)
        text += "\n" + Wrap(paragraph, 0, 0) + "\n";
    if (!manual.commands.empty()) text += "\ncommands:\n" + Rows(manual.commands);
    text += "\nflags:\n" + Rows(FlagRows(manual));
    if (!manual.environment.empty()) text += "\nenvironment:\n" + Rows(manual.environment);
    if (!manual.files.empty()) text += "\nfiles:\n" + Rows(manual.files);
    return text;
}

std::string FormatManPage(const Manual& manual) {
    std::string text = ".TH " + Upper(manual.program) + " " + std::to_string(manual.section) +
                       " \"\" \"" + manual.program + " " + manual.version + "\"\n";
    text += ".SH NAME\n" + manual.program + " \\- " + Roff(manual.summary) + "\n";
    text += ".SH SYNOPSIS\n.B " + manual.program + "\n";
    for (const FlagText& flag : manual.flags) {
        text += "[\\fB" + Roff(flag.name) + "\\fR";
        if (!flag.argument.empty()) text += " \\fI" + Roff(flag.argument) + "\\fR";
        text += "]\n";
    }
    if (!manual.operands.empty()) text += "\\fI" + Roff(manual.operands) + "\\fR\n";
    text += ".SH DESCRIPTION\n";
    for (size_t i = 0; i < manual.description.size(); ++i)
        text += (i ? ".PP\n" : "") + Roff(manual.description[i]) + "\n";
    text += ManRows("COMMANDS", manual.commands);
    text += ManFlags(manual);
    text += ManRows("ENVIRONMENT", manual.environment);
    text += ManRows("FILES", manual.files);
    if (!manual.seeAlso.empty()) {
        text += ".SH SEE ALSO\n";
        for (size_t i = 0; i < manual.seeAlso.size(); ++i) {
            const std::string& page = manual.seeAlso[i];
            const size_t paren = page.find('(');
            text += ".BR " + page.substr(0, paren) + " " + page.substr(paren) +
                    (i + 1 < manual.seeAlso.size() ? " ,\n" : "\n");
        }
    }
    return text;
}

}  // namespace cli
