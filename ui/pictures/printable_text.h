// Text from outside the game (a file's name, a decoder's message) made fit for one line of the
// log.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarvel {

// `bytes` as they may stand in one line: valid UTF-8 as it is, except that a backslash becomes
// "\\", a character that cannot be shown (a control, a line or paragraph separator, an invisible
// format character such as a direction override) "\u{2028}",
// and a byte that is not UTF-8 "\xff". A file can neither mangle nor forge a line of the log,
// and every escape reads back one way.
QString printableText(QByteArrayView bytes);

}  // namespace tarvel
