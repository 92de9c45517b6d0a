/*
 * Tells layout which axes follow the content, and asks for a new layout when that changes.
 */
#include "platform/widgets/size_fitter.h"

#include "platform/scene/fields.h"
#include "platform/widgets/layout.h"

namespace fern::platform {

bool SizeFitter::Fits(Axis axis) const {
  return fit == Fit::Both || fit == (axis == Axis::X ? Fit::Width : Fit::Height);
}

void SizeFitter::SetFits(Axis axis, bool fits) {
  if (fits == Fits(axis)) return;
  // The other axis keeps its answer, read before fit is overwritten: switching X off turns Both
  // into Height.
  const bool width = axis == Axis::X ? fits : Fits(Axis::X);
  const bool height = axis == Axis::Y ? fits : Fits(Axis::Y);
  fit = width && height ? Fit::Both : width ? Fit::Width : height ? Fit::Height : Fit::None;
  RequestLayout(GetNode());
}

void SizeFitter::Describe(Fields& fields) { fields("fit", fit); }

void SizeFitter::OnEnable() { RequestLayout(GetNode()); }

}  // namespace fern::platform
