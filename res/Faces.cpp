#include "res/Faces.h"

namespace plenk {

QPixmap Face(int faceId) {
    QPixmap face = SolveFace(faceId);
    return face.isNull() ? ConstructFace(faceId) : face;
}

}  // namespace plenk
