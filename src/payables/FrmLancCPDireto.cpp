#include "payables/FrmLancCPDireto.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "core/TitulosDoDocumento.h"
#include "core/ValidaData.h"
#include "payables/CaixasCP.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/PropostaDeCodigo.h"

#include <algorithm>

namespace {

constexpr int Altura = 4020;
constexpr int Linha[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3180};
constexpr int LarguraControle = 5;

// Leaves the write undone when the bill is stored already: the user is told
// once nothing holds the database any more.
struct DocumentoCadastrado : std::runtime_error {
    DocumentoCadastrado() : std::runtime_error("documento cadastrado") {}
};

const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

QString hoje() { return Clock::today().toString(QStringLiteral("dd/MM/yyyy")); }

// A year typed in part is completed in the current century, and a date that
// is still no date is refused with this window's own message.
bool dataDoSeculo(ui::MaskEdBox& caixa) { return ValidaData(caixa, AnoDigitado::SeculoAtual, MensagemData); }

// The bill is typed as on the shared layout, but for its dates, its account
// of digits only and the processing date that takes today's when left empty.
CabecalhoCP::Estilo estiloDoDireto() {
    CabecalhoCP::Estilo e = LancamentoCP::estiloDoLancamento();
    e.validaData = dataDoSeculo;
    e.grupoSoDigitos = true;
    e.processamentoDeHoje = true;
    return e;
}

}  // namespace

FrmLancCPDireto::FrmLancCPDireto(QWidget* parent)
    : LancamentoCP(configuracaoDoLancamento(QStringLiteral("FrmLancCPDireto"),
                                            QStringLiteral("Lançamento Direto no Contas a Pagar"), Altura),
                   parent, estiloDoDireto()) {
    Frame1->hide();
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, CmdLimpar}) b->hide();
    criaCampos();
    criaCaixasDeRegistro();
    ligaCampos();
    ordenaTabulacao(ordemDeEntrada(colunas()));
    // The number box is never entered: leaving any box makes the proposal a
    // held file kept unread as the window opened.
    aoDeixarUmaCaixa_ = PropoeAoDeixarUmaCaixa(*this, [this] { propoeControleNaoLido(); });
}

FrmLancCPDireto::~FrmLancCPDireto() { disconnect(aoDeixarUmaCaixa_); }

// The number is taken as the bill is saved: its box comes after the save.
// The commands keep the state the save leaves them in.
ColunasDoRegistro FrmLancCPDireto::colunas() const {
    ColunasDoRegistro c = Cabecalho->colunas({}, "QuantidadeParcelas");
    c.insert(c.end(), {
                          colunaDe::botao(CmdGravar).aberta(),
                          colunaDe::codigo("Controle", Cabecalho->TxtControle).guarda(Guarda::Mostrado),
                          colunaDe::botao(CmdFechar).aberta(),
                      });
    return c;
}

// ---- controls -------------------------------------------------------------------------

void FrmLancCPDireto::criaCampos() {
    criaControle(Linha[0]);
    // The number is proposed, never typed; the box still takes the focus and its keys.
    Cabecalho->TxtControle->setReadOnly(true);
    CabecalhoCP& cabecalho = *Cabecalho;
    // The captions of this window are known by no name.
    auto lugar = [](const char* texto, int topo) { return ParteCP::Lugar{nullptr, texto, Legenda, 1560, Campo, topo}; };
    const ParteCP::Lugar empresa{nullptr, "Empresa.:", 3000, 900, 3960, Linha[0]};
    cabecalho.criaCodigo(CabecalhoCP::LinhaEmpresa, empresa, "CmdPesquisa1");
    criaDocumento(Linha[1]);
    cabecalho.criaCodigo(CabecalhoCP::LinhaFornecedor, lugar("Fornecedor.....:", Linha[2]), "CmdPesquisa3");
    cabecalho.criaCodigo(CabecalhoCP::LinhaGrupo, lugar("Conta..........:", Linha[3]), "CmdPesquisa4");
    CmdPesquisa7 =
        cabecalho.criaCodigo(CabecalhoCP::LinhaAutoriza, lugar("Autoriza Compra:", Linha[4]), "CmdPesquisa7").botao;
    criaObservacao(Linha[5]);
    criaDatasEValor(Linha[6], Linha[7]);

    CmdGravar->setText(QStringLiteral("&Grava"));
    ui::setHint(*CmdGravar, QStringLiteral("Grava o registro contido nos campos."));
    ui::setGeometryTwips(*CmdGravar, 9780, 120, 975, 855);
    CmdFechar->setText(QStringLiteral("Fecha"));
    // The close button ends the due date's row.
    ui::setGeometryTwips(*CmdFechar, 9780, Linha[7] + 315 - 855, 975, 855);
    ui::setGeometryTwips(*Mensagem, 120, Linha[7] + 480, 10650, 255);
}

