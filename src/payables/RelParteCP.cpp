#include "payables/RelParteCP.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>
#include <QEvent>

namespace {

// A letter typed by mistake empties the code.
ConfiguracaoCaixa configuracaoDa(const relcp::Membro& m) {
    ConfiguracaoCaixa c = m.parte->registro;
    c.letraEsvazia = true;
    c.enterSegue = m.enterNaCaixa == relcp::EnterNaCaixa::Segue;
    return c;
}

}  // namespace

RelParteCP::RelParteCP(relcp::Relatorio relatorio, QWidget* parent)
    : RelTituloCP(relatorio, parent), parte_(*membro_.parte) {
    OptTodos = opcao("OptTodos", parte_.todos, 240, 780, 2655);
    OptSelecionar = opcao("OptSelecionar", parte_.uma, 2940, 780, 2775);
    OptTodos->setChecked(true);
    criaCaixa();
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdLimpar->show();
    ui::setGeometryTwips(*CmdVideo, 240, 3240, 1095, 855);
    ui::setGeometryTwips(*CmdImpressora, 1620, 3240, 1335, 855);
    ui::setGeometryTwips(*CmdLimpar, 3000, 3240, 1095, 855);
    ui::setGeometryTwips(*CmdFechar, 4380, 3240, 1095, 855);
    ui::chainTabOrder({OptTodos, OptSelecionar, caixaDoCodigo, TxtDataInicial});
    setTabOrder(CmdImpressora, CmdLimpar);
    setTabOrder(CmdLimpar, CmdFechar);
    connect(OptTodos, &ui::OptionButton::toggled, this, [this](bool marcada) { mostraParte(!marcada); });
    if (membro_.focoEscolhe)
        for (ui::OptionButton* o : {OptTodos, OptSelecionar}) o->installEventFilter(this);
    mostraParte(false);
}

RelParteCP::~RelParteCP() = default;

void RelParteCP::criaCaixa() {
    const QByteArray nomeCaixa = parte_.caixa.toLatin1(), nomeDescricao = parte_.descricao.toLatin1();
    const int largura = 135 + 120 * parte_.digitos();
    Label10 = rotulo("Label10", parte_.legenda, 480, 1305, 1695);
    caixaDoCodigo = caixaDeCodigo(nomeCaixa.constData(), 2160, 1260, largura);
    exige({{caixaDoCodigo, {16, false, parte_.semCodigo}, [this] { return OptSelecionar->isChecked(); }}});
    CmdPesquisa1 = botaoDePesquisa("CmdPesquisa1", 2265 + largura, 1260);
    descricaoDoCodigo = descricao(nomeDescricao.constData(), 480, 1725, 4815);
    // Checked before the box's own handlers: the focus leaves first.
    if (membro_.enterNaCaixa == relcp::EnterNaCaixa::SaiAntes)
        connect(caixaDoCodigo, &ui::TextBox::keyPress, this, [this](int& keyAscii) { enterDepoisDeSair(keyAscii); });
    registro_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = caixaDoCodigo,
                                                                             .descricao = descricaoDoCodigo,
                                                                             .botao = CmdPesquisa1},
                                                  configuracaoDa(membro_));
    registro_->proximas = {TxtDataInicial};
    registro_->botaoEscreveResposta = true;
    // The lookup button starts the choice again: the code and the period.
    registro_->antesDeAbrir = [this] {
        caixaDoCodigo->clear();
        esvaziaDatas();
    };
    if (membro_.achadaAoSairAvanca) registro_->aoEncontrar = [this] { TxtDataInicial->setFocus(); };
    registro_->liga();
    // Choosing another one discards the period typed for the one before.
    connect(caixaDoCodigo, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
}

// Enter first sends the focus on to the period, so the box's leaving check
// runs: a code it refuses is said once and emptied, and the focus stays in
// the box. An empty box then opens the lookup.
void RelParteCP::enterDepoisDeSair(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const bool vazia = caixaDoCodigo->text().isEmpty();
    TxtDataInicial->setFocus();
    if (vazia) registro_->Click();
}

void RelParteCP::abreTabelas() {
    RelTituloCP::abreTabelas();
    registro_->abre();
}

QWidget* RelParteCP::primeiroCampo() const { return OptTodos; }

// The code's controls show while one is chosen; what they hold stays.
void RelParteCP::mostraParte(bool uma) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, caixaDoCodigo, CmdPesquisa1, descricaoDoCodigo}) w->setVisible(uma);
}

bool RelParteCP::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && (objeto == OptTodos || objeto == OptSelecionar))
        static_cast<ui::OptionButton*>(objeto)->setChecked(true);
    return RelTituloCP::eventFilter(objeto, evento);
}

// Enter on a choice goes on to what it asks for next.
void RelParteCP::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptTodos || foco == OptSelecionar)) {
        keyCode = 0;
        (foco == OptTodos ? static_cast<QWidget*>(TxtDataInicial) : caixaDoCodigo)->setFocus();
        return;
    }
    RelTituloCP::Form_KeyDown(keyCode, shift);
}

relcp::Escolha RelParteCP::escolha() const {
    relcp::Escolha e = RelTituloCP::escolha();
    if (OptSelecionar->isChecked()) {
        e.codigo = caixaDoCodigo->text();
        e.descricao = descricaoDoCodigo->text();
    }
    return e;
}

// Back to all of them where taking the focus chooses; the report by open
// group keeps the choice.
void RelParteCP::LimpaCampos() {
    caixaDoCodigo->clear();
    descricaoDoCodigo->clear();
    esvaziaDatas();
    if (membro_.focoEscolhe) OptTodos->setChecked(true);
    OptTodos->setFocus();
}
