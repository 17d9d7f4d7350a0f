#pragma once
// HostQueries: what the host may ask the running program about what it shows. A browser
// page's driver asks where the buttons are, so that it taps them where a player would
// instead of guessing pixels. Each answer is made when asked, as a JSON value.
//
//   HostQueries::Answer("buttons", [] { return DescribeButtons(); });

#include <functional>
#include <string>

namespace engine::HostQueries {

/// `answer` answers `name` from now on (it replaces an earlier one of that name).
void Answer(const std::string& name, std::function<std::string()> answer);
void Forget(const std::string& name);
/// Every answer as one JSON object, {"name": value, ...} in name order.
std::string AllAnswers();

}  // namespace engine::HostQueries
