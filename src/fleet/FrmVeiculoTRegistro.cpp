// The vehicle's row: opening the tables, showing, clearing, storing and the
// commands that act on the row.
#include "fleet/FrmVeiculoT.h"

#include "core/BancoDados.h"
#include "core/Consultas.h"
#include "core/CpfCnpj.h"
#include "core/Formatacao.h"
#include "core/ValidaData.h"
#include "fleet/FrmCelularTV.h"
#include "fleet/FrmTelefoneRV.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/QBColor.h"
#include "platform/value/BrazilianText.h"
#include "registries/Cep.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/PesquisaBase.h"
#include "shell/VisRelatorio.h"

#include <optional>
#include <vector>

namespace {

// The text of a date box in which nothing was typed. The save compares TxtData with it, so a
// wholly blank box passes as no date, while a half-typed "01/__/____" differs from it and goes to
// ValidaData.
const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// The vehicle's columns in the order a new row is written; the owner's
// document, kept in one box for two columns, is written apart.
ColunasDoRegistro colunas(const FrmVeiculoT& j) {
    // This one list drives clearing (limpaColunas), showing (mostraColunas), the comparison with
    // the shown row (camposDasColunas) and writing (gravaColunas). An entry added or dropped here
    // changes all four at once. Controls that are no column, such as the description labels, have
    // to be handled by hand in those places.
    return {
        colunaDe::texto("placa", j.TxtPlaca),
        colunaDe::texto("proprietario", j.TxtNome),
        colunaDe::texto("endereco", j.TxtEndereco),
        colunaDe::texto("bairro", j.TxtBairro),
        colunaDe::texto("cidade", j.Txtcidade),
        colunaDe::texto("uf", j.LblEstado),
        colunaDe::texto("cep", j.txtCep).formato(Exibicao::Cep).limpaCom(CepLimpo),
        colunaDe::texto("telefone", j.TxtTelefone).formato(Exibicao::Telefone),
        colunaDe::texto("telefone1", j.TxtTelefoneR1).formato(Exibicao::Telefone),
        colunaDe::texto("telefone2", j.TxtTelefoneR2).formato(Exibicao::Telefone),
        colunaDe::texto("telefone3", j.TxtTelefoneR3).formato(Exibicao::Telefone),
        colunaDe::texto("celular", j.TxtCelular).formato(Exibicao::Telefone),
        colunaDe::texto("celular1", j.TxtCelularR1).formato(Exibicao::Telefone),
        colunaDe::texto("celular2", j.TxtCelularR2).formato(Exibicao::Telefone),
        colunaDe::texto("celular3", j.TxtCelularR3).formato(Exibicao::Telefone),
        colunaDe::texto("pis", j.TxtPis),
        colunaDe::texto("caminhao", j.TxtCaminhao),
        colunaDe::texto("anocor1", j.TxtAnoCor1),
        colunaDe::texto("codrenavam1", j.TxtCodR1),
        colunaDe::texto("nchassis1", j.TxtNChas1),
        colunaDe::texto("local1", j.TxtLocal1),
        colunaDe::texto("UF1", j.LblEstado1),
        colunaDe::texto("reboque", j.TxtReboque),
        colunaDe::texto("anocor2", j.TxtAnoCor2),
        colunaDe::texto("codrenavam2", j.TxtcodR2),
        colunaDe::texto("nchassis2", j.TxtNChas2),
        colunaDe::texto("placa2", j.TxtPlaca2),
        colunaDe::texto("local2", j.TxtLocal2),
        colunaDe::texto("UF2", j.LblEstado2),
        colunaDe::texto("reboque2", j.TxtReboque3),
        colunaDe::texto("anocor3", j.TxtAnoCor3),
        colunaDe::texto("codrenavam3", j.TxtCodR3),
        colunaDe::texto("nchassis3", j.TxtNChas3),
        colunaDe::texto("placa3", j.TxtPlaca3),
        colunaDe::texto("local3", j.TxtLocal3),
        colunaDe::texto("UF3", j.LblEstado3),
        colunaDe::texto("reboque4", j.TxtReboque4),
        colunaDe::texto("anocor4", j.TxtAnoCor4),
        colunaDe::texto("codrenavam4", j.TxtCodR4),
        colunaDe::texto("nchassis4", j.TxtNChas4),
        colunaDe::texto("placa4", j.TxtPlaca4),
        colunaDe::texto("local4", j.TxtLocal4),
        colunaDe::texto("UF4", j.LblEstado4),
        colunaDe::texto("marca", j.TxtMarca),
        colunaDe::texto("marca2", j.TxtMarca2),
        colunaDe::texto("marca3", j.TxtMarca3),
        colunaDe::texto("marca4", j.TxtMarca4),
        colunaDe::texto("cor", j.TxtCor),
        colunaDe::texto("cor2", j.TxtCor2),
        colunaDe::texto("cor3", j.TxtCor3),
        colunaDe::texto("cor4", j.TxtCor4),
        colunaDe::texto("RG", j.TxtRg),
        colunaDe::texto("Estadorg", j.TxtEstado),
        colunaDe::data("emissaorg", j.TxtData).guarda(Guarda::Texto).gravaSo(Quando::Preenchida),
        colunaDe::texto("contato1", j.TxtContato1),
        colunaDe::texto("contato2", j.TxTContato2),
        colunaDe::texto("contato3", j.TxtContato3),
        colunaDe::texto("contato4", j.TxtContatoC1),
        colunaDe::texto("contato5", j.TxtContatoC2),
        colunaDe::texto("contato6", j.TxtContatoC3),
        colunaDe::texto("Capacidade", j.TxtCapacidade),
        colunaDe::codigo("tipoveiculo", j.TxtTipoVeiculo),
        colunaDe::opcao("RastreadoS", j.OptSimR).mostraDesligada(),
        colunaDe::opcao("Rastreadon", j.OptNaoR).mostraDesligada(),
        colunaDe::opcao("FinanciadoS", j.OptSimF).mostraDesligada(),
        colunaDe::opcao("FinanciadoN", j.OptNaoF).mostraDesligada(),
        colunaDe::texto("tiporastreador", j.TxtTipoRastreador),
        colunaDe::opcao("EmpresaS", j.OptSimE).mostraDesligada(),
        colunaDe::opcao("EmpresaN", j.OptNaoE).mostraDesligada(),
        colunaDe::codigo("ModeloChassi", j.TxtModeloChassi),
        colunaDe::texto("frota", j.TxtFrota),
    };
}

// An option of a group cannot be turned off while the group excludes.
void desmarca(ui::OptionButton* opcao) {
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

// Leaves a Yes/No pair at No. The No button comes first in the arguments; both have the same type,
// so swapped arguments would compile and leave the pair at Yes.
void escolhe(ui::OptionButton* nao, ui::OptionButton* sim) {
    desmarca(sim);
    nao->setChecked(true);
}

}  // namespace

void FrmVeiculoT::Form_Load() {
    // The state is set before the tables are tried; when the bank or a table does not open, the
    // window unloads before any control is cleared or focused.
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    // A fresh window is a cleared one: a document typed at once is a CNPJ.
    limpaControles();
    centreOnScreen(0, 200);
    TxtPlaca->setFocus();
}

// The first six tables are all tried, whatever became of the one before. The address helper and
// the place helpers are reached only while everything so far has opened, because && stops at the
// first false. One failure makes the result false, and Form_Load then unloads the window.
bool FrmVeiculoT::AbreTabela() {
    veiculos_ = abreTabela(QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"));
    estados_ = abreTabela(QStringLiteral("Estado"), QStringLiteral("Estado1"));
    marcas_ = abreTabela(QStringLiteral("Marca"), QStringLiteral("Marca2"));
    cores_ = abreTabela(QStringLiteral("Cor"), QStringLiteral("Cor2"));
    tipos_ = abreTabela(QStringLiteral("TipoVeiculo"), QStringLiteral("TipoVeiculo1"));
    modelos_ = abreTabela(QStringLiteral("ModeloChassi"), QStringLiteral("ModeloChassi1"));
    bool abertas = veiculos_.isOpen() && estados_.isOpen() && marcas_.isOpen() && cores_.isOpen() && tipos_.isOpen() &&
                   modelos_.isOpen() && endereco_->abreTabelas();
    for (const auto& local : locais_) abertas = abertas && local->abreTabelas();
    return abertas;
}

// On Encontrado the callers go on to read veiculos_ itself, so the row found must still be the
// current one when mostraVeiculo runs; no other seek on veiculos_ may come between. SemResposta is
// an answer of its own and does not mean that the plate is free.
Resposta FrmVeiculoT::procuraPlaca(const QString& placa) {
    return procura(veiculos_, QStringLiteral("Veiculo1"), {placa});
}

// ---- showing and clearing ---------------------------------------------------

void FrmVeiculoT::escolheCnpj() {
    // The mask is set before emptyText is asked for, so that the blank written into the box
    // belongs to the CNPJ mask and not to the one used before. The click handler is called
    // outright, so its work is done even when the option was already checked.
    TxtCnpj->setMask(MascaraCnpj);
    TxtCnpj->setText(TxtCnpj->emptyText());
    OptCnpj->setChecked(true);
    OptCnpj_Click();
}

void FrmVeiculoT::limpaControles() {
    // Raised while code, not the user, fills the controls. It is a plain flag and not a counter:
    // the end of this method lowers it even for a caller that had raised it.
    preenchendo_ = true;
    limpaColunas(colunas(*this));
    escolheCnpj();
    // The pairs are set after limpaColunas, which also covers these option buttons, so the final
    // state is No for all three.
    escolhe(OptNaoR, OptSimR);
    escolhe(OptNaoF, OptSimF);
    escolhe(OptNaoE, OptSimE);
    LblDescTipoVeiculo->clear();
    LblModeloChassi->clear();
    preenchendo_ = false;
}

// Forgetting mostrada_ makes placaMostradaNaCaixa false, so a change or deletion is refused until
// a vehicle is shown again. limpaControles alone does not forget it.
void FrmVeiculoT::LimpaCampos() {
    limpaControles();
    mostrada_.esquece();
    TxtPlaca->setFocus();
}

void FrmVeiculoT::LimpaCamposS() {
    // The plate is copied first because its box is among the columns that limpaControles blanks.
    // It is the only entry that survives, and the focus stays where it was.
    const QString placa = TxtPlaca->text();
    limpaControles();
    mostrada_.esquece();
    TxtPlaca->setText(placa);
}

void FrmVeiculoT::LimpaCamposFoco() {
    limpaControles();
    mostrada_.esquece();
    for (ui::TextBox* caixa : std::initializer_list<ui::TextBox*>{
             TxtPlaca,   TxtNome,    TxtCnpj,   TxtEndereco, Txtcidade,  TxtBairro,   txtCep,    TxtTelefone, TxtCelular,
             TxtCaminhao, TxtAnoCor1, TxtCodR1, TxtNChas1,   TxtLocal1,  TxtReboque,  TxtAnoCor2, TxtPlaca2, TxtcodR2,
             TxtNChas2,  TxtLocal2,  TxtReboque3, TxtAnoCor3, TxtPlaca3, TxtCodR3,    TxtNChas3, TxtLocal3}) {
        // Puts the listed boxes back to black on white, undoing any colouring they had been given;
        // the plain LimpaCampos leaves colours alone.
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
    }
    TxtPlaca->setFocus();
}

// Every control is blanked before the row is written, so nothing of the
// vehicle shown before survives; a column that cannot be read leaves its
// control blank.
void FrmVeiculoT::MostraDados() {
    limpaControles();
    mostrada_.esquece();
    // Raised again here because limpaControles has just lowered it.
    preenchendo_ = true;
    // The boxes are filled before mostrada_ takes its copy: the code it keeps is read from
    // TxtPlaca, which is still blank until this call.
    mostraColunas(veiculos_, colunas(*this));
    // Compared: what the window shows or writes.
    mostrada_.guarda(veiculos_, TxtPlaca->text(), {.so = camposDasColunas(colunas(*this)) + EscritosAMao});
    // optcpf is looked at first and wins if both flags are set. With optcpf false and optcgc true
    // the text comes from cgc, and the CNPJ option is already checked by limpaControles. With
    // neither set, the blank CNPJ box stays. A failed read ends only this part: the columns are
    // shown and mostrada_ is already kept.
    try {
        if (veiculos_[QStringLiteral("optcpf")].toBool()) {
            OptCpf->setChecked(true);
            const QString cpf = veiculos_[QStringLiteral("cpf")].toString();
            if (!cpf.isEmpty()) TxtCnpj->setText(AplicaMascara(cpf, 1));
        } else if (veiculos_[QStringLiteral("optcgc")].toBool()) {
            TxtCnpj->setText(AplicaMascara(veiculos_[QStringLiteral("cgc")].value(), 0));
        }
    } catch (const db::Error&) {
        // The document stays blank.
    }
    preenchendo_ = false;
    // The descriptions are looked up from the codes just shown, so this has to follow
    // mostraColunas.
    mostraTipo(TxtTipoVeiculo->text());
    mostraModelo(TxtModeloChassi->text());
}

// Showing a vehicle always replaces the whole screen, whichever way it was found.
void FrmVeiculoT::MostraDados2() { MostraDados(); }

void FrmVeiculoT::mostraTipo(const QString& codigo) {
    // Without a code the label is left as it is; when a vehicle is shown, limpaControles has
    // already blanked it.
    if (codigo.isEmpty()) return;
    LblDescTipoVeiculo->setText(BuscaCampo(QStringLiteral("descricao"), QStringLiteral("TipoVeiculo"),
                                           QStringLiteral("codigo"), codigo, QVariant())
                                    .toString());
}

void FrmVeiculoT::mostraModelo(const QString& codigo) {
    if (codigo.isEmpty()) return;
    LblModeloChassi->setText(BuscaCampo(QStringLiteral("Descricao"), QStringLiteral("ModeloChassi"),
                                        QStringLiteral("Codigo"), codigo, QVariant())
                                 .toString());
}

void FrmVeiculoT::mostraVeiculo() {
    // The session flag is up only while the row is being shown. The caller must have placed
    // veiculos_ on the row, and the state turns to Existente only after the controls are filled.
    Sessao().MostrandoDados = 1;
    MostraDados();
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// ---- storing ----------------------------------------------------------------

// The columns preencheLinha stores beside the boxes' columns: the kind of
// document and the document of either kind.
const QStringList FrmVeiculoT::EscritosAMao = {QStringLiteral("optcgc"), QStringLiteral("optcpf"), QStringLiteral("cgc"),
                                               QStringLiteral("cpf")};

// Fills the row for both writes: GravaDados passes nova as true, AlteraDados as false. The plate
// is assigned here only to a new row; a change keeps the key under which the row was found.
void FrmVeiculoT::preencheLinha(db::Recordset& rs, bool nova) {
    if (nova) rs[QStringLiteral("placa")] = TxtPlaca->text();
    gravaColunas(rs, colunas(*this), nova, "placa");
    // One box holds the document of the kind chosen; the other kind's column
    // keeps what it held.
    const bool cnpj = OptCnpj->isChecked();
    // CPF counts only when CNPJ is not checked, so the two flags can never both be written as
    // true. With neither checked, all four document columns keep what they held.
    const bool cpf = !cnpj && OptCpf->isChecked();
    if (!cnpj && !cpf) return;
    // EscritosAMao is read by position: 0 and 1 are the flags, 2 and 3 the documents, so its order
    // must not change. With CPF chosen, optcgc becomes false, optcpf true, the text goes to cpf,
    // and cgc is not touched.
    rs[EscritosAMao[0]] = cnpj;
    rs[EscritosAMao[1]] = cpf;
    rs[cnpj ? EscritosAMao[2] : EscritosAMao[3]] = TxtCnpj->text();
}

bool FrmVeiculoT::GravaDados() {
    const QString placa = TxtPlaca->text();
    const Gravacao gravacao = gravaRegistroNovo(
        veiculos_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
        {},
        [this, placa] {
            // Another desk may have stored the plate since it was sought.
            veiculos_.setIndex(QStringLiteral("Veiculo1"));
            // This check returns true when no row has the plate, which lets the write go on; a row
            // found means refusal and ends as Recusada.
            veiculos_.seek({placa});
            return veiculos_.noMatch();
        });
    if (gravacao == Gravacao::Recusada)
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar um veiculo já cadastrado no sistema. VERIFIQUE!!!"), 16,
                 true);
    // Only Gravada counts as success. On any other outcome CmdGravar_Click returns without
    // clearing, so what was typed stays on screen.
    return gravacao == Gravacao::Gravada;
}

// The vehicle is sought and compared with what was shown inside the write:
// another desk may have changed or deleted it meanwhile, and what was typed
// then stays on screen.
bool FrmVeiculoT::AlteraDados() {
    // Any result other than Feita comes back as false, and the caller then keeps the screen and
    // the session's selected plate as they are.
    return alteraMostrada(veiculos_, QStringLiteral("Veiculo1"), mostrada_,
                          [this](db::Recordset& rs) { preencheLinha(rs, false); },
                          Entrada::Registro) == AlteracaoDaMostrada::Feita;
}

// ---- commands ---------------------------------------------------------------

bool FrmVeiculoT::placaEProprietarioPreenchidos() {
    // The checks run in the order plate, owner, date and stop at the first that fails, with the
    // focus put on the box concerned. Both storing and changing pass through here.
    if (TxtPlaca->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente a placa do veiculo não deve ficar vazio."), 64, true);
        TxtPlaca->setFocus();
        return false;
    }
    if (TxtNome->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao proprietário do veiculo não deve ficar vazio."), 64, true);
        TxtNome->setFocus();
        return false;
    }
    // A date typed only in part is never stored: the save stops at it.
    if (TxtData->text() != DataVazia && !ValidaData(*TxtData, AnoDigitado::SeculoAtual, MensagemData)) {
        TxtData->setFocus();
        TxtData->setCursorPosition(0);
        return false;
    }
    return true;
}

bool FrmVeiculoT::placaMostradaNaCaixa() const {
    // The comparison is exact, including case: with ABC1234 shown, a box holding ABC1235 or
    // abc1234 does not match. With nothing shown the answer is false, even for an empty box.
    return !mostrada_.vazia() && mostrada_.codigo() == TxtPlaca->text();
}

void FrmVeiculoT::aposComando(bool comCores) {
    // The common end of a command: the window returns to idle and blank, and the shown vehicle is
    // forgotten. With comCores the box colours are reset as well.
    setEstado(EstadoRegistro::Ocioso);
    if (comCores)
        LimpaCamposFoco();
    else
        LimpaCampos();
}

void FrmVeiculoT::CmdGravar_Click() {
    // The plate is the key: in capitals however it reached the box (a paste, say).
    TxtPlaca->setText(TxtPlaca->text().toUpper());
    if (!placaEProprietarioPreenchidos()) return;
    const Resposta existente = procuraPlaca(TxtPlaca->text());
    // Without an answer it is unknown whether the plate is taken, so nothing is written and the
    // typed data stays.
    if (existente == Resposta::SemResposta) return;
    // A plate found at this point clears the window, unlike a refusal inside GravaDados, which
    // leaves the data on screen.
    if (existente == Resposta::Encontrado) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar um veiculo já cadastrado no sistema. VERIFIQUE!!!"), 16,
                 true);
        aposComando();
        return;
    }
    const QString placa = TxtPlaca->text();
    if (!GravaDados()) return;
    // The session learns the plate only once the row is stored, so a failed save does not alter
    // the selection.
    Sessao().CodigoSelecionadoVeiculo = placa;
    aposComando();
}

