#include "Check.h"
#include "Generate.h"
#include "Get.h"
#include "Set.h"
#include "Simulate.h"

#include "model/Errors.h"

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app{"Brackwell: writes complete scripts for the KESTO adapter"};
    app.require_subcommand(1);
    brackwell::cli::GenerateOptions generate;
    brackwell::cli::addGenerate(app, generate);
    brackwell::cli::SetOptions set;
    brackwell::cli::addSet(app, set);
    brackwell::cli::GetOptions get;
    brackwell::cli::addGet(app, get);
    brackwell::cli::CheckOptions check;
    brackwell::cli::addCheck(app, check);
    brackwell::cli::SimulateOptions simulate;
    brackwell::cli::addSimulate(app, simulate);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    try {
        if (generate.command->parsed())
            return brackwell::cli::runGenerate(generate);
        if (set.command->parsed())
            return brackwell::cli::runSet(set);
        if (get.command->parsed())
            return brackwell::cli::runGet(get);
        if (check.command->parsed())
            return brackwell::cli::runCheck(check);
        if (simulate.command->parsed())
            return brackwell::cli::runSimulate(simulate);
    } catch (const brackwell::UserError& e) {
        std::cerr << "brackwell-cli: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
