#include "platform/draw/sortable.h"

#include "base/errors.h"
#include "base/format.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

void Sortable::Describe(Fields& fields) {
  fields.Copied(sortingLayerId);
  fields.Setter("sortingLayer", {this, [this](const FieldSource& source) { SetSortingLayerName(source.Text()); }});
  fields("sortingOrder", sortingOrder);
}

void Sortable::Validate() const {
  if (!SortingLayers::IsDefined(SortingLayerName())) {
    throw ParseError(Format("unknown sorting layer \"{0}\"", SortingLayerName()));
  }
}

SortKey Sortable::GetSortKey() const {
  return {SortingLayers::RankOf(sortingLayerId), sortingOrder, GetNode().Position().y};
}

}  // namespace fern::platform
