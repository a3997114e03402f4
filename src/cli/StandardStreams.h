#pragma once
#include "base/Errors.h"

namespace brackwell::cli {

// Standard input and output carry bytes unchanged on every system: Windows
// would otherwise add a CR before each LF of a script written to standard
// output, so that "generate > FILE" and "generate -o FILE" would differ.
void useBinaryStandardStreams();

// A standard stream that the caller closed is taken by the null device, so
// that no file the program opens takes its place (and receives what was
// meant for the terminal, or is read as the input); what is then written to
// standard output fails as a write to a full disk does. Returns whether
// standard input was open.
bool guardClosedStandardStreams();

// Standard output could not be written: a full disk, a closed output.
class OutputError : public UserError {
public:
    using UserError::UserError;
};
// The exit status of a command whose output could not be written, apart
// from 1 (an error, or for check the problems found).
inline constexpr int kOutputFailed = 3;

// Writes out what standard output still holds; throws OutputError when
// anything written to it did not reach it.
void finishStandardOutput();

} // namespace brackwell::cli
