// The driver's row: opening the tables, the next code, showing, clearing,
// storing and the commands that act on the row.
#include "parties/FrmMotorista.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "parties/FrmMotoristaFamilia.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/PercursoDasColunas.h"
#include "shell/VisRelatorio.h"

#include <QPixmap>
#include <optional>

namespace {

// Used both to format the proposed code and to number the row on writing; the two must agree, or
// the code shown would differ in form from the one stored.
constexpr int LarguraCodigo = 4;
// The text of an untouched date box. It must match the mask of the three date boxes, since
// datasValidas lets a date through unchecked only when it equals this.
const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// The driver's fields in the order the user goes through them.
ColunasDoRegistro colunas(const FrmMotorista& j) {
    // The one list behind tab order, clearing, showing, comparing and storing: a field added here
    // joins all of them at once, and its position decides when the user reaches it. Buttons have
    // no column name and are listed for their place in that order. The list is built anew on each
    // call, from the controls as they then are.
    return juntaColunas({{
        colunaDe::texto("codigo", j.TxtCodigo),
        colunaDe::botao(j.CmdPesquisar),
        colunaDe::texto("nome", j.TxtNome),
        colunaDe::texto("cpf", j.TxtCnpj).formato(Exibicao::ComDigito),
        colunaDe::texto("rg", j.TxtRg),
        colunaDe::texto("uf2", j.TxtEstado),
        colunaDe::botao(j.SSCommand1),
        colunaDe::data("data", j.TxtData).guarda(Guarda::Texto).gravaSo(Quando::Preenchida),
        colunaDe::botao(j.SSCommand7),
        colunaDe::data("datanasc", j.TxtDataNasc).guarda(Guarda::Texto).gravaSo(Quando::Preenchida),
        colunaDe::botao(j.SSCommand8),
        colunaDe::texto("cidadenasc", j.TxtCidadeNasc),
        colunaDe::texto("ufnasc", j.LblEstadoNasc),
        colunaDe::botao(j.CmdCidadeNasc),
        colunaDe::texto("cnh", j.TxtCnh),
        colunaDe::texto("registro", j.TxtRegistro),
        colunaDe::data("vencimento", j.TxtVenc).guarda(Guarda::Texto).gravaSo(Quando::Preenchida),
        colunaDe::botao(j.SSCommand10),
        colunaDe::texto("categoria", j.TxtCategoria),
        colunaDe::escolha("estcivil", j.CmbEstadoCivil),
        colunaDe::botao(j.CmdFamiliar),
        colunaDe::texto("pai", j.TxtPai),
        colunaDe::texto("mae", j.TxtMae),
    }, CaixasDeEndereco::colunas({.endereco = j.TxtEndereco,
                                  .cidade = j.Txtcidade,
                                  .pesquisaCidade = j.CmdPesquisa1,
                                  .bairro = j.TxtBairro,
                                  .pesquisaBairro = j.CmdPesquisa2,
                                  .uf = j.LblEstado,
                                  .cep = j.txtCep}), {
        colunaDe::texto("Foto", j.lblArquivo),
        colunaDe::botao(j.CmdProcurarPic),
        colunaDe::botao(j.cmdLimparPic),
        colunaDe::texto("telefone", j.TxtTelefone).formato(Exibicao::ComDigito),
        colunaDe::texto("contato1", j.TxtContato1),
        colunaDe::texto("telefone1", j.TxtTelefoneR1).formato(Exibicao::ComDigito),
        colunaDe::texto("contato2", j.TxTContato2),
        colunaDe::texto("telefone2", j.TxtTelefoneR2).formato(Exibicao::ComDigito),
        colunaDe::texto("contato3", j.TxtContato3),
        colunaDe::texto("telefone3", j.TxtTelefoneR3).formato(Exibicao::ComDigito),
        colunaDe::texto("contato4", j.TxtContato4),
        colunaDe::texto("celular", j.TxtCelular).formato(Exibicao::ComDigito),
        colunaDe::texto("contatoc1", j.TxtContatoC1),
        colunaDe::texto("celular1", j.TxtCelularR1).formato(Exibicao::ComDigito),
        colunaDe::texto("contatoc2", j.TxtContatoC2),
        colunaDe::texto("celular2", j.TxtCelularR2).formato(Exibicao::ComDigito),
        colunaDe::texto("contatoc3", j.TxtContatoC3),
        colunaDe::texto("celular3", j.TxtCelularR3).formato(Exibicao::ComDigito),
        colunaDe::texto("contatoc4", j.TxtContatoC4),
        colunaDe::opcao("NaoE", j.OptNaoE),
        colunaDe::opcao("simE", j.OptSimE),
        colunaDe::texto("tempo", j.TxtTempo),
        colunaDe::quantidade("comissao", j.TxtComissao)
            .guarda(Guarda::Texto)
            .vazio(Vazio::Zero)
            .formato(Exibicao::DuasCasas),
        colunaDe::opcao("Naoa", j.OptNaoA),
        colunaDe::opcao("sima", j.OptSimA),
        colunaDe::opcao("Naor", j.OptNaoR),
        colunaDe::opcao("simr", j.OptSimR),
        colunaDe::texto("observacao", j.TxtObservacao),
        colunaDe::texto("veiculo", j.TxtVeiculo),
        colunaDe::texto("descveiculo", j.LblDescVeiculo),
        colunaDe::botao(j.CmdPesquisa3),
    }});
}

}  // namespace

