#pragma once
#include "MainWindow.h"

#include <functional>
#include <memory>

namespace brackwell::gui {

// The start of the program: the splash screen is painted first; the window is
// made and its settings read; `beforeShow` may still set it up; the window
// shows and, a moment later when the start was quick, the splash screen
// closes; then every problem of the start is told in one message over the
// window.
std::unique_ptr<MainWindow> startWindow(WindowServices services,
                                        const std::function<void(MainWindow&)>& beforeShow = {});

} // namespace brackwell::gui
