/*
 * Builds the account boxes, the period and their captions, then hands the account boxes and
 * descriptions to one CaixasContaBancaria object that the window keeps. The constructor's order
 * matters: the controls must exist before their pointers are handed over. The other methods answer
 * the base class: which box is still pending, whether the account is filled in, what to say when
 * nothing is found and what to reset afterwards.
 */
#include "banking/SelecaoDeConta.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixasContaBancaria.h"

namespace {

constexpr int Rotulo = 360;
constexpr int Caixa = 2160;

SelecaoRelatorio::Datas datasDaConta() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdCalendario2",
                              .calendarioFinal = "SSCommand1"};
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::SoAvanca;
    d.pendente = SelecaoRelatorio::DiaPendente::NaPropria;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a Data Inicial de vencimento.")};
    d.finalVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a Data Final de vencimento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    return d;
}

}  // namespace

SelecaoDeConta::SelecaoDeConta(const QString& nome, const QString& titulo, int topo, int passo, QWidget* parent)
    : SelecaoRelatorio(nome, titulo, parent) {
    // Rows count from 0: with topo 300 and passo 400, the account row (n = 2) lies at 1100.
    const auto linha = [topo, passo](int n) { return topo + passo * n; };
    Label10 = rotulo("Label10", QStringLiteral("Banco........:"), Rotulo, linha(0), 1740);
    Label11 = rotulo("Label11", QStringLiteral("Agência......:"), Rotulo, linha(1), 1740);
    Label12 = rotulo("Label12", QStringLiteral("C.Corrente...:"), Rotulo, linha(2), 1740);
    // Each lookup button starts 45 past its box and the description 480 past the button: in the
    // bank row 2160 + 555 + 45 = 2760, then 3240. The three descriptions end at the same edge,
    // 7140, so a changed width has to be carried along its row.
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

    Label3 = rotulo("Label3", QStringLiteral("Data Inicial.:"), Rotulo, linha(3), 1740);
    Label1 = rotulo("Label1", QStringLiteral("Data Final...:"), Rotulo, linha(4), 1740);
    criaDatas(datasDaConta());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalendario2 = calendarioInicial();
    SSCommand1 = calendarioFinal();

    criaImpressora(0, 0);
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("Fechar"));
    setFecha(Fecha::SoltandoOEsquerdo);
    // Each call puts its second box right after its first, so the pairs must run in this order to
    // chain bank, agency and account.
    setTabOrder(TxtBanco, TxtAgencia);
    setTabOrder(TxtAgencia, TxtConta);

    chaves_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta,
                                           .descConta = LblDescConta});
}

// Defined here because the header only forward-declares CaixasContaBancaria, and the unique_ptr
// needs the complete type to delete it.
SelecaoDeConta::~SelecaoDeConta() = default;

bool SelecaoDeConta::abreTabelas() {
    if (chaves_->abreTabelas()) return true;
    unload();
    return false;
}

void SelecaoDeConta::LimpaCampos() {
    for (ui::TextBox* caixa : {TxtBanco, TxtAgencia, TxtConta}) caixa->clear();
    for (ui::Label* rotulo : {LblDescBanco, LblDescAgencia, LblDescConta}) rotulo->clear();
    esvaziaDatas();
    TxtBanco->setFocus();
}

// Looks at the account alone; an empty bank or agency is left to criteriosAceitos, and null means
// nothing is pending here.
QWidget* SelecaoDeConta::criterioPendente() const { return TxtConta->text().isEmpty() ? TxtConta : nullptr; }

bool SelecaoDeConta::criteriosAceitos() {
    // The && stops at the first empty box, so with the bank filled and both others empty, the
    // agency alone is reported.
    return preenchida(TxtBanco, QStringLiteral("Atenção!!! Você deve selecionar um banco.")) &&
           preenchida(TxtAgencia, QStringLiteral("Atenção!!! Você deve selecionar uma agência.")) &&
           preenchida(TxtConta, QStringLiteral("Atenção!!! Você deve selecionar uma conta corrente."));
}

SelecaoRelatorio::Aviso SelecaoDeConta::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este intervalo de datas.")};
}

// Emptying the bank starts the whole selection over for the next report.
void SelecaoDeConta::aposRetorno() {
    TxtBanco->clear();
    TxtBanco->setFocus();
}
