#include "res/Faces.h"

namespace plenk {

QPixmap SolveFace(int) { return {}; }

}  // namespace plenk
