#include "parties/FrmVendedor.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Quantity.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <optional>

namespace {

const QString Zero = QStringLiteral("0,00");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmVendedor"), .titulo = QStringLiteral("Cadastro de Vendedores"),
            .largura = 6600, .altura = 3240, .topoBotoes = 2760, .topicoAjuda = QStringLiteral("Vendedor"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de vendedores."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

QString tresDigitos(const QString& texto) { return CodigoDigitado(texto, 3); }

const QString FuncionarioNaoCadastrado = QStringLiteral("Atenção!!! Este funcionario não está cadastro. VERIFIQUE!!!");

// The salesman's fields in the order the user goes through them; the name
// waits for the code, and the amounts for the name.
ColunasDoRegistro colunas(const FrmVendedor& j) {
    return {
        colunaDe::texto("codigo", j.TxtCodigo).enterDaJanela(),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("funcionario", j.TxtFuncionario).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa1),
        colunaDe::texto("descfuncionario", j.LblDescFuncionario),
        colunaDe::texto("nome", j.TxtNome).portao(j.TxtCodigo).enterDaJanela(),
        colunaDe::texto("comissao", j.TxtComissao).portao(j.TxtNome).enterDaJanela(),
        colunaDe::texto("desconto", j.TxtDesconto).portao(j.TxtNome).enterDaJanela(),
    };
}

}  // namespace

FrmVendedor::FrmVendedor(QWidget* parent) : RegistroBase(configuracao(), parent) {
    numeraPor(QStringLiteral("Vendedor"), QStringLiteral("codigo"), 3);
    criaControles();
    ligaEventos();
}

FrmVendedor::~FrmVendedor() = default;

void FrmVendedor::criaControles() {
    criaRotulo(Frame1, QStringLiteral("Código"), 240, 300, 1200);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), 3, QStringLiteral("Digite aqui o código do vendedor."),
                          1500, 270, 495);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de vendedores cadastrados."), 2010, 270);
    criaRotulo(Frame1, QStringLiteral("Funcionário"), 240, 720, 1200);
    TxtFuncionario = criaCaixa(Frame1, QStringLiteral("TxtFuncionario"), 3,
                               QStringLiteral("Digite aqui o codigo do funcionário ou Pressione <Enter> p/ consultar."),
                               1500, 690, 495);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de funcionários cadastrados."), 2010, 690);
    LblDescFuncionario = criaRotulo(Frame1, QString(), 2460, 720, 3700);
    LblDescFuncionario->setObjectName("LblDescFuncionario");
    criaRotulo(Frame1, QStringLiteral("Nome Comum"), 240, 1140, 1200);
    TxtNome = criaCaixa(Frame1, QStringLiteral("TxtNome"), 30, QStringLiteral("Digite aqui o nome comum do vendedor."),
                        1500, 1110, 4095);
    TxtNome->setCaseMode(ui::TextBox::CaseMode::Proper);
    criaRotulo(Frame1, QStringLiteral("Comissão"), 240, 1560, 1200);
    TxtComissao = criaCaixa(Frame1, QStringLiteral("TxtComissao"), 6,
                            QStringLiteral("Digite aqui a comissão do vendedor sobre as vendas."), 1500, 1530, 735);
    criaRotulo(Frame1, QStringLiteral("%"), 2280, 1560, 200);
    criaRotulo(Frame1, QStringLiteral("Limite Desconto"), 2700, 1560, 1600);
    TxtDesconto = criaCaixa(Frame1, QStringLiteral("TxtDesconto"), 6,
                            QStringLiteral("Digite aqui o limite máximo de desconto que o vendedor pode conceder."),
                            4380, 1530, 735);
    criaRotulo(Frame1, QStringLiteral("%"), 5160, 1560, 200);
    for (ui::TextBox* valor : {TxtComissao, TxtDesconto}) {
        valor->setAlignment(Qt::AlignRight);
        ui::drawFigureWhole(*valor);
    }
    for (ui::TextBox* livre : {TxtFuncionario, TxtNome}) livre->setDiscardLeadingSpace(true);

    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

