#pragma once
#include "MainWindow.h"

#include <functional>
#include <memory>

namespace brackwell::gui {

// The start of the program: the splash screen is painted first; the window's
// shell is made and the settings read; `beforeShow` may still set it up; the
// shell shows under the splash, the rest of the window is built right after,
// and a moment later when the start was quick the splash screen closes; then
// every problem of the start is told in one message over the window. The
// window is whole once the events have run a turn (MainWindow::isComplete).
std::unique_ptr<MainWindow> startWindow(WindowServices services,
                                        const std::function<void(MainWindow&)>& beforeShow = {});

} // namespace brackwell::gui
