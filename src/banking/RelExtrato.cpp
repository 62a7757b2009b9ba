#include "banking/RelExtrato.h"

#include "banking/RelExtratoVideo.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixasContaBancaria.h"
#include "shell/SaidaRelatorio.h"

namespace {

constexpr int Rotulo = 360;
constexpr int Caixa = 2160;
constexpr int Linha = 480;
constexpr int Topo = 960;
constexpr int linha(int n) { return Topo + Linha * n; }

SelecaoRelatorio::Datas datasDoExtrato() {
    SelecaoRelatorio::Datas d{"TxtDataInicial", "TxtDataFinal", "CmdCalendario2", "SSCommand1"};
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::SoAvanca;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a Data Inicial de vencimento.")};
    d.finalVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a Data Final de vencimento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    return d;
}

QString nomeDa(TipoExtrato tipo) {
    switch (tipo) {
    case TipoExtrato::Geral: return QStringLiteral("RelExtratoGeral");
    case TipoExtrato::Conciliado: return QStringLiteral("RelExtratoConciliado");
    case TipoExtrato::AConciliar: return QStringLiteral("RelExtratoAConciliar");
    }
    return {};
}

}  // namespace

QString TituloDoExtrato(TipoExtrato tipo) {
    switch (tipo) {
    case TipoExtrato::Geral: return QStringLiteral("Extrato Geral");
    case TipoExtrato::Conciliado: return QStringLiteral("Extrato Conciliado");
    case TipoExtrato::AConciliar: return QStringLiteral("Extrato a Conciliar por Vencimento");
    }
    return {};
}

RelExtrato::RelExtrato(TipoExtrato tipo, QWidget* parent)
    : SelecaoRelatorio(nomeDa(tipo), QStringLiteral("Relatório Conta Corrente"), parent), tipo_(tipo) {
    ui::setWidthTwips(*this, 7560);
    ui::setHeightTwips(*this, 5040);
    Label2 = titulo(TituloDoExtrato(tipo), 360, 240, 6840, 435);
    Label10 = rotulo("Label10", QStringLiteral("Banco........:"), Rotulo, linha(0), 1740);
    Label11 = rotulo("Label11", QStringLiteral("Agência......:"), Rotulo, linha(1), 1740);
    Label12 = rotulo("Label12", QStringLiteral("C.Corrente...:"), Rotulo, linha(2), 1740);
    Label3 = rotulo("Label3", QStringLiteral("Data Inicial.:"), Rotulo, linha(3), 1740);
    Label1 = rotulo("Label1", QStringLiteral("Data Final...:"), Rotulo, linha(4), 1740);

    TxtBanco = caixaDeCodigo("TxtBanco", Caixa, linha(0) - 45, 555);
    TxtBanco->setMaxLength(3);
    CmdPesquisa1 = botaoDePesquisa("CmdPesquisa1", Caixa + 600, linha(0) - 45);
    LblDescBanco = descricao("LblDescBanco", Caixa + 1080, linha(0), 3900);
    TxtAgencia = caixaDeCodigo("TxtAgencia", Caixa, linha(1) - 45, 1335);
    TxtAgencia->setMaxLength(10);
    CmdPesquisa2 = botaoDePesquisa("CmdPesquisa2", Caixa + 1380, linha(1) - 45);
    LblDescAgencia = descricao("LblDescAgencia", Caixa + 1860, linha(1), 3120);
    TxtConta = caixaDeCodigo("TxtConta", Caixa, linha(2) - 45, 1935);
    TxtConta->setMaxLength(15);
    CmdPesquisa3 = botaoDePesquisa("CmdPesquisa3", Caixa + 1980, linha(2) - 45);
    LblDescConta = descricao("LblDescConta", Caixa + 2460, linha(2), 2520);

    criaDatas(datasDoExtrato());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalendario2 = calendarioInicial();
    SSCommand1 = calendarioFinal();
    ui::setGeometryTwips(*TxtDataInicial, Caixa, linha(3) - 45, 1335, 330);
    ui::setGeometryTwips(*CmdCalendario2, Caixa + 1380, linha(3) - 45, 375, 330);
    ui::setGeometryTwips(*TxtDataFinal, Caixa, linha(4) - 45, 1335, 330);
    ui::setGeometryTwips(*SSCommand1, Caixa + 1380, linha(4) - 45, 375, 330);

    posicionaBotoes(3720, {360, 1920, 5880});
    criaImpressora(3480, 3720);
    ui::setGeometryTwips(*CmdImpressora, 3480, 3720, 1335, 855);
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("Fechar"));
    setFecha(Fecha::SoltandoOEsquerdo);
    setTabOrder(TxtBanco, TxtAgencia);
    setTabOrder(TxtAgencia, TxtConta);
    setTabOrder(TxtConta, TxtDataInicial);
    setTabOrder(TxtDataInicial, TxtDataFinal);
    setTabOrder(TxtDataFinal, CmdVideo);
    setTabOrder(CmdVideo, CmdImpressora);
    setTabOrder(CmdImpressora, CmdLimpar);

    chaves_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{TxtBanco, LblDescBanco, TxtAgencia, LblDescAgencia, TxtConta, LblDescConta});
    CaixasContaBancaria::Relatorio relatorio;
    relatorio.pesquisaBanco = CmdPesquisa1;
    relatorio.pesquisaAgencia = CmdPesquisa2;
    relatorio.pesquisaConta = CmdPesquisa3;
    relatorio.aposConta = TxtDataInicial;
    relatorio.recomecaPeriodo = [this] { esvaziaDatas(); };
    relatorio.agenciaConfereBanco = tipo == TipoExtrato::Conciliado;
    relatorio.contaSemEscolhaFoca = tipo == TipoExtrato::Geral;
    chaves_->conduzRelatorio(std::move(relatorio));
}

