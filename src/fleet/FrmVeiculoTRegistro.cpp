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

const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// The vehicle's columns in the order a new row is written; the owner's
// document, kept in one box for two columns, is written apart.
ColunasDoRegistro colunas(const FrmVeiculoT& j) {
    return {
        {"placa", TipoColuna::Texto, j.TxtPlaca},           {"proprietario", TipoColuna::Texto, j.TxtNome},
        {"endereco", TipoColuna::Texto, j.TxtEndereco},     {"bairro", TipoColuna::Texto, j.TxtBairro},
        {"cidade", TipoColuna::Texto, j.Txtcidade},         {"uf", TipoColuna::Rotulo, j.LblEstado},
        {"cep", TipoColuna::CepMascarado, j.txtCep},        {"telefone", TipoColuna::Telefone, j.TxtTelefone},
        {"telefone1", TipoColuna::Telefone, j.TxtTelefoneR1}, {"telefone2", TipoColuna::Telefone, j.TxtTelefoneR2},
        {"telefone3", TipoColuna::Telefone, j.TxtTelefoneR3}, {"celular", TipoColuna::Telefone, j.TxtCelular},
        {"celular1", TipoColuna::Telefone, j.TxtCelularR1}, {"celular2", TipoColuna::Telefone, j.TxtCelularR2},
        {"celular3", TipoColuna::Telefone, j.TxtCelularR3}, {"pis", TipoColuna::Texto, j.TxtPis},
        {"caminhao", TipoColuna::Texto, j.TxtCaminhao},     {"anocor1", TipoColuna::Texto, j.TxtAnoCor1},
        {"codrenavam1", TipoColuna::Texto, j.TxtCodR1},     {"nchassis1", TipoColuna::Texto, j.TxtNChas1},
        {"local1", TipoColuna::Texto, j.TxtLocal1},         {"UF1", TipoColuna::Rotulo, j.LblEstado1},
        {"reboque", TipoColuna::Texto, j.TxtReboque},       {"anocor2", TipoColuna::Texto, j.TxtAnoCor2},
        {"codrenavam2", TipoColuna::Texto, j.TxtcodR2},     {"nchassis2", TipoColuna::Texto, j.TxtNChas2},
        {"placa2", TipoColuna::Texto, j.TxtPlaca2},         {"local2", TipoColuna::Texto, j.TxtLocal2},
        {"UF2", TipoColuna::Rotulo, j.LblEstado2},          {"reboque2", TipoColuna::Texto, j.TxtReboque3},
        {"anocor3", TipoColuna::Texto, j.TxtAnoCor3},       {"codrenavam3", TipoColuna::Texto, j.TxtCodR3},
        {"nchassis3", TipoColuna::Texto, j.TxtNChas3},      {"placa3", TipoColuna::Texto, j.TxtPlaca3},
        {"local3", TipoColuna::Texto, j.TxtLocal3},         {"UF3", TipoColuna::Rotulo, j.LblEstado3},
        {"reboque4", TipoColuna::Texto, j.TxtReboque4},     {"anocor4", TipoColuna::Texto, j.TxtAnoCor4},
        {"codrenavam4", TipoColuna::Texto, j.TxtCodR4},     {"nchassis4", TipoColuna::Texto, j.TxtNChas4},
        {"placa4", TipoColuna::Texto, j.TxtPlaca4},         {"local4", TipoColuna::Texto, j.TxtLocal4},
        {"UF4", TipoColuna::Rotulo, j.LblEstado4},          {"marca", TipoColuna::Texto, j.TxtMarca},
        {"marca2", TipoColuna::Texto, j.TxtMarca2},         {"marca3", TipoColuna::Texto, j.TxtMarca3},
        {"marca4", TipoColuna::Texto, j.TxtMarca4},         {"cor", TipoColuna::Texto, j.TxtCor},
        {"cor2", TipoColuna::Texto, j.TxtCor2},             {"cor3", TipoColuna::Texto, j.TxtCor3},
        {"cor4", TipoColuna::Texto, j.TxtCor4},             {"RG", TipoColuna::Texto, j.TxtRg},
        {"Estadorg", TipoColuna::Texto, j.TxtEstado},       {"emissaorg", TipoColuna::Data, j.TxtData},
        {"contato1", TipoColuna::Texto, j.TxtContato1},     {"contato2", TipoColuna::Texto, j.TxTContato2},
        {"contato3", TipoColuna::Texto, j.TxtContato3},     {"contato4", TipoColuna::Texto, j.TxtContatoC1},
        {"contato5", TipoColuna::Texto, j.TxtContatoC2},    {"contato6", TipoColuna::Texto, j.TxtContatoC3},
        {"Capacidade", TipoColuna::Texto, j.TxtCapacidade}, {"tipoveiculo", TipoColuna::Codigo, j.TxtTipoVeiculo},
        {"RastreadoS", TipoColuna::OpcaoDoPar, j.OptSimR},  {"Rastreadon", TipoColuna::OpcaoDoPar, j.OptNaoR},
        {"FinanciadoS", TipoColuna::OpcaoDoPar, j.OptSimF}, {"FinanciadoN", TipoColuna::OpcaoDoPar, j.OptNaoF},
        {"tiporastreador", TipoColuna::Texto, j.TxtTipoRastreador}, {"EmpresaS", TipoColuna::OpcaoDoPar, j.OptSimE},
        {"EmpresaN", TipoColuna::OpcaoDoPar, j.OptNaoE},    {"ModeloChassi", TipoColuna::Codigo, j.TxtModeloChassi},
        {"frota", TipoColuna::Texto, j.TxtFrota},
    };
}

