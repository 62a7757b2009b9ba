#include "accounts/FrmPlanoConta.h"

#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/db/Transaction.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"
#include "registries/PropostaDeCodigo.h"

#include <QApplication>
#include <QCursor>
#include <QSet>

namespace {

constexpr int LarguraCodigo = 4;

const QString ContaNaoCadastrada = QStringLiteral("Atenção!!! Esta conta não está cadastrada.");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmPlanoConta"), .titulo = QStringLiteral("Plano de Contas"),
            .largura = 6840, .altura = 3480, .topoBotoes = 2940, .topicoAjuda = QStringLiteral("PlanoConta"),
            .dicaJanela = QStringLiteral("Tela de Plano de Contas."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .bipaNasMensagens = false};
}

db::Database& banco() { return Sessao().BancoDados; }

bool soDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Only the digits and Backspace are typed into the code boxes.
bool teclaDeCodigo(int keyAscii) { return keyAscii == ui::vbKeyBack || (keyAscii >= '0' && keyAscii <= '9'); }

QString comZeros(const QString& texto) { return CodigoDigitado(texto, LarguraCodigo); }

QStringList codigosDosFilhos(const QString& codigo) {
    QStringList filhos;
    db::Recordset rs = banco().openRecordset(QStringLiteral("SELECT Codigo FROM PlanoConta WHERE Pai = ?"), {codigo});
    for (; !rs.eof(); rs.moveNext()) filhos << rs["Codigo"].toString();
    return filhos;
}

// The code and its ancestors, nearest first, as far as they are stored; a
// chain that came back on itself (written by other means) ends there.
QStringList cadeia(const QString& codigo) {
    QStringList contas{codigo};
    for (;;) {
        db::Recordset rs = banco().openRecordset(QStringLiteral("SELECT Pai FROM PlanoConta WHERE Codigo = ?"),
                                                 {contas.last()});
        if (rs.eof()) break;
        const QString pai = rs["Pai"].toString();
        if (pai.isEmpty() || contas.contains(pai)) break;
        contas << pai;
    }
    return contas;
}

// The account's boxes in the order Tab goes through them, the parent first.
// Its type, one letter for the pair of options, and its accounting number,
// only shown as the saves of its family rewrite it, are kept by hand.
ColunasDoRegistro colunas(const FrmPlanoConta& j) {
    return {
        colunaDe::codigo("Pai", j.TxtPai),
        colunaDe::texto("Descricao", j.TxtDescricao),
        colunaDe::codigo("Codigo", j.TxtCodigo),
        colunaDe::botao(j.CmdPai),
        colunaDe::botao(j.CmdCodigo),
        colunaDe::botao(j.OptDebito),
        colunaDe::botao(j.OptCredito),
    };
}

}  // namespace

FrmPlanoConta::FrmPlanoConta(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtCodigo, NumeroDigitado::Serie{.tabela = QStringLiteral("PlanoConta"), .campo = QStringLiteral("Codigo"),
                                          .digitos = LarguraCodigo,
                                          .recusa = QStringLiteral("Atenção!!! Já existe uma conta com este código.")});
    conecta();
}

FrmPlanoConta::~FrmPlanoConta() = default;

