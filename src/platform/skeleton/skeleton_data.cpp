/*
 * Poses a figure from its rig and the pictures of its pieces. Pose samples the rig, chains each
 * piece's transform onto its parent's and keeps the pieces that show; the setup bounds and the
 * reach of a clip are unions of the areas it returns. The placed pieces point at pictures that
 * this object holds, so they must not outlive it.
 */
#include "platform/skeleton/skeleton_data.h"

#include <utility>

#include "base/errors.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/picture.h"
#include "platform/skeleton/rig.h"

namespace fern::platform {

SkeletonData::SkeletonData(std::string dataName, Ptr<Rig> dataRig, std::vector<Ptr<Picture>> piecePictures)
    : name(std::move(dataName)), rig(std::move(dataRig)), pictures(std::move(piecePictures)) {
  if (pictures.size() != rig->pieces.size())
    throw ArgumentError("a skeleton needs one picture for each piece of its rig");
  // Has to follow the check above, since Pose looks up a picture by the index of its piece.
  for (const PlacedPiece& piece : Pose({}, 0)) bounds = Union(bounds, piece.transform.Apply(piece.area));
}

Ptr<SkeletonData> SkeletonData::Find(std::string_view name) { return AssetStore::Load<SkeletonData>(name); }

std::optional<float> SkeletonData::Duration(std::string_view clip) const {
  const Rig::Clip* found = rig->FindClip(clip);
  return found ? std::optional(found->duration) : std::nullopt;
}

std::vector<std::string> SkeletonData::ClipNames() const {
  std::vector<std::string> names;
  for (const Rig::Clip& clip : rig->clips) names.push_back(clip.name);
  return names;
}

Rect SkeletonData::Reach(std::string_view clip) const {
  // Enough moments of a clip that no swing between two of them reaches much further than they do.
  constexpr int kMoments = 24;
  if (const Rect* known = reaches.Find(std::string(clip))) return *known;
  Rect reach = bounds;
  if (rig->FindClip(clip)) {
    for (int moment = 0; moment < kMoments; ++moment) {
      for (const PlacedPiece& piece : Pose(clip, static_cast<float>(moment) / kMoments)) {
        reach = Union(reach, piece.transform.Apply(piece.area));
      }
    }
  }
  // A name that the rig lacks is stored too, with the setup bounds.
  reaches.Set(std::string(clip), reach);
  return reach;
}

std::vector<SkeletonData::PlacedPiece> SkeletonData::Pose(std::string_view clip, float fraction) const {
  const std::vector<Rig::Pose> poses = rig->Sample(rig->FindClip(clip), fraction);
  std::vector<Affine> transforms;
  std::vector<PlacedPiece> placed;
  for (size_t i = 0; i < poses.size(); ++i) {
    const Rig::Pose& pose = poses[i];
    const int parent = rig->pieces[i].parent;
    const Affine own = Affine::From(pose.position, pose.rotation, pose.scale);
    // The parent's transform is read by index, so a rig must list a parent before its children.
    transforms.push_back(parent < 0 ? own : transforms[parent] * own);
    // Skipped only after its transform is stored, so that the children of a hidden piece still
    // find their parent at its index.
    if (pose.alpha <= 0) continue;
    const Picture& picture = *pictures[i];
    // A pivot of (0.5, 0) in a 40 by 60 picture gives an area from (-20, 0) to (20, 60).
    const Vec2 corner = -picture.pivot * picture.Size();
    placed.push_back({&picture, Rect::FromCorners(corner, corner + picture.Size()), transforms.back(), pose.alpha});
  }
  return placed;
}

}  // namespace fern::platform
