// Built only in a cross build with an emulator (scripts/cross-build.sh) and
// linked whole into the test support, so that the suites that start a child
// process (the program, a peer, a copy of themselves) run under qemu-user.
//
// Qt 6.4 starts a child with clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD).
// qemu-user 7.2 does not know CLONE_PIDFD and refuses the call (EINVAL). The
// same call without it, as a plain fork (which is how qemu runs a vfork in
// any case), goes through; the parent then asks the kernel for the child's
// process descriptor itself (pidfd_open, which qemu passes on) and leaves it
// where CLONE_PIDFD would have: Qt waits on it as usual. The child's exec
// runs the program asked for; one of the target, which the host's kernel
// cannot run (ENOEXEC), is run again through the emulator, with the program
// as its argument. Both fall back only after the real call failed, so on a
// board the calls are the C library's own.
#include <cerrno>
#include <cstdarg>
#include <vector>

#include <csignal>

#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef CLONE_PIDFD
#define CLONE_PIDFD 0x1000
#endif

namespace {

using CloneFunction = int (*)(int (*)(void *), void *, int, void *, ...);
using ExecveFunction = int (*)(const char *, char *const[], char *const[]);

CloneFunction realClone()
{
    static const auto function = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return function;
}

ExecveFunction realExecve()
{
    static const auto function = reinterpret_cast<ExecveFunction>(dlsym(RTLD_NEXT, "execve"));
    return function;
}

} // namespace

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list more;
    va_start(more, arg);
    int *parentTid = va_arg(more, int *);
    void *tls = va_arg(more, void *);
    pid_t *childTid = va_arg(more, pid_t *);
    va_end(more);
    const int pid = realClone()(fn, stack, flags, arg, parentTid, tls, childTid);
    if (pid >= 0 || errno != EINVAL || !(flags & CLONE_PIDFD) || !parentTid)
        return pid;
    const int forked = realClone()(fn, stack, flags & ~(CLONE_PIDFD | CLONE_VM | CLONE_VFORK), arg, parentTid, tls,
                                   childTid);
    if (forked <= 0)
        return forked;
    const int descriptor = int(syscall(SYS_pidfd_open, forked, 0));
    if (descriptor < 0) {
        // A child nobody could wait for: it does not outlive the failed start.
        const int error = errno;
        kill(forked, SIGKILL);
        waitpid(forked, nullptr, 0);
        errno = error;
        return -1;
    }
    *parentTid = descriptor;
    return forked;
}

extern "C" int execve(const char *path, char *const argv[], char *const envp[])
{
    realExecve()(path, argv, envp);
    if (errno != ENOEXEC)
        return -1;
    std::vector<char *> args{const_cast<char *>(BRELLIUM_EMULATOR), const_cast<char *>(path)};
    for (int i = 1; argv[i]; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return realExecve()(args[0], args.data(), envp);
}

// Qt reaches execve through execv too, which calls the C library's own
// execve inside, past this one.
extern "C" int execv(const char *path, char *const argv[])
{
    return execve(path, argv, environ);
}