void FrmPlanoConta::criaControles() {
    Label1 = criaRotulo(Frame1, QStringLiteral("Codigo"), 240, 390, 900);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo, QStringLiteral("Digite aqui o código da conta."));
    ui::setGeometryTwips(*TxtCodigo, 1200, 360, 735, 315);
    CmdCodigo = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCodigo"),
                                  QStringLiteral("Abre uma janela de consulta de contas cadastradas."), 1950, 360);
    LblContabil = new ui::Label(Frame1);
    LblContabil->setObjectName(QStringLiteral("LblContabil"));
    ui::setGeometryTwips(*LblContabil, 2520, 390, 3000, 255);

    Label2 = criaRotulo(Frame1, QStringLiteral("Descrição"), 240, 840, 900);
    TxtDescricao = criaCaixa(Frame1, QStringLiteral("TxtDescricao"), 40, QStringLiteral("Digite aqui a descrição da conta."));
    TxtDescricao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtDescricao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtDescricao, 1200, 810, 4935, 315);

    Label3 = criaRotulo(Frame1, QStringLiteral("Pai"), 240, 1290, 900);
    TxtPai = criaCaixa(Frame1, QStringLiteral("TxtPai"), LarguraCodigo, QStringLiteral("Digite aqui o código da conta pai."));
    ui::setGeometryTwips(*TxtPai, 1200, 1260, 735, 315);
    CmdPai = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPai"), QString(), 1950, 1260);
    LblDescPai = new ui::Label(Frame1);
    LblDescPai->setObjectName(QStringLiteral("LblDescPai"));
    ui::setGeometryTwips(*LblDescPai, 2400, 1290, 3735, 255);

    Label4 = criaRotulo(Frame1, QStringLiteral("Tipo"), 240, 1740, 900);
    // The box only holds the two options; the focus goes straight to the one selected.
    GrpTipo = new ui::PictureBox(Frame1);
    GrpTipo->setObjectName(QStringLiteral("GrpTipo"));
    GrpTipo->setFocusPolicy(Qt::NoFocus);
    ui::setGeometryTwips(*GrpTipo, 1200, 1680, 2775, 375);
    OptCredito = new ui::OptionButton(GrpTipo);
    OptCredito->setObjectName(QStringLiteral("OptCredito"));
    OptCredito->setText(QStringLiteral("Crédito"));
    OptCredito->setStyleSheet(QStringLiteral("color: blue;"));
    ui::setGeometryTwips(*OptCredito, 60, 60, 1275, 255);
    OptDebito = new ui::OptionButton(GrpTipo);
    OptDebito->setObjectName(QStringLiteral("OptDebito"));
    OptDebito->setText(QStringLiteral("Débito"));
    OptDebito->setStyleSheet(QStringLiteral("color: red;"));
    ui::setGeometryTwips(*OptDebito, 1440, 60, 1275, 255);
    OptCredito->setChecked(true);

    // The commands follow from the last one back.
    std::vector<QWidget*> ordem = ordemDeEntrada(colunas(*this));
    ordem.insert(ordem.end(), {CmdFechar, CmdLimpar, CmdExcluir, CmdAlterar, CmdGravar});
    ui::chainTabOrder(ordem);
}

void FrmPlanoConta::conecta() {
    ui::connectHandlersByName(*this);
}

void FrmPlanoConta::Form_Load() {
    ui::BusyCursor ampulheta;
    const bool aberta = abreBanco() && AbreTabela();
    ampulheta.release();
    if (!aberta) {
        unload();
        return;
    }
    centreOnScreen();
    for (ui::CommandButton* botao : {CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar}) botao->setEnabled(true);
    // The code box proposes nothing until it is entered: an account saved
    // before takes the next free code.
    deixaPropostaAGravacao(*TxtCodigo);
    TxtPai->setFocus();
}

void FrmPlanoConta::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptCredito || foco == OptDebito)) {
        keyCode = 0;
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
        return;
    }
    RegistroBase::Form_KeyDown(keyCode, shift);
}

bool FrmPlanoConta::AbreTabela() {
    tabela_ = abreTabela(QStringLiteral("PlanoConta"), QStringLiteral("PlanoConta1"));
    return tabela_.isOpen();
}

// A read that fails (another desk holding the file) leaves no proposal: the
// number read before may have been stored since, and the code box shows none
// until it is read. A save here moves the proposal past the code it stored,
// and takes the next free one when another desk took the proposal meanwhile.
qint64 FrmPlanoConta::BuscaCodigo() {
    buscaProximoCodigo(proximo_,
                       [this] { return ProximoCodigo(banco(), QStringLiteral("PlanoConta"), QStringLiteral("Codigo")); });
    return proximo_;
}

