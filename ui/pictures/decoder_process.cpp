// The picture decoder started with posix_spawn and spoken to over a socket pair, every wait on
// it bounded by the file's budget.
#include "pictures/decoder_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "pictures/decoder_protocol.h"
#include "pictures/picture_formats.h"

extern char** environ;

namespace tarvel {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kProgramName[] = "tarvel-picture-decoder";
// Starting it loads Qt's image readers; a loaded machine can take a while, and the start is not
// charged to the first file.
constexpr std::chrono::milliseconds kStartBudget{2000};
// How long a helper whose socket has closed is given to be done before it is killed.
constexpr std::chrono::milliseconds kEndingGrace{200};

enum class Transfer { Done, Late, Ended };

// The most of its standard error kept from one file: the rest is read and dropped, so that a
// helper that prints without end neither blocks nor fills the game's memory.
constexpr qsizetype kMaxSaid = 64 * 1024;

// Reads what is waiting on the helper's standard error, without waiting.
void drain(int errors, QByteArray& said) {
    char buffer[4096];
    for (ssize_t got; (got = ::read(errors, buffer, sizeof buffer)) > 0;)
        said.append(buffer, std::min<qsizetype>(got, kMaxSaid - said.size()));
}

// Sends and receives on the non-blocking socket until `out` is sent and `in` is full, or the
// deadline passes, or the other end goes; meanwhile keeps what the helper prints.
Transfer transfer(int socket, int errors, QByteArrayView out, char* in, size_t inSize,
                  Clock::time_point deadline, QByteArray& said) {
    qsizetype sent = 0;
    size_t received = 0;
    while (sent < out.size() || received < inSize) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Transfer::Late;
        std::array<pollfd, 2> watch{
            {{socket, short((sent < out.size() ? POLLOUT : 0) | POLLIN), 0}, {errors, POLLIN, 0}}};
        const int ready =
            ::poll(watch.data(), errors >= 0 ? 2 : 1, int(std::min<long long>(left, 60000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Transfer::Ended;
        if (watch[1].revents & POLLIN)
            drain(errors, said);
        const short revents = watch[0].revents;
        if ((revents & POLLOUT) && sent < out.size()) {
            const ssize_t put = ::send(socket, out.data() + sent, size_t(out.size() - sent),
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put < 0 && errno != EAGAIN && errno != EINTR)
                return Transfer::Ended;
            sent += std::max<ssize_t>(put, 0);
        }
        if (revents & (POLLIN | POLLHUP | POLLERR)) {
            if (received == inSize) {
                // It speaks before it has been asked, or has gone: either way the answer is
                // not coming.
                return Transfer::Ended;
            }
            const ssize_t got = ::recv(socket, in + received, inSize - received, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                return Transfer::Ended;
            received += size_t(std::max<ssize_t>(got, 0));
        }
    }
    return Transfer::Done;
}

// What a helper that ended by itself printed, a crash or sanitizer report, is passed on as it
// is, for whoever reads the game's standard error (CI) to see the fault in full.
void passOn(const QByteArray& said) {
    for (qsizetype at = 0; at < said.size();) {
        const ssize_t put = ::write(STDERR_FILENO, said.constData() + at, size_t(said.size() - at));
        if (put <= 0)
            return;
        at += put;
    }
}

// How a helper that ended by itself ended, as the rest of "its decoder …".
QString howItEnded(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGSYS)
            return QStringLiteral("its decoder tried a system call it may not make");
        if (signal == SIGXCPU)
            return QStringLiteral("its decoder took too long");
        const char* name = ::sigabbrev_np(signal);
        return QStringLiteral("its decoder crashed (SIG%1)")
            .arg(name ? QString::fromLatin1(name) : QString::number(signal));
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == decoder::kExitOutOfMemory)
        return QStringLiteral("its decoder ran out of memory");
    if (code == 0)
        return QStringLiteral("its decoder ended before it answered");
    return QStringLiteral("its decoder crashed (it ended with status %1)").arg(code);
}

}  // namespace

QStringList DecoderProcess::defaultPrograms() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const QString folder = error ? QString() : QFile::decodeName(self.parent_path().c_str());
    QStringList programs;
    if (!folder.isEmpty())
        programs << QDir(folder).filePath(QLatin1String(kProgramName));
    programs << QStringLiteral(TARVEL_DECODER_DIR "/") + QLatin1String(kProgramName);
    if (!folder.isEmpty())
        programs << QDir::cleanPath(folder + QStringLiteral("/../libexec/tarvel/") +
                                    QLatin1String(kProgramName));
    return programs;
}

DecoderProcess::DecoderProcess(QStringList programs) : m_programs(std::move(programs)) {}

DecoderProcess::~DecoderProcess() {
    stop();
}

