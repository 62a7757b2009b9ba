#include "payables/RelCP.h"

#include "core/BancoDados.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "payables/RelatorioCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QEvent>

namespace {

using TipoDeEntrada = RelCP::Membro::TipoDeEntrada;

QString formula(const char* nome, const QDate& data) {
    return QString::fromLatin1(nome) + QStringLiteral(" = Date(") + data.toString(QStringLiteral("yyyy, MM, dd")) + u')';
}

RelCP::Membro parte(RelCP::Membro m, bool fornecedor) {
    m.entrada = TipoDeEntrada::Parte;
    m.registro = (fornecedor ? relcp::ParteDoFornecedor() : relcp::ParteDaEmpresa()).registro;
    m.registro.recusa = fornecedor ? QStringLiteral("ATENÇÃO!!! Este fornecedor não está cadastrado.")
                                   : QStringLiteral("ATENÇÃO!!! Esta empresa não está cadastrada.");
    const QString nome = fornecedor ? QStringLiteral("Fornecedor") : QStringLiteral("Empresa");
    m.caixa = "Txt" + nome;
    m.botao = "Cmd" + nome;
    m.rotulo = "Lbl" + nome;
    m.descricao = "LblDesc" + nome;
    m.textoRotulo = fornecedor ? QStringLiteral("Fornecedor....:") : QStringLiteral("Empresa.......:");
    m.opcaoUm = fornecedor ? QStringLiteral("&Selecionar Fornecedor") : QStringLiteral("&Selecionar Empresa");
    m.opcaoTodos = fornecedor ? QStringLiteral("&Todos os Fornecedores") : QStringLiteral("&Todas as Empresas");
    m.campoDaParte = nome;
    m.semEntrada = fornecedor ? QStringLiteral("ATENÇÃO!!! Você deve selecionar um fornecedor.")
                              : QStringLiteral("ATENÇÃO!!! Você deve selecionar uma empresa.");
    return m;
}

RelCP::Membro conta(RelCP::Membro m) {
    m.entrada = TipoDeEntrada::Conta;
    m.periodoNoTitulo = false;
    m.registro = relcp::CaixaDoCodigo(QStringLiteral("PlanoConta"), QStringLiteral("PlanoConta1"),
                                      QStringLiteral("Descricao"), 4, QStringLiteral("PesquisaPlanoConta"),
                                      &Session::CodigoSelecionadoPlanoConta,
                                      QStringLiteral("Atenção!!! Esta conta orçamentária não está cadastrada."));
    m.caixa = QStringLiteral("TxTGrupo");
    m.botao = QStringLiteral("CmdGrupo");
    m.rotulo = QStringLiteral("lblGrupo");
    m.descricao = QStringLiteral("LblDescGrupo");
    m.textoRotulo = QStringLiteral("Conta.........:");
    m.opcaoUm = QStringLiteral("Selecionar Conta");
    m.opcaoTodos = QStringLiteral("Todos as Contas");
    m.semEntrada = QStringLiteral("ATENÇÃO!!! Você deve selecionar uma conta orçamentária.");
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
    d.inicialVazia = {16, false, "ATENÇÃO!!! Você deve preencher a data inicial de " + m.palavra};
    d.finalVazia = {16, false, "ATENÇÃO!!! Você deve preencher a data final de " + m.palavra};
    d.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data inicial.")};
    d.f2NoFinalVaiAoVideo = true;
    d.inicialEsvaziaFinal = false;
    // Ctrl+Enter fills the budget-account windows' period with the month.
    d.ctrlEnterMes = m.entrada == TipoDeEntrada::Conta;
    return d;
}

}  // namespace

RelCP::Membro RelCP::membro(Relatorio relatorio) {
    Membro m;
    m.legenda = QStringLiteral("Relatório de Contas Pagas e a Pagar");
    switch (relatorio) {
    case Relatorio::VG:
        m.nome = QStringLiteral("RelCPVG");
        m.cabecalho = QStringLiteral("Por Vencimento");
        m.arquivoImpressora = m.arquivoVisualizacao = QStringLiteral("RelCPVG.rpt");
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
        m.arquivoVisualizacao = QStringLiteral("RelCPPCAd.rpt");
        m.titulo = QStringLiteral("Relatório de Contas a Pagar por Conta Orçamentária.");
        return conta(m);
    case Relatorio::PPCB:
        m.nome = QStringLiteral("RelCPPCB");
        m.legenda = QStringLiteral("Relatório de Contas Pagas");
        m.cabecalho = QStringLiteral("Títulos Baixados por Conta Orçamentária");
        m.arquivoImpressora = m.arquivoVisualizacao = QStringLiteral("RelCPPCB.rpt");
        m.titulo = QStringLiteral("Relatório de Contas Pagas por Conta Orçamentária.");
        m.palavra = QStringLiteral("pagamento.");
        return conta(m);
    }
    return m;
}

RelCP::RelCP(Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(membro(relatorio).nome, membro(relatorio).legenda, parent), membro_(membro(relatorio)) {
    const bool comEntrada = membro_.entrada != TipoDeEntrada::Nenhuma;
    const int desce = comEntrada ? 1320 : 0;
    ui::setWidthTwips(*this, 6135);
    ui::setHeightTwips(*this, 3120 + desce);
    LblTitulo = titulo(membro_.cabecalho, 240, 240, 5655, 375);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    if (comEntrada) criaEntrada();
    LblDataInicial = rotulo("LblDataInicial", membro_.rotuloInicial, 480, 885 + desce, 1695);
    LblDataFinal = rotulo("LblDataFinal", membro_.rotuloFinal, 480, 1365 + desce, 1695);
    criaDatas(datasDe(membro_));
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
        CmdLimpar->hide();
        CmdFechar->setText(QStringLiteral("&Fechar"));
        ui::setGeometryTwips(*CmdFechar, 3240, 1920, 1095, 855);
        setFecha(Fecha::NoClique);
    }
    setTeclasComModificadores(membro_.entrada != TipoDeEntrada::Conta);
    if (comEntrada) setTabOrder(caixa, TxtDataInicial);
    setTabOrder(TxtDataInicial, TxtDataFinal);
    setTabOrder(TxtDataFinal, CmdVideo);
    setTabOrder(CmdVideo, CmdImpressora);
    setTabOrder(CmdImpressora, comEntrada ? CmdLimpar : CmdFechar);
    if (comEntrada) setTabOrder(CmdLimpar, CmdFechar);
}

RelCP::~RelCP() = default;

void RelCP::criaEntrada() {
    opcaoTodos = opcao(membro_.entrada == TipoDeEntrada::Conta ? "OptTodos" : "OptTudo", membro_.opcaoTodos, 360, 780, 2760);
    opcaoUm = opcao(membro_.entrada == TipoDeEntrada::Conta ? "OptSelecionar" : "OptSel", membro_.opcaoUm, 3300, 780, 2760);
    const QByteArray nomeRotulo = membro_.rotulo.toLatin1(), nomeCaixa = membro_.caixa.toLatin1(),
                     nomeBotao = membro_.botao.toLatin1(), nomeDescricao = membro_.descricao.toLatin1();
    rotuloDaCaixa = rotulo(nomeRotulo.constData(), membro_.textoRotulo, 480, 1305, 1695);
    caixa = caixaDeCodigo(nomeCaixa.constData(), 2160, 1260, 735);
    botao = botaoDePesquisa(nomeBotao.constData(), 3000, 1260);
    descricaoDaCaixa = descricao(nomeDescricao.constData(), 480, 1725, 5415);
    ConfiguracaoCaixa c = membro_.registro;
    c.letraEsvazia = membro_.entrada == TipoDeEntrada::Conta;
    if (membro_.entrada == TipoDeEntrada::Parte) caixa->setCaseMode(ui::TextBox::CaseMode::Upper);
    entrada_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{caixa, descricaoDaCaixa, botao}, c);
    entrada_->antesDeAbrir = [this] { esvaziaDatas(); };
    entrada_->liga();
    entrada_->proximas = {dataInicial()};
    // Choosing a supplier or company discards the period typed before.
    if (membro_.entrada == TipoDeEntrada::Parte) connect(caixa, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    connect(opcaoUm, &ui::OptionButton::toggled, this, [this](bool marcada) { escolhe(marcada); });
    // An option takes the choice as it takes the focus, from the keyboard as well.
    for (ui::OptionButton* o : {opcaoTodos, opcaoUm}) o->installEventFilter(this);
    opcaoTodos->setChecked(true);
    escolhe(false);
    setTabOrder(opcaoTodos, opcaoUm);
    setTabOrder(opcaoUm, caixa);
}

