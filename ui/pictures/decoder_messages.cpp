// The decoders' messages held back while a picture decodes, made safe to print on one line.
#include "pictures/decoder_messages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QThread>
#include <atomic>
#include <cstdio>

namespace tarvel {

namespace {

std::atomic<DecoderMessages*> g_current{nullptr};

// A library's message may quote the file's bytes (a chunk's name, a comment): anything that is
// not printable is escaped, so a file can neither forge nor break a line of the log.
QString printable(const QString& text) {
    QString line;
    for (const QChar c : text.trimmed()) {
        if (c.isPrint() && c != u'\\')
            line += c;
        else
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return line;
}

}  // namespace

DecoderMessages::DecoderMessages() : m_thread(QThread::currentThreadId()) {
    std::fflush(stderr);
    // Only when there is a standard error to stand in for: a closed one takes nothing anyway.
    m_standardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_standardError >= 0) {
        m_scratch = ::memfd_create("tarvel-decoder-messages", MFD_CLOEXEC);
        if (m_scratch < 0 || ::dup2(m_scratch, STDERR_FILENO) < 0)
            restoreStandardError();
    }
    g_current.store(this);
    m_previous = qInstallMessageHandler(&DecoderMessages::handle);
}

DecoderMessages::~DecoderMessages() {
    take();
    qInstallMessageHandler(m_previous);
    g_current.store(nullptr);
    const QMutexLocker locker(&m_othersMutex);
    for (qsizetype i = 0; i < m_others.size(); ++i) {
        const QMessageLogContext context(nullptr, 0, nullptr, m_otherCategories.at(i).constData());
        if (m_previous)
            m_previous(m_others.at(i).first, context, m_others.at(i).second);
    }
}

QStringList DecoderMessages::take() {
    if (m_scratch >= 0) {
        restoreStandardError();
    }
    return m_messages;
}

void DecoderMessages::restoreStandardError() {
    std::fflush(stderr);
    if (m_standardError >= 0) {
        ::dup2(m_standardError, STDERR_FILENO);
        ::close(m_standardError);
        m_standardError = -1;
    }
    if (m_scratch < 0)
        return;
    QByteArray written;
    char buffer[4096];
    ::lseek(m_scratch, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(m_scratch, buffer, sizeof buffer)) > 0;)
        written.append(buffer, got);
    ::close(m_scratch);
    m_scratch = -1;
    for (const QByteArray& line : written.split('\n')) {
        if (!line.trimmed().isEmpty())
            m_messages << printable(QString::fromLocal8Bit(line));
    }
}

void DecoderMessages::handle(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    DecoderMessages* current = g_current.load();
    if (!current) {
        const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
        std::fputs(line.constData(), stderr);
        return;
    }
    if (QThread::currentThreadId() == current->m_thread) {
        current->m_messages << printable(text);
        return;
    }
    const QMutexLocker locker(&current->m_othersMutex);
    current->m_others.append({type, text});
    current->m_otherCategories.append(QByteArray(context.category ? context.category : ""));
}

}  // namespace tarvel
