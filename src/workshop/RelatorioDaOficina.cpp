/*
 * Builds report windows from a Membro record that says which optional parts a window has. The
 * constructor lays those parts out from top to bottom, Form_Load opens what they need, and mostra
 * turns the choices made into the file, title, formulas and selection given to VisRelatorio. Dates
 * and the registry entry are handled through SelecaoRelatorio, which receives its settings and
 * messages from the record. The functions after mostra fill in what a family of windows has in
 * common, and the derived constructors complete the record before the base class sees it.
 */
#include "workshop/RelatorioDaOficina.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/ConfiguracaoDoCodigo.h"
#include "shell/VisRelatorio.h"

namespace {

// In twips. The buttons start at 240, 2400 and 4560; the last one ends at 4560 + 1335 = 5895,
// which leaves the same margin of 240 on the right as on the left.
constexpr int Largura = 6135;
constexpr int AlturaDosBotoes = 855;
constexpr int LarguraDoBotao = 1335;

// Writes a report formula with the date as year, month, day: 9 March 2024 under the name
// DataInicial gives "DataInicial = Date(2024, 03, 09)".
QString Formula(const char* nome, const QDate& data) {
    return QString::fromLatin1(nome) + QStringLiteral(" = Date(") + data.toString(QStringLiteral("yyyy, MM, dd")) + u')';
}

// The period of the adjustment listings; the window by responsible user
// writes its messages with "Atenção!!!".
SelecaoRelatorio::Datas PeriodoDoAcerto(bool porResponsavel, bool porEntrada) {
    // porResponsavel changes nothing but this prefix of the two messages about an empty date.
    const QString atencao = porResponsavel ? QStringLiteral("Atenção!!!") : QStringLiteral("ATENÇÃO!!!");
    SelecaoRelatorio::Datas d{};
    d.inicial = "TxtDataInicial";
    d.final = "TxtDataFinal";
    d.calendarioInicial = "CmdDataInicial";
    d.calendarioFinal = "CmdDataFinal";
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {16, false, atencao + QStringLiteral(" Você deve preencher a data inicial de processamento.")};
    d.finalVazia = {16, false, atencao + QStringLiteral(" Você deve preencher a data final de processamento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data inicial.")};
    d.f2NoFinalVaiAoVideo = true;
    d.ctrlEnterMes = true;
    // These two settings are opposites driven by one argument: a window that also has a registry
    // entry gets the first, a window with the period alone gets the second.
    d.inicialEsvaziaFinal = porEntrada;
    d.semEscolhaVaiAoInicial = !porEntrada;
    return d;
}

}  // namespace

// A part the record leaves out is not created and its pointers stay null, so later code asks the
// record or the pointer before using a control.
RelatorioDaOficina::RelatorioDaOficina(const Membro& membro, QWidget* parent)
    : SelecaoRelatorio(membro.nome, membro.legenda, parent), membro_(membro) {
    ui::setWidthTwips(*this, Largura);
    LblTitulo = titulo(membro_.cabecalho, 240, 240, Largura - 480, 375);
    LblTitulo->setObjectName(membro_.nomeCabecalho);
    // Running top of the next part; each part adds its own height. RelAcertoP goes from 780 to
    // 2040 after the entry and to 3120 after the period, so its window is 3120 + 855 + 240 = 4215
    // high.
    int topo = 780;
    if (!membro_.info.isEmpty()) {
        LblInfo = descricao("LblInfo", 240, topo, Largura - 480);
        LblInfo->setText(membro_.info);
        LblInfo->setWordWrap(true);
        // descricao takes no height, so the geometry is set again with 510 to give the wrapped
        // text room.
        ui::setGeometryTwips(*LblInfo, 240, topo, Largura - 480, 510);
        topo += 630;
    }
    if (!membro_.arquivoNumerico.isEmpty()) {
        criaOrdens(topo);
        topo += 480;
    }
    if (membro_.entrada) {
        criaEntradaDaOficina(topo);
        topo += 1260;
    }
    if (membro_.periodo) {
        // The date boxes must exist before colocaDatas places them and before dataInicial() and
        // dataFinal() are used below.
        criaDatas(*membro_.periodo);
        rotulo("LblDataInicial", QStringLiteral("Data Inicial"), 480, topo + 45, 1500);
        rotulo("LblDataFinal", QStringLiteral("Data Final"), 480, topo + 525, 1500);
        colocaDatas(2160, topo);
        topo += 1080;
        if (membro_.entrada) setTabOrder(caixa, dataInicial());
        setTabOrder(dataInicial(), dataFinal());
        setTabOrder(dataFinal(), CmdVideo);
    }
    posicionaBotoes(topo, {240, 2400, 4560});
    // "&Visualizar" is wider than the usual "&Vídeo".
    for (ui::CommandButton* b : {CmdVideo, CmdLimpar, CmdFechar})
        ui::setWidthTwips(*b, LarguraDoBotao);
    ui::setHeightTwips(*this, topo + AlturaDosBotoes + 240);
    CmdVideo->setText(QStringLiteral("&Visualizar"));
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
    // Among the windows defined below, only RelAcerto has a period without an entry and so closes
    // on the click.
    setFecha(membro_.periodo && !membro_.entrada ? Fecha::NoClique : Fecha::SoltandoOEsquerdo);
    // Only a choice of one entry or of a period has anything to clear.
    if (!membro_.entrada && !membro_.periodo) CmdLimpar->hide();
    if (membro_.entrada) setTabOrder(caixa, CmdVideo);
    setTabOrder(CmdVideo, CmdLimpar);
    setTabOrder(CmdLimpar, CmdFechar);
}

