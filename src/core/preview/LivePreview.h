#pragma once
#include "check/ScriptCheck.h"
#include "files/SettingsLocation.h"
#include "preview/ControllerInput.h"
#include "preview/OutputHistory.h"
#include "sim/Adapter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {
class Store;
}

namespace brackwell::preview {

// The slot file of the preview, a companion of the settings file
// ("brackwell.ini" goes with "brackwell_slots.txt"): the slots a script saved
// outlast the program, and travel with the settings.
std::filesystem::path slotFileOf(const SettingsLocation& settings);

// A script running live on a simulated adapter, as a front shows it: the
// adapter, the controller the player works, the recent outputs, and one
// line of status. The front's clock drives it: advance() runs the adapter
// on by the time that passed. The slots are kept in a file when there is one.
class LivePreview {
public:
    // After a pause longer than this (a busy machine, a hidden page) the
    // adapter does not race to catch up; it goes on from where it was.
    static constexpr int kLongestCatchUpMs = 250;

    // Reads the slot file; a file that cannot be read is left as it is and
    // the preview runs without it (the status says why).
    explicit LivePreview(std::optional<std::filesystem::path> slotFile = std::nullopt);

    // Runs a script from its start, keeping the slots. A script the check
    // rejects is not run: its problems are kept instead.
    void load(std::string_view script);
    // Generates the current settings' script and runs it; a refusal of the
    // generator becomes the status.
    void runSettings(const Store& store);
    // A new power-up of the adapter; the slots are kept.
    void restart();
    // Empties the slots and powers the adapter up as a new device.
    void clearSlots();
    // Reads the slot file again (it was replaced) and powers up with it.
    void reloadSlots();

    // Runs the adapter on by `elapsedMs` of the front's clock. True when the
    // slots changed (and were written to the slot file).
    bool advance(double elapsedMs);

    const sim::Adapter* adapter() const { return adapter_.get(); }
    ControllerInput& controller() { return controller_; }
    const ControllerInput& controller() const { return controller_; }
    const OutputHistory& history() const { return history_; }
    const std::vector<Problem>& problems() const { return problems_; }
    const std::string& status() const { return status_; }
    bool fault() const { return fault_; }

private:
    void start(sim::Slots storage);
    void report(std::string text, bool fault);
    bool saveSlots();

    std::optional<std::filesystem::path> slotFile_;
    sim::Slots saved_;
    std::shared_ptr<const sim::Program> program_;
    std::unique_ptr<sim::Adapter> adapter_;
    // Where the front's clock stands on the adapter's: cycles run until the
    // adapter reaches it, so that the adapter never runs ahead by more than
    // a cycle however the front's ticks fall.
    double target_ = 0;
    ControllerInput controller_;
    OutputHistory history_;
    std::vector<Problem> problems_;
    std::string status_;
    bool fault_ = false;
};

} // namespace brackwell::preview
