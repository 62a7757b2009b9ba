#pragma once

#include "ArquivoPresoAposGravar.h"
#include "Pagar.h"
#include "Typing.h"

#include "payables/BaixaCP.h"
#include "payables/BaixaTitulo.h"
#include "platform/value/Clock.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// A payable to settle and the registries its settlement names.
namespace baixas {

// Account 500-1 of bank 001, agency 12a, as every settlement finds it first:
// balance 10.000,00, reconciled 8.000,00 and debits 500,00.
inline void contaDaEmpresa(const db::Database& banco) {
    banco.execute("DELETE FROM ContaCorrente");
    pagar::grava(banco, "ContaCorrente",
                 {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Transportes Silva"},
                  {"saldoatual", "10.000,00"}, {"saldocatual", "8.000,00"}, {"totalcredito", "0,00"},
                  {"totaldebito", "500,00"}});
}

// Bank 001 "BB", agency 12a "Centro", the company's account; histories 001
// (cheque), 019, 021 and 010 (a credit); supplier 00012 with its CNPJ; title
// 00001 of 100,00.
inline void cadastros(const db::Database& banco) {
    pagar::cadastros(banco);
    using pagar::grava;
    grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
    contaDaEmpresa(banco);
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

// What a settlement's boxes say of a held file and of a credit history.
inline const QString Ocupado = "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.";
inline const QString HistoricoDeCredito =
    "Histórico inválido. Você selecionou um histórico que foi registrado como crédito, impossibilitando assim a "
    "baixa de uma conta, pois a mesma deve ser registrada como débito.";

// A code box of the settlement typed again and left by Tab on a held file or
// by Enter on a free one: the code typed, the name Enter stores with it, and
// whether the box's rule refuses it.
struct CodigoDaBaixa {
    ui::TextBox* BaixaCP::*caixa;
    const char* digitado;
    const char* nome;
    bool recusado;
};

// The code of `c` typed again into its box of `baixa` and the box left by
// Tab while another desk holds the file, or by Enter on a free one; a
// history the box's rule refused there is typed again as the clerk would,
// `historico` named `nome`.
inline void digitaOCodigo(const BancoDeTeste& teste, BaixaCP& baixa, const CodigoDaBaixa& c, bool tabNoArquivoPreso,
                          const QString& historico, const QString& nome) {
    ui::TextBox* caixa = baixa.*c.caixa;
    caixa->setFocus();
    caixa->clear();
    {
        std::optional<ArquivoPreso> preso;
        if (tabNoArquivoPreso) preso.emplace(teste);
        typing::type(QString::fromLatin1(c.digitado));
        typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
    }
    if (!caixa->text().isEmpty()) return;
    caixa->setText(historico);
    baixa.LblDescHistorico->setText(nome);
}

// What a settlement with `c`'s code said from the code on: what it says when
// it posts (`aceita`), after the busy message when the code was left on a
// held file; a credit history refused by the posting after its question, or
// at its box on a free file.
inline void confereDitas(const QStringList& ditas, const CodigoDaBaixa& c, bool tabNoArquivoPreso, QStringList aceita) {
    if (!c.recusado) {
        if (tabNoArquivoPreso) aceita.prepend(Ocupado);
        EXPECT_EQ(ditas, aceita);
    } else if (tabNoArquivoPreso) {
        EXPECT_EQ(ditas, QStringList({Ocupado, aceita.first(), HistoricoDeCredito}));
    } else {
        EXPECT_EQ(ditas.first(), HistoricoDeCredito);
    }
}

// An amount field as the screens show it; "<nulo>" when empty.
inline QString valor(const db::Field& f) { return f.isNull() ? QStringLiteral("<nulo>") : f.toCurrency().toString(); }

inline int linhas(const db::Database& banco, const QString& tabela) {
    return banco.openRecordset("SELECT COUNT(*) AS N FROM " + tabela)["N"].toInt();
}

}  // namespace baixas
