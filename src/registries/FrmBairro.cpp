/*
 * Runs the district form, where a district is identified by its city and name together. The city
 * is confirmed through endereco_, the pair is then sought in bairros_, and a hit fills the state
 * and postcode, while a miss readies the form for a new record. mostraBairro also keeps the shown
 * key in two hidden labels and the row in mostrada_, and changing or deleting works from that
 * memory. Session fields carry the chosen city and district to and from other windows. Form_Load
 * must have opened the tables before a search.
 */
#include "registries/FrmBairro.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Cep.h"
#include "registries/EventosDaCaixa.h"

#include <QFont>

namespace {

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmBairro"), .titulo = QStringLiteral("Cadastro de Bairro"),
            .largura = 7560, .altura = 2880, .topoBotoes = 2400, .topicoAjuda = QStringLiteral("Bairro"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de bairros.")};
}

// What a district shows of itself: the city and its name are what the user
// typed to find it.
ColunasDoRegistro dadosDoBairro(const FrmBairro& j) {
    // limpaCom gives the postcode box CepLimpo as its cleared text, the same value that Form_Load
    // and TxtBairro_Change put there, so a blank postcode is the same however it came about.
    return {
        colunaDe::texto("Estado", j.LblUf),
        colunaDe::texto("Cep", j.txtCep).formato(Exibicao::ComDigito).limpaCom(CepLimpo),
    };
}

// The district's boxes in the order Tab goes through them.
ColunasDoRegistro colunas(const FrmBairro& j) {
    // One list serves the tab order, clearing, storing and the fields remembered for comparison,
    // so a box added or moved here affects all four.
    ColunasDoRegistro colunas = {
        colunaDe::texto("Cidade", j.Txtcidade),
        colunaDe::botao(j.CmdPesquisa1),
        colunaDe::texto("Descricao", j.TxtBairro),
        colunaDe::botao(j.CmdPesquisa),
    };
    const ColunasDoRegistro dados = dadosDoBairro(j);
    colunas.insert(colunas.end(), dados.begin(), dados.end());
    return colunas;
}

}  // namespace

FrmBairro::FrmBairro(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    CaixasDeEndereco::Textos textos;
    textos.cepEmBrancoAoConfirmar = true;
    // The address helper receives pointers to the boxes, so it can only be made after
    // criaControles has created them.
    endereco_ = std::make_unique<CaixasDeEndereco>(*this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblUf,
                                                                                   .cep = txtCep}, textos);
}

FrmBairro::~FrmBairro() = default;

