/*
 * Writes errors and warnings to standard error as single prefixed lines, and provides the warning
 * handler and the file name check that the commands share.
 */
#include "Messages.h"

#include <iostream>
#include <string>

namespace brackwell::cli {

namespace {

void print(std::string_view prefix, std::string_view message)
{
    // Works on a copy, as the view is read-only; "a\nb" comes out as "a b".
    std::string line(message);
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    std::cerr << "brackwell-cli: " << prefix << line << '\n';
}

} // namespace

void printError(std::string_view message) { print("", message); }

void printWarning(std::string_view message) { print("warning: ", message); }

ProjectEvents printedWarnings() { return {{}, [](const std::string& w) { printWarning(w); }}; }

const CLI::Validator& nonEmptyFileName()
{
    // The parser takes an empty result as a pass and other text as the error to show.
    static const CLI::Validator validator(
        [](const std::string& name) { return name.empty() ? std::string("the file name is empty") : std::string(); },
        "", "NONEMPTY");
    return validator;
}

} // namespace brackwell::cli
