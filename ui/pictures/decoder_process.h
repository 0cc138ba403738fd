// The game's side of the picture decoder: the helper process started, fed, timed and, when it
// misbehaves, killed.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace tarvel {

class DecoderProcess {
  public:
    struct Outcome {
        QImage image;         // ARGB32, within the box; null when the file is refused
        QString problem;      // why, as a phrase after "ignoring picture file "…": "
        QStringList remarks;  // what the decoder said, as it said it (not yet made printable)
    };

    // Where the helper is looked for: beside the running program (a build tree), at the path
    // the build was configured to install it to, and at ../libexec/tarvel/ from the program's
    // folder (an installed tree moved elsewhere).
    static QStringList defaultPrograms();

    // `programs`: the first that exists is started; none is started before the first decode.
    explicit DecoderProcess(QStringList programs = defaultPrograms());
    ~DecoderProcess();
    DecoderProcess(const DecoderProcess&) = delete;
    DecoderProcess& operator=(const DecoderProcess&) = delete;

    // The file's bytes as the part of the picture that `box` shows, within `budget`. A helper
    // that overruns it, dies or answers what it was not asked is killed and the file refused;
    // the next file goes to a fresh one. A helper that cannot be started or cannot confine
    // itself refuses this file and every later one with the same reason.
    Outcome decode(const QByteArray& data, const QSize& box, std::chrono::milliseconds budget);

    // The running helper's process ID, -1 when none runs.
    pid_t pid() const { return m_pid; }

  private:
    bool start(QString* problem);
    // Kills the helper, after `grace` for it to end by itself, and waits for it; its wait
    // status when it did end by itself.
    std::optional<int> stop(std::chrono::milliseconds grace = std::chrono::milliseconds(0));

    QStringList m_programs;
    QString m_unavailable;  // once set, why no helper can run at all
    pid_t m_pid = -1;
    int m_socket = -1;
    int m_errors = -1;  // the helper's standard error
    QByteArray m_said;  // what it printed there for the file at hand
};

}  // namespace tarvel
