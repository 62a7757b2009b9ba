#pragma once

#include "Linhas.h"

#include "cheques/EmissaoCheque.h"
#include "core/DevidoDoTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registries/LinhaMostrada.h"

#include <QString>
#include <QStringList>

// Rows the cheque tests start from.
namespace cheques {

// Bank 001 "BB" (Banco Do Brasil), agency 12a in Porto Alegre, account 500-1
// of Transportes Silva with 1.000,00 and 200,00 of debits; bank 999 without a
// form; company 001, budget account 0101 of type "D", authoriser 001,
// supplier 00012 "Pneus Sul".
inline void cadastros(const db::Database& banco) {
    grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(banco, "Banco", {{"codigo", "999"}, {"nome", "Banco Sem Modelo"}, {"abreviacao", "BSM"}});
    grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}, {"cidade", "Porto Alegre"}});
    grava(banco, "Agencia", {{"codigo", "999"}, {"agencia", "1"}, {"nome", "Unica"}, {"cidade", "Canoas"}});
    grava(banco, "ContaCorrente",
          {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"}, {"conta", "500-1"},
           {"correntista", "Transportes Silva"}, {"saldoatual", "1.000,00"}, {"saldocatual", "1.000,00"},
           {"totalcredito", "0,00"}, {"totaldebito", "200,00"}, {"balancofinal", true}});
    grava(banco, "ContaCorrente",
          {{"codigo", "999"}, {"agencia", "1"}, {"conta", "7"}, {"correntista", "Filial"}, {"saldoatual", "0,00"},
           {"totaldebito", "0,00"}, {"balancofinal", true}});
    grava(banco, "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}});
    grava(banco, "PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}});
    grava(banco, "Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}});
    grava(banco, "Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}});
}

// An open payable title of the supplier.
inline void titulo(const db::Database& banco, const QString& controle, const QString& valor, Campos extra = {}) {
    db::Recordset rs = banco.openTable(QStringLiteral("ContaPagar"));
    rs.addNew();
    const Campos campos = {{"Controle", controle},    {"Empresa", "001"},          {"Fornecedor", "00012"},
                           {"DescFornecedor", "Pneus Sul"}, {"Grupo", "0101"},   {"DescGrupo", "Pneus"},
                           {"Valor", valor},          {"ValorAtual", valor},       {"Autoriza", "001"},
                           {"DescAutoriza", "Carlos"}, {"Observacao", "Pneus novos"}, {"Baixado", "N"}};
    for (const auto& [campo, v] : campos) rs[QString::fromLatin1(campo)] = v;
    for (const auto& [campo, v] : extra) rs[QString::fromLatin1(campo)] = v;
    rs.update();
}

// The title's debt on its supplier's sheet, as the payables entry writes it
// when it makes the title: its payments pay it down there.
inline void naFicha(const db::Database& banco, const QString& controle, const QString& codigo) {
    grava(banco, "LancFornecedor",
          {{"Codigo2", codigo}, {"Cliente", "00012"}, {"Historico", "020"}, {"CodigoVenda", controle}});
}

// The desk picks the title, its list showing what the title owes now.
inline void seleciona(const db::Database& banco, const QString& controle) {
    banco.execute(QStringLiteral("INSERT INTO ContaSelecionada (Controle, ValorAtual) SELECT Controle, %1 FROM "
                                 "ContaPagar WHERE Controle = ?")
                      .arg(QString::fromLatin1(DevidoNaConsulta)),
                  {controle});
}

// The desk's picks as its list shows them now, to be paid by the cheque.
inline ModoDaEmissao pagandoOsListados(const db::Database& banco, bool lancaNaConta = true) {
    ModoDaEmissao modo{.lancaNaConta = lancaNaConta, .baixaTitulos = true};
    db::Recordset t = banco.openTable(QStringLiteral("ContaPagar"));
    t.setIndex(QStringLiteral("ContaPagar1"));
    for (const TituloSelecionado& escolhido : TitulosSelecionados(banco)) {
        t.seek({escolhido.controle});
        if (!t.noMatch()) modo.listados.emplace(escolhido.controle, TituloComoListado(t));
    }
    return modo;
}

// Cheque 000123 of 150,50 on account 500-1, due 20/03/2026.
inline ChequeDigitado cheque(const QString& numero = QStringLiteral("000123")) {
    ChequeDigitado c;
    c.banco = QStringLiteral("001");
    c.descBanco = QStringLiteral("BB");
    c.agencia = QStringLiteral("12a");
    c.descAgencia = QStringLiteral("Centro");
    c.conta = QStringLiteral("500-1");
    c.correntista = QStringLiteral("Transportes Silva");
    c.cheque = numero;
    c.vencimento = QDate(2026, 3, 20);
    c.processamento = QDate(2026, 3, 10);
    c.valor = Currency::fromRaw(1505000);
    c.extenso = QStringLiteral("Cento e cinquenta reais e cinquenta centavos");
    c.empresa = QStringLiteral("001");
    c.descEmpresa = QStringLiteral("Silva");
    c.grupo = QStringLiteral("0101");
    c.descGrupo = QStringLiteral("Pneus");
    c.tipoGrupo = QStringLiteral("D");
    c.autoriza = QStringLiteral("001");
    c.descAutoriza = QStringLiteral("Carlos");
    c.nominal = QStringLiteral("Pneus Sul Ltda");
    c.observacao = QStringLiteral("Pagamento Dos Pneus");
    return c;
}

// The account's current balance and debit total, as text.
inline QStringList saldos(const db::Database& banco) {
    db::Recordset rs = banco.openTable(QStringLiteral("ContaCorrente"));
    rs.setIndex(QStringLiteral("ContaCorrente3"));
    rs.seek({"001", "12a", "500-1"});
    return {rs["SaldoAtual"].toCurrency().toString(2), rs["TotalDebito"].toCurrency().toString(2)};
}

inline int linhas(const db::Database& banco, const QString& tabela) { return banco.openTable(tabela).recordCount(); }

inline ChaveCheque chave(const QString& numero = QStringLiteral("000123")) {
    return {QStringLiteral("001"), QStringLiteral("12a"), QStringLiteral("500-1"), numero};
}

// The cheque of `numero` as a window shows it, to be deleted.
inline LinhaMostrada mostrado(const db::Database& banco, const QString& numero = QStringLiteral("000123")) {
    const ChaveCheque c = chave(numero);
    const QVariantList k{c.banco, c.agencia, c.conta, c.cheque};
    db::Recordset rs = banco.openTable(QStringLiteral("Cheque"));
    rs.setIndex(QStringLiteral("Cheque1"));
    rs.seek(k);
    LinhaMostrada linha;
    linha.guarda(rs, k);
    return linha;
}

}  // namespace cheques
