/*
 * Puts the art for bracelets, workshop beads and boosters in place, one set after another.
 */
#include "content/art/ConfigArt.h"

#include "content/art/BoosterIcons.h"
#include "content/art/BraceletArt.h"
#include "content/art/DiyBallArt.h"

namespace content {

void RegisterConfigArt() {
    RegisterBraceletArt();
    RegisterDiyBallArt();
    RegisterBoosterIcons();
}

}  // namespace content
