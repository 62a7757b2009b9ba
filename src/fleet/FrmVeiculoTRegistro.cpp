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
#include "registries/PesquisaBase.h"
#include "registries/RegistroPadrao.h"
#include "shell/VisRelatorio.h"

#include <optional>
#include <vector>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// How a column of the vehicle's row is kept in its control.
enum class Tipo {
    Texto,     // a text box's text
    Telefone,  // a phone box's whole text, literals and prompts included
    Cep,       // the postcode box, blank with its leading 0
    Rotulo,    // a label's caption
    Codigo,    // a three-digit code
    Data,      // written only when a date was typed
    Opcao,     // an option button: on is true
};

struct Coluna {
    const char* campo;
    Tipo tipo;
    QWidget* controle;
};

// The vehicle's columns in the order a new row is written; the owner's
// document, kept in one box for two columns, is written apart.
std::vector<Coluna> colunas(const FrmVeiculoT& j) {
    return {
        {"placa", Tipo::Texto, j.TxtPlaca},          {"proprietario", Tipo::Texto, j.TxtNome},
        {"endereco", Tipo::Texto, j.TxtEndereco},    {"bairro", Tipo::Texto, j.TxtBairro},
        {"cidade", Tipo::Texto, j.Txtcidade},        {"uf", Tipo::Rotulo, j.LblEstado},
        {"cep", Tipo::Cep, j.txtCep},                {"telefone", Tipo::Telefone, j.TxtTelefone},
        {"telefone1", Tipo::Telefone, j.TxtTelefoneR1}, {"telefone2", Tipo::Telefone, j.TxtTelefoneR2},
        {"telefone3", Tipo::Telefone, j.TxtTelefoneR3}, {"celular", Tipo::Telefone, j.TxtCelular},
        {"celular1", Tipo::Telefone, j.TxtCelularR1}, {"celular2", Tipo::Telefone, j.TxtCelularR2},
        {"celular3", Tipo::Telefone, j.TxtCelularR3}, {"pis", Tipo::Texto, j.TxtPis},
        {"caminhao", Tipo::Texto, j.TxtCaminhao},    {"anocor1", Tipo::Texto, j.TxtAnoCor1},
        {"codrenavam1", Tipo::Texto, j.TxtCodR1},    {"nchassis1", Tipo::Texto, j.TxtNChas1},
        {"local1", Tipo::Texto, j.TxtLocal1},        {"UF1", Tipo::Rotulo, j.LblEstado1},
        {"reboque", Tipo::Texto, j.TxtReboque},      {"anocor2", Tipo::Texto, j.TxtAnoCor2},
        {"codrenavam2", Tipo::Texto, j.TxtcodR2},    {"nchassis2", Tipo::Texto, j.TxtNChas2},
        {"placa2", Tipo::Texto, j.TxtPlaca2},        {"local2", Tipo::Texto, j.TxtLocal2},
        {"UF2", Tipo::Rotulo, j.LblEstado2},         {"reboque2", Tipo::Texto, j.TxtReboque3},
        {"anocor3", Tipo::Texto, j.TxtAnoCor3},      {"codrenavam3", Tipo::Texto, j.TxtCodR3},
        {"nchassis3", Tipo::Texto, j.TxtNChas3},     {"placa3", Tipo::Texto, j.TxtPlaca3},
        {"local3", Tipo::Texto, j.TxtLocal3},        {"UF3", Tipo::Rotulo, j.LblEstado3},
        {"reboque4", Tipo::Texto, j.TxtReboque4},    {"anocor4", Tipo::Texto, j.TxtAnoCor4},
        {"codrenavam4", Tipo::Texto, j.TxtCodR4},    {"nchassis4", Tipo::Texto, j.TxtNChas4},
        {"placa4", Tipo::Texto, j.TxtPlaca4},        {"local4", Tipo::Texto, j.TxtLocal4},
        {"UF4", Tipo::Rotulo, j.LblEstado4},         {"marca", Tipo::Texto, j.TxtMarca},
        {"marca2", Tipo::Texto, j.TxtMarca2},        {"marca3", Tipo::Texto, j.TxtMarca3},
        {"marca4", Tipo::Texto, j.TxtMarca4},        {"cor", Tipo::Texto, j.TxtCor},
        {"cor2", Tipo::Texto, j.TxtCor2},            {"cor3", Tipo::Texto, j.TxtCor3},
        {"cor4", Tipo::Texto, j.TxtCor4},            {"RG", Tipo::Texto, j.TxtRg},
        {"Estadorg", Tipo::Texto, j.TxtEstado},      {"emissaorg", Tipo::Data, j.TxtData},
        {"contato1", Tipo::Texto, j.TxtContato1},    {"contato2", Tipo::Texto, j.TxTContato2},
        {"contato3", Tipo::Texto, j.TxtContato3},    {"contato4", Tipo::Texto, j.TxtContatoC1},
        {"contato5", Tipo::Texto, j.TxtContatoC2},   {"contato6", Tipo::Texto, j.TxtContatoC3},
        {"Capacidade", Tipo::Texto, j.TxtCapacidade}, {"tipoveiculo", Tipo::Codigo, j.TxtTipoVeiculo},
        {"RastreadoS", Tipo::Opcao, j.OptSimR},      {"Rastreadon", Tipo::Opcao, j.OptNaoR},
        {"FinanciadoS", Tipo::Opcao, j.OptSimF},     {"FinanciadoN", Tipo::Opcao, j.OptNaoF},
        {"tiporastreador", Tipo::Texto, j.TxtTipoRastreador}, {"EmpresaS", Tipo::Opcao, j.OptSimE},
        {"EmpresaN", Tipo::Opcao, j.OptNaoE},        {"ModeloChassi", Tipo::Codigo, j.TxtModeloChassi},
        {"frota", Tipo::Texto, j.TxtFrota},
    };
}

