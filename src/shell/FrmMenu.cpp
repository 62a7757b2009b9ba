/*
 * Builds the widest of the main menus and keeps the agenda of customer contacts inside it. The
 * constructor creates the menus, buttons, frames and list, and then ties handlers to controls by
 * name; Form_Load fills the agenda afterwards. Each agenda line is plain text in fixed columns,
 * and the Coluna constants are shared by the code that writes a line, the code that reads it back
 * and the headings. A double click cuts customer, date and contact type out of the line, leaves
 * them in the Session, shows the follow-up sheet and then rebuilds the list.
 */
#include "shell/FrmMenu.h"

#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <utility>

namespace {

// The agenda's columns: first position (from 1) and width. The double click
// reads a line back by the same positions.
struct Coluna {
    // Counted from 1, so code that works with offsets from 0 subtracts one.
    int inicio;
    int largura;
    // Cuts this column out of a finished line, padding included: the customer column {17, 4}
    // becomes mid(16, 4). A line too short to reach the column gives an empty string, so an empty
    // line needs no check of its own.
    QString de(const QString& linha) const { return linha.mid(inicio - 1, largura); }
};
// The positions follow from the separators in linhaDaAgenda. One leading blank puts the date at 2
// to 11, five characters of "  |  " put the customer at 17 to 20, a dash puts the name at 22 to
// 51, and three characters of " | " put the next columns at 55 to 94 and 98 to 100. Change a width
// or a separator and all later starts must move with it.
constexpr Coluna ColunaData{2, 10};
constexpr Coluna ColunaCliente{17, 4};
constexpr Coluna ColunaNome{22, 30};
constexpr Coluna ColunaFalarCom{55, 40};
constexpr Coluna ColunaOcorrencia{98, 3};

// Gives exactly the column's width: shorter text is padded with blanks on the right and longer
// text is cut, because one character too many would shift the columns after it. With width 4, "12"
// becomes "12  " and "12345" becomes "1234".
QString ajusta(const QString& valor, const Coluna& coluna) {
    return valor.leftJustified(coluna.largura, ' ', true);
}

// Builds the text of one agenda line from the current row of the contacts table. The text is also
// the only record of which contact the line stands for, since no key is attached to the list item;
// what the double click needs must therefore be readable from its column.
QString linhaDaAgenda(const db::Recordset& movimento) {
    const QString cliente = movimento["cliente"].toString();
    // No customer with the code (a Null) leaves the name blank.
    const QString nome = BuscaCampo("Nome", "clientes", "Codigo", ajusta(cliente, ColunaCliente), QVariant()).toString();
    // The order and separators here are what the Coluna constants describe. The name is cut at 30
    // characters and the person to ask for at 40, which loses nothing needed later, as the double
    // click reads neither back.
    return ' ' + ajusta(movimento["dataproximo"].toString(), ColunaData) + "  |  " + ajusta(cliente, ColunaCliente) + '-' +
           ajusta(nome, ColunaNome) + " | " + ajusta(movimento["proximocontato"].toString(), ColunaFalarCom) + " | " +
           ajusta(movimento["ocorrencia"].toString(), ColunaOcorrencia);
}

// A contact belongs in the agenda when it has a next date and is explicitly marked as not done. A
// Null in the done field is neither yes nor no and keeps the row out; it is tested before toBool
// so that it is not taken for a plain false.
bool pendente(const db::Recordset& movimento) {
    const db::Field feito = movimento["feito"];
    return !movimento["dataproximo"].toString().isEmpty() && !feito.isNull() && !feito.toBool();
}

// Whether the customer has any contact on record; a table that cannot be
// read is reported and counts as none.
bool clienteNaAgenda(const QString& cliente) {
    // The recordset lives inside the try block, so it is destroyed on both ways out, before the
    // caller opens the follow-up sheet.
    try {
        db::Recordset movimento = Sessao().BancoDados.openTable("MovOcorrencia");
        // The index has to be chosen before the seek, which compares the given value with that
        // index's key. The code arrives as cut from the line, with its padding to four characters.
        movimento.setIndex("MovOcorrencia4");
        movimento.seek({cliente});
        return !movimento.noMatch();
    } catch (const db::Error& erro) {
        TrataErro(erro);
        return false;
    }
}

// The font shared by the agenda list and its headings. Equal character widths are what turns
// character positions into straight columns, so the typewriter hint asks for a similar font where
// Courier New is not installed.
QFont courier() {
    QFont fonte("Courier New");
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(9.75);
    fonte.setBold(true);
    return fonte;
}

}  // namespace

