// Contrast between two colours, as the Web Content Accessibility Guidelines measure it.
#pragma once

#include <QColor>

namespace tarvel {

// From 1 (the same luminance) to 21 (black on white); either order.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace tarvel
