#pragma once
#include "preview/LivePreview.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

namespace brackwell {
class Store;
}

namespace brackwell::web {

// The Preview page's way into the core's live preview. The page's clock
// drives it, the page's keys and mouse work its controller, and the page
// draws what it hands back. The slots go to the slot file beside the
// settings file in the module's file system, which the page keeps in the
// browser with the settings.
class PagePreview {
public:
    explicit PagePreview(const std::string& settingsFile);

    void load(const std::string& script) { live_.load(script); }
    void runSettings(const Store& store) { live_.runSettings(store); }
    void restart() { live_.restart(); }
    void clearSlots() { live_.clearSlots(); }
    void reloadSlots() { live_.reloadSlots(); }
    // True when the slots changed, so that the page keeps the settings.
    bool advance(double elapsedMs) { return live_.advance(elapsedMs); }

    // Keys named as the key map names them ("W", "Up", "Return", "Esc");
    // false when the key works nothing.
    bool keyDown(const std::string& key) { return live_.controller().keyDown(key); }
    bool keyUp(const std::string& key) { return live_.controller().keyUp(key); }
    // The mouse at a point of the controller picture's design; `keep` is
    // the right button.
    void press(double x, double y, bool keep);
    void move(double x, double y) { live_.controller().move(x, y); }
    void release(bool keep);
    void releaseAll() { live_.controller().releaseAll(); }
    // The rumble a game sends, motor by motor (0 to 3: RUMBLE_A, RUMBLE_B,
    // RUMBLE_LT, RUMBLE_RT), 0 to 100; the script reads it with get_rumble.
    void setConsoleRumble(int motor, int speed) { live_.controller().setConsoleRumble(motor, speed); }
    int consoleRumble(int motor) const { return live_.controller().consoleRumble(motor); }

    // {running, status, fault, ms, light: [r, g, b], rumble: [a, b],
    // controller: the value of each channel as the controller sends it}
    emscripten::val state() const;
    // The screen as RGBA pixels, white on black, row by row.
    emscripten::val screen();
    // {span, lanes: [{name, min, max}], samples: Int32Array of ms and the
    // lanes' values, sample after sample}
    emscripten::val history() const;
    // [{line, column, message}] of a script the check rejected.
    emscripten::val problems() const;
    // For the page's tests: an output of the last cycle, a variable of the
    // script (null when there is none, or nothing runs).
    int output(int channel) const;
    emscripten::val variable(const std::string& name) const;

private:
    preview::LivePreview live_;
    std::vector<uint8_t> rgba_;
};

// {width, height, body: [{kind, x, y, width, height, corner}],
//  parts: [{shape, x, y, width, height, label, channel, yChannel}]}
emscripten::val controllerPicture();
// {keys: [{key, what}], note}
emscripten::val keyMap();
// The slot file that goes with a settings file.
std::string slotFileFor(const std::string& settingsFile);

} // namespace brackwell::web