// The menus are created in the order in which they stand on the bar. The controls come next and
// the connection by name last, because a handler can only be tied to a control that already exists
// and has its object name. The agenda stays empty until Form_Load.
FrmMenu::FrmMenu(EncerraPrograma encerra, QWidget* parent) : MenuPrincipal("FrmMenu", std::move(encerra), parent) {
    criaMenuCadastros();
    criaMenusMovimentacoes();
    QMenu* impressos = menu("&Impressos");
    entrada(*impressos, "Cheques", "MnuDocCheques");
    entrada(*impressos, "Cheques Avulsos", "MnuImpCA");
    menuListagem();
    criaMenuRelatorios();
    // The second-level menu passes true to this call and to the next one; the flag is how the two
    // menus ask the shared builders for their own variant.
    menuTransportes(false);
    menuUtilitarios(false);
    criaMenuGerenciais();
    criaBotoes();
    criaPlanilhas();
    criaAgenda();
    ui::connectHandlersByName(*this);
}

// Adds the registries in the order shown to the user. The last argument of each call is an
// identifier, not a caption, and its spelling varies, as in mnuCadLocalEC and mnucadplanoconta;
// copy it exactly when moving an entry, since captions may change freely but identifiers are
// shared with other menus.
void FrmMenu::criaMenuCadastros() {
    QMenu* cadastros = menu("&Cadastros");
    entrada(*cadastros, QStringLiteral("Agência"), "MnuCadAgencia");
    entrada(*cadastros, "Autorizadores", "MnuCadAutorizadores");
    entrada(*cadastros, "Bairro", "MnuCadBairro");
    entrada(*cadastros, "Banco", "MnuCadBanco");
    entrada(*cadastros, "Cargo", "MnuCadCargo");
    entrada(*cadastros, "Cidade", "MnuCadCidade");
    entrada(*cadastros, "Clientes", "MnuCadClientes");
    entrada(*cadastros, "Contas Correntes", "MnuCadContaCor");
    entrada(*cadastros, "Departamento", "MnuCadDepartamento");
    entrada(*cadastros, "Embalagem", "MnuCadEmbalagem");
    entrada(*cadastros, "Empresa", "MnuCadEmpresa");
    entrada(*cadastros, QStringLiteral("Espécie"), "MnuCadEspecie");
    entrada(*cadastros, "Estado", "MnuCadEstado");
    entrada(*cadastros, "Forma de Pagamento", "MnuCadFormaPag");
    entrada(*cadastros, "Fornecedor", "MnuCadFornecedor");
    entrada(*cadastros, QStringLiteral("Funcionário"), "MnuCadFuncionario");
    entrada(*cadastros, "Grupo", "MnuCadGrupo");
    entrada(*cadastros, QStringLiteral("Históricos"), "MnuCadHistoricos");
    entrada(*cadastros, "Local Entrega e Coleta", "mnuCadLocalEC");
    entrada(*cadastros, "Marca", "MnuCadMarca");
    entrada(*cadastros, "Motorista", "MnuCadMotorista");
    entrada(*cadastros, "Natureza", "MnuCadNatureza");
    entradaSemAcao(*cadastros, QStringLiteral("Parâmetros"), "MnuCadParametros");
    entrada(*cadastros, "Plano de Contas", "mnucadplanoconta");
    entrada(*cadastros, QStringLiteral("Produto Manutenção"), "MnuCadProdutoM");
    entrada(*cadastros, "Produto Oficina", "MnuCadProdOf");
    entrada(*cadastros, "Produto Transporte", "MnuCadProduto");
    entrada(*cadastros, "Sub-Grupo", "MnuCadSubGrupo");
    entrada(*cadastros, "Tipo Documento", "MnuCadTipoDoc");
    entrada(*cadastros, QStringLiteral("Usuário"), "MnuCadUsuario");
    entrada(*cadastros, "Vendedor", "MnuCadVendedor");
    entrada(*cadastros, QStringLiteral("Veículo"), "MnuCadVeiculo");
    entradaSair(*cadastros);
}