RelatorioDaOficina::~RelatorioDaOficina() = default;

// Called only when the record names an arquivoNumerico. The alphabetical option starts checked, so
// `arquivo` is the report used until the user chooses otherwise.
void RelatorioDaOficina::criaOrdens(int topo) {
    OptAlfabetica = opcao("OptAlfabetica", QStringLiteral("Alfabetica"), 480, topo, 2160);
    OptNumerica = opcao("OptNumerica", QStringLiteral("Numérica"), 3240, topo, 2160);
    OptAlfabetica->setChecked(true);
}

// criaEntrada makes the controls from the record; the rest only places them relative to topo,
// inside the 1260 twips the constructor reserves. The description label is tested first because an
// entry may name none, as in RelAcertoR.
void RelatorioDaOficina::criaEntradaDaOficina(int topo) {
    criaEntrada(*membro_.entrada);
    ui::setGeometryTwips(*opcaoTodos, 360, topo, 2760, 255);
    ui::setGeometryTwips(*opcaoUm, 3120, topo, 2880, 255);
    ui::setGeometryTwips(*rotuloDaCaixa, 480, topo + 525, 1560, 255);
    ui::setGeometryTwips(*caixa, 2160, topo + 480, 1215, 330);
    ui::setGeometryTwips(*botao, 3480, topo + 480, 375, 330);
    if (descricaoDaCaixa) ui::setGeometryTwips(*descricaoDaCaixa, 480, topo + 900, Largura - 720, 255);
}

// The database comes first for the members that ask for it, then the entry. If either fails, the
// method returns before the window is centred or its fields are cleared.
void RelatorioDaOficina::Form_Load() {
    if (membro_.abreBanco && !abreBanco()) return;
    if (!abreEntrada()) return;
    centreOnScreen();
    LimpaCampos();
    // With neither an entry nor a period there is no field to fill in, so the focus goes straight
    // to the preview button.
    if (!membro_.entrada && !membro_.periodo) CmdVideo->setFocus();
}

// After every preview, and on "&Limpar": all entries again and no period.
void RelatorioDaOficina::LimpaCampos() {
    SelecaoRelatorio::LimpaCampos();
    // limpaEntrada is called only where the constructor created an entry to clear.
    if (membro_.entrada) limpaEntrada();
}