// The supplier and company controls show only for one of them; the account
// controls stay in sight, usable only for one account. What the box holds
// stays, and counts only while one is chosen.
void RelCP::escolhe(bool um) {
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloDaCaixa, caixa, botao, descricaoDaCaixa}) {
        if (membro_.entrada == TipoDeEntrada::Conta)
            w->setEnabled(um);
        else
            w->setVisible(um);
    }
}

bool RelCP::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && (objeto == opcaoTodos || objeto == opcaoUm))
        static_cast<ui::OptionButton*>(objeto)->setChecked(true);
    return SelecaoRelatorio::eventFilter(objeto, evento);
}

bool RelCP::umEscolhido() const { return opcaoUm && opcaoUm->isChecked(); }

void RelCP::Form_Load() {
    if (membro_.entrada == TipoDeEntrada::Conta && !abreBanco()) return;
    if (entrada_) {
        try {
            entrada_->abre();
        } catch (const db::Error& erro) {
            if (!TrataErro(erro)) aviso(erro.description());
            unload();
            return;
        }
    }
    centreOnScreen();
    LimpaCampos();
}

// Enter on an option goes on to what it asks for next.
void RelCP::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && opcaoUm && (foco == opcaoTodos || foco == opcaoUm)) {
        keyCode = 0;
        (umEscolhido() ? static_cast<QWidget*>(caixa) : TxtDataInicial)->setFocus();
        return;
    }
    SelecaoRelatorio::Form_KeyDown(keyCode, shift);
}

QWidget* RelCP::criterioPendente() const { return umEscolhido() && caixa->text().isEmpty() ? caixa : nullptr; }

bool RelCP::criteriosAceitos() {
    if (!criterioPendente()) return true;
    aviso(membro_.semEntrada);
    caixa->setFocus();
    return false;
}

// Only whether a title falls in the period matters (for one supplier or
// company when one is chosen; on paper only the open ones by due date). The
// budget-account reports run without looking first.
bool RelCP::existe(const Periodo& periodo) {
    if (membro_.entrada == TipoDeEntrada::Conta) return true;
    QString sql = QStringLiteral("SELECT Data FROM ContaPagar WHERE Data >= ? AND Data <= ?");
    QVariantList parametros{periodo.inicio, periodo.fim};
    if (membro_.entrada == TipoDeEntrada::Nenhuma && paraImpressora()) sql += QStringLiteral(" AND Baixado = 'N'");
    if (umEscolhido()) {
        sql += QStringLiteral(" AND ") + membro_.campoDaParte + QStringLiteral(" = ?");
        parametros << caixa->text();
    }
    return !Sessao().BancoDados.openRecordset(sql, parametros).eof();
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
    relatorio.Title = membro_.periodoNoTitulo
                          ? membro_.titulo + TxtDataInicial->text() + QStringLiteral(" a ") + TxtDataFinal->text() + u'.'
                          : membro_.titulo;
    relatorio.FileName = PastaBancoDados() + (visualiza ? membro_.arquivoVisualizacao : membro_.arquivoImpressora);
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.Formulas[0] = formula("DataInicial", periodo.inicio);
    relatorio.Formulas[1] = formula("DataFinal", periodo.fim);
    const QString codigo = caixa ? caixa->text() : QString();
    if (membro_.entrada == TipoDeEntrada::Parte) {
        relatorio.SelectionFormula = umEscolhido() ? "{ContaPagar." + membro_.campoDaParte + "} = " + report::quoted(codigo)
                                                   : QString();
    } else if (membro_.entrada == TipoDeEntrada::Conta) {
        const QString contabil =
            umEscolhido() ? BuscaCampo("Contabil", "PlanoConta", "Codigo", codigo, QVariant()).toString() : QString();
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
    esvaziaDatas();
    if (!caixa) {
        TxtDataInicial->setFocus();
        return;
    }
    caixa->clear();
    descricaoDaCaixa->clear();
    opcaoTodos->setFocus();
    opcaoTodos->setChecked(true);
}
