#include "BancoDeTeste.h"
#include "Baixas.h"
#include "Cheques.h"
#include "Contas.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "banking/FrmBaixaDepC.h"
#include "banking/FrmLancCCorrente.h"
#include "banking/Janelas.h"
#include "cheques/EmissaoCheque.h"
#include "core/Session.h"
#include "payables/BaixaBancaria.h"
#include "payables/BaixaTitulo.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "registries/LinhaMostrada.h"

#include <functional>
#include <gtest/gtest.h>

// Every way a bank entry is stored dates it as made on the desk's day in the
// insert itself: the day's page reads the entries by that day, and a row
// dated by a later write would change under another desk that shows it.

namespace {

const QDate Hoje(2026, 3, 10);

void digita(std::initializer_list<const char*> textos) {
    for (const char* texto : textos) {
        typing::type(QString::fromUtf8(texto));
        typing::press(Qt::Key_Return);
    }
}

// 100,00 typed in the bank entries window under the credit history 010.
void lancamentoNaJanela(const db::Database& banco) {
    contas::cadastros(banco);
    FrmLancCCorrente janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1", "10", "77", "", "100", "1", "101"});
    janela.CmdGravar->click();
    janela.unload();
}

// A note settlement's deposit under history 030, whose type moves no figure.
void depositoDaBaixa(const db::Database& banco) {
    contas::cadastros(banco);
    Session& sessao = Sessao();
    sessao.ValorALancar = "100,00";
    sessao.ValorSugerido = "100,00";
    sessao.BaixaNotaEntregue.Data = br::formatDate(Hoje);
    sessao.OrigemChamada = "BaixaNota";
    FrmBaixaDepC janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1"});
    janela.TxtHistorico->setText("030");
    janela.TxtData->setText(br::formatDate(Hoje));
    janela.TxtConciliar->setText("N");
    janela.TxtValor->setText("100,00");
    janela.TxtEmpresa->setText("001");
    janela.TxTGrupo->setText("0101");
    janela.CmdGravar_Click();
    janela.unload();
    sessao.ValorALancar.clear();
    sessao.ValorSugerido.clear();
    sessao.BaixaNotaEntregue = {};
    sessao.OrigemChamada.clear();
}

// Title 00001 of 100,00 paid five days back from the account, history 001.
void baixaPeloBanco(const db::Database& banco) {
    baixas::cadastros(banco);
    baixas::titulo(banco, "00001", "100,00");
    PagamentoDigitado p = baixas::pagamento("100,00");
    baixas::pelaConta(p, "100,00", "001", "4711");
    p.valorPago = Currency::parse("100,00");
    p.pagamento = Hoje.addDays(-5);
    PostaBaixa(banco, p);
}

// The same title settled in the bank settlement window.
void baixaBancaria(const db::Database& banco) {
    baixas::cadastros(banco);
    baixas::titulo(banco, "00001", "100,00");
    db::Recordset titulo = banco.openTable("ContaPagar");
    titulo.setIndex("ContaPagar1");
    titulo.seek({"00001"});
    BaixaBancaria b;
    b.controle = "00001";
    b.mostrado.guarda(titulo, "00001");
    b.lancamento = {"001", "12a", "500-1", "001", "161201"};
    b.pagamento = Hoje.addDays(-5);
    b.processamento = Hoje.addDays(-9);
    b.valorPago = Currency::parse("100,00");
    b.juros = Currency();
    b.desconto = Currency();
    b.conciliar = "N";
    PostaBaixaBancaria(banco, b);
}

// A cheque issued on the account, due ten days ahead.
void chequeEmitido(const db::Database& banco) {
    cheques::cadastros(banco);
    GravaCheque(banco, cheques::cheque(), {});
}

}  // namespace

TEST(LancamentoFeitoHoje, EveryWayOfStoringABankEntryDatesItAsMadeToday) {
    RegistraJanelasCadastros();
    RegistraJanelasContas();
    RegistraJanelasBancarias();
    Sessao().MsgTitulo = "Transportes";
    Clock::fix(QDateTime(Hoje, QTime(9, 0)));
    struct Caso {
        const char* caminho;
        std::function<void(const db::Database&)> grava;
    };
    const Caso casos[] = {
        {"bank entries window", lancamentoNaJanela},
        {"deposit of a note settlement", depositoDaBaixa},
        {"payable paid from the bank", baixaPeloBanco},
        {"bank settlement of a payable", baixaBancaria},
        {"cheque issued", chequeEmitido},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        caso.grava(teste.banco());
        EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
        db::Recordset rs = teste.banco().openRecordset("SELECT DataLancamento FROM LancContaCorrente");
        ASSERT_FALSE(rs.eof());
        for (; !rs.eof(); rs.moveNext()) EXPECT_EQ(rs["DataLancamento"].toDate(), Hoje);
    }
    Clock::release();
}
