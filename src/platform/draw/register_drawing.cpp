/*
 * Registers the component types that draw with the component registry, and then the loaders of
 * their art with the asset store. Call it before loading templates or art that rely on them.
 */
#include "platform/draw/register_drawing.h"

#include "platform/draw/camera.h"
#include "platform/draw/grid.h"
#include "platform/draw/line_renderer.h"
#include "platform/draw/packed_art.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/draw/tile_map.h"
#include "platform/scene/component_registry.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/text/world_text.h"

namespace fern::platform {

void RegisterDrawing() {
  ComponentRegistry::Register<Camera, Grid, LineRenderer, ParticleSystem, SkeletonRenderer, SortingGroup,
                              SpriteRenderer, TileMap, WorldText>();
  RegisterArtLoaders();
}

}  // namespace fern::platform