void FrmMotorista::ordenaCampos() { ordenaTabulacao(ordemDeEntrada(colunas(*this))); }

void FrmMotorista::Form_Load() {
    // The idle state is set first, then the database is opened, then the tables; a failure at
    // either step unloads the window before any field is prepared.
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    if (!AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    CmbEstadoCivil->addItems({QStringLiteral("Casado(a)"), QStringLiteral("Divorciado(a)"), QStringLiteral("Solteiro(a)"),
                              QStringLiteral("Viúvo(a)")});
    // Filling an empty Qt combo box selects its first item; -1 takes that back, so that no civil
    // status is chosen for the user.
    CmbEstadoCivil->setCurrentIndex(-1);
    // Comes last because the proposal is drawn from the Motorista table, which needs the database
    // open.
    BuscaCodigo();
}

// The three tables are all tried before any is tested. The tables of the two address helpers are
// opened only if those three are open, and one failure makes the whole answer false, on which
// Form_Load unloads the window.
bool FrmMotorista::AbreTabela() {
    motoristas_ = abreTabela(QStringLiteral("Motorista"), QStringLiteral("Motorista1"));
    estados_ = abreTabela(QStringLiteral("Estado"), QStringLiteral("Estado1"));
    veiculos_ = abreTabela(QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"));
    return motoristas_.isOpen() && estados_.isOpen() && veiculos_.isOpen() && endereco_->abreTabelas() &&
           nascimento_->abreTabelas();
}

// Refreshes CodigoNovo, which proximoCodigo, procuraCodigo and GravaDados then read. It is called
// again after each save or deletion, so that the proposal follows the table.
void FrmMotorista::BuscaCodigo() {
    buscaProximoCodigo(CodigoNovo, QStringLiteral("Motorista"), QStringLiteral("codigo"));
}

// Only formats the number last fetched and does not read the table. An empty result means that
// there is no code to offer; haCodigoLivre tells why.
QString FrmMotorista::proximoCodigo() const { return CodigoDaProposta(CodigoNovo, LarguraCodigo); }

// A hit leaves motoristas_ on the row found, which is what mostraMotorista then shows. The answer
// has a third case besides found and not found, SemResposta, when the table could not be asked.
Resposta FrmMotorista::procuraCodigo(const QString& codigo) {
    return procuraNumero(motoristas_, QStringLiteral("Motorista1"), codigo, CodigoNovo);
}

// Moves motoristas_ just as procuraCodigo does, so after a hit its "codigo" is that of the driver
// bearing the name, not necessarily the one on screen.
Resposta FrmMotorista::procuraNome(const QString& nome) {
    return procura(motoristas_, QStringLiteral("Motorista2"), {nome});
}

// ---- showing and clearing ---------------------------------------------------

void FrmMotorista::limpaControles() {
    // Stays raised while code, not the user, changes the fields, and is lowered again at the end.
    // A caller that goes on to fill them must raise it again, as MostraDados does.
    preenchendo_ = true;
    limpaColunas(colunas(*this));
    // The family has no boxes in this window and so is not among the columns. Without this line
    // the next driver would be saved with the family of the previous one.
    familia = Familia();
    desmarca(OptNaoE, OptSimE);
    desmarca(OptNaoA, OptSimA);
    desmarca(OptNaoR, OptSimR);
    PictureBox->setPicture(QPixmap());
    preenchendo_ = false;
}

void FrmMotorista::desmarca(ui::OptionButton* nao, ui::OptionButton* sim) {
    // An option of a group cannot be turned off while the group excludes.
    for (ui::OptionButton* opcao : {nao, sim}) {
        // Both options end unchecked, meaning not answered. Exclusivity is restored at once, so
        // the next choice again turns its partner off.
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
}

// Every box is blanked before the row is written, so nothing of the driver
// shown before survives; a column that cannot be read leaves its box blank.
void FrmMotorista::MostraDados() {
    limpaControles();
    // Forgotten before the new row is read, so that a change or deletion can never be matched
    // against the driver shown earlier.
    mostrada_.esquece();
    preenchendo_ = true;
    mostraColunas(motoristas_, colunas(*this));
    // Read from the same row as the columns; CmdFamiliar_Click later edits this copy, not the
    // table.
    familia = Familia::daLinha(motoristas_);
    preenchendo_ = false;
    // Compared: what the window shows or writes.
    mostrada_.guarda(motoristas_, TxtCodigo->text(), {.so = camposDasColunas(colunas(*this)) + Familia::colunas()});
    mostraFoto();
}

void FrmMotorista::LimpaCampos() {
    limpaControles();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

// Does what LimpaCampos does and also repaints the listed boxes with their left-the-field look. It
// serves the paths where a box may still wear its entry colours.
void FrmMotorista::LimpaCamposFoco() {
    limpaControles();
    mostrada_.esquece();
    // The element type is spelled out because the boxes are of different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget* caixa : std::initializer_list<QWidget*>{
             TxtCodigo, TxtNome, TxtCnpj, TxtRg, TxtCnh, TxtEstado, TxtData, TxtEndereco, TxtBairro, Txtcidade, txtCep,
             TxtTelefone, TxtCelular, TxtVeiculo, TxtTelefoneR1, TxtTelefoneR2, TxtTelefoneR3, TxtCelularR1,
             TxtCelularR2, TxtCelularR3})
        pintaSaida(*caixa);
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

void FrmMotorista::mostraMotorista() {
    // The flag in the session spans just the filling. The state turns to Existente only
    // afterwards, when the row is on screen.
    Sessao().MostrandoDados = 1;
    MostraDados();
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// ---- storing ----------------------------------------------------------------

void FrmMotorista::preencheLinha(db::Recordset& rs, bool nova) {
    // A new row takes the code from the box. A change takes it from the row that was shown, so an
    // edit cannot renumber a driver.
    rs[QStringLiteral("codigo")] = nova ? TxtCodigo->text() : mostrada_.codigo();
    gravaColunas(rs, colunas(*this), nova, "codigo");
    // The family's columns are not in the list above and have to be written separately, for new
    // and changed rows alike.
    familia.gravaNa(rs);
}

// A date typed only in part is never stored: the save stops at it.
bool FrmMotorista::datasValidas() {
    for (ui::MaskEdBox* data : {TxtData, TxtDataNasc, TxtVenc}) {
        // An untouched date is accepted, any other must pass ValidaData. The check stops at the
        // first bad one and puts the focus there.
        if (data->text() == DataVazia || ValidaData(*data, AnoDigitado::Integral, MensagemData)) continue;
        data->setFocus();
        return false;
    }
    // A negative answer means that no family date is wrong. Otherwise there is only the message:
    // the box to correct is in the family window, so no field here can take the focus.
    if (familia.dataInvalida() < 0) return true;
    mensagem(MensagemData, 16, true);
    return false;
}

// The next code, taken afresh; false, after saying so, when none fits the code's width.
bool FrmMotorista::haCodigoLivre() {
    // Three outcomes follow: a code that fits lets the save go on; SemProposta, a number that
    // could not be read, lets it go on too; a number that was read but gives no code of four
    // characters stops it with a message.
    BuscaCodigo();
    // Unread on a held file, the code is left to the write.
    if (!proximoCodigo().isEmpty() || CodigoNovo == SemProposta) return true;
    mensagem(MensagemCodigosEsgotados(), 16, true);
    return false;
}

bool FrmMotorista::GravaDados() {
    // The function passed in fetches a fresh proposal when codigoParaGravar asks for one. If no
    // code can be had, nothing is written.
    const bool livre = codigoParaGravar(*TxtCodigo, [this] {
        BuscaCodigo();
        return proximoCodigo();
    });
    if (!livre) return false;
    const Gravacao gravacao = gravaRegistroNovo(
        motoristas_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
        numeradaPela(*TxtCodigo, QStringLiteral("Motorista"), QStringLiteral("codigo"), LarguraCodigo, CodigoNovo));
    // Any result other than Gravada counts as failure, and CmdGravar_Click then leaves the fields
    // as typed.
    return gravacao == Gravacao::Gravada;
}

// The driver is sought and compared with what was shown inside the write:
// another desk may delete or change it meanwhile.
bool FrmMotorista::AlteraDados(std::optional<LinhaMostrada::Situacao>& situacao) {
    return altera(motoristas_, [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        situacao = mostrada_.confere(motoristas_, QStringLiteral("Motorista1"));
        return situacao == LinhaMostrada::Situacao::Igual;
    });
}

namespace {

// Shared by the check on leaving the box and the one inside the write, so both refuse with the
// same words.
const QString CpfDeOutroMotorista = QStringLiteral("ATENÇÃO!!! Já existe um motorista com este C.P.F. VERIFIQUE!!!");

}  // namespace

// Has three answers: NaoLida when the table could not be asked, Aceita when the number is free or
// is the driver's own, Recusada otherwise. With 0012 in the code box, a number found on row 0012
// is accepted, while one found on row 0007 is refused and driver 0007 is shown.
ConferidaAoSair::Conferencia FrmMotorista::ChecaCpf() {
    const Resposta resposta = procura(motoristas_, QStringLiteral("motorista5"), {TxtCnpj->text()});
    if (resposta == Resposta::SemResposta) return ConferidaAoSair::Conferencia::NaoLida;
    if (resposta == Resposta::NaoEncontrado || motoristas_[QStringLiteral("codigo")].toString() == TxtCodigo->text())
        return ConferidaAoSair::Conferencia::Aceita;
    mensagem(CpfDeOutroMotorista, 16, true);
    // The search left motoristas_ on the owner of the number, and that driver now replaces
    // everything typed in the window.
    mostraMotorista();
    pintaEntrada(*TxtRg);
    return ConferidaAoSair::Conferencia::Recusada;
}

// Inside the write the driver's own table is not moved: a change edits the row it stands on.
void FrmMotorista::ligaChecagemDoCpf() {
    // Two checks for two moments: ChecaCpf on leaving the box, which may show the other driver,
    // and RecusaSeOutroTem during the write, which is given the current code to leave the driver's
    // own row out. Both read the boxes when they run, not when they are set up here.
    cpf_ = std::make_unique<ConferidaAoSair>(
        *TxtCnpj, ConferidaAoSair::Regra{.aoSair = [this] { return ChecaCpf(); }, .naEscrita = [this] {
            return RecusaSeOutroTem(QStringLiteral("Motorista"), QStringLiteral("cpf"), TxtCnpj->text(),
                                    TxtCodigo->text(), {CpfDeOutroMotorista, janela().bipaNasMensagens});
        }});
}

// ---- commands -----------------------------------------------------------------

bool FrmMotorista::codigoENomePreenchidos() {
    if (FaltaPreencher(*TxtCodigo)) {
        mensagem(QStringLiteral("O campo do código do motorista não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return false;
    }
    if (TxtNome->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao nome do motorista não deve ficar vazio."), 64, true);
        TxtNome->setFocus();
        return false;
    }
    return true;
}

void FrmMotorista::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    // The order counts: the proposal is renewed before the code box is read and tested, and the
    // name is not looked at until both fields are filled.
    if (!haCodigoLivre() || !LeCodigosGuardadosEm(*this) || !codigoENomePreenchidos()) return;
    const Resposta mesmoNome = procuraNome(TxtNome->text());
    // An unanswered search does not prove the name free, so the save stops here instead of risking
    // a duplicate.
    if (mesmoNome == Resposta::SemResposta) return;
    // For a new driver any row with this name is a duplicate. CmdAlterar_Click has to allow for
    // the driver's own row as well.
    if (mesmoNome == Resposta::Encontrado) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar o nome de um motorista já cadastrado no sistema com "
                                "outro código. VERIFIQUE!!!"),
                 16, true);
        LimpaCamposFoco();
        return;
    }
    if (!datasValidas() || !GravaDados()) return;
    // Taken before the next call empties the code box.
    Sessao().CodigoSelecionadoMotorista = TxtCodigo->text();
    LimpaCamposFoco();
    // The row just stored has used up its code, so the next one is fetched for the following
    // driver.
    BuscaCodigo();
}

// A change acts on the driver that was shown, never on a code typed over it.
void FrmMotorista::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (!LeCodigosGuardadosEm(*this) || !codigoENomePreenchidos()) return;
    // Copied now because LimpaCampos makes mostrada_ forget it, and it is needed again at the end.
    const QString codigo = mostrada_.codigo();
    // Refused when no driver was shown, or when the code was retyped: with 0012 shown and 0015 in
    // the box, neither row is touched.
    if (codigo.isEmpty() || codigo != TxtCodigo->text()) {
        recusaAlteracaoIlegal();
        LimpaCampos();
        return;
    }
    const Resposta mesmoNome = procuraNome(TxtNome->text());
    if (mesmoNome == Resposta::SemResposta) return;
    // Finding the driver's own row is no conflict, as when only the telephone was changed. The
    // search may have left motoristas_ on another row, so AlteraDados has to seek the driver again
    // before writing.
    if (mesmoNome == Resposta::Encontrado && motoristas_[QStringLiteral("codigo")].toString() != codigo) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você está tentando gravar o nome de um motorista já cadastrado no sistema com "
                                "outro código. VERIFIQUE!!!"),
                 16, true);
        LimpaCampos();
        return;
    }
    // A bad date keeps everything on screen for correction, unlike a duplicate name, which clears
    // the window.
    if (!datasValidas()) return;
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterou = AlteraDados(situacao);
    // What was typed stays on screen when another desk changed or deleted the driver.
    if (linhaMudou(situacao, Entrada::Registro) || !alterou) return;
    Sessao().CodigoSelecionadoMotorista = codigo;
    LimpaCampos();
}

