#pragma once

#include <functional>

class QProcess;

// Makes the process, once started, die with the test that started it
// (SIGKILL when the test's process ends, also by a time-out or a crash), so
// that no program or peer outlives its test. setup, when given, runs in the
// child first (it may change the child's user: that would clear the signal).
void dieWithTest(QProcess &process, const std::function<void()> &setup = {});
