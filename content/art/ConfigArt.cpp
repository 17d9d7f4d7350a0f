#include "content/art/ConfigArt.h"

#include "content/art/BraceletArt.h"

namespace content {

void RegisterConfigArt() {
    RegisterBraceletArt();
}

}  // namespace content