void FrmLancCPDireto::criaCaixasDeRegistro() {
    // The account is refused aloud, and keeps the focus until it is right.
    const QString conta = QStringLiteral("Atenção!!! Esta conta não está cadastrada.");
    std::tie(Empresa, TipoDoc, Fornecedor, Grupo, Autoriza) = Cabecalho->criaCaixasDeRegistro({
        .empresa = TextosQuePerguntam("ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar.",
                                      "Abre uma janela de consulta de empresas cadastradas."),
        .tipoDoc = TextosQuePerguntam("ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?",
                                      "Digite aqui o código do tipo de documento ou Pressione <Enter> p/ consultar.",
                                      "Abre uma janela de consulta de tipos de documentos cadastrados."),
        .fornecedor = TextosQuePerguntam("ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?",
                                         "Digite aqui o código do fornecedor ou Pressione <Enter> p/ consulta.",
                                         "Abre uma janela de consulta de fornecedores cadastrados."),
        .grupo = {conta + QStringLiteral(" Deseja cadastrar?"), conta,
                  QStringLiteral("Digite aqui o plano de conta ou pressione <Enter> para consultar."),
                  QStringLiteral("Abre uma janela de consulta de grupos cadastrados.")},
        .autoriza = TextosQuePerguntam("ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?",
                                       "Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar.",
                                       "Abre uma janela de consulta de autorizadores cadastrados."),
        .codigoDoGrupo = CodigoCP::PlanoConta,
        .depoisDoGrupo = {Cabecalho->TxtAutoriza},
        .antesDoAutorizador = Cabecalho->TxTGrupo,
        .empresaSemAnterior = true,
        // The number is proposed as the window opens: the company waits for nothing.
        .antesDaEmpresa = nullptr,
    });
    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
    // The authoriser's lookup waits for the amount.
    Autoriza->botaoEsperaPor = [this]() -> QWidget* {
        return Cabecalho->TxtValor->text().isEmpty() ? Cabecalho->TxtValor : nullptr;
    };
}

void FrmLancCPDireto::ligaCampos() {
    ui::connectHandlersByName(*this);
    connect(Cabecalho->TxtControle, &QLineEdit::textChanged, this,
            [this] { apagaSeNaoForNumero(*Cabecalho->TxtControle); });
    connect(&ui::MouseEvents::of(*Cabecalho->TxtControle), &ui::MouseEvents::click, this,
            [this] { CmdGravar->setEnabled(false); });
    Cabecalho->liga(*this);
}

void FrmLancCPDireto::aposValor() {
    if (CmdGravar->isEnabled() && CmdGravar->isVisible())
        CmdGravar->setFocus();
    else
        CmdFechar->setFocus();
}

// ---- opening ----------------------------------------------------------------------------

bool FrmLancCPDireto::AbreTabela() {
    std::vector<std::function<void()>> aberturas = {[this] {
        Sessao().BancoDados.openTableOrDefer(TabContaPagar, QStringLiteral("ContaPagar"), QStringLiteral("ContaPagar1"));
    }};
    for (CaixaDeRegistro* caixa : {Empresa.get(), TipoDoc.get(), Fornecedor.get(), Grupo.get(), Autoriza.get()})
        aberturas.push_back([caixa] { caixa->abre(); });
    return abreTabelas(aberturas);
}

void FrmLancCPDireto::Form_Load() {
    CmdGravar->setEnabled(false);
    if (!abreBanco()) return;
    AbreTabela();
    Cabecalho->TxtData->setText(hoje());
    centraNaTela();
    escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximoControle(), LarguraControle));
    CmdGravar->setEnabled(true);
    recebeNota();
}

// The bill handed over by the closed maintenance note or the stock entry;
// any other opener fills nothing.
void FrmLancCPDireto::recebeNota() {
    const Session& sessao = Sessao();
    if (sessao.OrigemChamada != QStringLiteral("ManutencaoVeiculo") &&
        sessao.OrigemChamada != QStringLiteral("EntradaProduto"))
        return;
    notaEntregue_ = std::make_unique<NotaAPagar>(sessao.NotaAPagarEntregue);
    Cabecalho->mostraNota(*notaEntregue_);
}

