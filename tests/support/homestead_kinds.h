#pragma once

// The table ids of the new homeland's homestead, as the shipped chains have them.
namespace fern::homestead {

inline constexpr int kPlot = 60101;  // the cottage's plot, which a worker builds into the cottage
inline constexpr int kCottage = 60102;
inline constexpr int kWheat = 60103;
inline constexpr int kSoil = 60104;       // the reaped patch, growing again
inline constexpr int kStrawBale = 60105;  // what a reap gives: it sells, and does not merge
inline constexpr int kPine = 60106;
inline constexpr int kStump = 60107;  // the pine's first felling leaves it
inline constexpr int kTimber = 60108;
inline constexpr int kRedWorker = 60109;

}  // namespace fern::homestead