// Builds two menus of the bar, transport first and workshop second. Submenus and separators take
// their place in the order of the calls, so moving a line moves the entry on screen.
void FrmMenu::criaMenusMovimentacoes() {
    QMenu* transporte = menu(QStringLiteral("&Movimentações Transporte"));
    QMenu* cartaFrete = submenu(*transporte, "Carta Frete");
    entrada(*cartaFrete, "Cadastro", "MnuCCFrete");
    entrada(*cartaFrete, "Baixa", "MnuMovCFB");
    QMenu* conhecimento = submenu(*transporte, "Conhecimento");
    // Both submenus have a Cadastro and a Baixa entry; only the identifiers tell the freight
    // letter's pair from this one.
    entrada(*conhecimento, "Cadastro", "MnuCConhec");
    entrada(*conhecimento, "Baixa", "MnuMovCoB");
    QMenu* fatura = submenu(*transporte, "Fatura");
    entrada(*fatura, "De Recebimento", "MnuFatRec");
    entradaSemAcao(*fatura, QStringLiteral("De Cobrança"), "MnuFatCob");
    transporte->addSeparator();
    entrada(*transporte, "Contas Correntes", "MnuMovContasCorrentes");
    entrada(*transporte, "Contas a Pagar", "MnuContasPagar");
    entrada(*transporte, QStringLiteral("Lançamento Clientes"), "MnuMovLanCliente");
    entrada(*transporte, QStringLiteral("Lançamento Funcionário"), "MnuLancFunc");
    entrada(*transporte, QStringLiteral("Lançamento Motorista"), "MnuMovLancMot");
    entrada(*transporte, QStringLiteral("Lançamento Veículo"), "MnuLancVeci");
    entrada(*transporte, "Recibo", "MnuRecibo");
    transporte->addSeparator();
    entrada(*transporte, QStringLiteral("Nota de Manutenção"), "MnuMovManutencao");
    entrada(*transporte, QStringLiteral("Lançamento em Caixa"), "MnuMovLancCaixa");
    entrada(*transporte, "Fechamento do Caixa", "MnuMovFechaCaixa");
    transporte->addSeparator();
    entrada(*transporte, "Registro de Contato", "MnuMovRC");

    QMenu* oficina = menu(QStringLiteral("Movimentações &Oficina"));
    entrada(*oficina, "Entrada de Produtos", "MnuMOentp");
    entrada(*oficina, QStringLiteral("Manutenção de Preços"), "MnuMOMP");
    entrada(*oficina, "Montagem Estoque", "MnuMOME");
    entrada(*oficina, "Montagem Pacote", "MnuMOMPacote");
    oficina->addSeparator();
    entrada(*oficina, "Acerto Estoque", "MnuMovACEst");
    entrada(*oficina, QStringLiteral("Ordem Serviço"), "MovMOOServ");
}

