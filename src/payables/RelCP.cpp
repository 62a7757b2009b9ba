/*
 * Runs the payables reports from one window whose differences are held in a Membro built once per
 * report. The constructor lays out the window from it, and the later steps read it again to choose
 * the query, the report file and the selection. Once a period is entered, existe looks for at
 * least one title in it, and mostra or imprime then both go through executa, which fills a
 * VisRelatorio. The rule that picks a supplier's, company's or account's titles is written twice,
 * as a query for existe and as a formula for the report, and the two must stay in step.
 */
#include "payables/RelCP.h"

#include "core/BancoDados.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "payables/RelatorioCP.h"
#include "platform/db/Database.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/VisRelatorio.h"

namespace {

using TipoDeEntrada = RelCP::Membro::TipoDeEntrada;

// The date is written as numbers in year, month, day order, so the screen's date format plays no
// part: 5 March 2024 gives "DataInicial = Date(2024, 03, 05)".
QString formula(const char* nome, const QDate& data) {
    return QString::fromLatin1(nome) + QStringLiteral(" = Date(") + data.toString(QStringLiteral("yyyy, MM, dd")) + u')';
}

// Takes the member by value and returns it completed, so membro can fill in the words first and
// pass it through here last.
RelCP::Membro parte(RelCP::Membro m, bool fornecedor) {
    m.entrada = TipoDeEntrada::Parte;
    m.parte = fornecedor ? &relcp::ParteDoFornecedor() : &relcp::ParteDaEmpresa();
    // A copy, because the refusal text set next belongs to this window, while m.parte goes on
    // pointing at the shared description.
    ConfiguracaoCaixa registro = m.parte->registro;
    registro.recusa = fornecedor ? QStringLiteral("ATENÇÃO!!! Este fornecedor não está cadastrado.")
                                 : QStringLiteral("ATENÇÃO!!! Esta empresa não está cadastrada.");
    if (fornecedor)
        m.escolha = {"OptTudo", QStringLiteral("&Todos os Fornecedores"), "OptSel", QStringLiteral("&Selecionar Fornecedor"),
                     "LblFornecedor", QStringLiteral("Fornecedor....:"), "TxtFornecedor", "CmdFornecedor",
                     "LblDescFornecedor", registro, QStringLiteral("ATENÇÃO!!! Você deve selecionar um fornecedor.")};
    else
        m.escolha = {"OptTudo", QStringLiteral("&Todas as Empresas"), "OptSel", QStringLiteral("&Selecionar Empresa"),
                     "LblEmpresa", QStringLiteral("Empresa.......:"), "TxtEmpresa", "CmdEmpresa", "LblDescEmpresa",
                     registro, QStringLiteral("ATENÇÃO!!! Você deve selecionar uma empresa.")};
    // Choosing a supplier or company discards the period typed before.
    m.escolha.caixaEsvaziaDatas = true;
    return m;
}

// The account controls stay in sight, usable only for one account; a letter
// typed by mistake empties the code.
RelCP::Membro conta(RelCP::Membro m) {
    m.entrada = TipoDeEntrada::Conta;
    // The account reports' titles are whole sentences with no "De " at the end, so executa must
    // not append the period to them.
    m.periodoNoTitulo = false;
    m.escolha = {"OptTodos", QStringLiteral("Todos as Contas"), "OptSelecionar", QStringLiteral("Selecionar Conta"),
                 "lblGrupo", QStringLiteral("Conta.........:"), "TxTGrupo", "CmdGrupo", "LblDescGrupo",
                 relcp::CaixaDoCodigo(QStringLiteral("PlanoConta"), QStringLiteral("PlanoConta1"),
                                      QStringLiteral("Descricao"), 4, QStringLiteral("PesquisaPlanoConta"),
                                      &Session::CodigoSelecionadoPlanoConta,
                                      QStringLiteral("Atenção!!! Esta conta orçamentária não está cadastrada.")),
                 QStringLiteral("ATENÇÃO!!! Você deve selecionar uma conta orçamentária.")};
    m.escolha.configuracao.letraEsvazia = true;
    m.escolha.habilita = true;
    return m;
}

SelecaoRelatorio::Datas datasDe(const RelCP::Membro& m) {
    SelecaoRelatorio::Datas d{};
    d.inicial = "TxtDataInicial";
    d.final = "TxtDataFinal";
    d.calendarioInicial = "CmdDataInicial";
    d.calendarioFinal = "CmdDataFinal";
    // The budget-account windows complete a date typed without its year or
    // month from today; the others complete only a two-digit year.
    d.ano = m.entrada == TipoDeEntrada::Conta ? AnoDigitado::CompletaPeloDia : AnoDigitado::PeloPivo;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    // The word brings its own full stop: "vencimento." ends the message as "data inicial de
    // vencimento.", and the paid report puts "pagamento." there.
    d.inicialVazia = {16, false, "ATENÇÃO!!! Você deve preencher a data inicial de " + m.palavra};
    d.finalVazia = {16, false, "ATENÇÃO!!! Você deve preencher a data final de " + m.palavra};
    d.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data inicial.")};
    d.f2NoFinalVaiAoVideo = true;
    d.inicialEsvaziaFinal = false;
    // Ctrl+Enter fills the budget-account windows' period with the month.
    d.ctrlEnterMes = m.entrada == TipoDeEntrada::Conta;
    return d;
}

// The report keeps the titles whose code is stored in one of these ways;
// none left (another desk deleted them meanwhile), the code as typed.
QString selecaoDaParte(const QString& campo, QStringList grafias, const QString& digitado) {
    // Without this an empty list would join into an empty formula, the same one executa uses for
    // all suppliers, and the report would list everybody.
    if (grafias.isEmpty()) grafias << digitado;
    QStringList termos;
    // One comparison for each stored spelling, joined by Or: "00013" and "13" give two comparisons
    // on the same column, and a title matching either is kept.
    for (const QString& grafia : grafias) termos << "{ContaPagar." + campo + "} = " + report::quoted(grafia);
    return termos.join(QStringLiteral(" Or "));
}

}  // namespace

