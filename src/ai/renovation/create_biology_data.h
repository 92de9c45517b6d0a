#pragma once

#include <string>
#include <utility>

#include "base/geometry.h"

namespace fern {

// What the decoration schedule gives the scene to make a character: its skin, its tree, where it stands and which of
// the eight ways it faces.
struct CreateBiologyData {
  CreateBiologyData(int skin, std::string aiConfig, Vec3 position, int rotation)
      : _skin(skin), _aiConfig(std::move(aiConfig)), _position(position), _rotation(rotation) {}

  int _skin;
  std::string _aiConfig;
  Vec3 _position;
  int _rotation;
};

}  // namespace fern
