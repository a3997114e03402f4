#pragma once

namespace brackwell::cli {

// A write past the file-size limit of the user (ulimit -f) fails as any other
// failed write does, with a message, instead of ending the program by the
// signal the system sends.
void reportFileSizeLimitAsError();

} // namespace brackwell::cli
