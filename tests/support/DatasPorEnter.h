#pragma once

#include "Typing.h"

#include "platform/ui/MaskEdBox.h"

#include <gtest/gtest.h>

// A report selection's blank period, as the clerk goes through it: Enter in
// the blank initial box writes today's date there and moves to the blank
// final box, Enter there writes today's date and moves to the show command;
// a blank box left by Tab stays blank, the one before and the one after an
// Enter alike. The selection's criterion is given, so that the dates are
// the boxes entered next.
inline void confereEnterETabNasDatasVazias(ui::MaskEdBox& inicial, ui::MaskEdBox& final, const QWidget& video,
                                           const QString& hoje) {
    const QString vazia = inicial.emptyText();
    const auto entraVazias = [&] {
        inicial.setText(vazia);
        final.setText(vazia);
        inicial.setFocus();
    };
    entraVazias();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(inicial.text(), hoje);
    EXPECT_TRUE(final.hasFocus());
    EXPECT_EQ(final.text(), vazia);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(final.text(), hoje);
    EXPECT_TRUE(video.hasFocus());

    entraVazias();
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(inicial.text(), vazia);
    inicial.setFocus();
    typing::press(Qt::Key_Return);
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(inicial.text(), hoje);
    EXPECT_EQ(final.text(), vazia);
}