void FrmVendedor::ligaEventos() {
    ui::connectHandlersByName(*this);
    ligaFluxoDeEntrada(*this, colunas(*this));

    connect(TxtCodigo, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtCodigo); });
    // The entry goes on past a code a held file kept unread: it is judged now.
    for (ui::TextBox* seguinte : {TxtFuncionario, TxtNome})
        connect(seguinte, &ui::TextBox::gotFocus, this, [this] {
            if (codigoPorJulgar_) codigoPorJulgar_ = !julgaCodigo();
        });
    // A percentage is put in form as it is left or confirmed, "12,50": what
    // the row keeps, whether or not the box was left before the command.
    for (ui::TextBox* valor : {TxtComissao, TxtDesconto}) {
        ui::typeAsNumber(*valor, {ui::AmountTyping::Keys::Any, true, true}, ui::NumberLayout{2, false});
        connect(valor, &ui::TextBox::lostFocus, this, [this, valor] {
            if (!valor->text().isEmpty()) formataValor(valor);
        });
        connect(valor, &ui::TextBox::keyPress, this, [this, valor](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            formataValor(valor);
            if (valor == TxtComissao)
                TxtDesconto->setFocus();
            else
                focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
        });
    }
}

void FrmVendedor::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    if (!vendedores_.isOpen() || !funcionarios_.isOpen()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtCodigo->setFocus();
}

void FrmVendedor::AbreTabela() {
    vendedores_ = abreTabela(QStringLiteral("Vendedor"), QStringLiteral("vendedor1"));
    funcionarios_ = abreTabela(QStringLiteral("Funcionarios"), QStringLiteral("funcionario1"));
}

void FrmVendedor::propoeCodigo() {
    escreveProposta(*TxtCodigo, codigoNovo());
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

// ---- clearing and showing ---------------------------------------------------

void FrmVendedor::limpaTela() {
    limpaColunas(colunas(*this));
    mostrada_.esquece();
}

void FrmVendedor::LimpaCampos() {
    limpaTela();
    TxtCodigo->setFocus();
}

void FrmVendedor::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso(colunas(*this));
    TxtCodigo->setFocus();
}

Resposta FrmVendedor::buscaVendedor(const QString& indice, const QString& valor) {
    return procura(vendedores_, indice, {valor});
}

void FrmVendedor::mostraVendedor(ui::TextBox* chave) {
    ColunasDoRegistro campos = colunas(*this);
    std::erase_if(campos, [chave](const ColunaDoRegistro& c) { return c.controle == chave; });
    limpaColunas(campos);
    mostraColunas(vendedores_, campos);
    mostrada_.guarda(vendedores_, vendedores_[QStringLiteral("codigo")].toString(),
                     {.so = camposDasColunas(colunas(*this))});
    setEstado(EstadoRegistro::Existente);
}

// ---- the code box -----------------------------------------------------------

// Entering the code box starts over with the next free code.
void FrmVendedor::TxtCodigo_GotFocus() {
    limpaTela();
    propoeCodigoNovo(*TxtCodigo);
}

void FrmVendedor::TxtCodigo_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmVendedor::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty()) {
        propoeCodigo();
        TxtFuncionario->setFocus();
        return;
    }
    TxtCodigo->setText(tresDigitos(TxtCodigo->text()));
    // The code proposed here is a new salesman, even when another desk stored
    // one under it meanwhile: the next free code takes its place.
    if (codigoProposto(TxtCodigo->text())) {
        BuscaCodigo();
        propoeCodigo();
        TxtFuncionario->setFocus();
        return;
    }
    const Resposta resposta = buscaVendedor(QStringLiteral("vendedor1"), TxtCodigo->text());
    // Unread, the salesman may well be stored: the code is never taken for a new one.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        mostrada_.esquece();
        mostraCodigoDaGravacao(*TxtCodigo);
        setEstado(EstadoRegistro::Novo);
        TxtFuncionario->setFocus();
        return;
    }
    mostraVendedor(TxtCodigo);
    (TxtFuncionario->text().isEmpty() ? TxtNome : TxtFuncionario)->setFocus();
}

// A code above the next free one is never kept, nor a free one below it: the
// next free one, which the save stores, takes its place.
void FrmVendedor::TxtCodigo_LostFocus() { codigoPorJulgar_ = !julgaCodigo(); }