// Every report starts from the defaults in Membro, which are titles open by due date with the
// period in the title, and sets only what differs. A new report needs its case here and, if it has
// an entry, a pass through parte or conta.
RelCP::Membro RelCP::membro(Relatorio relatorio) {
    Membro m;
    m.legenda = QStringLiteral("Relatório de Contas Pagas e a Pagar");
    switch (relatorio) {
    case Relatorio::VG:
        m.nome = QStringLiteral("RelCPVG");
        m.cabecalho = QStringLiteral("Por Vencimento");
        m.arquivoImpressora = m.arquivoVisualizacao = QStringLiteral("RelCPVG.rpt");
        // The text stops at "De " because executa goes on with the dates as typed, as in "De
        // 01/03/2024 a 31/03/2024."
        m.titulo = QStringLiteral("Relatório de Contas Pagas e a Pagar por Vencimento. De ");
        m.rotuloInicial = QStringLiteral("Data Inicial.:");
        m.rotuloFinal = QStringLiteral("Data Final...:");
        return m;
    case Relatorio::FG:
    case Relatorio::EG: {
        const bool fornecedor = relatorio == Relatorio::FG;
        m.nome = fornecedor ? QStringLiteral("RelCPFG") : QStringLiteral("RelCPEG");
        m.cabecalho = fornecedor ? QStringLiteral("Geral por Fornecedor") : QStringLiteral("Geral por Empresa");
        m.arquivoImpressora = m.arquivoVisualizacao = m.nome + QStringLiteral(".rpt");
        m.titulo = fornecedor ? QStringLiteral("Relatório de Contas Pagas e a Pagar por Fornecedor. De ")
                              : QStringLiteral("Relatório de Contas Pagas e a Pagar por Empresa. De ");
        return parte(m, fornecedor);
    }
    case Relatorio::PPCA:
        m.nome = QStringLiteral("RelCPPCA");
        m.legenda = QStringLiteral("Relatório de Contas a Pagar");
        m.cabecalho = QStringLiteral("Títulos em Aberto por Conta Orçamentária");
        m.arquivoImpressora = QStringLiteral("RelCPPCA.rpt");
        // The preview has its own definition, since executa hands it the account in a formula,
        // while the printed one gets a selection.
        m.arquivoVisualizacao = QStringLiteral("RelCPPCAd.rpt");
        m.titulo = QStringLiteral("Relatório de Contas a Pagar por Conta Orçamentária.");
        return conta(m);
    case Relatorio::PPCB:
        m.nome = QStringLiteral("RelCPPCB");
        m.legenda = QStringLiteral("Relatório de Contas Pagas");
        m.cabecalho = QStringLiteral("Títulos Baixados por Conta Orçamentária");
        m.arquivoImpressora = m.arquivoVisualizacao = QStringLiteral("RelCPPCB.rpt");
        m.titulo = QStringLiteral("Relatório de Contas Pagas por Conta Orçamentária.");
        // These three go together: the paid titles are searched by payment date with Baixado "S",
        // and the messages about an empty date must name that same date.
        m.palavra = QStringLiteral("pagamento.");
        m.campoData = QStringLiteral("DataPagamento");
        m.baixado = QStringLiteral("S");
        return conta(m);
    }
    // Reached only by a value outside the enumeration, since each named report returns from its
    // own case.
    return m;
}

// The member is built again for the base class because membro_ does not exist yet while the base
// is being constructed.
RelCP::RelCP(Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(membro(relatorio).nome, membro(relatorio).legenda, parent), membro_(membro(relatorio)) {
    const bool comEntrada = membro_.entrada != TipoDeEntrada::Nenhuma;
    // The entry needs 1320 twips above the period, so everything below it moves down by that much:
    // the window grows from 3120 to 4440 and the first date label goes from 885 to 2205.
    const int desce = comEntrada ? 1320 : 0;
    ui::setWidthTwips(*this, 6135);
    ui::setHeightTwips(*this, 3120 + desce);
    LblTitulo = titulo(membro_.cabecalho, 240, 240, 5655, 375);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblDataInicial = rotulo("LblDataInicial", membro_.rotuloInicial, 480, 885 + desce, 1695);
    LblDataFinal = rotulo("LblDataFinal", membro_.rotuloFinal, 480, 1365 + desce, 1695);
    criaDatas(datasDe(membro_));
    if (comEntrada) colocaEntrada();
    // These pointers are copies of the base window's controls, which exist only after criaDatas;
    // anything that uses them has to come later.
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdDataInicial = calendarioInicial();
    CmdDataFinal = calendarioFinal();
    colocaDatas(2160, 840 + desce);
    posicionaBotoes(1920 + desce, {240, 3240, 4740});
    criaImpressora(1740, 1920 + desce);
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    if (comEntrada) {
        CmdFechar->setText(QStringLiteral("Fechar"));
        setFecha(Fecha::SoltandoOEsquerdo);
    } else {
        // With no entry there is no Limpar button, and Fechar stands at 3240, one step of 1500
        // twips after the printer button at 1740.
        CmdLimpar->hide();
        CmdFechar->setText(QStringLiteral("&Fechar"));
        ui::setGeometryTwips(*CmdFechar, 3240, 1920, 1095, 855);
        setFecha(Fecha::NoClique);
    }
    setTeclasComModificadores(membro_.entrada != TipoDeEntrada::Conta);
    // The box exists only when colocaEntrada has run, so each tab link to it or to the clear
    // button is guarded by comEntrada.
    if (comEntrada) setTabOrder(caixa, TxtDataInicial);
    ui::chainTabOrder({TxtDataInicial, TxtDataFinal, CmdVideo, CmdImpressora});
    setTabOrder(CmdImpressora, comEntrada ? CmdLimpar : CmdFechar);
    if (comEntrada) setTabOrder(CmdLimpar, CmdFechar);
}

RelCP::~RelCP() = default;

// The entry is made once the period exists: a code found moves on to it.
void RelCP::colocaEntrada() {
    // Creates the choice, box and description controls that the lines below place, so it must run
    // before any of them is touched.
    criaEntrada(membro_.escolha);
    ui::setGeometryTwips(*opcaoTodos, 360, 780, 2760, 255);
    ui::setGeometryTwips(*opcaoUm, 3300, 780, 2760, 255);
    ui::setGeometryTwips(*rotuloDaCaixa, 480, 1305, 1695, 255);
    ui::setGeometryTwips(*caixa, 2160, 1260, 735, 330);
    ui::setGeometryTwips(*botao, 3000, 1260, 375, 330);
    ui::setGeometryTwips(*descricaoDaCaixa, 480, 1725, 5415, 255);
    if (membro_.entrada == TipoDeEntrada::Parte) caixa->setCaseMode(ui::TextBox::CaseMode::Upper);
}

void RelCP::Form_Load() {
    // Only the account reports open the database here before the entry. If either step fails, the
    // window is neither centred nor cleared.
    if (membro_.entrada == TipoDeEntrada::Conta && !abreBanco()) return;
    if (!abreEntrada()) return;
    centreOnScreen();
    LimpaCampos();
}

// Only whether a title falls in the period matters (for one supplier or
// company when one is chosen; on paper only the open ones by due date).
bool RelCP::existe(const Periodo& periodo) {
    if (membro_.entrada == TipoDeEntrada::Conta) return existeNaConta(periodo);
    // A chosen supplier or company cannot be tested by a plain comparison in the query, because
    // its code may be stored in several spellings; finding one spelling in the period is proof
    // enough.
    if (umEscolhido()) return !grafiasDoEscolhido(periodo).isEmpty();
    QString sql = QStringLiteral("SELECT Data FROM ContaPagar WHERE Data >= ? AND Data <= ?");
    if (membro_.entrada == TipoDeEntrada::Nenhuma && paraImpressora()) sql += QStringLiteral(" AND Baixado = 'N'");
    return !Sessao().BancoDados.openRecordset(sql, {periodo.inicio, periodo.fim}).eof();
}

// The budget-account reports look for a title they would list, the chosen
// account's or one below it, so that a period without any says so instead
// of showing an empty report.
bool RelCP::existeNaConta(const Periodo& periodo) const {
    // The column name comes from the member, as a name cannot be a bound parameter; the dates and
    // the paid mark can, and are. Both ends of the period are included.
    const QString data = QStringLiteral("ContaPagar.") + membro_.campoData;
    // The outer join keeps titles whose account is not in the chart when all accounts are wanted.
    // Once one account is chosen, the condition on Contabil drops them.
    QString sql = QStringLiteral("SELECT ContaPagar.Controle FROM ContaPagar LEFT JOIN PlanoConta ON PlanoConta.Codigo = "
                                 "ContaPagar.Grupo WHERE ") +
                  data + QStringLiteral(" >= ? AND ") + data + QStringLiteral(" <= ? AND ContaPagar.Baixado = ?");
    QVariantList parametros{periodo.inicio, periodo.fim, membro_.baixado};
    if (umEscolhido()) {
        const QString contabil = contabilEscolhido();
        // The added dot keeps neighbours out. For "1.2" the first 4 characters must be "1.2.", so
        // "1.2.03" is taken and "1.20" is not, while the equality takes "1.2" itself. The
        // parameters follow the order of the question marks.
        sql += QStringLiteral(" AND (PlanoConta.Contabil = ? OR substr(PlanoConta.Contabil, 1, ?) = ?)");
        parametros << contabil << contabil.size() + 1 << contabil + u'.';
    }
    return !Sessao().BancoDados.openRecordset(sql + QStringLiteral(" LIMIT 1"), parametros).eof();
}

// The place in the chart of accounts of the account in the box.
QString RelCP::contabilEscolhido() const {
    // The box holds the account's Codigo, but its branch can only be recognised by Contabil, so
    // both the query and the report formulas go through this translation.
    return BuscaCampo("Contabil", "PlanoConta", "Codigo", caixa->text(), QVariant()).toString();
}

// How the period's titles store the chosen supplier or company: "13" and
// "00013" are both the supplier chosen as 00013.
QStringList RelCP::grafiasDoEscolhido(const Periodo& periodo) const {
    // Only for the supplier and company reports: membro_.parte is null in the others.
    const QString campo = membro_.parte->campo;
    // The period's distinct codes are read and compared here one by one, since MesmoCodigo, not
    // the query, decides which spellings are the same code.
    db::Recordset linhas = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT DISTINCT ") + campo + QStringLiteral(" FROM ContaPagar WHERE Data >= ? AND Data <= ?"),
        {periodo.inicio, periodo.fim});
    QStringList grafias;
    for (db::moveFirstIfAny(linhas); !linhas.eof(); linhas.moveNext())
        if (relcp::MesmoCodigo(linhas[campo].value(), caixa->text(), membro_.parte->digitos()))
            grafias << linhas[campo].toString();
    // Sorting makes the selection formula independent of the order in which the database returns
    // the rows.
    grafias.sort();
    return grafias;
}

