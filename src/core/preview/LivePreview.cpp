#include "preview/LivePreview.h"

#include "base/Numbers.h"
#include "generator/Generator.h"
#include "base/Errors.h"
#include "sim/Compiler.h"

#include <algorithm>

namespace brackwell::preview {

std::filesystem::path slotFileOf(const SettingsLocation& settings) { return settings.file("_slots.txt"); }

LivePreview::LivePreview(std::optional<std::filesystem::path> slotFile) : slotFile_(std::move(slotFile))
{
    report("Generate a script, or press Run, to see it work on the adapter.", false);
    reloadSlots();
}

void LivePreview::reloadSlots()
{
    if (!slotFile_)
        return;
    try {
        saved_ = sim::Slots::load(*slotFile_);
    } catch (const UserError& e) {
        report(e.what(), true);
        slotFile_.reset();
        return;
    }
    if (program_)
        start(saved_);
}

void LivePreview::load(std::string_view script)
{
    try {
        program_ = sim::compileScript(script);
    } catch (const sim::ScriptRejected& e) {
        program_.reset();
        adapter_.reset();
        problems_ = e.problems();
        report("The script cannot run: the check found " + std::to_string(problems_.size()) +
                   " problem(s), listed below.",
               true);
        return;
    }
    problems_.clear();
    history_.follow(*program_);
    start(adapter_ ? adapter_->storage() : saved_);
}

void LivePreview::runSettings(const Store& store)
{
    try {
        load(joinLines(generateScript(store)));
    } catch (const std::exception& e) {
        report(e.what(), true);
    }
}

void LivePreview::start(sim::Slots storage)
{
    if (!program_)
        return;
    adapter_ = std::make_unique<sim::Adapter>(program_, std::move(storage));
    history_.clear();
    target_ = 0;
    report("Running.", false);
}

void LivePreview::restart() { start(adapter_ ? adapter_->storage() : saved_); }

void LivePreview::clearSlots()
{
    saved_ = {};
    if (slotFile_) {
        try {
            saved_.save(*slotFile_);
        } catch (const UserError& e) {
            report(e.what(), true);
        }
    }
    start({});
}

bool LivePreview::advance(double elapsedMs)
{
    if (!adapter_ || adapter_->stopped())
        return false;
    target_ = std::min(target_ + std::max(elapsedMs, 0.0), adapter_->now() + double(kLongestCatchUpMs));
    controller_.feed(*adapter_);
    try {
        while (adapter_->now() < target_) {
            adapter_->step();
            history_.record(*adapter_);
        }
        report("Running: " + withTenths(adapter_->now() / 100) + " s on the adapter.", false);
    } catch (const sim::ScriptStopped& e) {
        report(e.what(), true);
    }
    return saveSlots();
}

bool LivePreview::saveSlots()
{
    if (!adapter_ || adapter_->storage() == saved_)
        return false;
    saved_ = adapter_->storage();
    if (slotFile_) {
        try {
            saved_.save(*slotFile_);
        } catch (const UserError& e) {
            report(e.what(), true);
        }
    }
    return true;
}

void LivePreview::report(std::string text, bool fault)
{
    status_ = std::move(text);
    fault_ = fault;
}

} // namespace brackwell::preview
