#pragma once

#include <string>

#include "stress/HostileValues.h"

namespace quorvel::stress {

// Inputs the stream does not give yet because they reach faults that are known and not yet
// mended; each has a name that QUORVEL_STRESS_HELD releases ("all" releases every one).
// Once a fault is mended its entry goes, and the stream gives the input again.
//
// `selector` is the selector performed, "handler:mutate" for the handler that disables,
// recolours or resizes the pane.
bool heldBack(const std::string& className, const std::string& selector,
              const HostileValues::Choice& choice);

}  // namespace quorvel::stress
