#pragma once
// The bitmap faces of the panels' buttons: face 1000 + id shows a button up, 3000 + id
// pressed. Each is drawn by code in 16 colours: a yellow symbol on teal.
#include <QPixmap>

namespace plenk {

QPixmap Face(int faceId);
// The faces of the solve panel (209, 210, 211) and of the construct panel (201..206);
// a null pixmap for any other id.
QPixmap SolveFace(int faceId);
QPixmap ConstructFace(int faceId);
// What a face button does, in words, for its tooltip and for assistive technology ("Words
// across"); empty for an id without a face.
const char* FaceName(int buttonId);

}  // namespace plenk
