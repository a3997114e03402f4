#include "Check.h"

#include "files/TextFile.h"

#include <iostream>
#include <iterator>

namespace brackwell::cli {

void addCheck(CLI::App& app, CheckOptions& options)
{
    CLI::App* cmd = app.add_subcommand("check", "Report what the device studio would reject in a script");
    cmd->add_option("file", options.file, "The script to check; standard input when left out")->type_name("FILE");
    options.command = cmd;
}

int runCheck(const CheckOptions& options)
{
    std::vector<Problem> problems;
    if (options.file.empty()) {
        const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        problems = checkScript(text);
    } else {
        problems = checkScript(readLines(options.file));
    }
    printProblems(std::cout, options.file.empty() ? "<stdin>" : options.file, problems, "error");
    return problems.empty() ? 0 : 1;
}

void printProblems(std::ostream& out, std::string_view file, const std::vector<Problem>& problems,
                   std::string_view severity)
{
    for (const Problem& p : problems)
        out << file << ':' << p.line << ':' << p.column << ": " << severity << ": " << p.message << '\n';
}

} // namespace brackwell::cli
