/*
 * Asks for all account groups or a single one, on top of the period and buttons of RelTituloCP.
 * The constructor adds the group controls, binds them to a CaixaDeRegistro and moves the buttons
 * below them; loading then opens that box before the base window loads. When a report is asked
 * for, criteriosAceitos refuses a single group left blank, and escolha adds the group to what the
 * base collected. Hidden group controls keep their text, so the option button, not the box, tells
 * whether a group counts.
 */
#include "payables/RelGrupoABCP.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>

namespace {

ConfiguracaoCaixa caixaDoGrupo() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("GrupoF");
    c.indice = QStringLiteral("GrupoF1");
    c.campo = QStringLiteral("Descricao");
    c.largura = 4;
    c.pesquisa = QStringLiteral("PesquisaGrupoFA");
    c.variavel = &Session::CodigoSelecionadoGrupoFA;
    c.recusa = QStringLiteral("Atenção!!! Este Grupo não existe no arquivo.");
    c.bipaNaRecusa = true;
    c.letraEsvazia = true;
    return c;
}

}  // namespace

RelGrupoABCP::RelGrupoABCP(QWidget* parent) : RelTituloCP(relcp::Relatorio::Grupo, parent) {
    OptTodos = opcao("OptTodos", QStringLiteral("Todos os Grupos "), 480, 780, 2175);
    OptSelecionar = opcao("OptSelecionar", QStringLiteral("Selecionar  Grupo"), 3000, 780, 2295);
    OptTodos->setChecked(true);
    Label10 = rotulo("Label10", QStringLiteral("Grupo.........:"), 480, 1305, 1695);
    TxTGrupo = caixaDeCodigo("TxTGrupo", 2160, 1260, 615);
    // The same 4 as the largura in caixaDoGrupo; the two should change together.
    TxTGrupo->setMaxLength(4);
    CmdPesquisa1 = botaoDePesquisa("CmdPesquisa1", 2880, 1260);
    LblDescGrupo = descricao("LblDescGrupo", 480, 1725, 4815);
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdLimpar->show();
    ui::setGeometryTwips(*CmdVideo, 240, 3240, 1095, 855);
    ui::setGeometryTwips(*CmdImpressora, 1620, 3240, 1095, 855);
    ui::setGeometryTwips(*CmdLimpar, 3000, 3240, 1095, 855);
    ui::setGeometryTwips(*CmdFechar, 4380, 3240, 1095, 855);
    setTabOrder(OptTodos, OptSelecionar);
    setTabOrder(OptSelecionar, TxTGrupo);
    setTabOrder(TxTGrupo, TxtDataInicial);
    setTabOrder(CmdImpressora, CmdLimpar);
    setTabOrder(CmdLimpar, CmdFechar);

    grupo_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{TxTGrupo, LblDescGrupo, CmdPesquisa1},
                                               caixaDoGrupo());
    // The box's behaviour is set up in full before liga puts it to work.
    grupo_->proximas = {TxtDataInicial};
    grupo_->botaoEscreveResposta = true;
    // The lookup button starts the choice again: the group and the period.
    grupo_->antesDeAbrir = [this] {
        TxTGrupo->clear();
        esvaziaDatas();
    };
    grupo_->liga();
    // Choosing a group discards the period typed for the one before.
    connect(TxTGrupo, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    connect(OptTodos, &ui::OptionButton::toggled, this, [this](bool marcada) { mostraGrupo(!marcada); });
    // OptTodos was checked before its handler was connected, so the group controls have to be
    // hidden here once by hand.
    mostraGrupo(false);
}

RelGrupoABCP::~RelGrupoABCP() = default;

void RelGrupoABCP::Form_Load() {
    try {
        // If the group table cannot be opened, the error is shown, the window unloads and the base
        // never loads. The description is shown here only when TrataErro did not deal with the
        // error.
        grupo_->abre();
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        unload();
        return;
    }
    RelTituloCP::Form_Load();
    OptTodos->setFocus();
}

// The group controls show while one group is chosen; what they hold stays.
void RelGrupoABCP::mostraGrupo(bool um) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, TxTGrupo, CmdPesquisa1, LblDescGrupo}) w->setVisible(um);
}

// Enter on a choice goes on to what it asks for next.
void RelGrupoABCP::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptTodos || foco == OptSelecionar)) {
        // Zeroing the key and returning keeps this Enter from the base window, which would
        // otherwise handle it too.
        keyCode = 0;
        (foco == OptTodos ? static_cast<QWidget*>(TxtDataInicial) : TxTGrupo)->setFocus();
        return;
    }
    RelTituloCP::Form_KeyDown(keyCode, shift);
}

QWidget* RelGrupoABCP::criterioPendente() const {
    // Only an empty box is pending; the code typed in it is not checked here.
    return OptSelecionar->isChecked() && TxTGrupo->text().isEmpty() ? TxTGrupo : nullptr;
}

bool RelGrupoABCP::criteriosAceitos() {
    if (!criterioPendente()) return true;
    aviso(QStringLiteral("Atenção!!! Você deve selecionar um grupo."));
    // Giving the box the focus also empties the period, through the gotFocus handler, so the dates
    // are typed again after this refusal.
    TxTGrupo->setFocus();
    return false;
}

relcp::Escolha RelGrupoABCP::escolha() const {
    relcp::Escolha e = RelTituloCP::escolha();
    // A group typed before going back to all of them is still in the box, and without this test it
    // would narrow the report.
    if (OptSelecionar->isChecked()) {
        e.grupo = TxTGrupo->text();
        e.descricaoGrupo = LblDescGrupo->text();
    }
    return e;
}

// The choice of all groups or one stays.
void RelGrupoABCP::LimpaCampos() {
    TxTGrupo->clear();
    LblDescGrupo->clear();
    esvaziaDatas();
    OptTodos->setFocus();
}