// Empty when the codes of four digits have run out.
QString FrmPlanoConta::proposta() { return CodigoDaProposta(BuscaCodigo(), LarguraCodigo); }

void FrmPlanoConta::LimpaCampos() {
    limpaColunas(colunas(*this));
    tagPai_.clear();
    mostrada_.esquece();
    OptCredito->setChecked(true);
    LblContabil->clear();
    setEstado(EstadoRegistro::Novo);
}

void FrmPlanoConta::LimpaCamposFoco() {
    LimpaCampos();
    // A save by its access key leaves the focus where it was; the code box
    // proposes the next code all the same.
    if (TxtCodigo->hasFocus())
        TxtCodigo_GotFocus();
    else
        TxtCodigo->setFocus();
}

void FrmPlanoConta::CmdLimpar_Click() {
    const ui::BusyCursor ampulheta;
    LimpaCamposFoco();
}

// Every box is cleared first, so nothing of the account shown before survives.
void FrmPlanoConta::MostraDados() {
    LimpaCampos();
    mostraColunas(tabela_, colunas(*this));
    tagPai_ = TxtPai->text();
    // Its accounting number and level are not what the user changes: the
    // saves of other accounts of its family rewrite them. Its type is the
    // pair of options, kept by hand.
    QStringList comparados = camposDasColunas(colunas(*this));
    comparados.append(QStringLiteral("Tipo"));
    mostrada_.guarda(tabela_, tabela_["Codigo"].toString(), {.so = comparados});
    if (tabela_["Tipo"].toString() == QStringLiteral("C"))
        OptCredito->setChecked(true);
    else
        OptDebito->setChecked(true);
    LblContabil->setText(tabela_["Contabil"].toString());
    if (!tagPai_.isEmpty())
        LblDescPai->setText(BuscaCampo("Descricao", "PlanoConta", "Codigo", tagPai_, QVariant()).toString());
    setEstado(EstadoRegistro::Existente);
}

Resposta FrmPlanoConta::existe(const QString& codigo) {
    return procura(tabela_, QStringLiteral("PlanoConta1"), {codigo});
}

// ---- the tree -----------------------------------------------------------------

qint64 FrmPlanoConta::CalculaNivel(const QString& codigo) {
    if (codigo.isEmpty()) return 0;
    return cadeia(codigo).size();
}

void FrmPlanoConta::AtualizaNivelFilhos(const QString& codigo) {
    QSet<QString> vistos{codigo};
    std::function<void(const QString&, qint64)> atualiza = [&](const QString& pai, qint64 nivel) {
        const QStringList filhos = codigosDosFilhos(pai);
        banco().execute(QStringLiteral("UPDATE PlanoConta SET Nivel = ? WHERE Pai = ?"), {nivel + 1, pai});
        for (const QString& filho : filhos)
            if (!vistos.contains(filho)) {
                vistos.insert(filho);
                atualiza(filho, nivel + 1);
            }
    };
    atualiza(codigo, CalculaNivel(codigo));
}

// Positions are as wide as the largest family of the level needs; deeper
// levels keep their numbers until their own families are renumbered.
void FrmPlanoConta::RenumeraContabil(const QString& pai) {
    QString contabilDoPai;
    if (!pai.isEmpty()) {
        db::Recordset rs = banco().openRecordset(QStringLiteral("SELECT Contabil FROM PlanoConta WHERE Codigo = ?"), {pai});
        if (rs.eof()) return;
        contabilDoPai = rs["Contabil"].toString();
    }
    db::Recordset familia = banco().openRecordset(
        QStringLiteral("SELECT Codigo, Nivel FROM PlanoConta WHERE COALESCE(Pai, '') = ? ORDER BY Nivel, Pai, Codigo"), {pai});
    if (familia.eof()) return;
    db::Recordset maior = banco().openRecordset(
        QStringLiteral("SELECT MAX(Filhos) AS MaxFilhos FROM FilhosPorConta WHERE Nivel = ?"), {familia["Nivel"].toLongLong()});
    const qint64 maximo = !maior.eof() && !maior["MaxFilhos"].isNull() ? maior["MaxFilhos"].toLongLong() : 1;
    const int largura = int(QString::number(maximo).size());
    QStringList codigos;
    for (; !familia.eof(); familia.moveNext()) codigos << familia["Codigo"].toString();
    int posicao = 1;
    for (const QString& codigo : codigos) {
        QString numero;
        if (pai.isEmpty() || !contabilDoPai.isEmpty()) {
            const QString ordem = QStringLiteral("%1").arg(posicao++, largura, 10, QChar(u'0'));
            numero = pai.isEmpty() ? ordem : contabilDoPai + u'.' + ordem;
        }
        banco().execute(QStringLiteral("UPDATE PlanoConta SET Contabil = ? WHERE Codigo = ?"), {numero, codigo});
    }
}

