/*
 * Ignores SIGXFSZ where it exists, so oversized writes return EFBIG.
 */
#include "files/FileSizeLimit.h"

#include <csignal>

namespace brackwell {

void reportFileSizeLimitAsError()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace brackwell
