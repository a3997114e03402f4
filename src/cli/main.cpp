/*
 * Turns one command line into one run of a subcommand and an exit status. runCommand prepares the
 * standard streams, builds the CLI11 parser, and calls the runner of the subcommand that was
 * parsed; run then finishes standard output, and main turns exceptions that escape into a message
 * and a status. Finishing the output comes after the command but inside main's try block, so a
 * write that failed can still change the status.
 */
#include "Arguments.h"
#include "Check.h"
#include "Generate.h"
#include "Get.h"
#include "Messages.h"
#include "Set.h"
#include "Share.h"
#include "Simulate.h"
#include "StandardStreams.h"

#include "Version.h"

#include "base/Printable.h"
#include "base/Errors.h"
#include "files/FileSizeLimit.h"

#include <new>

namespace {

int runCommand(int argc, char** argv)
{
    // Comes before everything else, since a file opened earlier could take the place of a closed
    // stream. Only check is told the result.
    const bool inputOpen = brackwell::cli::guardClosedStandardStreams();
    brackwell::cli::useBinaryStandardStreams();
    brackwell::reportFileSizeLimitAsError();
    CLI::App app{"Brackwell: writes complete scripts for the KESTO adapter"};
    app.set_version_flag("--version", std::string("brackwell-cli ") + brackwell::kFileVersion,
                         "Print the version and exit");
    app.require_subcommand(1);
    // One syntax on every system: on Windows, "/folder/file" stays a path
    // instead of an option "/folder".
    app.allow_windows_style_options(false);
    brackwell::cli::GenerateOptions generate;
    brackwell::cli::addGenerate(app, generate);
    brackwell::cli::SetOptions set;
    brackwell::cli::addSet(app, set);
    brackwell::cli::ShareOptions share;
    brackwell::cli::addShare(app, share);
    brackwell::cli::GetOptions get;
    brackwell::cli::addGet(app, get);
    brackwell::cli::CheckOptions check;
    check.inputOpen = inputOpen;
    brackwell::cli::addCheck(app, check);
    brackwell::cli::SimulateOptions simulate;
    brackwell::cli::addSimulate(app, simulate);

    brackwell::cli::Arguments arguments(argc, argv);
    try {
        // CLI11 throws for --help and --version as well, so they take the catch path too; app.exit
        // prints their text or the error.
        app.parse(arguments.count(), arguments.values());
    } catch (const CLI::ParseError& e) {
        // Help and version end with 0; a malformed command line with 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    // require_subcommand(1) lets a parse succeed only with exactly one subcommand, so the order of
    // these tests does not matter.
    if (generate.command->parsed())
        return brackwell::cli::runGenerate(generate);
    if (set.command->parsed())
        return brackwell::cli::runSet(set);
    if (share.command->parsed())
        return brackwell::cli::runShare(share);
    if (get.command->parsed())
        return brackwell::cli::runGet(get);
    if (check.command->parsed())
        return brackwell::cli::runCheck(check);
    if (simulate.command->parsed())
        return brackwell::cli::runSimulate(simulate);
    return 0;
}

// The command's status, once what it wrote to standard output is there.
int run(int argc, char** argv)
{
    const int status = runCommand(argc, argv);
    // Not reached when runCommand throws, so main reports the command's own error. A throw from
    // here drops status: a command that returned 1 ends with 3 when its output is lost.
    brackwell::cli::finishStandardOutput();
    return status;
}

} // namespace

// Whatever goes wrong ends in one line on standard error and exit status 1,
// never in an abort.
int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const brackwell::cli::OutputError& e) {
        // OutputError has to be caught ahead of its base UserError, or a failed write would end
        // with 1.
        brackwell::cli::printError(e.what());
        return brackwell::cli::kOutputFailed;
    } catch (const brackwell::UserError& e) {
        brackwell::cli::printError(e.what());
    } catch (const std::bad_alloc&) {
        brackwell::cli::printError("There is not enough memory for this command.");
    } catch (const std::exception& e) {
        brackwell::cli::printError("Internal error: " + brackwell::printable(e.what()));
    } catch (...) {
        brackwell::cli::printError("Internal error of an unknown kind.");
    }
    return 1;
}