bool FrmPlanoConta::PossuiFilhos() {
    db::Recordset rs = banco().openRecordset(QStringLiteral("SELECT COUNT(*) AS Total FROM PlanoConta WHERE Pai = ?"),
                                             {TxtCodigo->text()});
    return rs["Total"].toLongLong() > 0;
}

// The deepest accounts go first and the code's own children last.
void FrmPlanoConta::ExcluiFilhos(const QString& codigo) {
    QSet<QString> vistos{codigo};
    std::function<void(const QString&)> exclui = [&](const QString& pai) {
        for (const QString& filho : codigosDosFilhos(pai))
            if (!vistos.contains(filho)) {
                vistos.insert(filho);
                exclui(filho);
            }
        banco().execute(QStringLiteral("DELETE FROM PlanoConta WHERE Pai = ?"), {pai});
    };
    exclui(codigo);
}

bool FrmPlanoConta::ehDescendente(const QString& candidato, const QString& codigo) {
    return cadeia(candidato).contains(codigo);
}

// The tree stays a tree: the parent is a stored account, neither the account
// itself nor one below it. A parent the held file kept unread, told so, is
// no refusal of it: the focus stays, so that leaving the parent box does not
// take its type again over the one chosen.
bool FrmPlanoConta::paiAceito(const QString& codigo, const QString& pai) {
    if (pai.isEmpty()) return true;
    try {
        const Resposta resposta = existe(pai);
        if (resposta == Resposta::SemResposta) return false;
        if (resposta == Resposta::NaoEncontrado)
            mensagem(ContaNaoCadastrada, 16);
        else if (ehDescendente(pai, codigo))
            mensagem(QStringLiteral("Atenção!!! A conta pai não pode ser a própria conta nem uma conta abaixo dela."), 16);
        else
            return true;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    TxtPai->setFocus();
    return false;
}

// ---- saving -----------------------------------------------------------------------

bool FrmPlanoConta::gravaLinha(bool inclui, const QString& pai) {
    // The parent box holds `pai` by now, with its zeros.
    auto preenche = [&](db::Recordset& rs) {
        gravaColunas(rs, colunas(*this), inclui, "Codigo");
        rs["Tipo"] = OptCredito->isChecked() ? QStringLiteral("C") : QStringLiteral("D");
        rs["Nivel"] = CalculaNivel(pai) + 1;
    };
    tabela_.setIndex(QStringLiteral("PlanoConta1"));
    if (inclui) {
        // Another desk may have stored the code shown meanwhile: the account
        // then takes the next free one, and the box shows it.
        TxtCodigo->setText(InsereComProximoCodigo(banco(), tabela_,
                                                  {QStringLiteral("PlanoConta"), QStringLiteral("Codigo"), LarguraCodigo},
                                                  TxtCodigo->text(), preenche));
        return true;
    }
    // A change acts on the account as it was shown; another desk may have
    // changed or deleted it since.
    const LinhaMostrada::Situacao situacao = mostrada_.confere(tabela_, QStringLiteral("PlanoConta1"));
    if (situacao == LinhaMostrada::Situacao::Excluida)
        throw RegistroExcluido();
    if (situacao == LinhaMostrada::Situacao::Alterada) return false;
    tabela_.edit();
    preenche(tabela_);
    tabela_.update();
    return true;
}

// The parent checked before the save may have been deleted by another desk
// since: it is sought again inside the write, with a number a held file kept
// unread.
bool FrmPlanoConta::gravaComAFamilia(bool inclui, const QString& pai) {
    db::Transaction transacao(banco());
    ExigeCadastradosEm(*this);
    ExigeCadastrado(tabela_, QStringLiteral("PlanoConta1"), {pai}, ContaNaoCadastrada);
    try {
        if (!gravaLinha(inclui, pai)) return false;
    } catch (const db::Error&) {
        cancelaEdicao(tabela_);
        throw;
    }
    AtualizaNivelFilhos(TxtCodigo->text());
    RenumeraContabil(pai);
    if (tagPai_ != pai) RenumeraContabil(tagPai_);
    transacao.commit();
    return true;
}

bool FrmPlanoConta::GravaPlanoConta(bool inclui) {
    const QString pai = comZeros(TxtPai->text());
    TxtPai->setText(pai);
    if (!paiAceito(TxtCodigo->text(), pai)) return false;
    for (;;) {
        const QString mostrado = TxtCodigo->text();
        try {
            if (!gravaComAFamilia(inclui, pai)) {
                avisaRegistroMudado();
                return false;
            }
            Sessao().CodigoSelecionadoPlanoConta = TxtCodigo->text();
            if (inclui) gravouNumero(proximo_, mostrado, TxtCodigo->text());
            return true;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            TxtPai->setFocus();
            return false;
        } catch (const CodigosEsgotados&) {
            return tomaProximoCodigo(*TxtCodigo, QString());
        } catch (const RegistroExcluido& recusa) {
            mensagem(recusa.mensagem(), 48, true);
            return false;
        } catch (const db::Error& erro) {
            if (TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um problema no salvamento deste "
                                                           "registro.\r\r%1\r\rDeseja tentar novamente?"),
                                   .estilo = 52}) != RespostaAoErro::Repete)
                return false;
        }
    }
}