// The bank statements and reports, the payables reports, the receivables reports, the
// maintenance reports and the vehicle balances open a window here.
void FrmMenu::criaMenuRelatorios() {
    // Adds entries that have a caption and no identifier. The captions come as UTF-8 bytes and are
    // converted here, so accented text can be passed as plain literals.
    const auto semAcao = [this](QMenu& pai, std::initializer_list<const char*> legendas) {
        for (const char* legenda : legendas) entradaSemAcao(pai, QString::fromUtf8(legenda));
    };
    QMenu* relatorios = menu(QStringLiteral("&Relatórios"));

    QMenu* contasCorrentes = submenu(*relatorios, "Contas Correntes");
    QMenu* extrato = submenu(*contasCorrentes, "Extrato");
    entrada(*extrato, "A Conciliar", "MnuRelExtAConciliar");
    entrada(*extrato, "Geral", "MnuRelExtGeral");
    entrada(*extrato, "Conciliado", "MnuRelExtConciliado");
    entrada(*contasCorrentes, QStringLiteral("Histórico"), "MnuRelCCHistorico");
    entrada(*contasCorrentes, "Grupo", "MnuRelCCGrupo");

    QMenu* pagar = submenu(*relatorios, "Contas a Pagar");
    // The open and the settled titles each get their own submenu with nearly the same captions.
    // The identifiers keep them apart: MnuTA for the open ones, MnuTB for the settled ones and
    // MnuAB for both together, with MnuRelCOTAGrupo as the exception among the open ones.
    QMenu* emAbertoCP = submenu(*pagar, QStringLiteral("Títulos em Aberto"));
    entrada(*emAbertoCP, "Entradas do Dia", "MnuTAEntradasDia");
    entrada(*emAbertoCP, "Por Vencimento", "MnuTAVencimento");
    entrada(*emAbertoCP, "Por Fornecedor", "MnuTAFornecedor");
    entrada(*emAbertoCP, QStringLiteral("Por Conta Orçamentária"), "MnuRelCOTAGrupo");
    entrada(*emAbertoCP, "Por Empresa", "MnuTAEmpresa");
    semAcao(*emAbertoCP, {"Por Empresa e Fornecedor"});
    entrada(*emAbertoCP, "Por Grupo", "MnuTAGrupo");
    QMenu* baixadosCP = submenu(*pagar, "Titulos Baixados");
    entrada(*baixadosCP, "Por Data de Pagamento", "MnuTBPagamento");
    entrada(*baixadosCP, "Por Fornecedor", "MnuTBFornecedor");
    entrada(*baixadosCP, QStringLiteral("Por Conta Orçamentária"), "MnuTBConta");
    entrada(*baixadosCP, "Por Empresa", "MnuTBEmpresa");
    semAcao(*baixadosCP, {"Por Empresa e Fornecedor"});
    entrada(*baixadosCP, "Por Grupo", "MnuTBGrupo");
    QMenu* abertosBaixados = submenu(*pagar, "Em Aberto/Baixados");
    entrada(*abertosBaixados, QStringLiteral("Por Período"), "MnuABPeriodo");
    entrada(*abertosBaixados, "Por Fornecedor", "MnuABForne");
    entrada(*abertosBaixados, "Por Empresa", "MnuABEmpresa");
    // No menu of its own opens the supplier's ledger sheet: it joins the
    // supplier reports of the payables.
    entrada(*pagar, "Ficha Fornecedor", "MnuFichaFornecedor");

    QMenu* receber = submenu(*relatorios, "Contas a Receber");
    QMenu* emAberto = submenu(*receber, "Em Aberto");
    entrada(*emAberto, "Por Cliente", "MnuRelCRAbertoCliente");
    entrada(*emAberto, "Por Vencimento", "MnuRelCRAbertoVencimento");
    QMenu* baixadas = submenu(*receber, "Baixadas");
    entrada(*baixadas, "Por Cliente", "MnuRelCRBaixadasCliente");
    entrada(*baixadas, "Por Data de Pagamento", "MnuRelCRBaixadasPagamento");
    entrada(*receber, "Geral", "MnuRelCRGeral");
    relatorios->addSeparator();

    QMenu* manutencao = submenu(*relatorios, QStringLiteral("Notas de Manutenção"));
    entrada(*manutencao, "Por Fornecedor", "MnuRelManutF");
    entrada(*manutencao, QStringLiteral("Por Veículo e Produto"), "MnuRelManutVP");
    entrada(*manutencao, QStringLiteral("Média de Consumo"), "MnuRelManutMedia");
    entrada(*relatorios, QStringLiteral("Saldo de Veículos"), "MnuMovRSV");
    QMenu* estoque = submenu(*relatorios, "Estoque");
    entrada(*estoque, "Conferencia", "MnuRelEstoqueGC");
    entrada(*estoque, "Geral", "MnuRelEstoque");
    entrada(*estoque, QStringLiteral("Geral com Preço"), "MnuRelEstoquePreco");
    QMenu* tabela = submenu(*relatorios, QStringLiteral("Tabela Preço"));
    entrada(*tabela, "Geral", "MnuRelTabPreco");
    entrada(*tabela, "Por Fornecedor", "MnuRelTabPrecoF");
    QMenu* acerto = submenu(*relatorios, "Acerto Estoque");
    entrada(*acerto, "Por Periodo", "MnuRelAcerto");
    entrada(*acerto, "Por Produto", "MnuRelAcertoP");
    entrada(*acerto, "Por Responsavel", "MnuRelAcertoR");
}

