#include "res/Icon.h"

#include <QImage>
#include <QPixmap>

#include "res/IconPixels.h"

namespace plenk {

QIcon AppIcon() {
    QIcon icon;
    for (const IconPixels& pixels : AppIconPixels) {
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace plenk
