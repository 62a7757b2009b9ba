/*
 * Builds the window that asks for the period of a transport report and lets the output window open
 * only when a document of that period exists. Form_Load opens one record set for each entry of
 * membro_.documentos, and existe walks them in the same order, so both vectors are read with one
 * index and must stay in step. The period then reaches the output window through the session, as
 * the text of the two date boxes. What differs between reports, such as the filter and the call
 * that opens the output, comes in with Membro.
 */
#include "transport/SelecaoDeEmbarques.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Twips.h"
#include "transport/DocumentosDoRelatorio.h"

#include <utility>

namespace {

SelecaoRelatorio::Datas datasDosEmbarques() {
    SelecaoRelatorio::Datas d{"TxtDataInicial", "TxtDataFinal", "CmdCalen", "CmdCalen2"};
    d.ano = AnoDigitado::SeculoAtual;
    d.enter = SelecaoRelatorio::Enter::HojeAoSair;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>")};
    d.inicialVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a Data Inicial de processamento.")};
    d.finalVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a Data Final de processamento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    d.semEscolhaVaiAoInicial = true;
    return d;
}

}  // namespace

SelecaoDeEmbarques::SelecaoDeEmbarques(Membro membro, QWidget* parent)
    : SelecaoRelatorio(QString::fromLatin1(membro.nome), QStringLiteral("Relatório de Transportes"), parent),
      membro_(std::move(membro)) {
    Label2 = titulo(membro_.titulo, 240, 240, 4575, 330);
    criaDatas(datasDosEmbarques());
    // These pointers can only be taken once criaDatas has run with the control names given above.
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalen = calendarioInicial();
    CmdCalen2 = calendarioFinal();
    // Cleared by LimpaCampos only: the window has no clearing button.
    CmdLimpar->hide();
    setFecha(Fecha::NoClique);
    setTabOrder(TxtDataInicial, TxtDataFinal);
    setTabOrder(TxtDataFinal, CmdVideo);
    setTabOrder(CmdVideo, CmdFechar);
}

SelecaoDeEmbarques::~SelecaoDeEmbarques() = default;

void SelecaoDeEmbarques::dispoePeriodo() {
    ui::setWidthTwips(*this, 4575);
    ui::setHeightTwips(*this, 2775);
    ui::setGeometryTwips(*Label2, 240, 240, 4095, 375);
    rotulo("Label3", QStringLiteral("Data Inicial.:"), 360, 765, 1575);
    rotulo("Label1", QStringLiteral("Data Final...:"), 360, 1245, 1575);
    ui::setGeometryTwips(*TxtDataInicial, 1920, 720, 1335, 330);
    ui::setGeometryTwips(*CmdCalen, 3360, 720, 300, 300);
    ui::setGeometryTwips(*TxtDataFinal, 1920, 1200, 1335, 330);
    ui::setGeometryTwips(*CmdCalen2, 3360, 1200, 300, 300);
    posicionaBotoes(1800, {120, 120, 3240});
    for (ui::CommandButton* b : {CmdVideo, CmdFechar}) ui::setWidthTwips(*b, 1215);
}

void SelecaoDeEmbarques::Form_Load() {
    if (membro_.reabreBanco && !abreBanco()) return;
    try {
        // Emptied first, so that a second load does not append to the old record sets and shift
        // them against membro_.documentos.
        tabelas_.clear();
        for (const CamposDoDocumento* campos : membro_.documentos)
            tabelas_.push_back(Sessao().BancoDados.openTable(QString::fromLatin1(campos->tabela)));
    } catch (const db::Error& erro) {
        // The description is shown only when TrataErro answers false. Either way the window
        // unloads, as existe cannot search without its tables.
        if (!TrataErro(erro)) aviso(erro.description());
        unload();
        return;
    }
    centreOnScreen(0, 200);
    TxtDataInicial->setFocus();
}

bool SelecaoDeEmbarques::existe(const Periodo& periodo) {
    bool achou = false;
    for (size_t i = 0; i < tabelas_.size() && !achou; ++i) {
        const QString indice = QString::fromLatin1(membro_.documentos[i]->tabela) + u'6';
        PercorreDocumentos(tabelas_[i], indice, [&](const db::Recordset& linha) {
            // Each visited row overwrites achou, so the walk has to end on the first row taken; a
            // later row outside the period would turn true back into false. Once a row of the
            // first table is taken, the outer loop does not read the second.
            achou = membro_.filtro(linha, periodo.inicio, periodo.fim);
            return !achou;
        });
    }
    return achou;
}

SelecaoRelatorio::Aviso SelecaoDeEmbarques::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros neste período.")};
}

void SelecaoDeEmbarques::mostra(const Periodo&) {
    Session& sessao = Sessao();
    // Both texts must be in the session before mostraSaida runs, because the output window takes
    // its period from there.
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    membro_.mostraSaida();
}

void SelecaoDeEmbarques::aposRetorno() { LimpaCampos(); }