RelExtrato::~RelExtrato() = default;

// The statement to reconcile reads the balances afresh.
void RelExtrato::Form_Load() {
    if (tipo_ == TipoExtrato::AConciliar && !abreBanco()) return;
    if (!chaves_->abreTabelas()) {
        unload();
        return;
    }
    if (windowState() == Qt::WindowNoState) centreOnScreen(0, 200);
    TxtBanco->setFocus();
}

void RelExtrato::LimpaCampos() {
    for (ui::TextBox* caixa : {TxtBanco, TxtAgencia, TxtConta}) caixa->clear();
    for (ui::Label* rotulo : {LblDescBanco, LblDescAgencia, LblDescConta}) rotulo->clear();
    esvaziaDatas();
    TxtBanco->setFocus();
}

QWidget* RelExtrato::criterioPendente() const { return TxtConta->text().isEmpty() ? TxtConta : nullptr; }

bool RelExtrato::preenchida(ui::TextBox* caixa, const QString& recusa) {
    if (!caixa->text().isEmpty()) return true;
    aviso(recusa);
    caixa->setFocus();
    return false;
}

bool RelExtrato::criteriosAceitos() {
    return preenchida(TxtBanco, QStringLiteral("Atenção!!! Você deve selecionar um banco.")) &&
           preenchida(TxtAgencia, QStringLiteral("Atenção!!! Você deve selecionar uma agência.")) &&
           preenchida(TxtConta, QStringLiteral("Atenção!!! Você deve selecionar uma conta corrente."));
}

// The statement to reconcile always has its balance to show.
bool RelExtrato::existe(const Periodo&) {
    return tipo_ == TipoExtrato::AConciliar || ExisteNoExtrato(Sessao().BancoDados, tipo_, selecao());
}

SelecaoRelatorio::Aviso RelExtrato::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este intervalo de datas.")};
}

SelecaoExtrato RelExtrato::selecao() const {
    const Periodo p = periodo();
    return {TxtBanco->text(), TxtAgencia->text(), TxtConta->text(), p.inicio, p.fim};
}

void RelExtrato::mostra(const Periodo&) {
    RelExtratoVideo saida(tipo_, selecao());
    saida.showModal();
}

bool RelExtrato::imprime(const Periodo&) { return Imprimir(); }

bool RelExtrato::Imprimir() {
    const SelecaoExtrato extrato = selecao();
    return ImprimeRelatorio(TituloDoExtrato(tipo_), QStringLiteral("Não foi possível imprimir o relatório."),
                            [&](print::Printer& impressora) {
                                ImprimeExtrato(impressora, Sessao().BancoDados, tipo_, extrato, OrigemDoExtrato::Selecao);
                            });
}

// Emptying the bank starts the whole selection over for the next statement.
void RelExtrato::aposRetorno() {
    TxtBanco->clear();
    TxtBanco->setFocus();
}