void FrmLancCPDireto::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    teclaDaJanela(keyCode, {Cabecalho->TxtEmissao, Cabecalho->TxtData, Cabecalho->TxtVencimento});
}

// ---- the control number -------------------------------------------------------------------

void FrmLancCPDireto::TxtControle_GotFocus() {
    if (Cabecalho->TxtControle->text().isEmpty())
        escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximoControle(), LarguraControle));
    CmdGravar->setEnabled(false);
    Cabecalho->TxtControle->selectAll();
}

void FrmLancCPDireto::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    confereControle();
    focusNextChild();
}

void FrmLancCPDireto::TxtControle_LostFocus() { confereControle(); }

void FrmLancCPDireto::confereControle() {
    // The number proposed here is a new bill's, even when another desk stored
    // it since: read again, the next free one takes its place.
    const bool proposto = codigoProposto(Cabecalho->TxtControle->text());
    const QString proximo = CodigoDaProposta(proximoControle(), LarguraControle);
    const QString digitado = CodigoDigitado(Cabecalho->TxtControle->text(), LarguraControle);
    if (proposto || digitado.isEmpty() || digitado > proximo) {
        escreveProposta(*Cabecalho->TxtControle, proximo);
        CmdGravar->setEnabled(true);
        return;
    }
    Cabecalho->TxtControle->setText(digitado);
    const Resposta resposta = procura(TabContaPagar, QStringLiteral("ContaPagar1"), {digitado});
    // Unread, the bill may well be stored: it is never offered for saving as a new one.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        CmdGravar->setEnabled(true);
        return;
    }
    if (TabContaPagar[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) CmdGravar->hide();
}

// ---- document number and duplicates ----------------------------------------------------------

Resposta FrmLancCPDireto::ChecaDocumento() {
    try {
        if (!Cabecalho->outroTituloDoDocumento(TabContaPagar)) return Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return Resposta::SemResposta;
    }
    avisaDocumentoCadastrado(TabContaPagar[QStringLiteral("Baixado")].toString() != QStringLiteral("N"));
    return Resposta::Encontrado;
}

void FrmLancCPDireto::avisaDocumentoCadastrado(bool baixado) {
    mensagem(QStringLiteral("ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado em "
                            "nossos arquivos. VERIFIQUE!!!"),
             16, true);
    if (baixado)
        CmdGravar->hide();
    else
        CmdGravar->setEnabled(false);
}

// One bill is one payable: stored as one title under its document, or split
// into instalments that know their bill. And a note handed over is stored at
// the total it has at the moment of the write.
bool FrmLancCPDireto::confereNaEscrita(const db::Database& banco) {
    notaRecusada_.clear();
    const std::vector<TituloDoDocumento> titulos = Cabecalho->titulosDoDocumento(banco);
    if (!titulos.empty()) {
        documentoBaixado_ = titulos.front().baixado;
        return false;
    }
    notaRecusada_ = notaMudada(banco);
    return notaRecusada_.isEmpty();
}

QString FrmLancCPDireto::notaMudada(const db::Database& banco) const {
    if (!notaEntregue_ || !notaEntregue_->TotalAtual) return {};
    const std::optional<Currency> total = notaEntregue_->TotalAtual(banco);
    if (!total)
        return QStringLiteral("Atenção!!! Esta nota foi excluída em outro terminal depois de mostrada nesta tela. "
                              "Nada foi gravado.");
    if (*total == notaEntregue_->Total) return {};
    return QStringLiteral("Atenção!!! O total desta nota foi alterado em outro terminal depois de mostrado nesta "
                          "tela: era %1 e agora é %2. Nada foi gravado. Lance a nota no contas a pagar novamente "
                          "pelo novo total.")
        .arg(notaEntregue_->Total.toString(2), total->toString(2));
}

void FrmLancCPDireto::avisaRecusa() {
    if (notaRecusada_.isEmpty()) {
        avisaDocumentoCadastrado(documentoBaixado_);
        return;
    }
    mensagem(notaRecusada_, 16, true);
    CmdGravar->setEnabled(false);
}

// ---- saving -----------------------------------------------------------------------------------

bool FrmLancCPDireto::ValidaTitulo() {
    const std::optional<Exigencia> falta = PrimeiraFalta(Cabecalho->exigencias());
    if (falta) {
        mensagem(QString::fromUtf8(falta->texto), 64, true);
        if (falta->campo->isEnabled()) falta->campo->setFocus();
        return false;
    }
    // A date box left with no date in it would store nothing there:
    // refused before anything is written.
    return Cabecalho->datasValidas();
}

