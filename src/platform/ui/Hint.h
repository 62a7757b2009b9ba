#pragma once

class QString;
class QWidget;

// A control's hint: the text its window writes into its hint label while the
// mouse moves over the control. Stored as the widget property "hint", so a
// layout file can set it too.
namespace ui {

void setHint(QWidget& control, const QString& text);
QString hint(const QWidget& control);

}  // namespace ui