void FrmMotorista::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    // The question comes before the code is checked, and answering no clears the window too.
    if (!confirmaExclusao()) {
        LimpaCamposFoco();
        return;
    }
    const QString codigo = mostrada_.codigo();
    // Only the driver on screen can be deleted, and only while its code stands unaltered in the
    // box.
    if (TxtCodigo->text().isEmpty() || codigo.isEmpty() || codigo != TxtCodigo->text()) {
        recusaExclusaoIlegal();
        BuscaCodigo();
        LimpaCamposFoco();
        return;
    }
    // Refused or failed, the driver stays on screen.
    if (!excluiMostrada(motoristas_, QStringLiteral("Motorista1"), mostrada_, Entrada::Registro)) return;
    // Fetched after the deletion, so that the proposal reflects the table without that row.
    BuscaCodigo();
    LimpaCamposFoco();
}

void FrmMotorista::cmdImprimir_Click() {
    if (TxtCodigo->text().isEmpty()) return;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Ficha do Motorista");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("FichaMotorista.rpt");
    // Narrows the report to the driver whose code is in the box; the code is compared as text,
    // hence the quoting.
    relatorio.SelectionFormula = QStringLiteral("{Motorista.Codigo} = ") + report::quoted(TxtCodigo->text());
    mensagem(QStringLiteral("Pronto para imprimir?"), 65);
    // The answer comes back through the session and is read at once, before another message can
    // replace it. Anything but OK clears the window without printing.
    if (Sessao().MsgResposta == ui::vbOK)
        relatorio.Imprimir();
    else
        LimpaCampos();
}

void FrmMotorista::CmdPesquisar_Click() {
    // Emptied first because saving also writes here: a code left from the last save would pass for
    // a choice if the search window were closed without one.
    Sessao().CodigoSelecionadoMotorista.clear();
    ui::showModalForm(QStringLiteral("PesquisaMotorista"));
    const QString codigo = Sessao().CodigoSelecionadoMotorista;
    if (codigo.isEmpty()) {
        LimpaCampos();
        return;
    }
    // If the chosen driver is gone or the table gives no answer, the window keeps what it was
    // showing.
    if (procuraCodigo(codigo) != Resposta::Encontrado) return;
    mostraMotorista();
    TxtNome->setFocus();
}

void FrmMotorista::CmdFamiliar_Click() {
    if (semNome()) return;
    // The window works directly on this form's familia, and showModal returns once it has closed,
    // so a local object is enough. "Ok" there changes only this copy; the table gets it when the
    // driver is saved or altered, through preencheLinha.
    FrmMotoristaFamilia janela(familia, FrmMotoristaFamilia::doMotorista());
    janela.showModal();
    TxtPai->setFocus();
}

// Passes on whatever text the session holds at that moment, that is, the one last put there.
void FrmMotorista::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }
