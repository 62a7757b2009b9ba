#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// Each box or label of a window with the text it should show; one showing
// another is named.
inline void esperaTextos(std::initializer_list<std::pair<const QWidget*, const char*>> esperados) {
    for (const auto& [controle, texto] : esperados) {
        const auto* caixa = qobject_cast<const QLineEdit*>(controle);
        const QString visto = caixa ? caixa->text() : qobject_cast<const QLabel*>(controle)->text();
        EXPECT_EQ(visto, QString::fromUtf8(texto)) << controle->objectName().toStdString();
    }
}