// A change acts on the vehicle that was shown, never on a plate typed over it.
void FrmVeiculoT::CmdAlterar_Click() {
    if (!placaEProprietarioPreenchidos()) return;
    if (!placaMostradaNaCaixa()) {
        recusaAlteracaoIlegal();
        aposComando();
        return;
    }
    // Taken before aposComando, which makes mostrada_ forget the code.
    const QString placa = mostrada_.codigo();
    if (!AlteraDados()) return;
    Sessao().CodigoSelecionadoVeiculo = placa;
    aposComando();
}

void FrmVeiculoT::CmdExcluir_Click() {
    // Declining the question also clears the window, as does a plate that is not the one shown.
    if (!confirmaExclusao()) {
        aposComando(true);
        return;
    }
    if (!placaMostradaNaCaixa()) {
        recusaExclusaoIlegal();
        aposComando(true);
        return;
    }
    // Changed meanwhile or not deleted (a busy file among them), the vehicle stays on screen.
    if (!excluiMostrada(veiculos_, QStringLiteral("Veiculo1"), mostrada_, Entrada::Registro)) return;
    aposComando(true);
}

void FrmVeiculoT::cmdImprimir_Click() {
    // Needs both a plate in the box and a shown vehicle. The report is selected by the code in
    // mostrada_, so a plate typed over the shown one does not change which vehicle is printed.
    if (TxtPlaca->text().isEmpty() || mostrada_.vazia()) return;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Ficha do Veículo");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("fichaveiculo.rpt");
    relatorio.SelectionFormula = QStringLiteral("{veiculo.placa} = ") + report::quoted(mostrada_.codigo());
    mensagem(QStringLiteral("Pronto para imprimir?"), 65);
    // mensagem leaves the answer in the session, so it must be read before another message is
    // asked.
    if (Sessao().MsgResposta == ui::vbOK) relatorio.Imprimir();
}

