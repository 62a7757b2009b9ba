#include "registries/FrmCidade.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/Cep.h"
#include "registries/EventosDaCaixa.h"

#include <QFont>

namespace {

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmCidade"), .titulo = QStringLiteral("Cadastro de Cidade"),
            .largura = 7560, .altura = 2880, .topoBotoes = 2400, .topicoAjuda = QStringLiteral("Cidade"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de cidades.")};
}

}  // namespace

FrmCidade::FrmCidade(QWidget* parent) : RegistroBase(configuracao(), parent) { criaControles(); }

FrmCidade::~FrmCidade() = default;

void FrmCidade::criaControles() {
    using J = FrmCidade;
    Label4 = criaRotulo(Frame1, QStringLiteral("Cidade"), 240, 300, 800);
    TxtCidade = criaCaixa(Frame1, QStringLiteral("TxtCidade"), 45, QStringLiteral("Digite aqui a cidade."));
    TxtCidade->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtCidade->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtCidade, 1080, 270, 5535, 315);
    CmdPesquisa1 = new ui::CommandButton(Frame1);
    CmdPesquisa1->setObjectName("CmdPesquisa1");
    ui::setHint(*CmdPesquisa1, QStringLiteral("Abre uma janela de consulta de cidades cadastradas."));
    ui::setGeometryTwips(*CmdPesquisa1, 6630, 270, 375, 315);

    Label3 = criaRotulo(Frame1, QStringLiteral("Estado"), 240, 750, 800);
    TxtSigla = criaCaixa(Frame1, QStringLiteral("TxtSigla"), 2, QStringLiteral("Digite aqui a sigla do estado."));
    ui::setGeometryTwips(*TxtSigla, 1080, 720, 375, 315);
    CmdPesquisa = new ui::CommandButton(Frame1);
    CmdPesquisa->setObjectName("CmdPesquisa");
    ui::setHint(*CmdPesquisa, QStringLiteral("Abre uma janela de consulta de estados cadastrados."));
    ui::setGeometryTwips(*CmdPesquisa, 1470, 720, 375, 315);
    LblDescricao = criaRotulo(Frame1, QString(), 1950, 750, 4500);
    LblDescricao->setObjectName("LblDescricao");
    LblDescricao->setFont(QFont(QStringLiteral("Courier New"), 9));

    Label5 = criaRotulo(Frame1, QStringLiteral("CEP"), 240, 1200, 800);
    Label2 = criaRotulo(Frame1, QString(), 1020, 1140, 1575);
    Label2->setObjectName("Label2");
    ui::setHint(*Label2, QStringLiteral("Digite aqui o CEP da cidade."));
    TxtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("TxtCep"));
    ui::setGeometryTwips(*TxtCep, 1080, 1170, 1455, 315);

    for (ui::CommandButton* botao : {CmdPesquisa, CmdPesquisa1}) {
        botao->setText(QStringLiteral("..."));
        botao->setAutoDefault(false);
    }
    ligaCaixa<J>(*this, TxtCidade, {.Change = &J::TxtCidade_Change, .KeyPress = &J::TxtCidade_KeyPress});
    ligaCaixa<J>(*this, TxtSigla, {.Change = &J::TxtSigla_Change, .GotFocus = &J::TxtSigla_GotFocus,
                                   .KeyPress = &J::TxtSigla_KeyPress, .LostFocus = &J::TxtSigla_LostFocus});
    ui::connectHandlersByName(*this);
    // The gates before the boxes' own focus handlers, which then find the focus moved on.
    ligaFluxoDeEntrada(*this, colunas());
    ligaCaixa<J>(*this, TxtCep, {.GotFocus = &J::TxtCep_GotFocus, .KeyPress = &J::TxtCep_KeyPress});
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// The state box lets the focus in only once a name was confirmed: its own handler guards it.
ColunasDoRegistro FrmCidade::dadosDaCidade() const {
    return {
        colunaDe::texto("Estado", TxtSigla).enterDaJanela(),
        colunaDe::botao(CmdPesquisa),
        colunaDe::texto("descestado", LblDescricao),
        colunaDe::texto("Cep", TxtCep).formato(Exibicao::ComDigito).limpaCom(CepLimpo).portao(TxtSigla).enterDaJanela(),
    };
}

ColunasDoRegistro FrmCidade::colunas() const {
    ColunasDoRegistro colunas = {
        colunaDe::texto("Municipio", TxtCidade).enterDaJanela(),
        colunaDe::botao(CmdPesquisa1),
    };
    const ColunasDoRegistro dados = dadosDaCidade();
    colunas.insert(colunas.end(), dados.begin(), dados.end());
    return colunas;
}

