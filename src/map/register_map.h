#pragma once

namespace fern {

// The components of the map that templates name.
void RegisterMapComponents();

}  // namespace fern
