#pragma once
// The numbered grid with the constructor's letters, as the exports carry it: squares of
// 0.32 inch with the entry numbers in their corners and the letters below them, inside a
// bold frame, with a small margin. Drawn in units of 0.01 inch, y negative downwards.
#include <QByteArray>
#include <QImage>
#include <string>

#include "model/PuzzleRecord.h"
#include "platform/Dc.h"

namespace plenk {

// The picture's extent in 0.01 inch.
SizeI GridPictureSize(const PuzzleRecord& p);
// Draws the picture with its top-left corner at the origin; sets and restores the mapping.
void DrawGridPicture(Dc& dc, const PuzzleRecord& p);

// The picture as an SVG document, at its true size.
QByteArray GridPictureSvg(const PuzzleRecord& p, const std::string& title);
// The picture as an image of `pixelsPerInch`, on white.
QImage GridPictureImage(const PuzzleRecord& p, double pixelsPerInch);
// The picture as an Encapsulated PostScript file, bounding box in points.
std::string GridPictureEps(const PuzzleRecord& p, const std::string& title);

}  // namespace plenk
