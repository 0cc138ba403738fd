// libFuzzer target for the picture check and the decoder process's decoding, run here in the
// fuzzer's own process so that its findings stay readable: any bytes are checked and decoded
// without a crash, a hang or undefined behaviour, the check's work stays within its bounds,
// and what is kept fits the box.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "picture_decode.h"
#include "pictures/picture_formats.h"

namespace {

void expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "picture fuzzer: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    tarvel::CheckWork work;
    const tarvel::PictureCheck check = tarvel::checkPicture(bytes, &work);
    expect(check.problem.isEmpty() != check.data.isEmpty(),
           "a refusal that passes data on, or an acceptance that passes none");
    expect(check.data.size() <= bytes.size() + 1, "the check made the file larger");
    expect(work.inflated <= work.needed + tarvel::kPngInflateMargin + 16384,
           "the PNG check inflated past its bound");
    expect(work.scans <= tarvel::kMaxJpegScans + 1, "the JPEG check counted past its bound");
    expect(work.frames <= 1, "more than one GIF picture passed on");
    expect(work.segments <= tarvel::kMaxJpegSegments + 1,
           "the JPEG check counted segments past its bound");
    // A GIF picture larger than the decoder takes is refused before its codes are counted, and
    // the count stops within one code, a table's worth, of the picture and its margin.
    expect(work.pixels <=
               qint64(tarvel::kDecoderLimitMiB) * 1024 * 1024 / 4 + tarvel::kGifPixelMargin + 4096,
           "the GIF check counted past its bound");

    // A card's box at double density.
    const QSize box(146, 194);
    const tarvel::DecodedPicture decoded = tarvel::decodePicture(bytes, box);
    expect(decoded.image.isNull() != decoded.problem.isEmpty(),
           "an image and a problem, or neither");
    expect(decoded.image.width() <= box.width() && decoded.image.height() <= box.height(),
           "the picture kept is larger than its box");
    return 0;
}