bool DecoderProcess::start(QString* problem) {
    QByteArray program;
    for (const QString& candidate : m_programs) {
        const QByteArray native = QFile::encodeName(candidate);
        if (::access(native.constData(), X_OK) == 0) {
            program = native;
            break;
        }
    }
    if (program.isEmpty()) {
        m_unavailable = QStringLiteral("its decoder, %1, is missing or cannot be run")
                            .arg(QLatin1String(kProgramName));
        *problem = m_unavailable;
        return false;
    }
    int ends[2];
    int errors[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        *problem = QStringLiteral("its decoder cannot be started (%1)")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        *problem = QStringLiteral("its decoder cannot be started (%1)")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], decoder::kSocket);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Its standard error comes to the game: what a decoder prints there itself (libpng does) is
    // said with the file's name, and a crash report is passed on.
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);  // the game ignores it; the helper need not
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    QByteArray parent = QByteArray::number(::getpid());
    char* arguments[] = {program.data(), parent.data(), nullptr};
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, program.constData(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    ::close(errors[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        ::close(errors[0]);
        m_unavailable =
            QStringLiteral("its decoder, %1, cannot be run (%2)")
                .arg(QLatin1String(kProgramName), QString::fromLocal8Bit(std::strerror(spawned)));
        *problem = m_unavailable;
        return false;
    }
    m_pid = pid;
    m_socket = ends[0];
    m_errors = errors[0];
    ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_errors, F_SETFL, ::fcntl(m_errors, F_GETFL) | O_NONBLOCK);
    char ready[sizeof decoder::kReady];
    m_said.clear();
    const Transfer answer =
        transfer(m_socket, m_errors, {}, ready, sizeof ready, Clock::now() + kStartBudget, m_said);
    if (answer == Transfer::Done && std::memcmp(ready, decoder::kReady, sizeof ready) == 0)
        return true;
    if (answer == Transfer::Late) {
        stop();
        *problem = QStringLiteral("its decoder took too long to start");
        return false;
    }
    const std::optional<int> ended = stop(kEndingGrace);
    passOn(m_said);
    // A helper that cannot confine itself never will on this system: no theme file is decoded.
    if (ended && WIFEXITED(*ended) && WEXITSTATUS(*ended) == decoder::kExitCannotConfine)
        m_unavailable = QStringLiteral("its decoder cannot confine itself on this system");
    else
        m_unavailable = ended ? howItEnded(*ended) + QStringLiteral(" as it started")
                              : QStringLiteral("its decoder does not start");
    *problem = m_unavailable;
    return false;
}

std::optional<int> DecoderProcess::stop(std::chrono::milliseconds grace) {
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_pid < 0)
        return {};
    // A helper whose socket has closed is ending: its descriptors close before it can be
    // waited for, so it is given a moment to be done.
    if (grace.count() > 0) {
        const int ending = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
        if (ending >= 0) {
            pollfd watch{ending, POLLIN, 0};
            ::poll(&watch, 1, int(grace.count()));
            ::close(ending);
        }
    }
    int status = 0;
    // Whether it ended by itself is asked first: its own end says what happened.
    pid_t waited = ::waitpid(m_pid, &status, WNOHANG);
    const bool ended = waited == m_pid;
    if (!ended) {
        ::kill(m_pid, SIGKILL);
        while ((waited = ::waitpid(m_pid, &status, 0)) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
    if (m_errors >= 0) {
        drain(m_errors, m_said);
        ::close(m_errors);
        m_errors = -1;
    }
    return ended ? std::optional<int>(status) : std::nullopt;
}

DecoderProcess::Outcome DecoderProcess::decode(const QByteArray& data, const QSize& box,
                                               std::chrono::milliseconds budget) {
    Outcome outcome;
    if (!m_unavailable.isEmpty()) {
        outcome.problem = m_unavailable;
        return outcome;
    }
    if (m_pid < 0 && !start(&outcome.problem))
        return outcome;
    const Clock::time_point deadline = Clock::now() + budget;
    const decoder::Request request{static_cast<std::uint32_t>(data.size()),
                                   static_cast<std::uint16_t>(box.width()),
                                   static_cast<std::uint16_t>(box.height())};
    QByteArray sent(reinterpret_cast<const char*>(&request), sizeof request);
    sent += data;
    m_said.clear();
    decoder::Reply reply{};
    Transfer step = transfer(m_socket, m_errors, sent, reinterpret_cast<char*>(&reply),
                             sizeof reply, deadline, m_said);
    const bool sound = reply.textSize <= decoder::kMaxText && reply.width <= box.width() &&
                       reply.height <= box.height() && (reply.width == 0) == (reply.height == 0);
    QByteArray text;
    QImage image;
    if (step == Transfer::Done && sound) {
        text.resize(reply.textSize);
        step = transfer(m_socket, m_errors, {}, text.data(), size_t(text.size()), deadline, m_said);
    }
    if (step == Transfer::Done && sound && reply.width > 0) {
        image = QImage(reply.width, reply.height, QImage::Format_ARGB32);
        step = image.isNull()
                   ? Transfer::Ended
                   : transfer(m_socket, m_errors, {}, reinterpret_cast<char*>(image.bits()),
                              size_t(image.sizeInBytes()), deadline, m_said);
    }
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    const QString why = lines.takeFirst();
    if (step == Transfer::Done && sound && (reply.width > 0) == why.isEmpty()) {
        // What it printed itself was printed before it answered.
        drain(m_errors, m_said);
        const QStringList printed =
            QString::fromUtf8(m_said).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // libpng prints its errors there itself and then ends the decoding where it is; the
        // rows read so far are no picture.
        const bool failed = !printed.filter(QStringLiteral("libpng error")).isEmpty();
        if (failed && why.isEmpty()) {
            outcome.problem = unreadable(printed.join(QStringLiteral("; ")));
            outcome.remarks = lines;
        } else {
            outcome.image = image;
            outcome.problem = why;
            outcome.remarks = lines + printed;
        }
        return outcome;
    }
    const std::optional<int> status =
        stop(step == Transfer::Ended ? kEndingGrace : std::chrono::milliseconds(0));
    const QString ended = status ? howItEnded(*status) : QString();
    if (!ended.isEmpty())
        passOn(m_said);
    if (step == Transfer::Late)
        outcome.problem = ended.isEmpty() ? QStringLiteral("its decoder took too long") : ended;
    else if (step == Transfer::Ended && !ended.isEmpty())
        outcome.problem = ended;
    else
        outcome.problem = QStringLiteral("its decoder answered nonsense");
    return outcome;
}

}  // namespace tarvel
