#include "engine/platform/HostQueries.h"

#include <map>

namespace engine::HostQueries {

namespace {
std::map<std::string, std::function<std::string()>>& Answers() {
    static std::map<std::string, std::function<std::string()>> answers;
    return answers;
}
}  // namespace

void Answer(const std::string& name, std::function<std::string()> answer) {
    Answers()[name] = std::move(answer);
}

void Forget(const std::string& name) {
    Answers().erase(name);
}

std::string AllAnswers() {
    std::string out = "{";
    for (const auto& [name, answer] : Answers()) {
        if (out.size() > 1) out += ",";
        // Names are the program's own identifiers: no quoting needed beyond the quotes.
        out += "\"" + name + "\":" + answer();
    }
    return out + "}";
}

}  // namespace engine::HostQueries
