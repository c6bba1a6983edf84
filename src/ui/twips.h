// The secondary windows are laid out in twips, as they were designed: 15
// twips to the pixel at 96 dots per inch.
#pragma once

#include <QRect>

namespace pennant {

// The nearest whole pixel, so a width that is no multiple of 15 (a 700-twip
// column) is neither cut short nor widened by more than half a pixel.
constexpr int toPixels(int twips) {
    return (twips + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

}  // namespace pennant