// An option of a group cannot be turned off while the group excludes.
void desmarca(ui::OptionButton* opcao) {
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

void escolhe(ui::OptionButton* nao, ui::OptionButton* sim) {
    desmarca(sim);
    nao->setChecked(true);
}

}  // namespace

void FrmVeiculoT::Form_Load() {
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

bool FrmVeiculoT::procuraPlaca(const QString& placa) {
    return procura(veiculos_, QStringLiteral("Veiculo1"), {placa});
}

// ---- showing and clearing ---------------------------------------------------

void FrmVeiculoT::escolheCnpj() {
    TxtCnpj->setMask(MascaraCnpj);
    TxtCnpj->setText(TxtCnpj->emptyText());
    OptCnpj->setChecked(true);
    OptCnpj_Click();
}

void FrmVeiculoT::limpaControles() {
    preenchendo_ = true;
    limpaColunas(colunas(*this));
    escolheCnpj();
    escolhe(OptNaoR, OptSimR);
    escolhe(OptNaoF, OptSimF);
    escolhe(OptNaoE, OptSimE);
    LblDescTipoVeiculo->clear();
    LblModeloChassi->clear();
    preenchendo_ = false;
}

void FrmVeiculoT::LimpaCampos() {
    limpaControles();
    placaMostrada_.clear();
    TxtPlaca->setFocus();
}

void FrmVeiculoT::LimpaCamposS() {
    const QString placa = TxtPlaca->text();
    limpaControles();
    placaMostrada_.clear();
    TxtPlaca->setText(placa);
}

void FrmVeiculoT::LimpaCamposFoco() {
    limpaControles();
    placaMostrada_.clear();
    for (ui::TextBox* caixa : std::initializer_list<ui::TextBox*>{
             TxtPlaca,   TxtNome,    TxtCnpj,   TxtEndereco, Txtcidade,  TxtBairro,   txtCep,    TxtTelefone, TxtCelular,
             TxtCaminhao, TxtAnoCor1, TxtCodR1, TxtNChas1,   TxtLocal1,  TxtReboque,  TxtAnoCor2, TxtPlaca2, TxtcodR2,
             TxtNChas2,  TxtLocal2,  TxtReboque3, TxtAnoCor3, TxtPlaca3, TxtCodR3,    TxtNChas3, TxtLocal3}) {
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
    placaMostrada_.clear();
    preenchendo_ = true;
    mostraColunas(veiculos_, colunas(*this));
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
    mostraTipo(TxtTipoVeiculo->text());
    mostraModelo(TxtModeloChassi->text());
    placaMostrada_ = TxtPlaca->text();
}

// Showing a vehicle always replaces the whole screen, whichever way it was found.
void FrmVeiculoT::MostraDados2() { MostraDados(); }

void FrmVeiculoT::mostraTipo(const QString& codigo) {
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
    Sessao().MostrandoDados = 1;
    MostraDados();
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// ---- storing ----------------------------------------------------------------

void FrmVeiculoT::preencheLinha(db::Recordset& rs, bool nova) {
    if (nova) rs[QStringLiteral("placa")] = TxtPlaca->text();
    gravaColunas(rs, colunas(*this), nova, "placa");
    // One box holds the document of the kind chosen; the other kind's column
    // keeps what it held.
    const bool cnpj = OptCnpj->isChecked();
    const bool cpf = !cnpj && OptCpf->isChecked();
    if (!cnpj && !cpf) return;
    rs[QStringLiteral("optcgc")] = cnpj;
    rs[QStringLiteral("optcpf")] = cpf;
    rs[cnpj ? QStringLiteral("cgc") : QStringLiteral("cpf")] = TxtCnpj->text();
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
            veiculos_.seek({placa});
            return veiculos_.noMatch();
        });
    if (gravacao == Gravacao::Recusada)
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar um veiculo já cadastrado no sistema. VERIFIQUE!!!"), 16,
                 true);
    return gravacao == Gravacao::Gravada;
}

