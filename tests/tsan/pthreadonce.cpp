// Built only with ThreadSanitizer (BRELLIUM_TSAN) and linked whole into every
// program, test and peer of that build, so that the sanitizer checks what a
// once-function does.
//
// Clang 14's sanitizer runs the function given to pthread_once() as if an
// uninstrumented library called it: with ignore_noninstrumented_modules (see
// scripts/sanitizer-env.sh) nothing it does is checked. std::call_once goes
// through pthread_once(), and so does every thread started with
// QThread::create: its whole function runs under the call_once of a deferred
// std::future. A race in such a thread was never reported. This takes the
// place of the sanitizer's pthread_once(): it calls the C library's, and
// tells the sanitizer that whoever finds the function done sees all it did.
// What the calls do is unchanged.
#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

using Once = int (*)(pthread_once_t *, void (*)());

// pthread_once() runs the function in the calling thread before it returns,
// and a function may itself call pthread_once() for another flag.
thread_local void (*runningInit)() = nullptr;
thread_local pthread_once_t *runningFlag = nullptr;

void runInit()
{
    pthread_once_t *flag = runningFlag;
    runningInit();
    __tsan_release(flag);
}

} // namespace

extern "C" int pthread_once(pthread_once_t *flag, void (*init)())
{
    static const Once cOnce = [] {
        void *address = dlsym(RTLD_NEXT, "pthread_once");
        if (!address) {
            std::fprintf(stderr, "pthreadonce: the C library's pthread_once not found\n");
            std::abort();
        }
        return reinterpret_cast<Once>(address);
    }();
    void (*outerInit)() = runningInit;
    pthread_once_t *outerFlag = runningFlag;
    runningInit = init;
    runningFlag = flag;
    const int result = cOnce(flag, runInit);
    runningInit = outerInit;
    runningFlag = outerFlag;
    if (result == 0)
        __tsan_acquire(flag);
    return result;
}
