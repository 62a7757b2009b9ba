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
#include "registries/Cep.h"
#include "registries/Numeracao.h"
#include "registries/RegistroPadrao.h"
#include "shell/VisRelatorio.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

constexpr int LarguraCodigo = 4;
const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// How a column of the driver's row is kept in its control.
enum class Tipo {
    Texto,     // a text box's text
    Mascara,   // a masked box's whole text, literals and prompts included
    Cep,       // the postcode box, blank with its leading 0
    Rotulo,    // a label's caption
    Data,      // an empty box keeps the stored date on a change
    DataFamilia,  // an empty box stores no date
    Comissao,  // a number typed with a decimal comma; empty is 0
    Opcao,     // an option button: on is true
    Lista,     // the combo box's text
};

struct Coluna {
    const char* campo;
    Tipo tipo;
    QWidget* controle;
};

// The driver's columns in the order a new row is written.
std::vector<Coluna> colunas(const FrmMotorista& j) {
    return {
        {"codigo", Tipo::Texto, j.TxtCodigo},          {"nome", Tipo::Texto, j.TxtNome},
        {"endereco", Tipo::Texto, j.TxtEndereco},      {"bairro", Tipo::Texto, j.TxtBairro},
        {"cidade", Tipo::Texto, j.Txtcidade},          {"uf", Tipo::Rotulo, j.LblEstado},
        {"cep", Tipo::Cep, j.txtCep},              {"telefone", Tipo::Mascara, j.TxtTelefone},
        {"cpf", Tipo::Mascara, j.TxtCnpj},             {"rg", Tipo::Texto, j.TxtRg},
        {"data", Tipo::Data, j.TxtData},               {"datanasc", Tipo::Data, j.TxtDataNasc},
        {"cidadenasc", Tipo::Texto, j.TxtCidadeNasc},  {"ufnasc", Tipo::Rotulo, j.LblEstadoNasc},
        {"registro", Tipo::Texto, j.TxtRegistro},      {"vencimento", Tipo::Data, j.TxtVenc},
        {"categoria", Tipo::Texto, j.TxtCategoria},    {"pai", Tipo::Texto, j.TxtPai},
        {"mae", Tipo::Texto, j.TxtMae},                {"contato1", Tipo::Texto, j.TxtContato1},
        {"contato2", Tipo::Texto, j.TxTContato2},      {"contato3", Tipo::Texto, j.TxtContato3},
        {"contato4", Tipo::Texto, j.TxtContato4},      {"contatoc1", Tipo::Texto, j.TxtContatoC1},
        {"contatoc2", Tipo::Texto, j.TxtContatoC2},    {"contatoc3", Tipo::Texto, j.TxtContatoC3},
        {"contatoc4", Tipo::Texto, j.TxtContatoC4},    {"comissao", Tipo::Comissao, j.TxtComissao},
        {"tempo", Tipo::Texto, j.TxtTempo},            {"observacao", Tipo::Texto, j.TxtObservacao},
        {"estcivil", Tipo::Lista, j.CmbEstadoCivil},   {"NaoE", Tipo::Opcao, j.OptNaoE},
        {"simE", Tipo::Opcao, j.OptSimE},              {"Naoa", Tipo::Opcao, j.OptNaoA},
        {"sima", Tipo::Opcao, j.OptSimA},              {"Naor", Tipo::Opcao, j.OptNaoR},
        {"simr", Tipo::Opcao, j.OptSimR},              {"celular", Tipo::Mascara, j.TxtCelular},
        {"veiculo", Tipo::Texto, j.TxtVeiculo},        {"descveiculo", Tipo::Rotulo, j.LblDescVeiculo},
        {"cnh", Tipo::Texto, j.TxtCnh},                {"uf2", Tipo::Texto, j.TxtEstado},
        {"telefone1", Tipo::Mascara, j.TxtTelefoneR1}, {"telefone2", Tipo::Mascara, j.TxtTelefoneR2},
        {"telefone3", Tipo::Mascara, j.TxtTelefoneR3}, {"celular1", Tipo::Mascara, j.TxtCelularR1},
        {"celular2", Tipo::Mascara, j.TxtCelularR2},   {"celular3", Tipo::Mascara, j.TxtCelularR3},
        {"Foto", Tipo::Rotulo, j.lblArquivo},          {"esposoa", Tipo::Texto, j.TxtEsposoa},
        {"datanasc1", Tipo::DataFamilia, j.TxtDataNasc1}, {"filho1", Tipo::Texto, j.TxtFilho1},
        {"datanasc2", Tipo::DataFamilia, j.TxtDataNasc2}, {"filho2", Tipo::Texto, j.TxtFilho2},
        {"datanasc3", Tipo::DataFamilia, j.TxtDataNasc3}, {"filho3", Tipo::Texto, j.TxtFilho3},
        {"datanasc4", Tipo::DataFamilia, j.TxtDataNasc4}, {"filho4", Tipo::Texto, j.TxtFilho4},
        {"datanasc5", Tipo::DataFamilia, j.TxtDataNasc5}, {"filho5", Tipo::Texto, j.TxtFilho5},
        {"datanasc6", Tipo::DataFamilia, j.TxtDataNasc6}, {"trabalho", Tipo::Texto, j.TxtTrabalho},
        {"telefonet", Tipo::Mascara, j.TxtTelefoneT},
    };
}

