// The picture loader in the tests: with the decoder programs of this build, and waited for,
// with a bound, until a picture is settled.
#pragma once

#include <QEventLoop>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "pictures/picture_loader.h"

namespace tarvel::fixtures {

// The decoder as installed, and the tests' build of it, which acts out the faults of
// ui/picture_decoder/test_hooks.h.
inline QStringList realDecoder() {
    return {QStringLiteral(TARVEL_DECODER)};
}
inline QStringList faultyDecoder() {
    return {QStringLiteral(TARVEL_TEST_DECODER)};
}

inline PictureLoader themeLoader(QStringList directories, QStringList decoders = realDecoder()) {
    return PictureLoader(std::move(directories), std::move(decoders));
}

// The picture once the loader has settled it; the built-in copy it shows meanwhile if that
// takes longer than `bound` ms (the test then fails on what it compares).
inline QPixmap settledPicture(PictureLoader& loader, const QString& name, qreal ratio,
                              int bound = 20000) {
    QPixmap pixmap = loader.picture(name, ratio);
    if (loader.settled(name, ratio))
        return pixmap;
    QEventLoop loop;
    loader.whenArrived(&loop, [&](const QString&) {
        if (loader.settled(name, ratio))
            loop.quit();
    });
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    loop.exec();
    return loader.picture(name, ratio);
}

}  // namespace tarvel::fixtures
