#pragma once
// Runs a piece of a test on a thread with a small stack, as Windows gives
// its programs (1 MB), so that a test shows what would overflow there.
#include <pthread.h>

#include <exception>
#include <functional>
#include <stdexcept>

namespace smallstack {

// The stack the program must live with. Sanitizers make every frame several
// times larger; under them the same depth gets room in proportion.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr size_t kBytes = size_t{8} << 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr size_t kBytes = size_t{8} << 20;
#else
inline constexpr size_t kBytes = size_t{1} << 20;
#endif
#else
inline constexpr size_t kBytes = size_t{1} << 20;
#endif

// Runs `work` on a thread with a stack of kBytes and hands back what it
// threw.
inline void run(const std::function<void()>& work)
{
    struct Job {
        const std::function<void()>* work;
        std::exception_ptr thrown;
    } job{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kBytes);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* p) -> void* {
            auto* j = static_cast<Job*>(p);
            try {
                (*j->work)();
            } catch (...) {
                j->thrown = std::current_exception();
            }
            return nullptr;
        },
        &job);
    pthread_attr_destroy(&attributes);
    if (started != 0)
        throw std::runtime_error("cannot start a thread");
    pthread_join(thread, nullptr);
    if (job.thrown)
        std::rethrow_exception(job.thrown);
}

} // namespace smallstack
