// Confinement by rlimits, prctl and a seccomp filter made with libseccomp.
#include "confinement.h"

#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "pictures/decoder_protocol.h"
#include "pictures/sanitized_build.h"

#ifdef TARVEL_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace tarvel::confinement {

namespace {

std::string failed(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Private writable memory held now, in bytes: the sanitizer build reserves terabytes of it
// for its shadow, so the limit is counted from here.
long long dataHeld() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmData:", 0) == 0) {
            long long kib = 0;
            std::istringstream(line.substr(7)) >> kib;
            return kib * 1024;
        }
    }
    return -1;
}

bool limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit value{soft, hard};
    return ::setrlimit(resource, &value) == 0;
}

using Filter = std::unique_ptr<void, decltype(&seccomp_release)>;

std::string installFilter() {
    // Anything not allowed below ends the process at once, with SIGSYS, which the game reports.
    // The sanitizer build's runtime asks for more as it writes a report (the terminal's modes,
    // its memory map): there a call not allowed fails instead, so that the report reaches the
    // game whole, and only exec, sockets and ptrace end the process.
#ifdef TARVEL_SANITIZED
    const Filter filter(seccomp_init(SCMP_ACT_ERRNO(ENOSYS)), &seccomp_release);
#else
    const Filter filter(seccomp_init(SCMP_ACT_KILL_PROCESS), &seccomp_release);
#endif
    if (!filter)
        return "the system-call filter cannot be made";
    scmp_filter_ctx context = filter.get();
    int result = 0;
    const auto allow = [&](int call) {
        if (result == 0)
            result = seccomp_rule_add(context, SCMP_ACT_ALLOW, call, 0);
    };
    const auto allowIf = [&](int call, scmp_arg_cmp holds) {
        if (result == 0)
            result = seccomp_rule_add(context, SCMP_ACT_ALLOW, call, 1, holds);
    };
    // Argument `arg` is `value`; its bits in `mask` are `value`.
    const auto equals = [](unsigned arg, scmp_datum_t value) {
        return scmp_arg_cmp{arg, SCMP_CMP_EQ, value, 0};
    };
    const auto masked = [](unsigned arg, scmp_datum_t mask, scmp_datum_t value) {
        return scmp_arg_cmp{arg, SCMP_CMP_MASKED_EQ, mask, value};
    };
    allowIf(SCMP_SYS(read), equals(0, decoder::kSocket));
    allowIf(SCMP_SYS(write), equals(0, decoder::kSocket));
    allowIf(SCMP_SYS(write), equals(0, STDERR_FILENO));
    allowIf(SCMP_SYS(writev), equals(0, STDERR_FILENO));
    // Memory, never executable: no code can be written and then run.
    allowIf(SCMP_SYS(mmap), masked(2, PROT_EXEC, 0));
    allowIf(SCMP_SYS(mprotect), masked(2, PROT_EXEC, 0));
    allow(SCMP_SYS(munmap));
    allow(SCMP_SYS(mremap));
    allow(SCMP_SYS(brk));
    allow(SCMP_SYS(madvise));
    // Qt converts a large picture's pixels on threads of its own, which may start as the
    // picture decodes: threads, which share the filter, but never a new process.
    allowIf(SCMP_SYS(clone), masked(0, CLONE_THREAD, CLONE_THREAD));
#ifndef TARVEL_SANITIZED  // there every call not allowed fails so already
    if (result == 0)      // clone3's flags cannot be seen by a filter; the C library falls back
        result = seccomp_rule_add(context, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0);
#endif
    allow(SCMP_SYS(set_robust_list));
    allow(SCMP_SYS(rseq));
    allow(SCMP_SYS(sched_getaffinity));
    allow(SCMP_SYS(sched_yield));
    // Qt's locks, the clock its timers read, and a signal's return.
    allow(SCMP_SYS(futex));
    allow(SCMP_SYS(clock_gettime));
    allow(SCMP_SYS(rt_sigreturn));
    // A crash report of the sanitizer build is written on standard error from its signal
    // handler, which asks for these.
    allow(SCMP_SYS(getpid));
    allow(SCMP_SYS(gettid));
    allow(SCMP_SYS(sigaltstack));
    allow(SCMP_SYS(rt_sigprocmask));
    allow(SCMP_SYS(rt_sigaction));
    // abort() ends the process by a signal to itself, and to nothing else.
    allowIf(SCMP_SYS(tgkill), equals(0, static_cast<scmp_datum_t>(::getpid())));
    allow(SCMP_SYS(exit));
    allow(SCMP_SYS(exit_group));
#ifdef TARVEL_SANITIZED
    // Opening a file and starting a process fail here: the runtime reads its memory map and
    // tries to start its symbolizer as it reports, and then writes its report unsymbolized.
    for (const int call : {SCMP_SYS(open), SCMP_SYS(openat), SCMP_SYS(openat2), SCMP_SYS(creat)}) {
        if (result == 0)
            result = seccomp_rule_add(context, SCMP_ACT_ERRNO(EACCES), call, 0);
    }
    for (const int call : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(socket),
                           SCMP_SYS(connect), SCMP_SYS(ptrace)}) {
        if (result == 0)
            result = seccomp_rule_add(context, SCMP_ACT_KILL_PROCESS, call, 0);
    }
#endif
    if (result != 0)
        return failed("the system-call filter cannot be made", -result);
    result = seccomp_load(context);
    if (result != 0)
        return failed("the system-call filter cannot be loaded", -result);
    return {};
}

}  // namespace

std::string confine(long parent) {
    if (::close_range(decoder::kSocket + 1, ~0U, 0) != 0)
        return failed("its descriptors cannot be closed", errno);
    // A helper never outlives the game: it is killed when the game's thread that started it
    // ends, and ends itself if the game ended before this line.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return failed("it cannot be tied to the game", errno);
    if (::getppid() != parent)
        return "the game has already ended";
    const long long held = dataHeld();
    if (held < 0)
        return "its memory cannot be counted";
    const auto memory = static_cast<rlim_t>(held + kMemoryMiB * 1024 * 1024);
    if (!limit(RLIMIT_DATA, memory, memory))
        return failed("its memory cannot be limited", errno);
    if (!limit(RLIMIT_CPU, kProcessorSeconds, kProcessorSeconds + 1))
        return failed("its processor time cannot be limited", errno);
    if (!limit(RLIMIT_FSIZE, 0, 0) || !limit(RLIMIT_CORE, 0, 0))
        return failed("its files cannot be limited", errno);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return failed("it cannot give up new privileges", errno);
    if (::prctl(PR_SET_DUMPABLE, 0) != 0)
        return failed("it cannot be made undumpable", errno);
#ifdef TARVEL_SANITIZED
    // The runtime reads its memory map and readies its symbolizer while it still can.
    __sanitizer_sandbox_on_notify(nullptr);
#endif
    return installFilter();
}

}  // namespace tarvel::confinement
