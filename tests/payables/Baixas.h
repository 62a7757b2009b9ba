#pragma once

#include "Pagar.h"

#include "payables/BaixaTitulo.h"
#include "platform/value/Clock.h"

#include <QStringList>

// A payable to settle and the registries its settlement names.
namespace baixas {

// Bank 001 "BB", agency 12a "Centro", account 500-1 with balance 10.000,00,
// reconciled 8.000,00 and debits 500,00; histories 001 (cheque), 019, 021
// and 010 (a credit); supplier 00012 with its CNPJ; title 00001 of 100,00.
inline void cadastros(const db::Database& banco) {
    pagar::cadastros(banco);
    using pagar::grava;
    grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
    grava(banco, "ContaCorrente",
          {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Transportes Silva"},
           {"saldoatual", "10.000,00"}, {"saldocatual", "8.000,00"}, {"totalcredito", "0,00"}, {"totaldebito", "500,00"}});
    grava(banco, "Historico", {{"Codigo", "001"}, {"Descricao", "CHEQUE"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "019"}, {"Descricao", "Baixa Contas a Pagar Outros"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "010"}, {"Descricao", "Deposito"}, {"Tipo", "C"}});
    db::Recordset f = banco.openTable("Fornecedores");
    f.setIndex("Fornecedor1");
    f.seek({"00012"});
    f.edit();
    f["Endereco"] = "Rua das Rodas, 10";
    f["OptCnpj"] = true;
    f["Cgc"] = "11222333000181";
    f.update();
    db::Recordset e = banco.openTable("Empresa");
    e.setIndex("Empresa1");
    e.seek({"001"});
    e.edit();
    e["Endereco"] = "Av. Brasil, 1";
    e["Banco"] = "001";
    e["Agencia"] = "12a";
    e["Conta"] = "500-1";
    e.update();
}

inline void titulo(const db::Database& banco, const QString& controle, const QString& valor,
                   const QString& observacao = "NF 123") {
    pagar::grava(banco, "ContaPagar",
                 {{"Controle", controle},     {"Empresa", "001"},      {"DescEmpresa", "Silva"},
                  {"Documento", "123"},       {"TipoDoc", "001"},      {"Fornecedor", "00012"},
                  {"DescFornecedor", "Pneus Sul"}, {"Grupo", "0101"},  {"DescGrupo", "Pneus"},
                  {"Processamento", QDate(2026, 12, 1)}, {"Data", QDate(2026, 12, 30)}, {"Valor", valor},
                  {"ValorAtual", valor},      {"Autoriza", "001"},     {"DescAutoriza", "Carlos"},
                  {"Observacao", observacao}, {"QuantidadeParcelas", "01"}, {"Baixado", "N"}});
}

// A payment of title 00001 on the fixed day, authorised by 001.
inline PagamentoDigitado pagamento(const QString& devido) {
    PagamentoDigitado p;
    p.controle = "00001";
    p.empresa = "001";
    p.descEmpresa = "Silva";
    p.fornecedor = "00012";
    p.descFornecedor = "Pneus Sul";
    p.grupo = "0101";
    p.descGrupo = "Pneus";
    p.autoriza = "001";
    p.descAutoriza = "Carlos";
    p.observacao = "NF 123";
    p.processamento = QDate(2026, 12, 1);
    p.devidoAgora = Currency::parse(devido);
    p.pagamento = Clock::today();
    p.juros = Currency::parse("0,00");
    p.desconto = Currency::parse("0,00");
    p.autorizaP = "001";
    p.descAutorizaP = "Carlos";
    p.conciliar = "N";
    p.observacaoOutros = "Pago";
    return p;
}

// The bank part of a payment from account 001 / 12a / 500-1.
inline void pelaConta(PagamentoDigitado& p, const QString& valor, const QString& historico, const QString& documento) {
    p.emBanco = Currency::parse(valor);
    p.banco = "001";
    p.descBanco = "BB";
    p.agencia = "12a";
    p.descAgencia = "Centro";
    p.conta = "500-1";
    p.descConta = "Transportes Silva";
    p.historico = historico;
    p.descHistorico = "CHEQUE";
    p.documentoP = documento;
}

inline QStringList figuras(const db::Database& banco) {
    db::Recordset rs = banco.openTable("ContaCorrente");
    rs.setIndex("ContaCorrente3");
    rs.seek({"001", "12a", "500-1"});
    return {rs["saldoatual"].toString(), rs["saldocatual"].toString(), rs["totaldebito"].toString()};
}

// An amount field as the screens show it; "<nulo>" when empty.
inline QString valor(const db::Field& f) { return f.isNull() ? QStringLiteral("<nulo>") : f.toCurrency().toString(); }

inline int linhas(const db::Database& banco, const QString& tabela) {
    return banco.openRecordset("SELECT COUNT(*) AS N FROM " + tabela)["N"].toInt();
}

}  // namespace baixas
