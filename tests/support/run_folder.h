#pragma once

namespace fern {

// Gives this run of the tests a temporary folder of its own, inside the one that it was given, and points every later
// use of the temporary folder there (`TMPDIR`), in this process and in the processes forked from it. A keeper process
// deletes the folder, with whatever lies in it, once the run and every process forked from it have ended, however they
// ended: a test that crashes, times out or is killed leaves nothing behind either. Call it before any thread starts.
// Without a folder or a keeper the run goes on in the temporary folder as it is.
void GiveTheRunATemporaryFolder();

}  // namespace fern
