/*
 * Builds the authoriser form on RegistroPadrao, which gets its table, indexes and messages from
 * configuracao, and adds a position with its own lookup. Control runs from code to name to
 * position: confirmaDescricao finds a record or starts one, the position is sought in cargos_, and
 * a hit moves the focus to the command buttons. Form_Load must have opened cargos_ before a
 * position can be looked up, and exigeCodigosProprios demands a stored position through that same
 * recordset.
 */
#include "registries/FrmAutorizadores.h"

#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <QFont>

namespace {

const QString CargoNaoCadastrado = QStringLiteral("Atenção!!! Este cargo não está cadastro. Deseja cadastrar?");

// The key index Autorizacao1 goes with the field codigo and the description index Autorizacao2
// with nome, so a field and its index have to be changed together. The position is not part of
// this; criaCampoCargo adds it.
ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmAutorizadores"),
                       .titulo = QStringLiteral("Cadastro de Autorizadores"),
                       .largura = 5535, .altura = 2880, .topoBotoes = 2400,
                       .topicoAjuda = QStringLiteral("Autorizadores"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de autorizadores.")},
            .tabela = QStringLiteral("Autorizacao"), .indiceChave = QStringLiteral("Autorizacao1"),
            .indiceDescricao = QStringLiteral("Autorizacao2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("nome"),
            .tipoChave = TipoChave::Numerada,
            .rotuloChave = QStringLiteral("Código"), .caixaDescricao = QStringLiteral("TxtNome"),
            .rotuloDescricao = QStringLiteral("Nome"),
            .dicaChave = QStringLiteral("Digite aqui o código do autorizador."),
            .dicaDescricao = QStringLiteral("Digite aqui o nome do autorizador."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de autorizadores cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoAutorizador,
            .pesquisa = QStringLiteral("PesquisaAutorizador"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do autorizador não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de nome do autorizador não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um autorizador já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do autorizador de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// TxtCodigo and TxtNome are only other names for the base's key and description boxes, so the base
// has to be built before they can be set.
FrmAutorizadores::FrmAutorizadores(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), TxtNome(TxtDescricao) {
    criaCampoCargo();
}

FrmAutorizadores::~FrmAutorizadores() = default;

void FrmAutorizadores::criaCampoCargo() {
    ui::setWidthTwips(*TxtNome, 4095);
    Label3 = criaRotulo(Frame1, QStringLiteral("Cargo"), 240, 1200, 800);
    TxtCodCargo = criaCaixa(Frame1, QStringLiteral("TxtCodCargo"), 3, QStringLiteral("Digite aqui o código do cargo."));
    ui::setGeometryTwips(*TxtCodCargo, 1080, 1170, 495, 315);
    CmdPesquisa1 = new ui::CommandButton(Frame1);
    CmdPesquisa1->setObjectName("CmdPesquisa1");
    CmdPesquisa1->setText(QStringLiteral("..."));
    CmdPesquisa1->setAutoDefault(false);
    ui::setHint(*CmdPesquisa1, QStringLiteral("Abre uma janela de consulta de cargos cadastrados."));
    ui::setGeometryTwips(*CmdPesquisa1, 1590, 1170, 375, 315);
    LblDescricao = criaRotulo(Frame1, QString(), 2040, 1200, 3000);
    LblDescricao->setObjectName("LblDescricao");
    LblDescricao->setFont(QFont(QStringLiteral("Courier New"), 9));

    // Only the position column carries a message for an empty box. The description label is bound
    // to a column too, so its text has to match the code beside it.
    adicionaCampo(
        {colunaDe::texto("codcargo", TxtCodCargo), QStringLiteral("O campo de codigo do cargo não deve ficar vazio.")});
    adicionaCampo({colunaDe::botao(CmdPesquisa1)});
    adicionaCampo({colunaDe::texto("desccargo", LblDescricao)});

    // Handlers are matched by object name, so this comes after the controls have been created and
    // named.
    ui::connectHandlersByName(*this);
}

void FrmAutorizadores::Form_Load() {
    RegistroPadrao::Form_Load();
    // The base may have unloaded the form already, and then no further table is opened.
    if (!isLoaded()) return;
    cargos_ = abreTabela(QStringLiteral("Cargo"), QStringLiteral("Cargo1"));
    if (!cargos_.isOpen()) unload();
}

void FrmAutorizadores::ChecaGravacao() { gravaNovo(); }

// Enter on a name: the authoriser of that name, or a new one under the code on screen.
void FrmAutorizadores::confirmaDescricao() {
    // A found name shows its record. No answer leaves the screen as it is, since the name might be
    // stored; only a name known to be absent goes on to start a new record.
    const Resposta resposta = buscaDescricao(TxtNome->text());
    if (resposta == Resposta::Encontrado) {
        mostraRegistro();
        TxtCodCargo->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (TxtCodigo->text().isEmpty()) {
        mensagem(textos().novoSemChave, 16);
        limpaDescricaoEExtras();
        TxtCodigo->clear();
        TxtCodigo->setFocus();
        return;
    }
    marcaNovo();
    TxtCodCargo->setFocus();
}

void FrmAutorizadores::TxtCodCargo_Change() {
    // Text that is not numeric empties the whole box, not just its last character. The next line
    // then sees the empty box and removes the description, which would otherwise stand beside no
    // code.
    if (!TxtCodCargo->text().isEmpty() && !br::isNumeric(TxtCodCargo->text())) TxtCodCargo->clear();
    if (TxtCodCargo->text().isEmpty()) LblDescricao->clear();
}

// The position belongs to an authoriser whose code and name are on screen.
// A code box whose proposal met a held file holds the code the save takes.
void FrmAutorizadores::TxtCodCargo_GotFocus() {
    if (FaltaPreencher(*TxtCodigo)) {
        TxtCodigo->setFocus();
        return;
    }
    if (!TxtNome->text().isEmpty()) return;
    TxtNome->setFocus();
    // Only a code that equals the proposal, or one still to be proposed, is marked as new here;
    // any other code leaves the state as it was.
    if (naProposta()) marcaNovo();
}

bool FrmAutorizadores::naProposta() const {
    return TxtCodigo->text() == proposta() || PropostaPorFazer(*TxtCodigo);
}

void FrmAutorizadores::TxtCodCargo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        keyAscii = QChar(keyAscii).toUpper().unicode();
        return;
    }
    keyAscii = 0;
    if (TxtCodCargo->text().isEmpty()) {
        TxtCodCargo->setText(escolheEm(QStringLiteral("PesquisaCargo"), &Session::CodigoSelecionadoCargo));
        if (!TxtCodCargo->text().isEmpty() && mostraCargo() == Resposta::Encontrado) segueAposCargo();
        return;
    }
    // The typed number is formatted with width 3 before the search and written back, so the code
    // sought is also the code left in the box.
    TxtCodCargo->setText(FormataCodigo(TxtCodCargo->text().toLongLong(), 3));
    const Resposta resposta = mostraCargo();
    if (resposta == Resposta::Encontrado) {
        segueAposCargo();
        return;
    }
    // Unread, the position may well be stored: nothing is asked, the code stays.
    if (resposta == Resposta::SemResposta) return;
    if (!pergunta(CargoNaoCadastrado)) {
        TxtCodCargo->clear();
        TxtCodCargo->setFocus();
        return;
    }
    // Emptying the box also removes the description, through TxtCodCargo_Change. The code that
    // FrmCargo hands back is then looked up like a typed one, so the focus moves on only if it is
    // really found.
    TxtCodCargo->clear();
    TxtCodCargo->setText(escolheEm(QStringLiteral("FrmCargo"), &Session::CodigoSelecionadoCargo));
    if (TxtCodCargo->text().isEmpty()) {
        TxtCodCargo->setFocus();
        return;
    }
    if (mostraCargo() == Resposta::Encontrado) segueAposCargo();
}

void FrmAutorizadores::CmdPesquisa1_Click() {
    if (FaltaPreencher(*TxtCodigo)) {
        TxtCodigo->setFocus();
        return;
    }
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        if (naProposta()) marcaNovo();
        return;
    }
    // The old description goes before the lookup opens, so that it cannot remain beside a chosen
    // code that is then not found.
    LblDescricao->clear();
    TxtCodCargo->setText(escolheEm(QStringLiteral("PesquisaCargo"), &Session::CodigoSelecionadoCargo));
    if (TxtCodCargo->text().isEmpty()) {
        TxtCodCargo->setFocus();
        return;
    }
    if (mostraCargo() == Resposta::Encontrado) segueAposCargo();
}

// A position kept unread while another desk held the file, or deleted since
// it was shown, stores no authoriser.
void FrmAutorizadores::exigeCodigosProprios() {
    ExigeECompletaCadastrado(cargos_, QStringLiteral("Cargo1"), *TxtCodCargo, 3, SemOfertaDeCadastro(CargoNaoCadastrado),
                             [this] { LblDescricao->setText(cargos_[QStringLiteral("Descricao")].toString()); });
}

// Reads the description from the row that procura left current in cargos_, so the row is touched
// only after a hit. On other results the label keeps its text and the callers decide from the
// answer.
Resposta FrmAutorizadores::mostraCargo() {
    const Resposta resposta = procura(cargos_, QStringLiteral("Cargo1"), {TxtCodCargo->text()});
    if (resposta == Resposta::Encontrado) LblDescricao->setText(cargos_[QStringLiteral("Descricao")].toString());
    return resposta;
}

void FrmAutorizadores::segueAposCargo() { focaPrimeiroHabilitado({CmdGravar, CmdAlterar}); }