// The balance sheet splits into financial and vehicle branches, each with a monthly and a
// half-yearly entry, so the same two captions appear twice under different identifiers.
void FrmMenu::criaMenuGerenciais() {
    QMenu* gerenciais = menu("&Gerenciais");
    QMenu* balancete = submenu(*gerenciais, "Balancete");
    QMenu* financeiro = submenu(*balancete, "Financeiro");
    entrada(*financeiro, "Mensal", "MnuBalMensal");
    entrada(*financeiro, "Semestral", "MnuBalSemestral");
    QMenu* veiculo = submenu(*balancete, "Veiculo");
    entrada(*veiculo, "Mensal", "MnuBalVeicMensal");
    entrada(*veiculo, "Semestral", "MnuBalVeicSemestral");
    entradaSemAcao(*gerenciais, "Centro de Custo", "MnuRelCentroCusto");
    entrada(*gerenciais, "Manutencao de Notas", "mnugermn");
    entrada(*gerenciais, "Fluxo de Caixa", "MnuMovFluxoCaixa");
    entrada(*gerenciais, "Resumo de Contas", "MnuGerContas");
    entrada(*gerenciais, QStringLiteral("Programação Financeira"), "MnuGerPF");
}

// Creates the bottom row through the base class and then places the left block by hand, in twips.
// The second text of each pair is the control's name and the first its caption; they need not
// agree, as with Recibo and CmdFichario.
void FrmMenu::criaBotoes() {
    linhaDeBaixo({{"Conhecimento", "CmdConhecimento"},
                  {"Carta Frete", "CmdCartaFrete"},
                  {"Fatura", "CmdFatura"},
                  {"Recibo", "CmdFichario"},
                  {"C. Corrente", "CmdContaCorrente"},
                  {"C. Pagar", "CmdPagar"},
                  {"Ficha Veiculo", "CmdFichaVeiculo"},
                  {"Ficha Motorista", "CmdFichaMotorista"},
                  {"Ficha Func.", "CmdFichaFunc"}});

    // The left block, three rows under the top panel.
    const std::vector<std::vector<std::pair<QString, QString>>> linhas = {
        {{"Ficha Contato", "CmdFichaContato"}, {"O. S.", "CmdOS"}},
        {{"Ficha Cliente", "CmdFichaCliente"}, {"Ord. Carregamento", "CmdOrdemC"}, {QStringLiteral("Cotação Frete"), "CmdCotacao"}},
        {{QStringLiteral("Manut. Veíc."), "CmdManutencaoV"}, {"Combustivel", "CmdCombustivel"}, {"Baixa Faturas", "CmdBaixa"}},
    };
    // The step is the button's width plus a gap of 60, so the columns start at 120, 2100 and 4080.
    // The third ends at 6000, just left of the frames that begin at 6120; a wider button or a
    // fourth column would run under them.
    constexpr int largura = 1920, altura = 540, passo = 1980;
    int topo = 720;
    for (const auto& linha : linhas) {
        int esquerda = 120;
        for (const auto& [legenda, controle] : linha) {
            botao(legenda, controle, esquerda, topo, largura, altura);
            esquerda += passo;
        }
        // A row is 540 high and the gap 120, which gives tops at 720, 1380 and 2040.
        topo += 660;
    }
}