void FrmBairro::criaControles() {
    using J = FrmBairro;
    Image1->setObjectName("Image2");
    const QFont fixa(QStringLiteral("Courier New"), 9);

    Label1 = criaRotulo(Frame1, QStringLiteral("Cidade"), 240, 300, 800);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui a cidade do bairro."));
    ui::setGeometryTwips(*Txtcidade, 1080, 270, 5535, 315);
    CmdPesquisa1 = new ui::CommandButton(Frame1);
    CmdPesquisa1->setObjectName("CmdPesquisa1");
    ui::setHint(*CmdPesquisa1, QStringLiteral("Abre uma janela de consulta de cidades cadastradas."));
    ui::setGeometryTwips(*CmdPesquisa1, 6630, 270, 375, 315);

    Label2 = criaRotulo(Frame1, QStringLiteral("Bairro"), 240, 750, 800);
    TxtBairro = criaCaixa(Frame1, QStringLiteral("TxtBairro"), 30, QStringLiteral("Digite aqui a descrição do bairro."));
    TxtBairro->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtBairro->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtBairro, 1080, 720, 4095, 315);
    CmdPesquisa = new ui::CommandButton(Frame1);
    CmdPesquisa->setObjectName("CmdPesquisa");
    ui::setHint(*CmdPesquisa, QStringLiteral("Abre uma janela de consulta de bairros cadastrados."));
    ui::setGeometryTwips(*CmdPesquisa, 5190, 720, 375, 315);

    Label3 = criaRotulo(Frame1, QStringLiteral("Estado"), 240, 1200, 800);
    LblUf = criaRotulo(Frame1, QString(), 1080, 1200, 400);
    LblUf->setObjectName("LblUf");
    LblUf->setFont(fixa);
    ui::setHint(*LblUf, QStringLiteral("Sigla do estado da cidade em evidência nos campos."));
    Label4 = criaRotulo(Frame1, QStringLiteral("CEP"), 1800, 1200, 600);
    txtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("txtCep"));
    ui::setGeometryTwips(*txtCep, 2400, 1170, 1455, 315);

    // These two labels stay hidden. They hold the city and name of the district last shown, which
    // procuraBairro falls back on once the visible boxes were edited.
    lblChecaCid = new ui::Label(this);
    lblChecaCid->setObjectName("lblChecaCid");
    lblChecaCid->hide();
    lblChecaBairro = new ui::Label(this);
    lblChecaBairro->setObjectName("lblChecaBairro");
    lblChecaBairro->hide();

    for (ui::CommandButton* botao : {CmdPesquisa, CmdPesquisa1}) {
        botao->setText(QStringLiteral("..."));
        botao->setAutoDefault(false);
    }
    ligaCaixa<J>(*this, Txtcidade, {.Change = &J::Txtcidade_Change, .Click = &J::Txtcidade_Click,
                                    .KeyPress = &J::Txtcidade_KeyPress});
    ligaCaixa<J>(*this, TxtBairro, {.Change = &J::TxtBairro_Change, .GotFocus = &J::TxtBairro_GotFocus,
                                    .KeyPress = &J::TxtBairro_KeyPress, .LostFocus = &J::TxtBairro_LostFocus});
    ui::connectHandlersByName(*this);
    ligaCaixa<J>(*this, txtCep, {.GotFocus = &J::txtCep_GotFocus, .KeyPress = &J::txtCep_KeyPress});
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

void FrmBairro::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    // The tables are opened only once the database is; a failure in either unloads the form before
    // a box is filled.
    if (!abreBanco() || !AbreTabelas()) {
        unload();
        return;
    }
    txtCep->setText(CepLimpo);
    centreOnScreen();
    const Session& sessao = Sessao();
    // A city and district left in the session are only put into the boxes, without a search here.
    // The focus starts at the city, where Enter confirms it.
    if (!sessao.CodigoSelecionadoCidade.isEmpty()) Txtcidade->setText(sessao.CodigoSelecionadoCidade);
    if (!sessao.CodigoSelecionadoBairro.isEmpty()) TxtBairro->setText(sessao.CodigoSelecionadoBairro);
    Txtcidade->setFocus();
}

bool FrmBairro::AbreTabelas() {
    bairros_ = abreTabela(QStringLiteral("Bairro"), QStringLiteral("Bairro2"));
    return bairros_.isOpen() && endereco_->abreTabelas();
}

// Forgets the shown district in all three places: the boxes, the hidden labels and mostrada_. If
// one were left, a later search or command could still act on the old row.
void FrmBairro::LimpaCampos() {
    limpaColunas(colunas(*this));
    lblChecaCid->clear();
    lblChecaBairro->clear();
    mostrada_.esquece();
    Txtcidade->setFocus();
}

void FrmBairro::LimpaCamposFoco() {
    poeEmRepouso(colunas(*this));
    LimpaCampos();
}

// ---- the city box -----------------------------------------------------------

void FrmBairro::Txtcidade_Change() {
    if (Txtcidade->text().isEmpty()) LimpaCampos();
}

void FrmBairro::Txtcidade_Click() {
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}

