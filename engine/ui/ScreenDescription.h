#pragma once
// What the screen shows, as JSON values for the host (HostQueries' "buttons" and
// "texts"): a page's driver taps buttons where they really are and reads the labels a
// player reads. DescribeButtons: the buttons on active objects, with their labels. Rectangles are
// screen pixels with the origin at the top left:
//   {"screen":[1080,2337],"buttons":[{"text":"同意","left":..,"top":..,"width":..,
//    "height":..,"interactable":true,"tappable":true}, ...]}
// "tappable" says a tap on the button's centre reaches it (nothing covers it there).

#include <string>

namespace engine::ui {

class UiPhase;

std::string DescribeButtons(const UiPhase& phase);
/// The texts on active objects, topmost canvas first: [{"name":"ballCoinText","text":"0"}, ...].
std::string DescribeTexts(const UiPhase& phase);

}  // namespace engine::ui
