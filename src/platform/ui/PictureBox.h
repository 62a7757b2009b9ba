#pragma once

#include <QFrame>
#include <QPixmap>

class QPainter;
class QPaintEvent;

namespace ui {

// A picture box: shows its picture from the top-left corner; a window that
// draws on it does so in paint, which comes after the picture on every
// repaint (call update() to have it drawn again).
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace ui