ui::TextBox& caixa(const Coluna& c) { return *static_cast<ui::TextBox*>(c.controle); }
ui::MaskEdBox& mascara(const Coluna& c) { return *static_cast<ui::MaskEdBox*>(c.controle); }

bool temDigito(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// The box's text as the row keeps it, or nothing to write.
std::optional<QVariant> valorDe(const Coluna& c, bool linhaNova) {
    switch (c.tipo) {
    case Tipo::Texto: return QVariant(caixa(c).text());
    case Tipo::Mascara:
    case Tipo::Cep: return QVariant(mascara(c).text());
    case Tipo::Rotulo: return QVariant(static_cast<ui::Label*>(c.controle)->text());
    case Tipo::Lista: return QVariant(static_cast<ui::ComboBox*>(c.controle)->currentText());
    case Tipo::Opcao: return QVariant(static_cast<ui::OptionButton*>(c.controle)->isChecked());
    case Tipo::Comissao: return caixa(c).text().isEmpty() ? QVariant(0) : QVariant(caixa(c).text());
    case Tipo::Data:
        if (mascara(c).text() != DataVazia) return QVariant(mascara(c).text());
        if (linhaNova) return QVariant();
        return std::nullopt;
    case Tipo::DataFamilia: return mascara(c).text() == DataVazia ? QVariant() : QVariant(mascara(c).text());
    }
    return std::nullopt;
}

// Writes the stored value into the control; Null, and a masked text without
// any digit, leave the control blank.
void mostra(const Coluna& c, const db::Field& campo) {
    if (campo.isNull()) return;
    switch (c.tipo) {
    case Tipo::Texto: caixa(c).setText(campo.toString()); break;
    case Tipo::Mascara:
    case Tipo::Cep:
        if (temDigito(campo.toString())) mascara(c).setText(campo.toString());
        break;
    case Tipo::Rotulo: static_cast<ui::Label*>(c.controle)->setText(campo.toString()); break;
    case Tipo::Lista: static_cast<ui::ComboBox*>(c.controle)->setEditText(campo.toString()); break;
    case Tipo::Opcao:
        if (campo.toBool()) static_cast<ui::OptionButton*>(c.controle)->setChecked(true);
        break;
    case Tipo::Comissao: caixa(c).setText(br::formatNumber(campo.toDouble(), 2, false)); break;
    case Tipo::Data:
    case Tipo::DataFamilia: mascara(c).setText(br::formatDate(campo.toDate())); break;
    }
}

void limpa(const Coluna& c) {
    switch (c.tipo) {
    case Tipo::Texto:
    case Tipo::Comissao: caixa(c).clear(); break;
    case Tipo::Mascara:
    case Tipo::Data:
    case Tipo::DataFamilia: mascara(c).setText(mascara(c).emptyText()); break;
    case Tipo::Cep: mascara(c).setText(CepLimpo); break;
    case Tipo::Rotulo: static_cast<ui::Label*>(c.controle)->clear(); break;
    case Tipo::Lista: {
        auto* lista = static_cast<ui::ComboBox*>(c.controle);
        lista->setCurrentIndex(-1);
        lista->setEditText(QString());
        break;
    }
    case Tipo::Opcao: break;  // in pairs, below
    }
}

// The refusals of a change or delete after the code on screen was erased or typed over.
const MensagensRegistro& recusasSemCodigo() {
    static const MensagensRegistro recusas = [] {
        MensagensRegistro m;
        m.recusasSemCodigo(QStringLiteral("codigo"));
        return m;
    }();
    return recusas;
}

// Pictures larger than this are no photo of a driver, and would only slow the window down.
constexpr qint64 TamanhoMaximoFoto = 16 * 1024 * 1024;
constexpr int LadoMaximoFoto = 10000;

QPixmap carregaFoto(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    if (caminho.isEmpty() || !arquivo.isFile() || arquivo.size() > TamanhoMaximoFoto) return {};
    QImageReader leitor(caminho);
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid() || tamanho.width() > LadoMaximoFoto || tamanho.height() > LadoMaximoFoto) return {};
    return QPixmap::fromImageReader(&leitor);
}

}  // namespace

void FrmMotorista::Form_Load() {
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
    CmbEstadoCivil->setCurrentIndex(-1);
    BuscaCodigo();
}