// A city the user would not register, or left without one, clears the window.
void FrmBairro::Txtcidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const CaixasDeEndereco::Resultado resultado = endereco_->confirmaCidade();
    Sessao().CodigoSelecionadoCidade.clear();
    switch (resultado) {
    case CaixasDeEndereco::Resultado::Mostrada:
        CmdLimpar->setEnabled(true);
        TxtBairro->setFocus();
        break;
    case CaixasDeEndereco::Resultado::Recusada:
    case CaixasDeEndereco::Resultado::Vazia:
        LimpaCampos();
        break;
    // Without an answer the typed city stays, as it does when it is not found; only a refusal or
    // an empty box clears the window.
    case CaixasDeEndereco::Resultado::SemResposta: break;
    case CaixasDeEndereco::Resultado::NaoEncontrada:
        break;
    }
}

void FrmBairro::CmdPesquisa1_Click() {
    // Emptying the district also resets the postcode and the state through TxtBairro_Change, since
    // they belong to the city about to be replaced.
    TxtBairro->clear();
    switch (endereco_->pesquisaCidade()) {
    case CaixasDeEndereco::Resultado::Vazia:
        Txtcidade->setFocus();
        break;
    case CaixasDeEndereco::Resultado::Mostrada:
        setEstado(EstadoRegistro::Existente);
        TxtBairro->setFocus();
        break;
    default:
        break;
    }
}

// ---- the district box -------------------------------------------------------

void FrmBairro::TxtBairro_Change() {
    // Only an emptied box resets anything; while a name is being edited, the postcode and state
    // stay until procuraBairro runs.
    if (!TxtBairro->text().isEmpty()) return;
    txtCep->setText(CepLimpo);
    setEstado(EstadoRegistro::Ocioso);
}

void FrmBairro::TxtBairro_GotFocus() {
    if (Txtcidade->text().isEmpty()) Txtcidade->setFocus();
}

void FrmBairro::TxtBairro_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtBairro->text().isEmpty()) {
        procuraBairro();
        return;
    }
    // The district is read from CodigoSelecionadoBairro afterwards, while the field handed to
    // escolheEm is the city's. Emptying it first keeps an earlier district from being taken as the
    // choice when the lookup sets none.
    Sessao().CodigoSelecionadoBairro.clear();
    escolheEm(QStringLiteral("PesquisaBairro"), &Session::CodigoSelecionadoCidade, Txtcidade->text().trimmed());
    Sessao().CodigoSelecionadoCidade.clear();
    TxtBairro->setText(Sessao().CodigoSelecionadoBairro);
    if (TxtBairro->text().isEmpty()) return;
    if (mostraEscolhido() != Resposta::Encontrado) return;
    txtCep->setFocus();
}

void FrmBairro::TxtBairro_LostFocus() {
    // Leaving a filled box runs the same search as Enter, so the state is settled even when the
    // user tabs or clicks away.
    if (!TxtBairro->text().isEmpty()) procuraBairro();
}

// A district not found by the boxes may still be the one on screen, edited.
void FrmBairro::procuraBairro() {
    const Resposta resposta = buscaBairro(Txtcidade->text(), TxtBairro->text());
    // Unread, the district may well be stored: it is never taken for a new one.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::Encontrado) {
        mostraBairro();
    } else {
        // Suppose Centro in Santos is on screen and the name is edited to Centro Novo. The pair in
        // the boxes is not found, but Santos and Centro in the hidden labels are, so the state
        // becomes Existente and the edit counts as a rename. With empty labels no district was
        // shown, and the state becomes Novo.
        const Resposta lembrado = lblChecaCid->text().isEmpty()
                                      ? Resposta::NaoEncontrado
                                      : buscaBairro(lblChecaCid->text(), lblChecaBairro->text());
        if (lembrado == Resposta::SemResposta) return;
        setEstado(lembrado == Resposta::Encontrado ? EstadoRegistro::Existente : EstadoRegistro::Novo);
    }
    txtCep->setFocus();
}

