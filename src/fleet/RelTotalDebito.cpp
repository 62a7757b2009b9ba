/*
 * Opens the report of vehicle balances from a window that shows two optional dates. The dates are
 * laid out and checked like those of other selections, but mostra ignores the period and the
 * output window sets its own range. existe answers true without a query, so the report opens even
 * when there is nothing to list.
 */
#include "fleet/RelTotalDebito.h"

#include "fleet/RelTotalDebitoV.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"

namespace {

SelecaoRelatorio::Datas datasDoSaldo() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdDataInicial",
                              .calendarioFinal = "CmdDataFinal"};
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    // Both dates may stay empty because nothing downstream reads them; a required date would block
    // a report that does not depend on it.
    d.podemFicarVazias = true;
    d.f2NoFinalVaiAoVideo = true;
    return d;
}

}  // namespace

RelTotalDebito::RelTotalDebito(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelTotalDebito"), QStringLiteral("Relatório de Veículos"), parent) {
    ui::setWidthTwips(*this, 6615);
    ui::setHeightTwips(*this, 3735);
    titulo(QStringLiteral("Geral"), 240, 240, 6135, 330);
    Label1 = descricao("Label1", 240, 720, 6135);
    Label1->setText(QStringLiteral("Imprime um relatório de todos os saldos dos veículos"));
    LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial..:"), 240, 1245, 1695);
    LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final....:"), 240, 1725, 1695);
    // The date boxes and calendar buttons are created here, so the four pointers below can be
    // fetched only after this call. They refer to the base class's own widgets and are then moved
    // to their places.
    criaDatas(datasDoSaldo());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdDataInicial = calendarioInicial();
    CmdDataFinal = calendarioFinal();
    ui::setGeometryTwips(*TxtDataInicial, 1920, 1200, 1215, 330);
    ui::setGeometryTwips(*CmdDataInicial, 3180, 1200, 375, 330);
    ui::setGeometryTwips(*TxtDataFinal, 1920, 1680, 1215, 330);
    ui::setGeometryTwips(*CmdDataFinal, 3180, 1680, 375, 330);
    // Nothing here to clear step by step: the window has "&Vídeo" and "Fecha".
    posicionaBotoes(2400, {2040, 2040, 3480});
    // The button is hidden rather than removed, and the tab chain below leaves it out.
    CmdLimpar->hide();
    setFecha(Fecha::NoClique);
    ui::chainTabOrder({TxtDataInicial, TxtDataFinal, CmdVideo, CmdFechar});
}

RelTotalDebito::~RelTotalDebito() = default;

void RelTotalDebito::Form_Load() {
    // If the database can't be opened, loading stops here, before the window is centred or the
    // focus set.
    if (!abreBanco()) return;
    centreOnScreen();
    TxtDataInicial->setFocus();
}

// The list tells by itself when no vehicle owes or is owed anything.
bool RelTotalDebito::existe(const Periodo&) { return true; }

// An empty notice is enough, since existe never reports a lack of records.
SelecaoRelatorio::Aviso RelTotalDebito::semRegistros() const { return {}; }

void RelTotalDebito::mostra(const Periodo&) {
    // The report window has no parent and lives on the stack, so it lasts just as long as the
    // modal call.
    RelTotalDebitoV relatorio;
    relatorio.showModal();
}