// A new account's code: a code beyond the next free one gives way to it. A
// proposal that met a held file is left to the write, which takes the next
// free code and shows it once stored (the box stays empty if the write meets
// the file). A next free code the held file keeps unread judges nothing: the
// write takes the code, or meets the file and says so. False when no code
// of four digits is left.
bool FrmPlanoConta::codigoDaInclusao() {
    const QString livre = proposta();
    if (proximo_ == SemProposta) return true;
    if (TxtCodigo->text() > livre) escreveProposta(*TxtCodigo, livre);
    return !livre.isEmpty();
}

bool FrmPlanoConta::acionaGravacao(const QString& permissao, const QString& codigoVazio, bool inclui) {
    if (!VerificaAcesso(permissao)) {
        LimpaCamposFoco();
        return false;
    }
    // A save reached by its access key, without leaving the code box, keeps its rules too.
    TxtCodigo->setText(comZeros(TxtCodigo->text()));
    const bool esgotados = inclui && !codigoDaInclusao();
    // A change has no code to propose: its code is the account's shown.
    if (inclui ? FaltaPreencher(*TxtCodigo) : TxtCodigo->text().isEmpty()) {
        mensagem(esgotados ? MensagemCodigosEsgotados() : codigoVazio, esgotados ? 16 : 64);
        TxtCodigo->setFocus();
        return false;
    }
    if (TxtDescricao->text().isEmpty()) {
        mensagem(QStringLiteral("O campo de descrição do conta não deve ficar vazio."), 64);
        TxtDescricao->setFocus();
        return false;
    }
    // A change acts on the account shown and on nothing else: with none
    // shown, or a code typed over it, it is refused once, the entry kept.
    if (!inclui && (mostrada_.vazia() || mostrada_.codigo() != TxtCodigo->text())) {
        recusaAlteracaoIlegal();
        return false;
    }
    ui::BusyCursor ampulheta;
    const bool gravou = GravaPlanoConta(inclui);
    ampulheta.release();
    // A refused parent keeps the focus in its box.
    if (gravou)
        LimpaCamposFoco();
    else if (!TxtPai->hasFocus())
        TxtDescricao->setFocus();
    return gravou;
}

