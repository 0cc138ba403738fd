// tarvel-picture-decoder: decodes the game's theme pictures, one file at a time, in a process
// that can do nothing else. The game starts it with its socket as descriptor 3 and its own
// process ID as the one argument.
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "confinement.h"
#include "picture_decode.h"
#include "pictures/decoder_protocol.h"
#ifdef TARVEL_DECODER_TEST_HOOKS
#include "test_hooks.h"
#endif

namespace {

using namespace tarvel;

bool readFull(void* into, size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(decoder::kSocket, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool writeFull(const void* from, size_t size) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t put = ::write(decoder::kSocket, at, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

// Each reader decodes a tiny picture once, so that Qt loads its format plugins and the
// libraries under them while files may still be opened.
void loadReaders() {
    QImage sample(2, 2, QImage::Format_RGB32);
    sample.fill(Qt::gray);
    for (const char* format : {"png", "bmp", "jpeg"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(sample);
        decodePicture(bytes, QSize(1, 1));
    }
    // A 1 x 1 GIF; Qt writes none.
    decodePicture(QByteArray::fromHex("474946383961010001008000000000000000002c00000000010001000002"
                                      "024401003b"),
                  QSize(1, 1));
}

void outOfMemory() {
    ::_exit(decoder::kExitOutOfMemory);
}

bool answer(const DecodedPicture& decoded) {
    QByteArray text = decoded.problem.toUtf8();
    for (const QString& remark : decoded.remarks)
        text += '\n' + remark.toUtf8();
    text.truncate(decoder::kMaxText);
    const QImage image = decoded.image.convertToFormat(QImage::Format_ARGB32);
    const decoder::Reply reply{static_cast<std::uint32_t>(text.size()),
                               static_cast<std::uint16_t>(image.width()),
                               static_cast<std::uint16_t>(image.height())};
    if (!writeFull(&reply, sizeof reply) || !writeFull(text.constData(), size_t(text.size())))
        return false;
    for (int y = 0; y < image.height(); ++y) {
        if (!writeFull(image.constScanLine(y), size_t(image.width()) * 4))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 || ::fcntl(decoder::kSocket, F_GETFD) < 0) {
        std::fprintf(stderr, "tarvel-picture-decoder: only Tarvel starts this program\n");
        return EXIT_FAILURE;
    }
    std::set_new_handler(&outOfMemory);
    loadReaders();
    std::string why = confinement::confine(std::strtol(argv[1], nullptr, 10));
#ifdef TARVEL_DECODER_TEST_HOOKS
    if (test_hooks::confinementFails())
        why = "seccomp is not available (a test's wish)";
#endif
    if (!why.empty()) {
        std::fprintf(stderr, "tarvel-picture-decoder: cannot confine itself: %s\n", why.c_str());
        ::_exit(decoder::kExitCannotConfine);
    }
    if (!writeFull(decoder::kReady, sizeof decoder::kReady))
        ::_exit(EXIT_SUCCESS);
    for (;;) {
        decoder::Request request{};
        // The game closes its end when it is done; the process ends without the leak check of
        // the sanitizer build, which would start a thread.
        if (!readFull(&request, sizeof request))
            ::_exit(EXIT_SUCCESS);
        if (request.size == 0 || request.size > decoder::kMaxFile || request.boxWidth == 0 ||
            request.boxHeight == 0)
            ::_exit(decoder::kExitBadRequest);
        QByteArray data(qsizetype(request.size), Qt::Uninitialized);
        if (!readFull(data.data(), size_t(data.size())))
            ::_exit(EXIT_SUCCESS);
#ifdef TARVEL_DECODER_TEST_HOOKS
        test_hooks::act(data);
#endif
        if (!answer(decodePicture(data, QSize(request.boxWidth, request.boxHeight))))
            ::_exit(EXIT_SUCCESS);
    }
}