// False when a held file kept the code unread: it may well be stored, and is
// never taken for a new one; it is judged again as the entry goes on.
bool FrmVendedor::julgaCodigo() {
    // A next code never read is read again as the box is left; still unread
    // on a held file, a code typed has nothing to be judged by and stays as
    // typed.
    if (numeroNovo() == SemProposta) BuscaCodigo();
    if (numeroNovo() == SemProposta && !TxtCodigo->text().isEmpty()) return false;
    TxtCodigo->setText(tresDigitos(TxtCodigo->text()));
    if (TxtCodigo->text().isEmpty() || TxtCodigo->text() > codigoNovo()) {
        propoeCodigo();
        return true;
    }
    if (mostrada_.codigo() == TxtCodigo->text()) return true;
    const Resposta resposta = buscaVendedor(QStringLiteral("vendedor1"), TxtCodigo->text());
    if (resposta == Resposta::SemResposta) return false;
    if (resposta == Resposta::Encontrado) {
        // The code proposed here, stored meanwhile by another desk: that
        // desk's salesman is not shown for changing; the next free code is.
        if (TxtCodigo->text() == codigoNovo()) {
            BuscaCodigo();
            propoeCodigo();
            return true;
        }
        mostraVendedor(TxtCodigo);
        return true;
    }
    mostrada_.esquece();
    mostraCodigoDaGravacao(*TxtCodigo);
    setEstado(EstadoRegistro::Novo);
    return true;
}

void FrmVendedor::cmdPesquisa_Click() {
    limpaTela();
    setEstado(EstadoRegistro::Ocioso);
    if (pesquisaVendedor()) TxtNome->setFocus();
}

// The salesman picked in the lookup; false when none was picked or it is gone.
bool FrmVendedor::pesquisaVendedor() {
    TxtCodigo->setText(escolheEm(QStringLiteral("PesquisaVendedor"), &Session::CodigoSelecionadoVendedor));
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return false;
    }
    if (buscaVendedor(QStringLiteral("vendedor1"), TxtCodigo->text()) != Resposta::Encontrado) return false;
    mostraVendedor();
    return true;
}

// ---- the employee -----------------------------------------------------------

void FrmVendedor::TxtFuncionario_Change() {
    apagaSeNaoForNumero(*TxtFuncionario);
    if (TxtFuncionario->text().isEmpty()) LblDescFuncionario->clear();
}

Resposta FrmVendedor::buscaFuncionario(const QString& codigo) {
    return procura(funcionarios_, QStringLiteral("funcionario1"), {codigo});
}

// The employee checked before the save may have been deleted by another desk since.
void FrmVendedor::exigeCodigosProprios() {
    ExigeECompletaCadastrado(funcionarios_, QStringLiteral("funcionario1"), *TxtFuncionario, 3, FuncionarioNaoCadastrado,
                             [this] { mostraFuncionario(); });
}

void FrmVendedor::mostraFuncionario() {
    LblDescFuncionario->setText(funcionarios_[QStringLiteral("nome")].toString());
    CmdLimpar->setEnabled(true);
}

// The code is laid out only once read: on a file another desk holds the box
// keeps what was typed, for the same gesture to find once the file is free.
Resposta FrmVendedor::procuraFuncionario() {
    const QString codigo = tresDigitos(CodigoDaCaixa(*TxtFuncionario));
    const Resposta vendedor = buscaVendedor(QStringLiteral("vendedor3"), codigo);
    const Resposta resposta = vendedor == Resposta::NaoEncontrado ? buscaFuncionario(codigo) : vendedor;
    if (resposta == Resposta::SemResposta) return resposta;
    TxtFuncionario->setText(codigo);
    if (vendedor == Resposta::Encontrado)
        mostraVendedor(TxtFuncionario);
    else if (resposta == Resposta::Encontrado)
        mostraFuncionario();
    return resposta;
}

void FrmVendedor::TxtFuncionario_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtFuncionario->text().isEmpty()) {
        TxtFuncionario->setText(escolheEm(QStringLiteral("PesquisaFuncionario"), &Session::CodigoSelecionadoFuncionario));
        if (TxtFuncionario->text().isEmpty() || procuraFuncionario() == Resposta::Encontrado) TxtNome->setFocus();
        return;
    }
    const Resposta resposta = procuraFuncionario();
    if (resposta == Resposta::Encontrado) {
        TxtNome->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    const bool cadastra = pergunta(QStringLiteral("Atenção!!! Este funcionario não está cadastro. Deseja cadastrar?"));
    TxtFuncionario->clear();
    if (cadastra)
        escolheFuncionario(QStringLiteral("FrmFuncionario"));
    else
        TxtFuncionario->setFocus();
}

