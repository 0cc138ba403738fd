// Holds back what Qt's decoders and the libraries under them (libpng, libjpeg, the colour
// profile reader) print while a picture is decoded, so that Tarvel can say it in its own line,
// which names the file.
#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace tarvel {

// While one lives, the messages of its thread are kept instead of printed, and so is what is
// written to standard error (libpng prints its errors there itself); what other threads say
// meanwhile is passed on once it ends. One at a time, on one thread.
class DecoderMessages {
  public:
    DecoderMessages();
    ~DecoderMessages();
    DecoderMessages(const DecoderMessages&) = delete;
    DecoderMessages& operator=(const DecoderMessages&) = delete;

    // What was said until now, each as one line of printable text.
    QStringList take();

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void restoreStandardError();

    QStringList m_messages;
    QtMessageHandler m_previous;
    Qt::HANDLE m_thread;
    int m_standardError = -1;  // the real one, while a scratch file stands in for it
    int m_scratch = -1;
    QMutex m_othersMutex;
    QList<std::pair<QtMsgType, QString>> m_others;  // other threads' messages, held till the end
    QList<QByteArray> m_otherCategories;
};

}  // namespace tarvel