// Runs one preview from the current state of the controls. The period reaches the report through
// the title and the two formulas; it is not part of the selection.
void RelatorioDaOficina::mostra(const Periodo& periodo) {
    VisRelatorio relatorio;
    relatorio.Title = membro_.titulo;
    // The record's title already ends in "De ", so the result reads "Relatório de Acertos de
    // Estoque por Período. De 01/03/2024 a 31/03/2024."
    if (membro_.periodo)
        relatorio.Title += dataInicial()->text() + QStringLiteral(" a ") + dataFinal()->text() + u'.';
    // OptNumerica is null in windows without a choice of order, which then use `arquivo`.
    const bool numerica = OptNumerica && OptNumerica->isChecked();
    // Folder and file name are joined as they are, so the folder must already end in its
    // separator.
    relatorio.FileName = PastaBancoDados() + (numerica ? membro_.arquivoNumerico : membro_.arquivo);
    relatorio.DataFile = Sessao().BancoDados.name();
    if (membro_.periodo) {
        relatorio.Formulas[0] = Formula("DataInicial", periodo.inicio);
        relatorio.Formulas[1] = Formula("DataFinal", periodo.fim);
    }
    // For group 012 the stock check selects {Produto.Grupo} = followed by 012 in quotes. The box
    // is read only when one entry is chosen, so a window without a box never touches its null
    // pointer. With semSelecao the property is not assigned at all.
    if (!membro_.semSelecao)
        relatorio.SelectionFormula =
            umEscolhido() ? membro_.selecao + report::quoted(caixa->text()) + membro_.fimDaSelecao : QString();
    relatorio.Visualizar();
}

namespace {

// Common start of the stock listings: it sets the words and leaves the report file and all
// optional parts to the caller.
RelatorioDaOficina::Membro Estoque(const QString& nome, const QString& cabecalho) {
    RelatorioDaOficina::Membro m;
    m.nome = nome;
    m.legenda = QStringLiteral("Relatório de Estoque");
    m.cabecalho = cabecalho;
    return m;
}

// The group code has three digits, as in GrupoM.codigo. Unlike the records made by Geral, this one
// leaves abreBanco false.
RelatorioDaOficina::Membro Conferencia() {
    RelatorioDaOficina::Membro m = Estoque(QStringLiteral("RelEstoqueGC"), QStringLiteral("Por Grupo (Conferência)"));
    m.arquivo = QStringLiteral("REstGC.rpt");
    m.titulo = QStringLiteral("Relatório de Conferência de Estoque por Grupo.");
    m.entrada = SelecaoRelatorio::Entrada{
        "OptTudo", QStringLiteral("&Todos os Grupos"), "OptSel", QStringLiteral("&Selecionar Grupo"), "lblGrupo",
        QStringLiteral("Grupo.....:"), "TxTGrupo", "CmdGrupo", "LblDescGrupo",
        ConfiguracaoDoCodigo(QStringLiteral("GrupoM"), QStringLiteral("GrupoM1"), QStringLiteral("Descricao"), 3,
                             QStringLiteral("PesquisaGrupoM"), &Session::CodigoSelecionadoGrupoM,
                             QStringLiteral("Atenção!!! Este grupo não está cadastrado.")),
        QStringLiteral("Atenção!!! Você deve selecionar um grupo.")};
    // Left open after the equals sign because mostra appends the quoted code; fimDaSelecao stays
    // empty, as nothing has to be closed.
    m.selecao = QStringLiteral("{Produto.Grupo} = ");
    return m;
}

// Giving a numeric file is what makes the constructor add the two order options, so both files
// must be passed for a window made here.
RelatorioDaOficina::Membro Geral(const QString& nome, const QString& cabecalho, const QString& info, const QString& arquivo,
                                 const QString& arquivoNumerico, const QString& titulo) {
    RelatorioDaOficina::Membro m = Estoque(nome, cabecalho);
    m.info = info;
    m.arquivo = arquivo;
    m.arquivoNumerico = arquivoNumerico;
    m.titulo = titulo;
    m.abreBanco = true;
    return m;
}

// Common start of the adjustment listings, with a period in each.
RelatorioDaOficina::Membro Acerto(const QString& nome, const QString& cabecalho, const QString& porQue) {
    RelatorioDaOficina::Membro m;
    m.nome = nome;
    m.legenda = QStringLiteral("Relatório de Acertos de Estoque");
    m.cabecalho = cabecalho;
    // Derives the file from the window name by dropping its first three letters: "RelAcertoP"
    // becomes "AcertoP", then "RAcertoP.rpt". A new name must therefore start with "Rel" or
    // another three-letter prefix, or set arquivo itself.
    m.arquivo = nome.mid(3).prepend(u'R') + QStringLiteral(".rpt");
    m.titulo = QStringLiteral("Relatório de Acertos de Estoque ") + porQue + QStringLiteral(". De ");
    // Fits a window without an entry; RelAcertoP and RelAcertoR replace it with their own
    // settings.
    m.periodo = PeriodoDoAcerto(false, false);
    return m;
}

// Common start of the price lists, which have no period and leave abreBanco false.
RelatorioDaOficina::Membro Tabela(const QString& nome, const QString& cabecalho) {
    RelatorioDaOficina::Membro m;
    m.nome = nome;
    m.legenda = QStringLiteral("Tabela de Preços");
    m.cabecalho = cabecalho;
    return m;
}

}  // namespace