// The employee registry or lookup hands back the employee's code.
void FrmVendedor::escolheFuncionario(const QString& janela) {
    TxtFuncionario->clear();
    TxtFuncionario->setText(tresDigitos(escolheEm(janela, &Session::CodigoSelecionadoFuncionario)));
    if (TxtFuncionario->text().isEmpty()) {
        TxtFuncionario->setFocus();
        return;
    }
    if (buscaFuncionario(CodigoDaCaixa(*TxtFuncionario)) != Resposta::Encontrado) return;
    mostraFuncionario();
    TxtNome->setFocus();
}

void FrmVendedor::CmdPesquisa1_Click() { escolheFuncionario(QStringLiteral("PesquisaFuncionario")); }

void FrmVendedor::TxtFuncionario_LostFocus() {
    if (!TxtFuncionario->text().isEmpty()) procuraFuncionario();
}

// ---- the name and the amounts -----------------------------------------------

void FrmVendedor::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtNome->text().isEmpty()) {
        TxtCodigo->clear();
        if (pesquisaVendedor()) TxtComissao->setFocus();
        return;
    }
    const Resposta resposta = buscaVendedor(QStringLiteral("vendedor2"), TxtNome->text());
    if (resposta == Resposta::Encontrado) {
        mostraVendedor(TxtNome);
        TxtComissao->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (!FaltaPreencher(*TxtCodigo)) {
        TxtComissao->setFocus();
        return;
    }
    mensagem(QStringLiteral("Atenção!!! Você deve preencher o codigo do vendedor de um registro novo."), 16);
    TxtNome->clear();
    TxtCodigo->clear();
    TxtCodigo->setFocus();
}

void FrmVendedor::formataValor(ui::TextBox* caixa) {
    const std::optional<Quantity> valor = ui::figureIn(*caixa);
    caixa->setText(valor ? valor->toString(2, false) : Zero);
}

// ---- commands ---------------------------------------------------------------

bool FrmVendedor::validaCampos() {
    if (recusaCodigosEsgotados(*TxtCodigo)) return false;
    if (FaltaPreencher(*TxtCodigo)) {
        mensagem(QStringLiteral("O campo do código do vendedor não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return false;
    }
    if (TxtNome->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao nome comum chamado não deve ficar vazio."), 64, true);
        TxtNome->setFocus();
        return false;
    }
    const std::optional<Quantity> desconto = ui::figureIn(*TxtDesconto);
    if (desconto && (*desconto < Quantity() || *desconto > Quantity::fromUnits(100))) {
        mensagem(QStringLiteral("Atenção!!! O limite de desconto deve ficar entre 0 e 100%."), 64, true);
        TxtDesconto->setFocus();
        return false;
    }
    // The row keeps the commission as the six characters its box takes.
    if (ui::figureText(*TxtComissao).size() > TxtComissao->maxLength()) {
        mensagem(QStringLiteral("Atenção!!! A comissão deve ter no máximo 6 caracteres, como 999,99%."), 64, true);
        TxtComissao->setFocus();
        return false;
    }
    if (TxtFuncionario->text().isEmpty()) return true;
    const Resposta funcionario = buscaFuncionario(tresDigitos(CodigoDaCaixa(*TxtFuncionario)));
    // Unread, the employee may well be stored: the busy file was told, and nothing more.
    if (funcionario == Resposta::SemResposta) return false;
    if (funcionario == Resposta::NaoEncontrado) {
        mensagem(FuncionarioNaoCadastrado, 16, true);
        TxtFuncionario->setFocus();
        return false;
    }
    return true;
}

Resposta FrmVendedor::deOutroVendedor(const QString& indice, const QString& valor, const QString& proprioCodigo) {
    const Resposta resposta = buscaVendedor(indice, valor);
    if (resposta != Resposta::Encontrado) return resposta;
    return vendedores_[QStringLiteral("codigo")].toString() != proprioCodigo ? Resposta::Encontrado
                                                                            : Resposta::NaoEncontrado;
}

// No two salesmen share an employee or a name. A table that could not be
// read refuses nothing and lets nothing through: the save stops there.
bool FrmVendedor::recusaRepetidos(const QString& proprioCodigo) {
    const Resposta porFuncionario =
        TxtFuncionario->text().isEmpty()
            ? Resposta::NaoEncontrado
            : deOutroVendedor(QStringLiteral("vendedor3"), CodigoDaCaixa(*TxtFuncionario), proprioCodigo);
    if (porFuncionario == Resposta::SemResposta) return true;
    const Resposta porNome = porFuncionario == Resposta::Encontrado
                                 ? Resposta::NaoEncontrado
                                 : deOutroVendedor(QStringLiteral("vendedor2"), TxtNome->text(), proprioCodigo);
    if (porNome == Resposta::SemResposta) return true;
    QString recusa;
    if (porFuncionario == Resposta::Encontrado)
        recusa = QStringLiteral("Atenção!!! Você esta tentando gravar um vendedor já cadastrado no sistema com outro código. "
                                "VERIFIQUE!!!");
    else if (porNome == Resposta::Encontrado)
        recusa = QStringLiteral("Atenção!!! Você esta tentando gravar o nome de um vendedor já cadastrado no sistema com "
                                "outro código. VERIFIQUE!!!");
    if (recusa.isEmpty()) return false;
    mensagem(recusa, 16, true);
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
    return true;
}

void FrmVendedor::preencheLinha(db::Recordset& rs, bool nova) {
    // An amount left empty is saved, and stays on screen, as zero.
    for (ui::TextBox* valor : {TxtComissao, TxtDesconto})
        if (valor->text().isEmpty()) valor->setText(Zero);
    if (nova) rs[QStringLiteral("codigo")] = TxtCodigo->text();
    gravaColunas(rs, colunas(*this), nova, "codigo");
}

// A new salesman takes the code this window proposed or, whatever else the box
// held, the next free code.
void FrmVendedor::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir) || !validaCampos()) return;
    if (!codigoParaGravar(*TxtCodigo, [this] {
            BuscaCodigo();
            return codigoNovo();
        }))
        return;
    TxtFuncionario->setText(tresDigitos(CodigoDaCaixa(*TxtFuncionario)));
    if (recusaRepetidos(QString())) return;
    const Gravacao gravacao =
        gravaRegistroNovo(vendedores_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
                  QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."), proximoCodigoEm(*TxtCodigo));
    if (gravacao != Gravacao::Gravada) return;
    Sessao().CodigoSelecionadoVendedor = TxtCodigo->text();
    encerraComando();
}

