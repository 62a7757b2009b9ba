#include "core/FrmParcelas.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int LarguraBotao = 1215;
const QString DataVazia = QStringLiteral("__/__/____");
const QString Formato = QStringLiteral("dd/MM/yyyy");
const QString Zero = QStringLiteral("0,00");

QString mostra(Currency valor) { return valor.toString(2, true); }
QDate dataDe(const QString& texto) { return QDate::fromString(texto, Formato); }

ui::Label* rotulo(QWidget& janela, const QString& texto, int esquerda, int topo, int largura) {
    auto* r = new ui::Label(&janela);
    r->setText(texto);
    ui::setGeometryTwips(*r, esquerda, topo, largura, 255);
    return r;
}

}  // namespace

FrmParcelas::FrmParcelas(ModoParcelas& modo, QWidget* parent) : ui::Form(parent), modo_(modo) {
    setObjectName(config().nome);
    setWindowTitle(config().titulo);
    if (config().cabecalho) criaCabecalho();
    for (int i = 1; i <= config().maximoParcelas; ++i) montaLinhaDaGrade(*this, i, config().medidas);
    if (!config().cabecalho) Lne[0] = linhaDaMoldura(*this, true);
    Lne[7] = linhaDaMoldura(*this, false);
    Lne[8] = linhaDaMoldura(*this, true);
    Lne[9] = linhaDaMoldura(*this, false);

    CmdFinalizar = new ui::CommandButton(this);
    CmdFinalizar->setObjectName("CmdFinalizar");
    CmdFinalizar->setText(config().legendaBotao);
    // Beside the rows the button would take every Enter typed in them.
    if (!config().cabecalho) CmdFinalizar->setAutoDefault(false);
    ui::setHint(*CmdFinalizar, QStringLiteral("Gera o parcelamento."));
    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) CmdFinalizar_MouseUp();
    });
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this, [this] { dica(config().dicaJanela); });
    // Laid out for no rows until the opening counts them, so that a grid its
    // caller refuses to open is never seen with its controls piled up.
    ajustaJanela();
}

FrmParcelas::~FrmParcelas() = default;

void FrmParcelas::criaCabecalho() {
    const MedidasDaGrade& m = config().medidas;
    LblDivisao = rotulo(*this, QStringLiteral("Divisão das Parcelas"), m.esquerda, 60, 1900);
    LblValor = rotulo(*this, QStringLiteral("Valor"), m.esquerda + m.esquerdaValor, 285, m.larguraValor);
    LblValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblVencimento = rotulo(*this, QStringLiteral("Vencimento"), m.esquerda + m.esquerdaVencimento, 285, 1215);
}

// ---- opening -------------------------------------------------------------------

void FrmParcelas::Form_Load() {
    Retorno.clear();
    n_ = 0;
    for (int i = 1; i <= config().maximoParcelas; ++i) {
        PicParcela[i]->hide();
        TxtValor[i]->clear();
        TxtValor[i]->setEnabled(true);
        TxtVencimento[i]->setText(DataVazia);
    }
    setHintLabel(modo_.linhaDeDicas());
    n_ = std::clamp(modo_.quantidade(), 0, config().maximoParcelas);
    if (!modo_.propoe(*this, n_)) {
        Retorno = QStringLiteral("Cancelado");
        unload();
        return;
    }
    for (int i = 1; i <= n_; ++i) PicParcela[i]->show();
    if (const std::optional<Currency> total = modo_.totalDividido(); total && n_ > 0) {
        if (SomaParcelas(valores(), 1, n_) != total->rounded(2)) DistribuiValores(0);
        TxtValor[n_]->setEnabled(false);
    }
    ajustaJanela();
}

void FrmParcelas::ajustaJanela() {
    if (config().cabecalho)
        ajustaComBotaoAbaixo();
    else
        ajustaComBotaoAoLado();
    centraGrade(*this);
}

void FrmParcelas::ajustaComBotaoAoLado() {
    const MedidasDaGrade& m = config().medidas;
    const int ultima = std::max(n_, 1);
    const int fundo = m.topo + m.passo * (ultima - 1) + m.altura + 405;
    const int direita = m.esquerda + m.largura + 60;
    ui::setGeometryTwips(*Lne[0], m.esquerda - 120, 120, direita - m.esquerda + 120, 15);
    ui::setGeometryTwips(*Lne[7], m.esquerda - 120, 120, 15, fundo - 285 - 120);
    ui::setGeometryTwips(*Lne[8], m.esquerda - 120, fundo - 285, direita - m.esquerda + 120, 15);
    ui::setGeometryTwips(*Lne[9], direita, 120, 15, fundo - 285 - 120);
    ui::setGeometryTwips(*CmdFinalizar, direita + 120, 120, LarguraBotao, 855);
    setFixedSize(ui::twipsToPixels(direita + 120 + LarguraBotao + 120), ui::twipsToPixels(std::max(fundo, 855 + 240) + 225));
}

void FrmParcelas::ajustaComBotaoAbaixo() {
    const MedidasDaGrade& m = config().medidas;
    const int largura = m.largura + 2 * m.esquerda;
    const int base = n_ > 0 ? m.topo + m.passo * (n_ - 1) + m.altura : m.topo;
    const int fundo = base + 120;
    ui::setGeometryTwips(*Lne[7], m.esquerda - 60, 210, 15, fundo - 210);
    ui::setGeometryTwips(*Lne[8], m.esquerda - 60, fundo, m.largura + 120, 15);
    ui::setGeometryTwips(*Lne[9], m.esquerda + m.largura + 45, 210, 15, fundo - 210);
    ui::setGeometryTwips(*CmdFinalizar, largura - m.esquerda - LarguraBotao, fundo + 90, LarguraBotao, 375);
    setFixedSize(ui::twipsToPixels(largura), ui::twipsToPixels(fundo + 90 + 375 + 150));
}

