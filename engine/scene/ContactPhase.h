#pragma once

namespace engine {

/// Which contact hook a delivery calls.
enum class ContactPhase { Enter, Stay, Exit };

}  // namespace engine
