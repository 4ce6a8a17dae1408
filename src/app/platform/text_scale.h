// Texts sized in points (the menu bar, dialogs, message boxes) at the desktop's text scale.
// Qt rounds a fractional desktop scale up to whole device pixels (150% text, Xft.dpi 144,
// becomes 200%) and lowers its logical DPI to match (72), so those texts would come out
// smaller than at 100%. The application font is enlarged back; a desktop scale that Qt
// keeps (100%, 125%, 200%) leaves it as it is. Texts sized in pixels are not touched.
#pragma once

namespace quintalis {

// The factor for a point size at `logicalDpi`, so that it is never drawn smaller than at
// 96 DPI: 1 from 96 DPI up.
double TextScaleCorrection(double logicalDpi);

// Applies the correction of the primary screen to the application font.
void KeepTextScale();

}  // namespace quintalis
