/*
 * Builds a report window whose list slides sideways under a row of headings. The constructor turns
 * the Grade into the base window's Config, creates the labels and takes the list and both buttons
 * from SaidaRelatorio. A derived window then calls poeGrade, which stores the width, height and
 * step that each later slide is worked out from. The arrow keys change nothing but the scroll
 * bar's value; Barra_Change moves the list and the headings together.
 */
#include "shell/SaidaEmGrade.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QScrollBar>

namespace {

// In twips; poeGrade and Barra_Change share it, so that a slide never moves the grid up or down.
constexpr int TopoDaGrade = 720;

// A free function, because the base constructor needs the Config before this object has members of
// its own to build it from.
SaidaRelatorio::Config saida(const SaidaEmGrade::Grade& g) {
    SaidaRelatorio::Config c = SaidaRelatorio::Config::comImpressora(g.nome, g.trabalho, QStringLiteral("Fecha"));
    c.falhaImpressora = QStringLiteral("Não foi possível imprimir o balancete.");
    c.voltaSoComEsquerdo = true;
    c.teclasComModificadores = g.setasDeslizam;
    return c;
}

}  // namespace

// The table holds pointers to the label members, as the labels themselves do not exist yet. Its
// rows follow g.colunas: code, description, then month six at index 2 down to month one at index
// 7.
SaidaEmGrade::SaidaEmGrade(const Grade& g, QWidget* parent)
    : SaidaRelatorio(saida(g), parent), setasDeslizam_(g.setasDeslizam),
      cabecas_{{&SaidaEmGrade::LblCodigo, "LblCodigo", g.colunas[0].esquerda, g.colunas[0].largura, true},
               {&SaidaEmGrade::LblDesc, "LblDesc", g.colunas[1].esquerda, g.colunas[1].largura, false},
               {&SaidaEmGrade::LblMes6, "LblMes6", g.colunas[2].esquerda, g.colunas[2].largura, true},
               {&SaidaEmGrade::LblMes5, "LblMes5", g.colunas[3].esquerda, g.colunas[3].largura, false},
               {&SaidaEmGrade::LblMes4, "LblMes4", g.colunas[4].esquerda, g.colunas[4].largura, true},
               {&SaidaEmGrade::LblMes3, "LblMes3", g.colunas[5].esquerda, g.colunas[5].largura, false},
               {&SaidaEmGrade::lblMes2, "lblMes2", g.colunas[6].esquerda, g.colunas[6].largura, true},
               {&SaidaEmGrade::LblMes1, "LblMes1", g.colunas[7].esquerda, g.colunas[7].largura, false}} {
    Label11 = grade::Legenda(*this, "Label11", g.legenda);
    ui::setGeometryTwips(*Label11, 120, 120, 1455, g.alturaDaLegenda);
    assunto_ = new ui::Label(this);
    assunto_->setObjectName(QString::fromLatin1(g.nomeDoAssunto));
    assunto_->setFont(QFont(QStringLiteral("Courier New"), 12, QFont::Bold));
    // 285 twips high, a pixel more than a legend of 270: the stand-in font's
    // bold 12 points needs it.
    ui::setGeometryTwips(*assunto_, g.assunto.esquerda, 120, g.assunto.largura, 285);
    // Has to come before the two captions below: the heading members point to no label until this
    // call.
    grade::CriaCabecas(*this, cabecas_);
    LblCodigo->setText(g.tituloDoCodigo);
    LblDesc->setText(QStringLiteral("Descrição"));

    LstDescricao = lista();
    grade::PreparaLista(*LstDescricao);
    Barra = new QScrollBar(Qt::Horizontal, this);
    Barra->setObjectName(QStringLiteral("Barra"));
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    // The grid keeps its place before the headings over it, and the scroll
    // bar comes between it and the buttons.
    LstDescricao->raise();
    setTabOrder(LstDescricao, Barra);
    setTabOrder(Barra, CmdImpressora);
    ui::connectHandlersByName(*this);
}

SaidaEmGrade::~SaidaEmGrade() = default;

void SaidaEmGrade::poeGrade(int largura, int altura, int passo) {
    largura_ = largura;
    altura_ = altura;
    passo_ = passo;
    ui::setGeometryTwips(*LstDescricao, 120, TopoDaGrade, largura, altura);
}

// Runs from month one to month six, the reverse of the order in cabecas_ and g.colunas.
std::array<ui::Label*, 6> SaidaEmGrade::meses() const { return {LblMes1, lblMes2, LblMes3, LblMes4, LblMes5, LblMes6}; }

void SaidaEmGrade::CmdImpressora_Click() { imprime(); }

// The grid slides left under the window's edge, its right end staying where it was.
void SaidaEmGrade::Barra_Change() {
    // With a step of 1000 and the bar at 2 the shift is 2000: the left edge goes from 120 to -1880
    // and the width grows by 2000, so the right edge stays at 120 + largura_.
    const int deslocamento = passo_ * Barra->value();
    ui::setGeometryTwips(*LstDescricao, 120 - deslocamento, TopoDaGrade, largura_ + deslocamento, altura_);
    grade::DeslizaCabecas(*this, cabecas_, deslocamento);
}

// The base goes first: an Esc it has used arrives at the switch as 0 and falls to the default. At
// either end of the bar setValue keeps to the range, and the arrow is still used up.
void SaidaEmGrade::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    SaidaRelatorio::Form_KeyDown(keyCode, shift);
    if (!setasDeslizam_) return;
    switch (keyCode) {
    case ui::vbKeyLeft: Barra->setValue(Barra->value() - 1); break;
    case ui::vbKeyRight: Barra->setValue(Barra->value() + 1); break;
    default: return;
    }
    keyCode = 0;
}