// Asks with whatever text the session holds, so MsgTexto must be set before the call.
void FrmVeiculoT::ConfirmaCadastro() { pergunta(Sessao().MsgTexto); }

// A vehicle picked in the lookup replaces the window; nothing picked leaves it as it was.
void FrmVeiculoT::cmdPesquisa_Click() {
    const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo).trimmed();
    if (placa.isEmpty()) return;
    // Covers SemResposta as well as a plate not found: either way the window is left idle with
    // only the picked plate in it.
    if (procuraPlaca(placa) != Resposta::Encontrado) {
        setEstado(EstadoRegistro::Ocioso);
        LimpaCamposS();
        // LimpaCamposS has kept the plate that was in the box before, so the picked one must be
        // written after it.
        TxtPlaca->setText(placa);
        return;
    }
    mostraVeiculo();
    TxtCaminhao->setFocus();
}

// ---- the extra numbers --------------------------------------------------------

void FrmVeiculoT::CmdTelefoneR_Click() {
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    ui::MaskEdBox* caixas[] = {TxtTelefoneR1, TxtTelefoneR2, TxtTelefoneR3};
    // TelefonesExtras is the exchange area with the dialog, which receives this form. The boxes
    // are copied in before it opens and back after it closes, however it was closed. Position 0
    // stands for telefone1, 2 for telefone3. Nothing reaches the table until the vehicle is stored
    // or changed.
    for (size_t i = 0; i < 3; ++i) TelefonesExtras[i] = caixas[i]->text();
    FrmTelefoneRV telefones(*this);
    telefones.showModal();
    for (size_t i = 0; i < 3; ++i) caixas[i]->setText(TelefonesExtras[i]);
}

void FrmVeiculoT::CmdCelularR_Click() {
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    ui::MaskEdBox* caixas[] = {TxtCelularR1, TxtCelularR2, TxtCelularR3};
    // The same exchange as for the telephones, through CelularesExtras and the boxes of celular1
    // to celular3.
    for (size_t i = 0; i < 3; ++i) CelularesExtras[i] = caixas[i]->text();
    FrmCelularTV celulares(*this);
    celulares.showModal();
    for (size_t i = 0; i < 3; ++i) caixas[i]->setText(CelularesExtras[i]);
}
