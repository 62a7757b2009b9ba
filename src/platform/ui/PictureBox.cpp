/*
 * Stores a picture and repaints in layers: the frame, the picture, then whatever the receivers of
 * paint draw.
 */
#include "platform/ui/PictureBox.h"

#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawPixmap(contentsRect().topLeft(), picture_);
    // The painter lives on this stack, so receivers must finish drawing before they return.
    emit paint(painter);
}

}  // namespace ui