// A new title owes its whole amount.
void FrmLancCPDireto::GravaDados(db::Recordset& rs) const {
    GravaTituloAberto(rs, tituloDigitado());
}

bool FrmLancCPDireto::GravaTitulo(const QString& proposto) {
    const db::Database& banco = Sessao().BancoDados;
    for (;;) {
        bool naFicha = false;
        try {
            db::Transaction escrita(banco);
            exigeCodigosDoTitulo();
            // The same bill handed over on another desk may have been stored
            // since the check on screen: one bill is one title.
            if (!confereNaEscrita(banco)) throw DocumentoCadastrado();
            // Another desk may store the number first: the next one is taken.
            db::Recordset contas = banco.openTable(QStringLiteral("ContaPagar"));
            const QString controle = InsereComProximoCodigo(
                banco, contas, {QStringLiteral("ContaPagar"), QStringLiteral("Controle"), LarguraControle}, proposto,
                [this](db::Recordset& rs) { GravaDados(rs); });
            naFicha = true;
            LancaFichaFornecedor(banco, Cabecalho->ficha(controle));
            escrita.commit();
            Cabecalho->TxtControle->setText(controle);
            gravouNumero(proximoControle_, proposto, controle);
            return true;
        } catch (const DocumentoCadastrado&) {
            avisaRecusa();
            return false;
        } catch (const CodigoNaoCadastrado& codigo) {
            AvisaNaoCadastrado(codigo);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            mensagem(recusa.mensagem(), 16, true);
            return false;
        } catch (const db::Error& erro) {
            // A file another desk holds undid the write: told so, and the
            // bill stays on screen to be saved once it is free. An error the
            // program has words for is told in them, and asks nothing.
            FalhaDoComando pergunta =
                naFicha ? PerguntaDaFicha()
                        : perguntaDeGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."));
            pergunta.conhecidoNasPalavrasDoPrograma = true;
            if (TentaDeNovo(erro, pergunta) != RespostaAoErro::Repete) return false;
        }
    }
}

void FrmLancCPDireto::ofereceFichaDeCliente() {
    if (!pergunta(QStringLiteral("Deseja redirecionar este lançamento para a ficha de CLIENTE?"))) return;
    Sessao().OrigemChamada = QStringLiteral("CPagar");
    ui::showModalForm(QStringLiteral("FrmLancCliente"));
}

void FrmLancCPDireto::CmdGravar_Click() {
    if (!CmdGravar->isEnabled() || !CmdGravar->isVisible()) return;
    propoeControleNaoLido();
    if (!ValidaTitulo()) return;
    // The number this window proposed is tried first, so that the user hears
    // when another desk took it; the write takes the next free one otherwise.
    const QString proposto = numeroProposto(*Cabecalho->TxtControle);
    if (DigitosIniciais(Cabecalho->TxtParcela->text()) > 1) {
        // The grid is filled in by hand: a document stored already is told
        // before it opens, and one the file held by another desk left
        // unchecked opens nothing. Its write checks the document again.
        if (ChecaDocumento() != Resposta::NaoEncontrado) return;
        ParcelasCP modo(*this);
        FrmParcelas grade(modo);
        grade.showModal();
        const QString retorno = grade.Retorno;
        // The grid stored the instalments: nothing more here. A grid that
        // could not store them leaves the bill on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) {
            LimpaCampos();
            CmdGravar->setEnabled(false);
            return;
        }
        if (retorno != QStringLiteral("Cancelado")) return;
        Cabecalho->TxtParcela->setText(QStringLiteral("01"));
    }
    // A bill that did not reach the database stays on screen, with no offer.
    if (!GravaTitulo(proposto)) return;
    ofereceFichaDeCliente();
    LimpaCampos();
    CmdGravar->setEnabled(false);
}

// ---- clearing ---------------------------------------------------------------------------------

void FrmLancCPDireto::LimpaCampos() {
    LimpaCamposFoco();
    for (QWidget* botao : Cabecalho->pesquisasECalendarios()) {
        botao->show();
        botao->setEnabled(true);
    }
    travaColunas(colunas(), false);
    if (Cabecalho->TxtControle->isEnabled()) Cabecalho->TxtControle->setFocus();
}

void FrmLancCPDireto::LimpaCamposFoco() {
    notaEntregue_.reset();
    limpaCamposDoTitulo();
    Cabecalho->TxtParcela->setEnabled(true);
    repousaCampos();
    CmdGravar->show();
    if (Cabecalho->TxtControle->isEnabled()) Cabecalho->TxtControle->setFocus();
}
