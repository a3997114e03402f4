/*
 * Ignores SIGXFSZ where the system defines it, so that the write itself reports the error.
 */
#include "Signals.h"

#include <csignal>

namespace brackwell::cli {

void reportFileSizeLimitAsError()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace brackwell::cli
