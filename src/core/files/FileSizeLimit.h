#pragma once

namespace brackwell {

// A write past the file-size limit of the user (ulimit -f) fails as any other
// failed write does, with a message, instead of ending the program by the
// signal the system sends.
void reportFileSizeLimitAsError();

} // namespace brackwell