// The district the lookup handed back: shown, or a new one when it is not stored.
Resposta FrmBairro::mostraEscolhido() {
    // Unlike procuraBairro, this ignores the hidden labels: a district picked in the lookup is not
    // an edit of the one shown before.
    const Resposta resposta = buscaBairro(Txtcidade->text(), TxtBairro->text());
    if (resposta == Resposta::Encontrado)
        mostraBairro();
    else if (resposta == Resposta::NaoEncontrado)
        setEstado(EstadoRegistro::Novo);
    return resposta;
}

Resposta FrmBairro::buscaBairro(const QString& cidade, const QString& bairro) {
    // The key parts go in the order city, district. A hit leaves bairros_ on the row that
    // mostraBairro then reads.
    return procura(bairros_, QStringLiteral("Bairro2"), {cidade, bairro});
}

// Every field is cleared first, so that nothing of the district shown before stays.
void FrmBairro::mostraBairro() {
    limpaColunas(dadosDoBairro(*this));
    mostraColunas(bairros_, dadosDoBairro(*this));
    // The key is taken from the row and not from the boxes, so it keeps the stored spelling.
    // mostrada_ gets it in the order city, district, and CmdExcluir_Click reads it by those
    // positions.
    lblChecaCid->setText(bairros_[QStringLiteral("Cidade")].toString());
    lblChecaBairro->setText(bairros_[QStringLiteral("Descricao")].toString());
    mostrada_.guarda(bairros_, QVariantList{lblChecaCid->text(), lblChecaBairro->text()},
                     {.so = camposDasColunas(colunas(*this))});
    setEstado(EstadoRegistro::Existente);
}

void FrmBairro::CmdPesquisa_Click() {
    if (Txtcidade->text().isEmpty()) {
        Txtcidade->setFocus();
        Mensagem->setText(QStringLiteral("Primeiro selecione uma cidade!"));
        return;
    }
    TxtBairro->clear();
    Sessao().CodigoSelecionadoBairro.clear();
    escolheEm(QStringLiteral("PesquisaBairro"), &Session::CodigoSelecionadoCidade, Txtcidade->text().trimmed());
    TxtBairro->setText(Sessao().CodigoSelecionadoBairro);
    if (TxtBairro->text().isEmpty()) {
        TxtBairro->setFocus();
        setEstado(EstadoRegistro::Ocioso);
        return;
    }
    if (mostraEscolhido() != Resposta::Encontrado) return;
    txtCep->setFocus();
}

// ---- the CEP box ------------------------------------------------------------

void FrmBairro::txtCep_GotFocus() {
    if (TxtBairro->text().isEmpty()) {
        TxtBairro->setFocus();
        return;
    }
    txtCep->setSelection(1, 10);
}

void FrmBairro::txtCep_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

// ---- commands ---------------------------------------------------------------

bool FrmBairro::validaCampos(const QString& cidadeVazia, const QString& bairroVazio) {
    if (Txtcidade->text().isEmpty()) {
        mensagem(cidadeVazia, 64, true);
        Txtcidade->setFocus();
        return false;
    }
    if (TxtBairro->text().isEmpty()) {
        mensagem(bairroVazio, 64, true);
        TxtBairro->setFocus();
        return false;
    }
    return true;
}

void FrmBairro::preencheLinha(db::Recordset& rs) { gravaColunas(rs, colunas(*this), true, nullptr); }

