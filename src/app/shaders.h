#pragma once

namespace fern {

// Tells the engine what each shader that the game names does to a picture.
void DefineShaders();

}  // namespace fern
