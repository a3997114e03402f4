/*
 * Reads a script from a file or from standard input, runs the check over its lines and prints the
 * problems to standard output, with the exit status telling whether there were any. The printing
 * stands apart from the command so that simulate can send its own problems to standard error in
 * the same form.
 */
#include "Check.h"

#include "Messages.h"

#include "base/Printable.h"
#include "files/TextFile.h"
#include "base/Errors.h"
#include "sim/Compiler.h"

#include <iostream>

namespace brackwell::cli {

void addCheck(CLI::App& app, CheckOptions& options)
{
    CLI::App* cmd = app.add_subcommand("check", "Report what the device studio would reject in a script");
    cmd->add_option("file", options.file, "The script to check; standard input when left out (or -)")
        ->type_name("FILE")
        ->check(nonEmptyFileName());
    options.command = cmd;
}

int runCheck(const CheckOptions& options)
{
    // Standard input is read as a file is: the same encodings, the same limit.
    const bool standardInput = options.file.empty() || options.file == "-";
    // The null device that stands in for a closed input would read as an empty script, and the
    // user would get a verdict on nothing.
    if (standardInput && !options.inputOpen)
        throw UserError("Standard input is closed: give the script to check as FILE, or on standard input.");
    const std::vector<std::string> lines =
        standardInput ? textLines(readBytes(std::cin, "<stdin>")) : readLines(options.file);
    const std::vector<Problem> problems = checkScript(lines);
    printProblems(std::cout, standardInput ? "<stdin>" : printable(options.file), problems, "error");
    return problems.empty() ? 0 : 1;
}

void printProblems(std::ostream& out, std::string_view file, const std::vector<Problem>& problems,
                   std::string_view severity)
{
    for (const Problem& p : problems)
        out << file << ':' << p.line << ':' << p.column << ": " << severity << ": " << printable(p.message) << '\n';
}

} // namespace brackwell::cli