RelEstoqueGC::RelEstoqueGC(QWidget* parent) : RelatorioDaOficina(Conferencia(), parent) {}

RelEstoque::RelEstoque(QWidget* parent)
    : RelatorioDaOficina(Geral(QStringLiteral("RelEstoque"), QStringLiteral("Geral"),
                               QStringLiteral("Visualiza um relatório de todos os Produtos em Estoque"),
                               QStringLiteral("REst.rpt"), QStringLiteral("REstN.rpt"),
                               QStringLiteral("Relatório de Produtos existentes em Estoque.")),
                         parent) {}

// The record has to be complete before the base constructor lays out the window, so the lambda
// builds and adjusts it within the initializer. Changing the record in the constructor body would
// come too late. The windows below use the same form.
RelEstoquePreco::RelEstoquePreco(QWidget* parent)
    : RelatorioDaOficina(
          [] {
              RelatorioDaOficina::Membro m = Geral(
                  QStringLiteral("RelEstoquePreco"), QStringLiteral("Geral com Preço"),
                  QStringLiteral("Visualiza um relatório de todos os Produtos em Estoque com Preço."),
                  QStringLiteral("REstP.rpt"), QStringLiteral("REstPn.rpt"),
                  QStringLiteral("Relatório de Produtos existentes em Estoque com Preço."));
              // Changes the heading label's object name, not its text.
              m.nomeCabecalho = QStringLiteral("LblCabecalho");
              return m;
          }(),
          parent) {}

RelAcerto::RelAcerto(QWidget* parent)
    : RelatorioDaOficina(
          [] {
              RelatorioDaOficina::Membro m = Acerto(QStringLiteral("RelAcerto"), QStringLiteral("Por Período"),
                                                    QStringLiteral("por Período"));
              // Leaves SelectionFormula untouched for this listing; the period still goes to the
              // report as formulas.
              m.semSelecao = true;
              return m;
          }(),
          parent) {}

RelAcertoP::RelAcertoP(QWidget* parent)
    : RelatorioDaOficina(
          [] {
              RelatorioDaOficina::Membro m = Acerto(QStringLiteral("RelAcertoP"), QStringLiteral("Por Produto"),
                                                    QStringLiteral("por Produto"));
              m.abreBanco = true;
              // Replaces the period set by Acerto, since this window has an entry as well and
              // needs the settings for that case.
              m.periodo = PeriodoDoAcerto(false, true);
              ConfiguracaoCaixa produto =
                  ConfiguracaoDoCodigo(QStringLiteral("Produto"), QStringLiteral("Produto1"), QStringLiteral("Produto"),
                                       8, QStringLiteral("PesquisaProduto"), &Session::CodigoSelecionadoProduto,
                                       QStringLiteral("Atenção!!! Este produto não está cadastrado."));
              produto.letraEsvazia = true;
              m.entrada = SelecaoRelatorio::Entrada{
                  "OptTodos", QStringLiteral("&Todos os Produtos"), "OptSelecionar", QStringLiteral("&Selecionar Produto"),
                  "LblProduto", QStringLiteral("Produto"), "TxtProduto", "CmdProduto", "LblDescProduto", produto,
                  QStringLiteral("ATENÇÃO!!! Você deve selecionar um produto."), false, true};
              m.selecao = QStringLiteral("{AcertoEstoque.Codigo} = ");
              return m;
          }(),
          parent) {}