ui::TextBox& caixa(const Coluna& c) { return *static_cast<ui::TextBox*>(c.controle); }
ui::MaskEdBox& mascara(const Coluna& c) { return *static_cast<ui::MaskEdBox*>(c.controle); }
ui::OptionButton& opcao(const Coluna& c) { return *static_cast<ui::OptionButton*>(c.controle); }

// The control's value as the row keeps it, or nothing to write.
std::optional<QVariant> valorDe(const Coluna& c, bool linhaNova) {
    switch (c.tipo) {
    case Tipo::Texto:
    case Tipo::Codigo: return QVariant(caixa(c).text());
    case Tipo::Telefone:
    case Tipo::Cep: return QVariant(mascara(c).text());
    case Tipo::Rotulo: return QVariant(static_cast<ui::Label*>(c.controle)->text());
    case Tipo::Opcao: return QVariant(opcao(c).isChecked());
    case Tipo::Data:
        if (mascara(c).text() != DataVazia) return QVariant(mascara(c).text());
        if (linhaNova) return QVariant();
        return std::nullopt;  // a change keeps the stored date
    }
    return std::nullopt;
}

// An option of a group cannot be turned off while the group excludes.
void desmarca(ui::OptionButton* opcao) {
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

// The stored value in its control; Null leaves the control as clearing left it.
void mostra(const Coluna& c, const db::Field& campo) {
    if (campo.isNull()) return;
    switch (c.tipo) {
    case Tipo::Texto: caixa(c).setText(campo.toString()); break;
    case Tipo::Codigo: caixa(c).setText(CodigoComZeros(campo.toString(), 3)); break;
    case Tipo::Telefone: mascara(c).setText(AplicaMascara(campo.value(), 2)); break;
    case Tipo::Cep: mascara(c).setText(AplicaMascara(campo.value(), 5)); break;
    case Tipo::Rotulo: static_cast<ui::Label*>(c.controle)->setText(campo.toString()); break;
    case Tipo::Opcao:
        if (campo.toBool())
            opcao(c).setChecked(true);
        else
            desmarca(&opcao(c));
        break;
    case Tipo::Data: mascara(c).setText(br::formatDate(campo.toDate())); break;
    }
}

void limpa(const Coluna& c) {
    switch (c.tipo) {
    case Tipo::Texto:
    case Tipo::Codigo: caixa(c).clear(); break;
    case Tipo::Telefone:
    case Tipo::Data: mascara(c).setText(mascara(c).emptyText()); break;
    case Tipo::Cep: mascara(c).setText(CepLimpo); break;
    case Tipo::Rotulo: static_cast<ui::Label*>(c.controle)->clear(); break;
    case Tipo::Opcao: break;  // in pairs, below
    }
}

// The refusals of a change or delete after the plate on screen was erased or typed over.
const MensagensRegistro& recusasSemPlaca() {
    static const MensagensRegistro recusas = [] {
        MensagensRegistro m;
        m.recusasSemCodigo(QStringLiteral("codigo"));
        return m;
    }();
    return recusas;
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
    for (const Coluna& c : colunas(*this)) limpa(c);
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
    for (const Coluna& c : colunas(*this)) {
        try {
            mostra(c, veiculos_[QString::fromLatin1(c.campo)]);
        } catch (const db::Error&) {
            // The control stays blank, as for a column without a value.
        }
    }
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
    for (const Coluna& c : colunas(*this)) {
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == QLatin1String("placa")) {
            if (nova) rs[campo] = TxtPlaca->text();
            continue;
        }
        if (const auto valor = valorDe(c, nova)) rs[campo] = *valor;
    }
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
    const Gravacao gravacao = insere(
        veiculos_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        [this](const db::Error& erro) {
            return perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."), erro);
        },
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
    if (gravacao == Gravacao::Repetir) return GravaDados();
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
        mensagem(recusasSemPlaca().alteracaoIlegal, 16);
        aposComando();
        return;
    }
    const QString placa = placaMostrada_;
    if (!AlteraDados()) return;
    Sessao().CodigoSelecionadoVeiculo = placa;
    aposComando();
}

void FrmVeiculoT::CmdExcluir_Click() {
    mensagem(QStringLiteral("Elimina o registro atual?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) {
        aposComando(true);
        return;
    }
    if (!placaMostradaNaCaixa()) {
        mensagem(recusasSemPlaca().exclusaoIlegal, 16);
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
