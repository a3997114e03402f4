/*
 * Stands between the page and the live preview: the page's input goes in through `live_`, and what
 * the page draws comes out as JavaScript values. The page polls for these; the code here calls
 * nothing back. Bulk data such as pixels and history samples leaves as typed arrays of its own, so
 * a result stays as it was when the preview moves on. With no adapter running, the readers still
 * answer, with fewer fields, a black screen, 0 or null. The controller's drawing, the key map and
 * the file names need no preview object and are plain functions.
 */
#include "PagePreview.h"

#include "formats/SettingsFile.h"
#include "json/ProblemsJson.h"
#include "preview/ControllerKeys.h"
#include "preview/ControllerPicture.h"

#include <emscripten/bind.h>

namespace brackwell::web {

namespace {

using emscripten::val;
using preview::ControllerInput;

val text(std::string_view s) { return val(std::string(s)); }

// A copy the page keeps: a view into the module's memory would move when
// the memory grows.
template <class T>
val copied(const char* arrayType, const T* data, size_t size)
{
    // A typed array constructor given another typed array copies its elements by value into a new
    // buffer. That is why `screen` can hand over bytes and ask for a `Uint8ClampedArray`.
    return val::global(arrayType).new_(emscripten::typed_memory_view(size, data));
}

// Writes into the JavaScript object that `out` refers to, so body shapes and parts carry their
// area as flat fields beside their own.
void setArea(val& out, const preview::Area& a)
{
    out.set("x", a.x);
    out.set("y", a.y);
    out.set("width", a.width);
    out.set("height", a.height);
}

} // namespace

// The slot file is derived from the settings path just as `slotFileFor` does it; the two must stay
// alike for the page to find the file this preview uses.
PagePreview::PagePreview(const std::string& settingsFile) : live_(preview::slotFileOf(settingsAt(settingsFile))) {}

// `keep` picks the mouse button by the same mapping as in `release`, so a press and its release
// name the same button only when both get the same `keep`.
void PagePreview::press(double x, double y, bool keep)
{
    live_.controller().press(x, y, keep ? ControllerInput::MouseButton::Keep : ControllerInput::MouseButton::Hold);
}

void PagePreview::release(bool keep)
{
    live_.controller().release(keep ? ControllerInput::MouseButton::Keep : ControllerInput::MouseButton::Hold);
}

val PagePreview::state() const
{
    val out = val::object();
    const sim::Adapter* adapter = live_.adapter();
    out.set("running", adapter != nullptr);
    out.set("status", live_.status());
    out.set("fault", live_.fault());
    const auto& values = live_.controller().values();
    out.set("controller", copied("Int32Array", values.data(), values.size()));
    // Without an adapter the object ends here: `ms`, `light` and `rumble` are then undefined in
    // JavaScript, so the page has to look at `running` first.
    if (!adapter)
        return out;
    // A double arrives as an ordinary JavaScript number, exact for whole values up to 2^53.
    out.set("ms", static_cast<double>(adapter->now()));
    const sim::Colour c = adapter->lightBar();
    val light = val::array();
    light.call<void>("push", c.red, c.green, c.blue);
    out.set("light", light);
    val rumble = val::array();
    rumble.call<void>("push", adapter->rumble(0), adapter->rumble(1));
    out.set("rumble", rumble);
    return out;
}

val PagePreview::screen()
{
    constexpr int kWidth = sim::Screen::kWidth, kHeight = sim::Screen::kHeight;
    // The buffer is a member that keeps its size between calls, so later calls reuse its memory.
    rgba_.assign(size_t{kWidth} * kHeight * 4, 0);
    if (const sim::Adapter* adapter = live_.adapter()) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t level = adapter->screen().lit(x, y) ? 255 : 0;
                // Four bytes a pixel, row by row: x = 5 in row 0 takes bytes 20 to 23, and row 1
                // starts at byte kWidth * 4.
                uint8_t* pixel = &rgba_[(size_t(y) * kWidth + size_t(x)) * 4];
                pixel[0] = pixel[1] = pixel[2] = level;
                pixel[3] = 255;
            }
    } else {
        // Touches only the alpha bytes 3, 7, 11 and so on; the colours stay 0 from `assign`, which
        // gives opaque black instead of a transparent picture.
        for (size_t i = 3; i < rgba_.size(); i += 4)
            rgba_[i] = 255;
    }
    return copied("Uint8ClampedArray", rgba_.data(), rgba_.size());
}

val PagePreview::history() const
{
    const preview::OutputHistory& h = live_.history();
    val lanes = val::array();
    for (const auto& lane : h.lanes()) {
        val l = val::object();
        l.set("name", lane.name);
        l.set("min", lane.min);
        l.set("max", lane.max);
        lanes.call<void>("push", l);
    }
    // One flat array, each sample's time followed by its lane values: with two lanes, the samples
    // 1, 2 at 10 ms and 3, 4 at 20 ms would go as 10, 1, 2, 20, 3, 4. A reader steps by the number
    // of lanes plus one.
    std::vector<int32_t> samples;
    samples.reserve(h.samples().size() * (1 + preview::OutputHistory::kLanes));
    for (const auto& s : h.samples()) {
        samples.push_back(static_cast<int32_t>(s.ms));
        samples.insert(samples.end(), s.values.begin(), s.values.end());
    }
    val out = val::object();
    out.set("span", preview::OutputHistory::kSpanMs);
    out.set("lanes", lanes);
    out.set("samples", copied("Int32Array", samples.data(), samples.size()));
    return out;
}