RelAcertoR::RelAcertoR(QWidget* parent)
    : RelatorioDaOficina(
          [] {
              RelatorioDaOficina::Membro m = Acerto(QStringLiteral("RelAcertoR"), QStringLiteral("Por Responsável"),
                                                    QStringLiteral("por Responsável"));
              m.periodo = PeriodoDoAcerto(true, true);
              // The entry is a user's name, not a code: the digit count is 0 where the coded
              // entries give 3, 5 or 8, and no description label is named.
              m.entrada = SelecaoRelatorio::Entrada{
                  "OptTodos", QStringLiteral("&Todos os Responsáveis"), "OptSelecionar",
                  QStringLiteral("&Selecionar Responsável"), "LblProduto", QStringLiteral("Resp."), "TxtResponsavel",
                  "CmdResponsavel", nullptr,
                  ConfiguracaoDoCodigo(QStringLiteral("Usuario"), QStringLiteral("Usuario1"), QStringLiteral("Nome"), 0,
                                       QStringLiteral("PesquisaUsuario"), &Session::UsuarioSelecionado,
                                       QStringLiteral("Atenção!!! Este usuário não está cadastrado.")),
                  QStringLiteral("Atenção!!! Você deve selecionar um usuário responsável."), false, true};
              // The user is compared by name, whatever the case of its letters.
              m.selecao = QStringLiteral("UpperCase ({AcertoEstoque.Responsavel}) = UpperCase (");
              // Closes the second UpperCase call. For the name GERENTE the selection compares
              // UpperCase ({AcertoEstoque.Responsavel}) with UpperCase applied to the quoted name,
              // so "Gerente" matches too.
              m.fimDaSelecao = QStringLiteral(")");
              return m;
          }(),
          parent) {
    // The box is created by the base constructor, so it can be adjusted only here. Thirty
    // characters is the size of AcertoEstoque.Responsavel.
    caixa->setMaxLength(30);
    caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
}

// With no entry, period or order to choose, this window has its clear button hidden, and mostra
// passes an empty selection.
RelTabPreco::RelTabPreco(QWidget* parent)
    : RelatorioDaOficina(
          [] {
              RelatorioDaOficina::Membro m = Tabela(QStringLiteral("RelTabPreco"), QStringLiteral("Geral"));
              m.info = QStringLiteral("Visualiza uma tabela de todos os Produtos com preço por Ordem Alfabética.");
              m.arquivo = QStringLiteral("TabP.rpt");
              m.titulo = QStringLiteral("Tabela de Preços por Ordem Alfabética.");
              return m;
          }(),
          parent) {}

// The five digits match Produto.Fornecedor, the field the selection compares, so the list is
// narrowed by the supplier stored with the product.
RelTabPrecoF::RelTabPrecoF(QWidget* parent)
    : RelatorioDaOficina(
          [] {
              RelatorioDaOficina::Membro m = Tabela(QStringLiteral("RelTabPrecoF"), QStringLiteral("Por Fornecedor"));
              m.arquivo = QStringLiteral("TabPF.rpt");
              m.titulo = QStringLiteral("Tabela de Preços por Fornecedor.");
              m.entrada = SelecaoRelatorio::Entrada{
                  "OptTudo", QStringLiteral("&Todos os Fornecedores"), "OptSel", QStringLiteral("&Selecionar Fornecedor"),
                  "LblFornecedor", QStringLiteral("Fornecedor:"), "TxtFornecedor", "CmdFornecedor", "LblDescFornecedor",
                  ConfiguracaoDoCodigo(QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor1"),
                                       QStringLiteral("Fantasia"), 5, QStringLiteral("PesquisaFornecedor"),
                                       &Session::CodigoSelecionadoFornecedor,
                                       QStringLiteral("Atenção!!! Este fornecedor não está cadastrado.")),
                  QStringLiteral("Atenção!!! Você deve selecionar um fornecedor.")};
              m.selecao = QStringLiteral("{Produto.Fornecedor} = ");
              return m;
          }(),
          parent) {}
