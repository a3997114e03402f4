#pragma once

namespace brackwell::cli {

// Standard input and output carry bytes unchanged on every system: Windows
// would otherwise add a CR before each LF of a script written to standard
// output, so that "generate > FILE" and "generate -o FILE" would differ.
void useBinaryStandardStreams();

} // namespace brackwell::cli
