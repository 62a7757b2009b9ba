#include "transport/LiquidacaoMostrada.h"

#include "core/EscritasDaMesa.h"
#include "transport/CalculoBaixa.h"

#include <QObject>

LiquidacaoMostrada::LiquidacaoMostrada(QObject& janela, const QString& tabela) {
    QObject::connect(&EscritasDaMesa::daMesa(), &EscritasDaMesa::linhaGravada, &janela,
                     [this, tabela](const QString& gravada, const QString& chave) {
                         if (gravada == tabela && !linha_.vazia() && chave == linha_.codigo()) pagaNestaMesa_ = true;
                     });
}

void LiquidacaoMostrada::guarda(const db::Recordset& rs, const QString& numero) {
    linha_.guarda(rs, numero, {.so = baixa::MarcasDaBaixa});
    pagaNestaMesa_ = false;
}

void LiquidacaoMostrada::esquece() {
    linha_.esquece();
    pagaNestaMesa_ = false;
}

void LiquidacaoMostrada::exigeIgual(db::Recordset& rs, const QString& indice) {
    if (pagaNestaMesa_) guarda(rs, linha_.codigo());
    linha_.exigeIgual(rs, indice);
}
