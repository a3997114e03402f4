#pragma once
#include "writer/ScriptContext.h"

#include <ctime>

namespace brackwell {

// "mm/dd/yy" and "hh:mm:ss" of the header line.
std::string headerDate(const std::tm& when);
std::string headerTime(const std::tm& when);

// The first line, the credits, the conditional credits and the art comment.
void writeHeader(ScriptContext& ctx, const std::tm& when);

} // namespace brackwell