val PagePreview::problems() const
{
    return val::global("JSON").call<val>("parse", problemsJson(live_.problems()));
}

// 0 also stands for no adapter; `running` in `state` tells the two apart.
int PagePreview::output(int channel) const { return live_.adapter() ? live_.adapter()->output(channel) : 0; }

val PagePreview::variable(const std::string& name) const
{
    const sim::Adapter* adapter = live_.adapter();
    const auto value = adapter ? adapter->variable(name) : std::nullopt;
    // Tests whether there is a value, not what it is: a variable holding 0 arrives as 0, and null
    // means no adapter or no value from it.
    return value ? val(*value) : val::null();
}

val controllerPicture()
{
    val body = val::array();
    for (const preview::BodyShape& shape : preview::controllerBody()) {
        val b = val::object();
        b.set("kind", val(shape.kind == preview::BodyShape::RoundedBox ? "roundedBox" : "ellipse"));
        setArea(b, shape.area);
        b.set("corner", shape.cornerRadius);
        body.call<void>("push", b);
    }
    val parts = val::array();
    for (const preview::ControllerPart& part : preview::controllerParts()) {
        using P = preview::ControllerPart;
        val p = val::object();
        // The last name is the fallback, here as for the body shapes: a new kind of shape would
        // reach the page as "stick" or "ellipse" until it gets a name of its own.
        p.set("shape", val(part.shape == P::Box ? "box" : part.shape == P::Round ? "round" : "stick"));
        setArea(p, part.area);
        p.set("label", text(part.label));
        p.set("channel", part.channel);
        p.set("yChannel", part.yChannel);
        parts.call<void>("push", p);
    }
    val out = val::object();
    out.set("width", preview::kDesignWidth);
    out.set("height", preview::kDesignHeight);
    out.set("body", body);
    out.set("parts", parts);
    return out;
}

val keyMap()
{
    val keys = val::array();
    for (const preview::KeyBinding& k : preview::controllerKeys()) {
        val key = val::object();
        key.set("key", text(k.key));
        key.set("what", text(k.what));
        keys.call<void>("push", key);
    }
    val out = val::object();
    out.set("keys", keys);
    out.set("note", text(preview::keyMapNote()));
    return out;
}

std::string slotFileFor(const std::string& settingsFile) { return preview::slotFileOf(settingsAt(settingsFile)).string(); }

// The names of every file that settings at `settingsFile` are made of, the
// slots that scripts saved included.
val settingsFilesFor(const std::string& settingsFile)
{
    // Gives bare names, "b.ini" for "/a/b.ini", where `slotFileFor` gives the path with its
    // folder.
    const SettingsLocation where = settingsAt(settingsFile);
    val names = val::array();
    for (const std::filesystem::path& file : settingsFilesOf(where))
        names.call<void>("push", file.filename().string());
    names.call<void>("push", preview::slotFileOf(where).filename().string());
    return names;
}

} // namespace brackwell::web

EMSCRIPTEN_BINDINGS(brackwell_preview)
{
    using namespace brackwell::web;
    emscripten::function("controllerPicture", &controllerPicture);
    emscripten::function("keyMap", &keyMap);
    emscripten::function("slotFileFor", &slotFileFor);
    emscripten::function("settingsFilesFor", &settingsFilesFor);
    // Embind objects made with `new` in JavaScript are not freed with their handle by default: the
    // page ends a Preview with `delete()`. The `runInPreview` of Project takes an object of this
    // class.
    emscripten::class_<PagePreview>("Preview")
        .constructor<std::string>()
        .function("load", &PagePreview::load)
        .function("restart", &PagePreview::restart)
        .function("clearSlots", &PagePreview::clearSlots)
        .function("reloadSlots", &PagePreview::reloadSlots)
        .function("advance", &PagePreview::advance)
        .function("keyDown", &PagePreview::keyDown)
        .function("keyUp", &PagePreview::keyUp)
        .function("press", &PagePreview::press)
        .function("move", &PagePreview::move)
        .function("release", &PagePreview::release)
        .function("releaseAll", &PagePreview::releaseAll)
        .function("setConsoleRumble", &PagePreview::setConsoleRumble)
        .function("consoleRumble", &PagePreview::consoleRumble)
        .function("state", &PagePreview::state)
        .function("screen", &PagePreview::screen)
        .function("history", &PagePreview::history)
        .function("problems", &PagePreview::problems)
        .function("output", &PagePreview::output)
        .function("variable", &PagePreview::variable);
}
