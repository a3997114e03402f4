#pragma once
#include "check/Lexer.h"
#include "check/Syntax.h"

#include <string_view>

namespace brackwell::check {

// Reads a script into its tree. Malformed tokens and syntax errors are added
// to `problems`; after a syntax error, reading resumes at the next statement
// or declaration, and what could not be read is left out of the tree. The
// tree points into the text, which must outlive it.
syntax::Script parse(std::string_view text, Findings& problems);

} // namespace brackwell::check
