#include "res/Faces.h"

namespace plenk {

QPixmap ConstructFace(int) { return {}; }

}  // namespace plenk
