#include "registries/PropostaDeCodigo.h"

#include "platform/ui/TextBox.h"

void PropostaDeCodigo::escreve(ui::TextBox& caixa, const QString& proposta) {
    proposta_ = proposta;
    caixa.setText(proposta);
    connect(&caixa, &QLineEdit::textChanged, this, &PropostaDeCodigo::caixaMudou, Qt::UniqueConnection);
}

void PropostaDeCodigo::caixaMudou(const QString& texto) {
    if (texto != proposta_) proposta_.clear();
}