void FrmCidade::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    cidades_ = abreTabela(QStringLiteral("Cidade"), QStringLiteral("Cidade2"));
    estados_ = abreTabela(QStringLiteral("Estado"), QStringLiteral("Estado1"));
    if (!cidades_.isOpen() || !estados_.isOpen()) {
        unload();
        return;
    }
    TxtCep->setText(CepLimpo);
    centreOnScreen();
    TxtCidade->setText(Sessao().CodigoSelecionadoCidade);
    TxtCidade->setFocus();
}

// Emptying the name empties the state and CEP after it, as its change rule does.
void FrmCidade::LimpaCampos() {
    limpaColunas(colunas());
    mostrada_.esquece();
    TxtCidade->setFocus();
}

void FrmCidade::LimpaCamposFoco() {
    poeEmRepouso(colunas());
    LimpaCampos();
}

void FrmCidade::limpaEstadoECep() { limpaColunas(dadosDaCidade()); }

Resposta FrmCidade::buscaCidade(const QString& nome) {
    return procura(cidades_, QStringLiteral("Cidade2"), {nome});
}

// Every field is cleared first, so that nothing of the city shown before
// stays; the name box keeps the name as it was typed, whatever the stored
// name's capitals.
void FrmCidade::mostraCidade() {
    limpaEstadoECep();
    mostraColunas(cidades_, dadosDaCidade());
    mostrada_.guarda(cidades_, cidades_[QStringLiteral("Municipio")].toString(), {.so = camposDasColunas(colunas())});
    setEstado(EstadoRegistro::Existente);
    TxtSigla->setFocus();
}

// ---- the city box -----------------------------------------------------------

void FrmCidade::TxtCidade_Change() {
    if (!TxtCidade->text().isEmpty()) return;
    limpaEstadoECep();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
}

void FrmCidade::TxtCidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCidade->text().isEmpty()) {
        limpaEstadoECep();
        TxtCidade->setText(escolheEm(QStringLiteral("PesquisaCidade"), &Session::CodigoSelecionadoCidade));
        Sessao().CodigoSelecionadoCidade.clear();
        if (TxtCidade->text().isEmpty())
            TxtCidade->setFocus();
        else if (buscaCidade(TxtCidade->text()) == Resposta::Encontrado)
            mostraCidade();
        return;
    }
    const Resposta resposta = buscaCidade(TxtCidade->text());
    if (resposta == Resposta::Encontrado) {
        mostraCidade();
        return;
    }
    // Unread, the city may well be stored: it is never taken for a new one.
    if (resposta == Resposta::SemResposta) return;
    limpaEstadoECep();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
    TxtSigla->setFocus();
}

void FrmCidade::CmdPesquisa1_Click() {
    TxtCidade->clear();
    limpaEstadoECep();
    TxtCidade->setText(escolheEm(QStringLiteral("PesquisaCidade"), &Session::CodigoSelecionadoCidade));
    if (TxtCidade->text().isEmpty())
        TxtCidade->setFocus();
    else if (buscaCidade(TxtCidade->text()) == Resposta::Encontrado)
        mostraCidade();
}

// ---- the state box ----------------------------------------------------------

// The state belongs to a city confirmed by Enter or by the lookup.
void FrmCidade::TxtSigla_GotFocus() {
    if (TxtCidade->text().isEmpty() || estado() == EstadoRegistro::Ocioso) TxtCidade->setFocus();
}

void FrmCidade::TxtSigla_Change() {
    if (!TxtSigla->text().isEmpty() && br::isNumeric(TxtSigla->text())) TxtSigla->clear();
    if (TxtSigla->text().isEmpty()) LblDescricao->clear();
}

void FrmCidade::TxtSigla_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        keyAscii = QChar(keyAscii).toUpper().unicode();
        return;
    }
    keyAscii = 0;
    if (TxtSigla->text().isEmpty()) {
        TxtSigla->setText(escolheEm(QStringLiteral("PesquisaEstado"), &Session::CodigoSelecionadoEstado));
        if (!TxtSigla->text().isEmpty()) mostraEstadoDaSigla();
        return;
    }
    const Resposta resposta = buscaEstado(TxtSigla->text());
    if (resposta == Resposta::Encontrado) {
        mostraEstadoDaSigla();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (!pergunta(QStringLiteral("Atenção!!! Este estado não está cadastrado. Deseja cadastrar?"))) return;
    TxtSigla->clear();
    TxtSigla->setText(escolheEm(QStringLiteral("FrmEstado"), &Session::CodigoSelecionadoEstado));
    if (TxtSigla->text().isEmpty())
        TxtSigla->setFocus();
    else
        mostraEstadoDaSigla();
}

