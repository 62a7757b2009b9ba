/*
 * Adapts the general ledger sheet to suppliers, leaving the loading and the list to the base
 * class. The base's double-click and print handlers are virtual calls that land here: one looks up
 * the payable behind a movement, the other sends the rows of LstLanc to paper through
 * PaginaDeRelatorio, with Cabecalho as the page header. Printing therefore depends on what the
 * last refresh put in the list and does not read the ledger again.
 */
#include "parties/FrmFichaFornecedorV.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "parties/FrmFichaFFuncionario.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/PaginaDeRelatorio.h"

namespace {

void avisa(int estilo, const QString& texto) {
    Sessao().MsgEstilo = estilo;
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

}  // namespace

FrmFichaFornecedorV::FrmFichaFornecedorV(const FrmFichaFFuncionario& selecao, QWidget* parent)
    : FrmFichaFFuncionarioV(selecao, parent) {
    CmdConsultaNota = new ui::CommandButton(this);
    CmdConsultaNota->setObjectName("CmdConsultaNota");
    CmdConsultaNota->setText(QStringLiteral("Consulta No&ta"));
    // The base constructor has already placed its buttons, so this one can take its height from
    // CmdFicha. It ends at 6080 - 1500 = 4580 twips from the right edge, 80 short of CmdFicha,
    // which starts at 4500.
    ui::setGeometryTwips(*CmdConsultaNota, direitaDosBotoes() - 6080, ui::pixelsToTwips(CmdFicha->y()), 1500, 375);
    ui::connectHandlersByName(*this);
}

FrmFichaFornecedorV::~FrmFichaFornecedorV() = default;

// What is chosen in the lookup is only looked at: the sheet takes nothing back.
void FrmFichaFornecedorV::CmdConsultaNota_Click() {
    Sessao().CodigoSelecionadoDocumento.clear();
    ui::showModalForm(QStringLiteral("PesquisaDocumentoCP"));
}

// The payable that produced the movement, found by the movement's ledger code.
void FrmFichaFornecedorV::mostraDocumento(const QString& codigo) {
    QString conta;
    try {
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT CodigoVenda FROM LancFornecedor WHERE Codigo2 = ?"), {codigo});
        if (!rs.eof()) conta = rs["CodigoVenda"].toString();
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("%1"), .estilo = 16});
        return;
    }
    if (conta.isEmpty()) return;
    Beep();
    avisa(64, QStringLiteral("Conta a Pagar N.º ") + conta);
}

// The sheet goes to paper as the list shows it.
void FrmFichaFornecedorV::cmdImprimir_Click() {
    const ui::BusyCursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Ficha Financeira do Fornecedor")));
    FichaNaLarguraDoPapel(impressora, QStringLiteral("Times New Roman"));
    // The lambda refers to pagina inside its own initialization, so it must not run until the
    // constructor has finished.
    PaginaDeRelatorio pagina(impressora, {QString(94, u'-') + QStringLiteral(">>>")}, [&] { Cabecalho(pagina); });
    pagina.inicia();
    for (int i = 0; i < LstLanc->count(); ++i) pagina.linhaTestadaAntes(LstLanc->item(i)->text());
    if (!impressora.endDoc()) avisa(16, QStringLiteral("Não foi possível imprimir a ficha financeira."));
}

void FrmFichaFornecedorV::Cabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    // Bold applies to the title alone and is switched off before the period line, since font
    // settings last until changed.
    p.setFontBold(true);
    pagina.titulo(QStringLiteral("Times New Roman"), Sessao().MsgTitulo);
    p.endLine();
    p.setFontSize(11);
    p.setFontBold(false);
    const FrmFichaFFuncionario& s = selecao();
    pagina.colunas({{1, QStringLiteral("Ficha Financeira do Fornecedor no período de ") + s.TxtDataInicial->text() +
                            QStringLiteral(" a ") + s.TxtDataFinal->text() + u'.'},
                    {90, QStringLiteral("Data - ")},
                    {99, Clock::today().toString(QStringLiteral("dd/MM/yy"))},
                    {120, QStringLiteral("Folha:")},
                    {132, u' ' + QString::number(p.page())}});
    p.print(QString(175, u'-'));
    // The rows of the list follow in this font, whose fixed pitch keeps their columns under the
    // headings.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.print(QStringLiteral("Fornecedor: ") + CodigoDaCaixa(*s.TxtFunc) + QStringLiteral(" - ") + s.TxtDescFunc->text());
    const QString regua(121, u'-');
    p.print(regua);
    pagina.colunas({{5, QStringLiteral("Data")},
                    {25, QStringLiteral("Historico")},
                    {58, QStringLiteral("Débito")},
                    {73, QStringLiteral("Crédito")},
                    {89, QStringLiteral("Saldo")}});
    p.print(regua);
}