std::vector<ValorParcela> FrmParcelas::valores() const {
    std::vector<ValorParcela> v;
    for (int i = 1; i <= n_; ++i) v.push_back(ui::amountIn(*TxtValor[i]));
    return v;
}

void FrmParcelas::DistribuiValores(int a) {
    auto v = valores();
    const Distribuicao resultado = ::DistribuiValores(*modo_.totalDividido(), v, a);
    if (resultado == Distribuicao::Feita)
        for (int i = a + 1; i <= n_; ++i) TxtValor[i]->setText(mostra(*v[std::size_t(i - 1)]));
    if (const QString recusada = MensagemDaDistribuicao(resultado, a); !recusada.isEmpty())
        recusa(recusada, TxtValor[a], TxtValor[a]);
}

void FrmParcelas::dica(const QString& texto) {
    if (QLabel* rotulo = hintLabel()) rotulo->setText(texto);
}

void FrmParcelas::recusa(const QString& texto, QWidget* foco, ui::TextBox* esvaziar) {
    Sessao().MsgEstilo = 16;
    Sessao().MsgTexto = texto;
    MostraMensagem();
    if (esvaziar) esvaziar->clear();
    if (foco) foco->setFocus();
}

// ---- editing a row -------------------------------------------------------------------

void FrmParcelas::TxtValor_KeyPress(int i, int& keyAscii) {
    ui::TextBox& caixa = *TxtValor[i];
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (caixa.text() != Zero && ui::amountIn(caixa)) TxtVencimento[i]->setFocus();
        return;
    }
    teclaDoValor(keyAscii, config().controleNasCaixas);
}

// Where the rows share a total, the last row is never typed and an empty
// amount is refused; an edited row spreads the rest over the rows after it.
void FrmParcelas::TxtValor_LostFocus(int i) {
    const bool dividido = modo_.totalDividido().has_value();
    if (dividido && (!isVisible() || i >= n_)) return;
    ui::TextBox& caixa = *TxtValor[i];
    if (!dividido && caixa.text().isEmpty()) return;
    const std::optional<Currency> valor = ui::amountIn(caixa);
    if (valor) caixa.setText(mostra(*valor));
    if (!valor || *valor <= Currency()) {
        Beep();
        recusa(QStringLiteral("Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero."),
               &caixa, &caixa);
        return;
    }
    if (dividido) DistribuiValores(i);
}

void FrmParcelas::TxtVencimento_KeyPress(int i, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtVencimento[i]->text() == DataVazia && !config().dataVaziaAvanca) {
        preencheHoje(*TxtVencimento[i]);
        return;
    }
    avancaDoVencimento(*this, i, n_, *CmdFinalizar);
}

void FrmParcelas::TxtVencimento_LostFocus(int i) {
    ui::MaskEdBox& caixa = *TxtVencimento[i];
    if (!isVisible() || caixa.text() == DataVazia) return;
    if (ValidaData(caixa, AnoDigitado::CompletaPeloDia, config().mensagemData)) return;
    if (!config().mensagemData.isEmpty()) caixa.setText(DataVazia);
    caixa.setFocus();
}

// ---- finishing ------------------------------------------------------------------------

void FrmParcelas::CmdFinalizar_Click() { dica(QStringLiteral("Clique o mouse ou pressione <Esc>")); }

void FrmParcelas::CmdFinalizar_MouseUp() {
    if (FinalizaParcelamento()) unload();
}

bool FrmParcelas::confereParcelas() {
    for (int i = 1; i <= config().maximoParcelas && PicParcela[i]->isVisibleTo(this); ++i) {
        if (const auto falha = confereLinha(i, *TxtValor[i], *TxtVencimento[i])) {
            recusa(falha->mensagem, falha->foco, falha->esvazia ? TxtValor[i] : nullptr);
            return false;
        }
    }
    return true;
}

bool FrmParcelas::FinalizaParcelamento() {
    if (!confereParcelas()) return false;
    ui::BusyCursor ampulheta;
    const bool concluido = modo_.conclui(parcelas());
    ampulheta.release();
    // Told that another desk holds the file, the write stored nothing: the
    // grid stays open as typed, for the same press once the file is free.
    if (!concluido && ui::gestureEnded()) return false;
    Retorno = concluido ? QStringLiteral("Finalizado") : QStringLiteral("Falhou");
    return true;
}

std::vector<ParcelaGravada> FrmParcelas::parcelas() const {
    std::vector<ParcelaGravada> lista;
    for (int i = 1; i <= n_; ++i)
        lista.push_back({ui::amountIn(*TxtValor[i]).value_or(Currency()), dataDe(TxtVencimento[i]->text())});
    return lista;
}

// ---- closing and keys -------------------------------------------------------------------

void FrmParcelas::Form_Unload(bool& cancel) {
    if (!Retorno.isEmpty()) return;
    Sessao().MsgEstilo = qint16(config().estiloPergunta);
    Sessao().MsgTexto = config().perguntaAoFechar;
    MostraMensagem();
    switch (Sessao().MsgResposta) {
    case ui::vbYes:
        FinalizaParcelamento();
        cancel = Retorno != QStringLiteral("Finalizado");
        break;
    case ui::vbNo:
        Retorno = config().retornoNao;
        break;
    default:
        Retorno = QStringLiteral("Cancelado");
        break;
    }
}

void FrmParcelas::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (shift == Qt::NoModifier || config().atalhosComModificador) TeclaAtalho(QString::number(keyCode));
}