// A change acts on the salesman shown. Its employee link may be removed, but
// never set nor moved to another employee.
void FrmVendedor::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar) || !validaCampos()) return;
    const QString codigo = mostrada_.codigo();
    TxtFuncionario->setText(tresDigitos(CodigoDaCaixa(*TxtFuncionario)));
    const Resposta ligado = TxtFuncionario->text().isEmpty()
                                ? Resposta::Encontrado
                                : buscaVendedor(QStringLiteral("vendedor3"), CodigoDaCaixa(*TxtFuncionario));
    // Unread, nothing is refused: the busy file was told and the screen stays.
    if (ligado == Resposta::SemResposta) return;
    if (ligado == Resposta::NaoEncontrado) {
        mensagem(QStringLiteral("Atenção!!! Você não pode alterar o funcionário. Apague o registro e cadastre novamente "
                                "se for o caso."),
                 16, true);
        encerraComando();
        return;
    }
    if (recusaRepetidos(codigo)) return;
    // The salesman is sought and compared with what was shown inside the
    // write: another desk may delete or change it meanwhile.
    // A code typed over the one shown is no change of the salesman shown.
    if (codigo.isEmpty() || codigo != TxtCodigo->text()) {
        recusaAlteracaoIlegal();
        encerraComando();
        return;
    }
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterou = altera(vendedores_, [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        situacao = mostrada_.confere(vendedores_, QStringLiteral("vendedor1"));
        return situacao == LinhaMostrada::Situacao::Igual;
    });
    // What was typed stays on screen when another desk changed or deleted the salesman.
    if (linhaMudou(situacao, Entrada::Registro) || !alterou) return;
    Sessao().CodigoSelecionadoVendedor = codigo;
    encerraComando();
}

void FrmVendedor::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    if (!confirmaExclusao()) {
        encerraComando();
        return;
    }
    if (TxtCodigo->text().isEmpty()) {
        recusaExclusaoIlegal();
        encerraComando();
        return;
    }
    // A code typed over the one shown deletes nothing. Changed or deleted
    // elsewhere, refused or failed, the salesman stays on screen.
    const QString codigo = mostrada_.codigo();
    if (!codigo.isEmpty() && codigo == TxtCodigo->text() &&
        !excluiMostrada(vendedores_, QStringLiteral("vendedor1"), mostrada_, Entrada::Registro))
        return;
    encerraComando();
}

void FrmVendedor::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmVendedor::encerraComando() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
    BuscaCodigo();
}
