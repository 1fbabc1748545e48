#include "res/Faces.h"

namespace plenk {

QPixmap Face(int faceId) {
    QPixmap face = SolveFace(faceId);
    return face.isNull() ? ConstructFace(faceId) : face;
}

const char* FaceName(int buttonId) {
    switch (buttonId) {
    case 201: return "Black squares";
    case 202: return "Letters";
    case 203: return "Words across";
    case 204: return "Words down";
    case 205: return "Clue editor";
    case 206: return "Symmetry";
    case 209: return "Across";
    case 210: return "Down";
    case 211: return "Show missing letters";
    default: return "";
    }
}

}  // namespace plenk
