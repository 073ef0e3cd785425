#include "childdeath.h"

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

void dieWithTest(QProcess &process, const std::function<void()> &setup)
{
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, setup] {
        if (setup)
            setup();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test may have ended between the fork and the line above.
        if (getppid() != parent)
            _exit(1);
    });
}
