/*
 * Builds the window that picks a vehicle and a period for the ledger sheet, by feeding texts and
 * settings to SelecaoVeiculo and overriding three of its hooks. datasDaFicha describes the two
 * date boxes, and the constructor passes that description to criaPeriodo after the vehicle
 * settings have gone through configura. The hooks supply the warning for a period without
 * movements, clear the fields, and open the sheet. Vehicle and dates reach FrmFichaVeiculoV
 * through the session, while the sheet also keeps a reference to this window for its captions.
 */
#include "fleet/FrmFichaVeiculo.h"

#include "core/Session.h"
#include "fleet/FrmFichaVeiculoV.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

namespace {

constexpr int Altura = 3255;

// A year typed short follows the usual pivot; a period is typed afresh from
// the box entered on.
SelecaoRelatorio::Datas datasDaFicha() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdDataInicial",
                              .calendarioFinal = "CmdDataFinal"};
    d.ano = AnoDigitado::PeloPivo;
    d.pivo = 30;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {16, false, QStringLiteral("O campo referente a data inicial não deve ficar vazio.")};
    d.finalVazia = {16, false, QStringLiteral("O campo referente a data final não deve ficar vazio.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data Inicial.")};
    d.f2NoFinalVaiAoVideo = true;
    d.calendarioComoEnter = true;
    d.finalEsvaziaAoEntrar = true;
    return d;
}

}  // namespace

FrmFichaVeiculo::FrmFichaVeiculo(QWidget* parent)
    : SelecaoVeiculo(QStringLiteral("FrmFichaVeiculo"), QStringLiteral("Ficha Financeira de Veículo"), Altura, parent) {
    setWindowTitle(QStringLiteral("Ficha Veiculo"));
    setTeclasComModificadores(false);
    setFecha(Fecha::SoltandoQualquerBotao);
    Configuracao c;
    c.semVeiculo = QStringLiteral("O campo referente ao veiculo não deve ficar vazio.");
    c.naoCadastrado = QStringLiteral("Atenção!!! Este veículo não está cadastrado.");
    c.segundaChave = QStringLiteral("Veiculo3");
    c.cliqueEsvazia = false;
    c.reabreBanco = true;
    configura(c);
    criaPeriodo(datasDaFicha());
    CmdVideo->setText(QStringLiteral("&Visualizar"));
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
}

FrmFichaVeiculo::~FrmFichaVeiculo() = default;

SelecaoRelatorio::Aviso FrmFichaVeiculo::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este veículo neste período.")};
}

void FrmFichaVeiculo::aposSemRegistros() { LimpaCampos(); }

void FrmFichaVeiculo::mostra(const Periodo&) {
    Session& sessao = Sessao();
    // The sheet reads these three session values while it loads, so they have to be set before
    // showModal. The dates travel as the text of the boxes and are parsed again there, which is
    // why the Periodo argument goes unused.
    sessao.CodigoSelecionadoVeiculo = CodigoDaCaixa(*TxtVeiculo);
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    // The sheet is a local that refers back to this window, so it is gone before the window it
    // reads from can be.
    FrmFichaVeiculoV ficha(*this);
    ficha.showModal();
}
