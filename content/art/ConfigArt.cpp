#include "content/art/ConfigArt.h"

namespace content {

void RegisterConfigArt() {}

}  // namespace content