void FrmPlanoConta::CmdGravar_Click() {
    if (!CmdGravar->isEnabled()) return;
    acionaGravacao(Sessao().PermiteIncluir, QStringLiteral("O campo do código do conta não deve ficar vazio."), true);
}

void FrmPlanoConta::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled()) return;
    acionaGravacao(Sessao().PermiteAlterar, QStringLiteral("O campo do código da conta não deve ficar vazio."), false);
}

// ---- deleting ---------------------------------------------------------------------

void FrmPlanoConta::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled()) return;
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCamposFoco();
        return;
    }
    mensagem(QStringLiteral("Elimina o registro atual?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    const QString codigo = TxtCodigo->text();
    if (codigo.isEmpty() || codigo != mostrada_.codigo()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão no "
                                "mesmo registro."),
                 16);
        LimpaCamposFoco();
        return;
    }
    // A delete that did not reach the database, or an account the file held
    // by another desk left unread, stays on screen.
    bool comFilhos = false;
    try {
        comFilhos = PossuiFilhos();
        if (comFilhos) {
            mensagem(QStringLiteral("Atenção!!! Esta conta possui filhos que também serão excluídos. Deseja excluir mesmo "
                                    "assim?"),
                     308);
            if (Sessao().MsgResposta != ui::vbYes) {
                LimpaCamposFoco();
                return;
            }
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    if (!excluiConta(codigo, comFilhos)) return;
    LimpaCamposFoco();
}

// The subtree goes and the family closes ranks in one transaction, which
// reads the parent it renumbers, once it has found the account as it was
// shown; false, once told, when nothing was deleted (the account changed or
// deleted at another desk since it was shown among them).
bool FrmPlanoConta::excluiConta(const QString& codigo, bool comFilhos) {
    try {
        db::Transaction transacao(banco());
        mostrada_.exigeIgual(tabela_, QStringLiteral("PlanoConta1"));
        const QString pai = BuscaCampo("Pai", "PlanoConta", "Codigo", codigo, QVariant()).toString();
        if (comFilhos) ExcluiFilhos(codigo);
        banco().execute(QStringLiteral("DELETE FROM PlanoConta WHERE Codigo = ?"), {codigo});
        RenumeraContabil(pai);
        transacao.commit();
        return true;
    } catch (const RegistroAlterado& recusa) {
        mensagem(recusa.mensagem(), 16, true);
        return false;
    } catch (const RegistroExcluido& recusa) {
        mensagem(recusa.mensagem(), 48, true);
        return false;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
}

// ---- the boxes ------------------------------------------------------------------

QString FrmPlanoConta::escolheConta() {
    const QString codigo = escolheEm(QStringLiteral("PesquisaPlanoConta"), &Session::CodigoSelecionadoPlanoConta);
    Sessao().CodigoSelecionadoPlanoConta.clear();
    return codigo;
}

void FrmPlanoConta::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        TxtDescricao->setFocus();
        return;
    }
    if (!teclaDeCodigo(keyAscii)) keyAscii = 0;
}

void FrmPlanoConta::TxtCodigo_Change() {
    if (!soDigitos(TxtCodigo->text())) TxtCodigo->clear();
}

// Entering the code box always starts a new account on the next free code.
void FrmPlanoConta::TxtCodigo_GotFocus() {
    LimpaCampos();
    escreveProposta(*TxtCodigo, proposta());
    TxtCodigo->selectAll();
}

