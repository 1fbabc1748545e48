#pragma once
// The custom-control push button. With an empty caption it shows a bitmap face of the
// program's: face 1000 + id when up, 3000 + id while pressed, and takes the face's size.
// With a caption it is an ordinary push button.
#include <QPixmap>
#include <QPushButton>
#include <functional>

class BorBtn : public QPushButton {
    Q_OBJECT
public:
    // The program hands the library its faces by number; a number it has no face for
    // gives a null pixmap.
    using FaceProvider = std::function<QPixmap(int faceId)>;
    static void SetFaceProvider(FaceProvider provider);
    static QPixmap Face(int faceId);

    BorBtn(int id, const QString& caption, QWidget* parent);
    int ControlId() const { return id_; }
    bool HasFaces() const { return !up_.isNull(); }

    static constexpr int UpFaceBase = 1000;
    static constexpr int DownFaceBase = 3000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int id_;
    QPixmap up_;
    QPixmap down_;
};