SelecaoRelatorio::Aviso RelCP::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este intervalo de datas.")};
}

void RelCP::mostra(const Periodo& periodo) { executa(periodo, true); }

bool RelCP::imprime(const Periodo& periodo) {
    executa(periodo, false);
    return true;
}

// The viewer reports its own failures; the window is cleared either way.
void RelCP::executa(const Periodo& periodo, bool visualiza) {
    VisRelatorio relatorio;
    // The title shows the dates as typed in the boxes, while the formulas below use the parsed
    // period.
    relatorio.Title = membro_.periodoNoTitulo
                          ? membro_.titulo + TxtDataInicial->text() + QStringLiteral(" a ") + TxtDataFinal->text() + u'.'
                          : membro_.titulo;
    // Folder and file name are joined with nothing between them, so the folder must end in its own
    // separator.
    relatorio.FileName = PastaBancoDados() + (visualiza ? membro_.arquivoVisualizacao : membro_.arquivoImpressora);
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.Formulas[0] = formula("DataInicial", periodo.inicio);
    relatorio.Formulas[1] = formula("DataFinal", periodo.fim);
    // The report by due date has no box, and caixa is null there.
    const QString codigo = caixa ? caixa->text() : QString();
    if (membro_.entrada == TipoDeEntrada::Parte) {
        // The spellings are read again rather than kept from existe, so titles changed in between
        // are taken into account.
        relatorio.SelectionFormula = umEscolhido() ? selecaoDaParte(membro_.parte->campo, grafiasDoEscolhido(periodo), codigo)
                                                   : QString();
    } else if (membro_.entrada == TipoDeEntrada::Conta) {
        // For "1.2" the printed selection compares the whole Contabil with "1.2" or its characters
        // 1 to 4 with "1.2.", the same rule as in existeNaConta. The preview receives just "1.2",
        // or the word "all" when no account is chosen.
        const QString contabil = umEscolhido() ? contabilEscolhido() : QString();
        // Paper selects the account and those below it; the preview's
        // definition does the same from the formula.
        if (visualiza)
            relatorio.Formulas[2] = "Contabil = " + report::quoted(umEscolhido() ? contabil : QStringLiteral("all"));
        else
            relatorio.SelectionFormula =
                umEscolhido() ? "{PlanoConta.Contabil} = " + report::quoted(contabil) + " Or {PlanoConta.Contabil}[1 to " +
                                    QString::number(contabil.size() + 1) + "] = " + report::quoted(contabil + '.')
                              : QString();
    }
    if (visualiza)
        relatorio.Visualizar();
    else
        relatorio.Imprimir();
}

// All of them chosen again, the entry and the period emptied.
void RelCP::LimpaCampos() {
    // Also runs after a report returns and after a period without titles, so it must work with or
    // without an entry; without one, the first date is where typing starts again.
    esvaziaDatas();
    if (caixa)
        limpaEntrada();
    else
        TxtDataInicial->setFocus();
}
