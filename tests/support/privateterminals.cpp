// Every test process gets terminals of its own, before main() starts a thread.
//
// The peers stand at the far end of pseudo-terminals, and a clock finds its
// peer through a link to "/dev/pts/N". When a suite's peer goes (a hang-up
// case, a killed peer process, the end of a test function) while its clock
// still reopens the link, the kernel may already have handed number N to a
// peer of another suite running beside it: the stale clock then opens that
// suite's line, changes its speed and takes its answers. Suites run in
// parallel, so each test process gets a private mount of the terminal file
// system, inherited by the programs and peers it starts. Numbers then mean
// nothing outside the process tree that made them.
//
// Needs the right to mount (tests run as root on CI and on the developers'
// machines); without it the suites share the host's terminals as before.
// The host never sees the mount: it lives in a mount namespace of the test
// process's own and goes with it. A suite that starts itself again as the
// clock (the power-cut suites do) marks its environment, so that the child
// keeps the terminals of its parent, where its peers' lines are.

#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>

namespace {

constexpr char kMarker[] = "BRELLIUM_PRIVATE_TERMINALS";

__attribute__((constructor)) void privateTerminals()
{
    if (::getenv(kMarker) != nullptr)
        return;
    if (::unshare(CLONE_NEWNS) != 0)
        return;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    if (::mount("devpts", "/dev/pts", "devpts", MS_NOSUID | MS_NOEXEC, "newinstance,ptmxmode=0666,mode=0620") != 0)
        return;
    // New terminals must come from the new instance too, or their numbers
    // would name another instance's lines.
    if (::mount("/dev/pts/ptmx", "/dev/ptmx", nullptr, MS_BIND, nullptr) != 0) {
        ::umount2("/dev/pts", MNT_DETACH);
        return;
    }
    // A serial port is locked by its name ("LCK..pts_0") in the host's lock
    // folder, and every suite now has a terminal 0: the locks go to a folder
    // of the process's own as well (which also keeps the locks of a clock
    // killed on purpose off the host).
    if (::mount("tmpfs", "/var/lock", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=1777,size=1m") != 0) {
        ::umount2("/dev/ptmx", MNT_DETACH);
        ::umount2("/dev/pts", MNT_DETACH);
        return;
    }
    ::setenv(kMarker, "1", 1);
}

} // namespace