// A gap left by a delete can be filled; no code beyond the next free one is
// taken. The code proposed here, left as it was, stays a new account even
// when another desk stored one under it meanwhile: the next free code takes
// its place.
void FrmPlanoConta::TxtCodigo_LostFocus() {
    const bool proposto = codigoProposto(TxtCodigo->text());
    const QString livre = proposta();
    const QString codigo = comZeros(TxtCodigo->text());
    if (codigo.isEmpty()) {
        escreveProposta(*TxtCodigo, livre);
        return;
    }
    TxtCodigo->setText(codigo);
    const Resposta resposta =
        proposto ? Resposta::NaoEncontrado : procuraNumero(tabela_, QStringLiteral("PlanoConta1"), codigo, proximo_);
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        return;
    }
    // Unread, the account may well be stored: the code stays as typed and
    // the commands as they were; the save judges it.
    if (resposta == Resposta::SemResposta) {
        numeroDigitado_->naoLido([this] { TxtCodigo_LostFocus(); });
        return;
    }
    if (proposto || codigo > livre) escreveProposta(*TxtCodigo, livre);
}

void FrmPlanoConta::TxtDescricao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtDescricao->text().isEmpty()) {
        TxtPai->setFocus();
        return;
    }
    const QString codigo = escolheConta();
    if (!codigo.isEmpty() && existe(codigo) == Resposta::Encontrado) MostraDados();
}

void FrmPlanoConta::TxtPai_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        if (!teclaDeCodigo(keyAscii)) keyAscii = 0;
        return;
    }
    keyAscii = 0;
    if (TxtPai->text().isEmpty()) {
        const QString codigo = escolheConta();
        if (!codigo.isEmpty()) {
            if (existe(codigo) != Resposta::Encontrado) return;
            TxtPai->setText(comZeros(codigo));
        }
    }
    // The parent's type is taken before the focus goes to the selected type.
    if (confirmaPai()) focaTipo();
}

bool FrmPlanoConta::confirmaPai() {
    if (TxtPai->text().isEmpty()) return true;
    TxtPai->setText(comZeros(TxtPai->text()));
    if (const Resposta resposta = existe(TxtPai->text()); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return false;
        mensagem(ContaNaoCadastrada, 16);
        TxtPai->setFocus();
        return false;
    }
    LblDescPai->setText(tabela_["Descricao"].toString());
    if (tabela_["Tipo"].toString() == QStringLiteral("C"))
        OptCredito->setChecked(true);
    else
        OptDebito->setChecked(true);
    return true;
}

void FrmPlanoConta::TxtPai_Change() {
    if (!soDigitos(TxtPai->text())) TxtPai->clear();
    if (TxtPai->text().isEmpty()) LblDescPai->clear();
}

// No parent is chosen before a description.
void FrmPlanoConta::TxtPai_GotFocus() {
    if (TxtDescricao->text().isEmpty()) TxtDescricao->setFocus();
}

// A parent typed or chosen from its box lends the account its type.
void FrmPlanoConta::TxtPai_LostFocus() { confirmaPai(); }

// A parent chosen through the button keeps the type selected.
void FrmPlanoConta::CmdPai_Click() {
    if (TxtDescricao->text().isEmpty()) {
        TxtDescricao->setFocus();
        return;
    }
    const QString codigo = escolheConta();
    if (codigo.isEmpty() || existe(codigo) != Resposta::Encontrado) {
        TxtPai->setFocus();
        return;
    }
    TxtPai->setText(comZeros(codigo));
    LblDescPai->setText(tabela_["Descricao"].toString());
    focaTipo();
}

void FrmPlanoConta::CmdCodigo_Click() {
    const QString codigo = escolheConta();
    if (!codigo.isEmpty() && existe(codigo) == Resposta::Encontrado) MostraDados();
    TxtDescricao->setFocus();
}

void FrmPlanoConta::focaTipo() {
    if (OptCredito->isChecked())
        OptCredito->setFocus();
    else
        OptDebito->setFocus();
}
