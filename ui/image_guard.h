// A check of the sizes a picture file declares for its own parts, made before any decoder runs.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvel {

// Empty when the data may be handed to the decoder; otherwise why not, as a phrase that
// follows "ignoring picture file "…": ", e.g. "it is not a picture Tarvel can read (its PNG
// chunk "tEXt" claims 2147483647 bytes, more than the file holds)".
//
// libpng trusts a chunk's declared length: for a text, palette or calibration chunk it
// allocates and clears that much before reading a byte of it (2 GB and about 2 s for a 3 KB
// file), which the decoder's allocation limit does not cover. So a PNG whose chunk claims more
// than the file holds is refused. The other formats Tarvel reads pass unchanged: a size they
// declare costs at most what a true picture at the allocation limit costs.
QString declaredSizeProblem(const QByteArray& data);

}  // namespace tarvel
