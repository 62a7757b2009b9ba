/*
 * Writes a proposed code into a box and tracks, through the box's textChanged signal and a
 * property on it, whether the proposal still stands or was left to the write.
 */
#include "registries/PropostaDeCodigo.h"

#include "platform/ui/TextBox.h"

#include <QApplication>

namespace {
const char* const CodigoDeixadoAGravacao = "codigoDeixadoAGravacao";
}

void PropostaDeCodigo::escreve(ui::TextBox& caixa, const QString& proposta, bool deixadaAGravacao) {
    proposta_ = proposta;
    caixa.setText(proposta);
    caixa.setProperty(CodigoDeixadoAGravacao, deixadaAGravacao && proposta.isEmpty());
    // Each proposal passes here again; UniqueConnection keeps the box down to one connection, so a
    // change is handled once.
    connect(&caixa, &QLineEdit::textChanged, this, &PropostaDeCodigo::caixaMudou, Qt::UniqueConnection);
}

void PropostaDeCodigo::caixaMudou(const QString& texto) {
    // Emptying the box drops the proposal too, so typing 57 again after clearing a proposed 57 no
    // longer counts as proposed.
    if (texto != proposta_) proposta_.clear();
    // A code typed is the clerk's: the box no longer waits for the write's.
    if (!texto.isEmpty()) sender()->setProperty(CodigoDeixadoAGravacao, false);
}

bool PropostaPorFazer(const QLineEdit& caixa) {
    return caixa.text().isEmpty() && caixa.property(CodigoDeixadoAGravacao).toBool();
}

bool FaltaPreencher(const QLineEdit& caixa) { return caixa.text().isEmpty() && !PropostaPorFazer(caixa); }

QMetaObject::Connection PropoeAoDeixarUmaCaixa(QWidget& janela, std::function<void()> propoe) {
    return QObject::connect(qApp, &QApplication::focusChanged, &janela,
                            [&janela, propoe = std::move(propoe)](QWidget* deixado, QWidget*) {
                                if (deixado && janela.isAncestorOf(deixado)) propoe();
                            });
}
