/*
 * Keeps one atomic count of living BackgroundWork objects: construction and copying add one,
 * destruction takes one off, and assignment changes nothing.
 */
#include "platform/app/background_work.h"

#include <atomic>

namespace fern::platform {
namespace {

std::atomic<int> unfinished = 0;

}  // namespace

BackgroundWork::BackgroundWork() { ++unfinished; }
BackgroundWork::BackgroundWork(const BackgroundWork&) { ++unfinished; }
BackgroundWork::~BackgroundWork() { --unfinished; }

bool BackgroundWork::Any() { return unfinished > 0; }

}  // namespace fern::platform
