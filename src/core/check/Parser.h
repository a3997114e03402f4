#pragma once
#include "check/Lexer.h"
#include "check/Syntax.h"

#include <vector>

namespace brackwell::check {

// Reads the tokens of a script into its tree. Syntax errors are added to
// `problems`; after one, reading resumes at the next statement or
// declaration, and what could not be read is left out of the tree. The tree
// points into the tokens' text, which must outlive it.
syntax::Script parse(const std::vector<Token>& tokens, Findings& problems);

} // namespace brackwell::check