bool FrmVeiculoT::AlteraDados() {
    const QString placa = placaMostrada_;
    bool existe = true;
    const bool alterou = altera(veiculos_, [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        veiculos_.setIndex(QStringLiteral("Veiculo1"));
        veiculos_.seek({placa});
        existe = !veiculos_.noMatch();
        return existe;
    });
    if (!existe) reportaErro(db::Error(db::ErrRecordDeleted, QString()));
    return alterou;
}

// ---- commands ---------------------------------------------------------------

bool FrmVeiculoT::placaEProprietarioPreenchidos() {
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
    return !placaMostrada_.isEmpty() && placaMostrada_ == TxtPlaca->text();
}

void FrmVeiculoT::aposComando(bool comCores) {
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
    if (procuraPlaca(TxtPlaca->text())) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar um veiculo já cadastrado no sistema. VERIFIQUE!!!"), 16,
                 true);
        aposComando();
        return;
    }
    const QString placa = TxtPlaca->text();
    if (!GravaDados()) return;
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
    const QString placa = placaMostrada_;
    if (!AlteraDados()) return;
    Sessao().CodigoSelecionadoVeiculo = placa;
    aposComando();
}

void FrmVeiculoT::CmdExcluir_Click() {
    if (!confirmaExclusao()) {
        aposComando(true);
        return;
    }
    if (!placaMostradaNaCaixa()) {
        recusaExclusaoIlegal();
        aposComando(true);
        return;
    }
    if (!procuraPlaca(placaMostrada_))
        reportaErro(db::Error(db::ErrRecordDeleted, QString()));
    else if (!exclui(veiculos_))
        return;
    aposComando(true);
}

void FrmVeiculoT::cmdImprimir_Click() {
    if (TxtPlaca->text().isEmpty() || placaMostrada_.isEmpty()) return;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Ficha do Veículo");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("fichaveiculo.rpt");
    relatorio.SelectionFormula = QStringLiteral("{veiculo.placa} = ") + report::quoted(placaMostrada_);
    mensagem(QStringLiteral("Pronto para imprimir?"), 65);
    if (Sessao().MsgResposta == ui::vbOK) relatorio.Imprimir();
}

void FrmVeiculoT::ConfirmaCadastro() { pergunta(Sessao().MsgTexto); }

// A vehicle picked in the lookup replaces the window; nothing picked leaves it as it was.
void FrmVeiculoT::cmdPesquisa_Click() {
    const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo).trimmed();
    if (placa.isEmpty()) return;
    if (!procuraPlaca(placa)) {
        setEstado(EstadoRegistro::Ocioso);
        LimpaCamposS();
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
    for (size_t i = 0; i < 3; ++i) CelularesExtras[i] = caixas[i]->text();
    FrmCelularTV celulares(*this);
    celulares.showModal();
    for (size_t i = 0; i < 3; ++i) caixas[i]->setText(CelularesExtras[i]);
}