void FrmBairro::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (!validaCampos(QStringLiteral("O campo da cidade não deve ficar vazio."),
                      QStringLiteral("O campo do bairro não deve ficar vazio.")))
        return;
    // The pair is sought again at the moment of saving, since the boxes may have changed after the
    // last search or another desk may have stored it. Without an answer nothing is written and the
    // entry stays.
    const Resposta existente = buscaBairro(Txtcidade->text(), TxtBairro->text());
    if (existente == Resposta::SemResposta) return;
    if (existente == Resposta::Encontrado) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL!!! Você está tentando gravar um bairro já cadastrado no sistema com a "
                                "mesma cidade, VERIFIQUE."),
                 16);
        encerraComando();
        return;
    }
    const Gravacao gravacao = gravaRegistroNovo(
        bairros_, [this](db::Recordset& rs) { preencheLinha(rs); },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."));
    if (gravacao != Gravacao::Gravada) return;
    // The name has to be read before encerraComando empties the box; it is left in the session for
    // the caller.
    Sessao().CodigoSelecionadoBairro = TxtBairro->text();
    Sessao().CodigoSelecionadoCidade.clear();
    encerraComando();
}

// The district changed is the one on screen; it never moves to another city.
void FrmBairro::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (!validaCampos(QStringLiteral("O campo referente ao nome da cidade não deve ficar vazio."),
                      QStringLiteral("O campo da descrição do bairro não deve ficar vazio.")))
        return;
    // The district shown is sought and compared with what was shown inside
    // the write, whatever the boxes hold by now: another desk may delete or
    // change it meanwhile.
    if (mostrada_.vazia()) {
        encerraComando();
        return;
    }
    std::optional<LinhaMostrada::Situacao> situacao;
    bool outraCidade = false;
    const bool alterou = altera(bairros_, [this](db::Recordset& rs) { preencheLinha(rs); }, [&] {
        situacao = mostrada_.confere(bairros_, QStringLiteral("Bairro2"));
        // Cities are compared in upper case: a shown Santos passes when the box holds SANTOS, but
        // Campinas stops the write and sets outraCidade. The district name is not compared, so a
        // rename within the city goes through.
        outraCidade = situacao == LinhaMostrada::Situacao::Igual &&
                      bairros_[QStringLiteral("Cidade")].toString().toUpper() != Txtcidade->text().toUpper();
        return situacao == LinhaMostrada::Situacao::Igual && !outraCidade;
    });
    // What was typed stays on screen when another desk changed or deleted the district.
    if (linhaMudou(situacao, Entrada::Registro)) return;
    if (outraCidade) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL!!! Você não pode alterar o nome da cidade e fazer alteração no registro."),
                 16);
    } else if (!alterou) {
        // The write did not happen for some other reason; the boxes and the remembered row stay,
        // so the change can be tried again.
        return;
    } else {
        Sessao().CodigoSelecionadoBairro = TxtBairro->text();
        Sessao().CodigoSelecionadoCidade.clear();
    }
    encerraComando();
}

void FrmBairro::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    if (confirmaExclusao(QStringLiteral("Deseja excluir o registro atual?")) && !mostrada_.vazia()) {
        const QVariantList& chave = mostrada_.chave();
        // Both boxes must still name the remembered district, apart from upper and lower case. The
        // key is indexed here, so the test for an empty memory has to come before this.
        const bool editado = chave[0].toString().toUpper() != Txtcidade->text().toUpper() ||
                             chave[1].toString().toUpper() != TxtBairro->text().toUpper();
        if (editado) {
            mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode alterar a cidade ou o bairro e tentar fazer "
                                    "modificações ou exclusão no mesmo registro."),
                     16);
        } else {
            // When the row was not deleted the form stays as it is, and the clearing below is
            // skipped.
            if (!excluiMostrada(bairros_, QStringLiteral("Bairro2"), mostrada_, Entrada::Registro)) return;
            Sessao().CodigoSelecionadoCidade.clear();
        }
    }
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
}

void FrmBairro::CmdLimpar_Click() {
    RegistroBase::CmdLimpar_Click();
    // Form_Load would otherwise put this city back into the box when the form is next opened.
    Sessao().CodigoSelecionadoCidade.clear();
}

// The common ending of saving and changing, also after some refusals. The state is set last, so
// that the form ends idle whatever the change handlers did while the boxes were emptied.
void FrmBairro::encerraComando() {
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}