// Builds the frame above the agenda. It covers 600 to 1800 from the top and the agenda starts at
// 1920, so a taller frame here means moving the agenda down too.
void FrmMenu::criaPlanilhas() {
    SSFrame6 = new ui::Frame(area());
    SSFrame6->setTitle("Planilhas Frota");
    ui::setGeometryTwips(*SSFrame6, 6120, 600, 9030, 1200);
    const char* const planilhas[] = {"Balanço Veículo Semestral", "Balanço Veículo p/ Periodo", "Despesas Frota Semestral",
                                     "Despesas Frota Anual"};
    // The remainder picks the column and the quotient the row: items 0 and 1 go to (240, 360) and
    // (4680, 360), items 2 and 3 to (240, 720) and (4680, 720). The count of 4 is written out, so
    // a new caption also needs a new bound.
    for (int i = 0; i < 4; ++i) {
        auto* label = new ui::Label(SSFrame6);
        label->setText(QString::fromUtf8(planilhas[i]));
        ui::setGeometryTwips(*label, 240 + (i % 2) * 4440, 360 + (i / 2) * 360, 4320, 285);
    }
}

// Creates the agenda's frame, list and headings, with no lines yet. The frame is the parent of the
// list and the labels, which places them relative to it and destroys them with it.
void FrmMenu::criaAgenda() {
    Frame1 = new ui::Frame(area());
    Frame1->setTitle("Agenda de Compromissos");
    ui::setGeometryTwips(*Frame1, 6120, 1920, 9030, 6960);
    LstDados = new ui::ListBox(Frame1);
    // The name must match the prefix of LstDados_DblClick, because the constructor connects
    // handlers by name once this method has run.
    LstDados->setObjectName("LstDados");
    LstDados->setFont(courier());
    ui::setGeometryTwips(*LstDados, 120, 600, 8790, 6240);

    // The headings stand over their columns, which the fixed-pitch font keeps apart.
    const int caractere = QFontMetrics(LstDados->font()).horizontalAdvance(' ');
    // The text begins inside the list's border and a small margin of 3 pixels, and the headings
    // are children of the frame, so the list's own offset is added as well.
    const int inicioTexto = LstDados->x() + LstDados->frameWidth() + 3;
    const std::pair<const char*, Coluna> cabecalhos[] = {
        {"Proximo Contato", ColunaData}, {"Cliente", ColunaCliente}, {"Falar Com", ColunaFalarCom}};
    // Only three of the five columns get a heading; the name stands under the customer's and the
    // contact type has none.
    for (const auto& [texto, coluna] : cabecalhos) {
        auto* label = new ui::Label(Frame1);
        label->setText(texto);
        label->setFont(courier());
        label->adjustSize();
        // A column that starts at position 17 has 16 characters before it, hence the subtraction.
        // The horizontal part is in pixels, measured from the font, and only the height is
        // converted from twips.
        label->move(inicioTexto + caractere * (coluna.inicio - 1), ui::twipsToPixels(330));
    }
}

// The base class loads first; the agenda is read after it, from the session's open database.
void FrmMenu::Form_Load() {
    MenuPrincipal::Form_Load();
    MontaAgenda();
}

// Nothing is reported: a table that cannot be read leaves the lines added
// so far, and a row that cannot be read is passed over; a file another desk
// holds ends the reading there, the lines from then on unread (a name read
// on it would be no name). Such an agenda is read again, silently, the next
// time the menu becomes the active window after the clerk left it: the other
// desk's save is over by then. Reading it again on a timer instead would
// freeze the menu the clerk is reading for as long as the file stays held;
// reading it at once on the activation that follows the load would wait
// twice at the login.
void FrmMenu::MontaAgenda() {
    // The list is emptied before the table is opened, so a rebuild never doubles lines, and a
    // failure to open leaves an empty agenda rather than the old one.
    LstDados->clear();
    // Both error paths ask for the same thing, a fresh run of this method when the user returns to
    // the window. The method asks again if that run fails too.
    const auto releAoVoltar = [this] { readAgainOnReturn([this] { MontaAgenda(); }); };
    try {
        db::Recordset movimento = Sessao().BancoDados.openTable("MovOcorrencia");
        movimento.setIndex("MovOcorrencia2");
        // The loop header does the moving, so a row that fails inside the inner try still advances
        // to the next one and cannot be read for ever.
        for (db::moveFirstIfAny(movimento); !movimento.eof(); movimento.moveNext()) {
            try {
                if (pendente(movimento)) LstDados->addItem(linhaDaAgenda(movimento));
            } catch (const db::Error& erro) {
                // Rethrowing leaves the inner handler for the outer one, which ends the loop and
                // asks for the new reading there. Other errors stay here and cost only their own
                // row.
                if (erro.heldByAnotherDesk()) throw;
                releAoVoltar();
            }
        }
    } catch (const db::Error&) {
        releAoVoltar();
    }
}

// Takes the chosen contact from the text of the selected line, checks that the customer still has
// contacts and opens the follow-up sheet. With no line selected the three session fields are set
// to empty text, overwriting what an earlier choice left there.
void FrmMenu::LstDados_DblClick() {
    const QList<QListWidgetItem*> selecionadas = LstDados->selectedItems();
    const QString linha = selecionadas.isEmpty() ? QString() : selecionadas.first()->text();
    Session& sessao = Sessao();
    // The code keeps its padding, so "12" is stored as "12  ", the same form in which
    // linhaDaAgenda looks the customer up.
    sessao.CodigoSelecionadoCliente = ColunaCliente.de(linha);
    sessao.DataSelecionada = ColunaData.de(linha);
    // A contact saved without a type has an empty code: the blanks that fill
    // its column are no part of it.
    sessao.OcorrenciaSelecionada = ColunaOcorrencia.de(linha).trimmed();

    // The list may be older than the table, because another desk can change contacts while it is
    // on screen. On this way out the agenda is not rebuilt and BaixaOcorrencia is left as it was.
    if (!clienteNaAgenda(sessao.CodigoSelecionadoCliente)) {
        sessao.MsgEstilo = 16;
        sessao.MsgTexto = "Nenhum registro foi encontrado.";
        MostraMensagem();
        return;
    }
    // Set before the sheet is created, so that it is already in place while the sheet is built and
    // loaded.
    sessao.BaixaOcorrencia = true;
    // An empty pointer means no sheet could be made; the block is then skipped and the agenda is
    // still rebuilt. Otherwise the pointer owns the sheet and destroys it at the end of the block.
    if (std::unique_ptr<ui::Form> ficha = ui::createForm("FrmFichaAFuncionarioV")) {
        // The sheet is created by its name, so its class is not known here and the values travel
        // as named properties. They are set before showModal, which returns only when the sheet
        // closes. The property called Funcionario receives the customer's code.
        ficha->setProperty("Funcionario", sessao.CodigoSelecionadoCliente);
        ficha->setProperty("DataInicial", QStringLiteral("01/01/2007"));
        // The period ends on the date of the chosen line, so its text must be the unpadded-looking
        // ten characters of the date column.
        ficha->setProperty("DataFinal", sessao.DataSelecionada);
        ficha->showModal();
    }
    // Runs after the sheet has closed, so a contact settled there drops out of the list, since
    // pendente no longer accepts it.
    MontaAgenda();
}
