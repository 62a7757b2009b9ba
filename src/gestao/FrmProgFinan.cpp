/*
 * Asks for the two dates of a period and opens the financial programme for them in a modal window.
 * The base form runs the dialogue, guided by a table of names, messages and key behaviour built
 * here, and hands the chosen period to the last method below. The fields are cleared on loading
 * and again after the programme is closed.
 */
#include "gestao/FrmProgFinan.h"

#include "gestao/FrmProgFinanV.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"

namespace {

SelecaoRelatorio::Datas datasDoPrograma() {
    // The braces value-initialise the table, so a setting not assigned below starts from its
    // default and not from an indeterminate value.
    SelecaoRelatorio::Datas d{};
    d.inicial = "TxtDataInicial";
    d.final = "TxtDataFinal";
    d.calendarioInicial = "CmdDataInicial";
    d.calendarioFinal = "CmdDataFinal";
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a data inicial de processamento.")};
    d.finalVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a data final de processamento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data inicial.")};
    d.f2NoFinalVaiAoVideo = true;
    d.inicialEsvaziaFinal = false;
    d.ctrlEnterMes = true;
    return d;
}

}  // namespace

FrmProgFinan::FrmProgFinan(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("FrmProgFinan"), QStringLiteral("Relatório de Movimentações"), parent) {
    setTeclasComModificadores(true);
    setFecha(Fecha::NoClique);
    ui::setWidthTwips(*this, 5055);
    ui::setHeightTwips(*this, 3120);
    LblTitulo = titulo(QStringLiteral("Programação Financeira"), 240, 240, 4575, 375);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial.:"), 480, 885, 1695);
    LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final...:"), 480, 1365, 1695);
    // The date boxes and calendar buttons are made by this call, so the public pointers can be
    // taken from the base, and the controls placed, only after it.
    criaDatas(datasDoPrograma());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdDataInicial = calendarioInicial();
    CmdDataFinal = calendarioFinal();
    colocaDatas(2160, 840);
    posicionaBotoes(1920, {240, 1920, 3600});
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
    // The calendar buttons are left out of the chain that Tab follows.
    ui::chainTabOrder({TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar});
}

FrmProgFinan::~FrmProgFinan() = default;

void FrmProgFinan::Form_Load() {
    // Without the database, loading stops here, before the form is centred or its fields cleared.
    if (!abreBanco()) return;
    centreOnScreen();
    LimpaCampos();
}

void FrmProgFinan::mostra(const Periodo& periodo) {
    FrmProgFinanV programa;
    // The dates must be in place before showModal(), because the window writes its page as it
    // loads.
    programa.DataInicial = periodo.inicio;
    programa.DataFinal = periodo.fim;
    programa.showModal();
}