void FrmCidade::TxtSigla_LostFocus() {
    if (!TxtSigla->text().isEmpty()) mostraEstadoDaSigla();
}

void FrmCidade::CmdPesquisa_Click() {
    if (TxtCidade->text().isEmpty() || estado() == EstadoRegistro::Ocioso) {
        TxtCidade->setFocus();
        return;
    }
    TxtSigla->clear();
    TxtSigla->setText(escolheEm(QStringLiteral("PesquisaEstado"), &Session::CodigoSelecionadoEstado));
    if (TxtSigla->text().isEmpty())
        TxtSigla->setFocus();
    else
        mostraEstadoDaSigla();
}

Resposta FrmCidade::buscaEstado(const QString& sigla) {
    return procura(estados_, QStringLiteral("Estado1"), {sigla});
}

void FrmCidade::mostraEstadoDaSigla() {
    if (buscaEstado(TxtSigla->text()) != Resposta::Encontrado) return;
    LblDescricao->setText(estados_[QStringLiteral("descricao")].toString());
    TxtCep->setFocus();
}

// ---- the CEP box ------------------------------------------------------------

// The caret after the preset 0, unless the gate sent the focus on.
void FrmCidade::TxtCep_GotFocus() {
    if (TxtCep->hasFocus()) CaixasDeEndereco::posicionaCep(*TxtCep);
}

void FrmCidade::TxtCep_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdLimpar});
}

// ---- commands ---------------------------------------------------------------

bool FrmCidade::validaCampos(const QString& cidadeVazia) {
    if (TxtCidade->text().isEmpty()) {
        mensagem(cidadeVazia, 64, true);
        TxtCidade->setFocus();
        return false;
    }
    if (TxtSigla->text().isEmpty()) {
        mensagem(QStringLiteral("O campo da sigla do estado não deve ficar vazio."), 64, true);
        TxtSigla->setFocus();
        return false;
    }
    return true;
}

// A change writes the city's data and never renames it.
void FrmCidade::preencheLinha(db::Recordset& rs, bool nova) {
    gravaColunas(rs, nova ? colunas() : dadosDaCidade(), nova, nullptr);
}

void FrmCidade::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (!validaCampos(QStringLiteral("O campo da cidade não deve ficar vazio."))) return;
    const Gravacao gravacao = gravaRegistroNovo(
        cidades_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."));
    if (gravacao != Gravacao::Gravada) return;
    Sessao().CodigoSelecionadoCidade = TxtCidade->text();
    encerraComando();
}

// A change acts on the city shown and never renames it.
void FrmCidade::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (!validaCampos(QStringLiteral("O campo referente ao nome da cidade não deve ficar vazio."))) return;
    // The city is sought and compared with what was shown inside the write:
    // another desk may delete or change it meanwhile.
    // No city shown: the name box was emptied since.
    const QString cidade = mostrada_.codigo();
    if (mostrada_.vazia()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a cidade e tentar fazer modificações "
                                "ou exclusão no mesmo registro."),
                 16);
        encerraComando();
        return;
    }
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterou = altera(cidades_, [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        situacao = mostrada_.confere(cidades_, QStringLiteral("Cidade2"));
        return situacao == LinhaMostrada::Situacao::Igual;
    });
    // What was typed stays on screen when another desk changed or deleted the city.
    if (linhaMudou(situacao, Entrada::Registro) || !alterou) return;
    Sessao().CodigoSelecionadoCidade = cidade;
    encerraComando();
}

void FrmCidade::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    if (!confirmaExclusao(QStringLiteral("Deseja excluir o registro atual?"))) {
        setEstado(EstadoRegistro::Ocioso);
        LimpaCamposFoco();
        return;
    }
    if (TxtCidade->text().isEmpty()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar a cidade e tentar fazer modificações ou exclusão "
                                "no mesmo registro."),
                 16);
    } else if (mostrada_.vazia()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode modificar o nome da cidade e tentar fazer modificações "
                                "ou exclusão no mesmo registro."),
                 16);
    } else if (!excluiMostrada(cidades_, QStringLiteral("Cidade2"), mostrada_, Entrada::Registro)) {
        return;
    }
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
}

void FrmCidade::encerraComando() {
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}