bool FrmMotorista::AbreTabela() {
    motoristas_ = abreTabela(QStringLiteral("Motorista"), QStringLiteral("Motorista1"));
    estados_ = abreTabela(QStringLiteral("Estado"), QStringLiteral("Estado1"));
    veiculos_ = abreTabela(QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"));
    return motoristas_.isOpen() && estados_.isOpen() && veiculos_.isOpen() && endereco_->abreTabelas() &&
           nascimento_->abreTabelas();
}

void FrmMotorista::BuscaCodigo() {
    try {
        CodigoNovo = ProximoCodigo(Sessao().BancoDados, QStringLiteral("Motorista"), QStringLiteral("codigo"));
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

QString FrmMotorista::proximoCodigo() const { return FormataCodigo(CodigoNovo, LarguraCodigo); }

bool FrmMotorista::procuraCodigo(const QString& codigo) {
    return procura(motoristas_, QStringLiteral("Motorista1"), {codigo});
}

bool FrmMotorista::procuraNome(const QString& nome) { return procura(motoristas_, QStringLiteral("Motorista2"), {nome}); }

// ---- showing and clearing ---------------------------------------------------

void FrmMotorista::limpaControles() {
    preenchendo_ = true;
    for (const Coluna& c : colunas(*this)) limpa(c);
    desmarca(OptNaoE, OptSimE);
    desmarca(OptNaoA, OptSimA);
    desmarca(OptNaoR, OptSimR);
    PictureBox->setPicture(QPixmap());
    preenchendo_ = false;
}

void FrmMotorista::desmarca(ui::OptionButton* nao, ui::OptionButton* sim) {
    // An option of a group cannot be turned off while the group excludes.
    for (ui::OptionButton* opcao : {nao, sim}) {
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
}

// Every box is blanked before the row is written, so nothing of the driver
// shown before survives; a column that cannot be read leaves its box blank.
void FrmMotorista::MostraDados() {
    limpaControles();
    codigoMostrado_.clear();
    preenchendo_ = true;
    for (const Coluna& c : colunas(*this)) {
        try {
            mostra(c, motoristas_[QString::fromLatin1(c.campo)]);
        } catch (const db::Error&) {
            // The box stays blank, as for a column without a value.
        }
    }
    preenchendo_ = false;
    codigoMostrado_ = TxtCodigo->text();
    mostraFoto();
}

void FrmMotorista::mostraFoto() {
    const QPixmap foto = carregaFoto(lblArquivo->text());
    PictureBox->setPicture(foto.isNull() ? foto
                                         : foto.scaled(PictureBox->contentsRect().size(), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
}

void FrmMotorista::LimpaCampos() {
    limpaControles();
    codigoMostrado_.clear();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

void FrmMotorista::LimpaCamposFoco() {
    limpaControles();
    codigoMostrado_.clear();
    for (QWidget* caixa : std::initializer_list<QWidget*>{
             TxtCodigo, TxtNome, TxtCnpj, TxtRg, TxtCnh, TxtEstado, TxtData, TxtEndereco, TxtBairro, Txtcidade, txtCep,
             TxtTelefone, TxtCelular, TxtVeiculo, TxtTelefoneR1, TxtTelefoneR2, TxtTelefoneR3, TxtCelularR1,
             TxtCelularR2, TxtCelularR3})
        pintaSaida(*caixa);
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

void FrmMotorista::mostraMotorista() {
    Sessao().MostrandoDados = 1;
    MostraDados();
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// ---- storing ----------------------------------------------------------------

void FrmMotorista::preencheLinha(db::Recordset& rs, bool nova) {
    for (const Coluna& c : colunas(*this)) {
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == QLatin1String("codigo")) {
            rs[campo] = nova ? proximoCodigo() : codigoMostrado_;
            continue;
        }
        if (const auto valor = valorDe(c, nova)) rs[campo] = *valor;
    }
}

// A date typed only in part is never stored: the save stops at it.
bool FrmMotorista::datasValidas() {
    for (ui::MaskEdBox* data : {TxtData, TxtDataNasc, TxtVenc, TxtDataNasc1, TxtDataNasc2, TxtDataNasc3, TxtDataNasc4,
                                TxtDataNasc5, TxtDataNasc6}) {
        if (data->text() == DataVazia || ValidaData(*data, AnoDigitado::Integral, MensagemData)) continue;
        if (data->isVisible()) data->setFocus();
        return false;
    }
    return true;
}

// The next code, taken afresh; false, after saying so, when none fits the code's width.
bool FrmMotorista::haCodigoLivre() {
    BuscaCodigo();
    if (!proximoCodigo().isEmpty()) return true;
    mensagem(MensagemCodigosEsgotados(), 16, true);
    return false;
}

bool FrmMotorista::GravaDados() {
    if (!haCodigoLivre()) return false;
    const Gravacao gravacao = insere(
        motoristas_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        [this](const db::Error& erro) {
            return perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."), erro);
        },
        Numerada{{QStringLiteral("Motorista"), QStringLiteral("codigo"), LarguraCodigo}, proximoCodigo(),
                 [this](const QString& codigo) { CodigoNovo = codigo.toLongLong(); }});
    if (gravacao == Gravacao::Repetir) return GravaDados();
    return gravacao == Gravacao::Gravada;
}

bool FrmMotorista::AlteraDados() {
    return altera(motoristas_, [this](db::Recordset& rs) { preencheLinha(rs, false); });
}

void FrmMotorista::ChecaCpf() {
    if (!procura(motoristas_, QStringLiteral("motorista5"), {TxtCnpj->text()})) return;
    if (motoristas_[QStringLiteral("codigo")].toString() == TxtCodigo->text()) return;
    mensagem(QStringLiteral("ATENÇÃO!!! Já existe um motorista com este C.P.F. VERIFIQUE!!!"), 16, true);
    mostraMotorista();
    pintaEntrada(*TxtRg);
}

// ---- commands -----------------------------------------------------------------

bool FrmMotorista::codigoENomePreenchidos() {
    if (TxtCodigo->text().isEmpty()) {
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
    if (!VerificaAcesso(Sessao().PermiteIncluir)) {
        LimpaCampos();
        return;
    }
    if (!haCodigoLivre() || !codigoENomePreenchidos()) return;
    if (procuraNome(TxtNome->text())) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar o nome de um motorista já cadastrado no sistema com "
                                "outro código. VERIFIQUE!!!"),
                 16, true);
        LimpaCamposFoco();
        return;
    }
    if (!datasValidas() || !GravaDados()) return;
    Sessao().CodigoSelecionadoMotorista = proximoCodigo();
    LimpaCamposFoco();
    BuscaCodigo();
}

// A change acts on the driver that was shown, never on a code typed over it.
void FrmMotorista::CmdAlterar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    if (!codigoENomePreenchidos()) return;
    const QString codigo = codigoMostrado_;
    if (codigo.isEmpty() || codigo != TxtCodigo->text()) {
        mensagem(recusasSemCodigo().alteracaoIlegal, 16);
        LimpaCampos();
        return;
    }
    if (procuraNome(TxtNome->text()) && motoristas_[QStringLiteral("codigo")].toString() != codigo) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você está tentando gravar o nome de um motorista já cadastrado no sistema com "
                                "outro código. VERIFIQUE!!!"),
                 16, true);
        LimpaCampos();
        return;
    }
    if (!datasValidas()) return;
    if (!procuraCodigo(codigo)) {
        reportaErro(db::Error(db::ErrRecordDeleted, QString()));
        return;
    }
    if (!AlteraDados()) return;
    Sessao().CodigoSelecionadoMotorista = codigo;
    LimpaCampos();
}

void FrmMotorista::CmdExcluir_Click() {
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    mensagem(QStringLiteral("Elimina o registro atual?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    const QString codigo = codigoMostrado_;
    if (TxtCodigo->text().isEmpty() || codigo.isEmpty() || codigo != TxtCodigo->text()) {
        mensagem(recusasSemCodigo().exclusaoIlegal, 16);
        BuscaCodigo();
        LimpaCamposFoco();
        return;
    }
    if (!procuraCodigo(codigo))
        reportaErro(db::Error(db::ErrRecordDeleted, QString()));
    else if (!exclui(motoristas_))
        return;
    BuscaCodigo();
    LimpaCamposFoco();
}

void FrmMotorista::cmdImprimir_Click() {
    if (TxtCodigo->text().isEmpty()) return;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Ficha do Motorista");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("FichaMotorista.rpt");
    relatorio.SelectionFormula = QStringLiteral("{Motorista.Codigo} = ") + report::quoted(TxtCodigo->text());
    mensagem(QStringLiteral("Pronto para imprimir?"), 65);
    if (Sessao().MsgResposta == ui::vbOK)
        relatorio.Imprimir();
    else
        LimpaCampos();
}

void FrmMotorista::CmdPesquisar_Click() {
    Sessao().CodigoSelecionadoMotorista.clear();
    ui::showModalForm(QStringLiteral("PesquisaMotorista"));
    const QString codigo = Sessao().CodigoSelecionadoMotorista;
    if (codigo.isEmpty()) {
        LimpaCampos();
        return;
    }
    if (!procuraCodigo(codigo)) return;
    mostraMotorista();
    TxtNome->setFocus();
}

void FrmMotorista::CmdFamiliar_Click() {
    if (semNome()) return;
    FrmMotoristaFamilia familia(*this);
    familia.showModal();
    TxtPai->setFocus();
}

void FrmMotorista::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }
