/*
 * Builds the window that asks for a vehicle, looks the plate up in the Veiculo table and moves the
 * focus on to what follows. Enter, leaving the box and the lookup button all lead to
 * procuraVeiculo, whose answer decides whether the plate stays, is cleared or lets the focus go
 * on. These lookups share the one recordset that Form_Load opens, so it must run before them. A
 * derived window sets its messages with configura and adds dates with criaPeriodo; until then
 * TxtDataInicial is null, which is how aposVeiculo and existe know there is no period.
 */
#include "fleet/SelecaoVeiculo.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "fleet/BalancoVeiculo.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"

#include <QFont>

namespace {

// The title starts at 240 and is 7095 wide, so the same 240 twips remain at its right: 240 + 7095
// + 240 = 7575.
constexpr int Largura = 7575;

}  // namespace

// The buttons are 855 twips high and start 975 above altura, which leaves 120 under them: with an
// altura of 3000 they run from 2025 to 2880.
SelecaoVeiculo::SelecaoVeiculo(const QString& nome, const QString& titulo, int altura, QWidget* parent)
    : SelecaoRelatorio(nome, QStringLiteral("Relatório Gerencial"), parent), topoBotoes_(altura - 975) {
    setTeclasComModificadores(true);
    setFecha(Fecha::SoltandoOEsquerdo);
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, altura);

    Descricao = new ui::Label(this);
    Descricao->setObjectName("Descricao");
    Descricao->setText(titulo);
    Descricao->setAlignment(Qt::AlignCenter);
    Descricao->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    Descricao->setAutoFillBackground(true);
    QPalette cores = Descricao->palette();
    cores.setColor(QPalette::Window, ui::qbColor(7));
    cores.setColor(QPalette::WindowText, ui::qbColor(1));
    Descricao->setPalette(cores);
    ui::setGeometryTwips(*Descricao, 240, 240, 7095, 390);

    LblVeiculo = descricao("LblVeiculo", 240, 765, 1575);
    LblVeiculo->setText(QStringLiteral("Veículo......:"));
    TxtVeiculo = new ui::TextBox(this);
    TxtVeiculo->setObjectName("TxtVeiculo");
    TxtVeiculo->setFont(QFont(QStringLiteral("Courier New"), 9));
    TxtVeiculo->setMaxLength(7);
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtVeiculo->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    // Wide enough for the seven characters of a plate in this font.
    ui::setGeometryTwips(*TxtVeiculo, 1800, 720, 880, 330);
    // The usual settings, until the report gives its own.
    configura(Configuracao());
    CmdVeiculo = new ui::CommandButton(this);
    CmdVeiculo->setObjectName("CmdVeiculo");
    CmdVeiculo->setText(QStringLiteral("..."));
    CmdVeiculo->setAutoDefault(false);
    // A click leaves the focus in the plate box, so TxtVeiculo_LostFocus does not judge a
    // half-typed plate before CmdVeiculo_Click clears it.
    CmdVeiculo->setFocusPolicy(Qt::NoFocus);
    ui::setGeometryTwips(*CmdVeiculo, 2700, 720, 375, 330);
    LblDescVeiculo = descricao("LblDescVeiculo", 3180, 765, 4215);

    ui::setGeometryTwips(*CmdVideo, 120, topoBotoes_, 1215, 855);
    ui::setGeometryTwips(*CmdLimpar, 3240, topoBotoes_, 1215, 855);
    ui::setGeometryTwips(*CmdFechar, 6240, topoBotoes_, 1215, 855);

    connect(TxtVeiculo, &ui::TextBox::gotFocus, this, [this] { recomeca(); });
    // Emptying the box also drops the vehicle's name, so the methods that clear the plate need not
    // touch the label.
    connect(TxtVeiculo, &QLineEdit::textChanged, this, [this] {
        if (TxtVeiculo->text().isEmpty()) LblDescVeiculo->clear();
    });
    connect(&ui::MouseEvents::of(*TxtVeiculo), &ui::MouseEvents::click, this, [this] {
        if (config_.cliqueEsvazia) TxtVeiculo->clear();
    });
    // Comes after the widgets have their object names, which the handlers such as
    // TxtVeiculo_KeyPress carry as prefixes.
    ui::connectHandlersByName(*this);
}

SelecaoVeiculo::~SelecaoVeiculo() = default;

void SelecaoVeiculo::configura(Configuracao configuracao) {
    config_ = std::move(configuracao);
    // The message is read from config_, since the parameter has already been moved from.
    exige({{TxtVeiculo, {16, false, config_.semVeiculo}}});
}

void SelecaoVeiculo::criaPeriodo(const Datas& datas) {
    // Must come first: the four accessors below hand out the widgets it creates.
    criaDatas(datas);
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdDataInicial = calendarioInicial();
    CmdDataFinal = calendarioFinal();
    LblDataInicial = descricao("LblDataInicial", 240, 1245, 1575);
    LblDataInicial->setText(QStringLiteral("Data Inicial.:"));
    LblDataFinal = descricao("LblDataFinal", 240, 1725, 1575);
    LblDataFinal->setText(QStringLiteral("Data Final...:"));
    ui::setGeometryTwips(*TxtDataInicial, 1800, 1200, 1215, 330);
    ui::setGeometryTwips(*CmdDataInicial, 3060, 1200, 375, 330);
    ui::setGeometryTwips(*TxtDataFinal, 1800, 1680, 1215, 330);
    ui::setGeometryTwips(*CmdDataFinal, 3060, 1680, 375, 330);
    QWidget* ordem[] = {TxtVeiculo, TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar};
    ui::chainTabOrder(ordem);
}

void SelecaoVeiculo::Form_Load() {
    // The reopening precedes the table, which is opened on the current connection; if it fails,
    // nothing more is loaded.
    if (config_.reabreBanco && !abreBanco()) return;
    try {
        Sessao().BancoDados.openTableOrDefer(TabelaVeiculo, QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"));
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        unload();
        return;
    }
    centreOnScreen(0, 200);
    TxtVeiculo->setFocus();
}

QWidget* SelecaoVeiculo::aposVeiculo() const {
    return TxtDataInicial ? static_cast<QWidget*>(TxtDataInicial) : CmdVideo;
}

bool SelecaoVeiculo::existe(const Periodo& periodo) {
    std::optional<::Periodo> noPeriodo;
    // The global Periodo is meant here, not the inherited type of the parameter. Without date
    // boxes it stays unset and the search has no date limits.
    if (TxtDataInicial) noPeriodo = ::Periodo{periodo.inicio, periodo.fim};
    return ExisteLancamento(Sessao().BancoDados, CodigoDaCaixa(*TxtVeiculo), noPeriodo);
}

void SelecaoVeiculo::recomeca() {
    if (dataInicial()) esvaziaDatas();
}

void SelecaoVeiculo::LimpaCampos() {
    // Called outright because the focus may already be in the plate box, and then setFocus below
    // raises no gotFocus to empty the dates.
    recomeca();
    TxtVeiculo->clear();
    TxtVeiculo->setFocus();
}

Resposta SelecaoVeiculo::procuraVeiculo(const QString& placa) {
    try {
        // Set on each lookup, because an earlier one may have left the recordset on the second
        // key's index.
        TabelaVeiculo.setIndex(QStringLiteral("Veiculo1"));
        TabelaVeiculo.seek({placa});
        if (TabelaVeiculo.noMatch() && !config_.segundaChave.isEmpty()) {
            TabelaVeiculo.setIndex(config_.segundaChave);
            TabelaVeiculo.seek({placa});
            // From here on the box holds the plate itself, so a repeated lookup, as when the focus
            // leaves, succeeds on the first index.
            if (!TabelaVeiculo.noMatch()) TxtVeiculo->setText(TabelaVeiculo[QStringLiteral("Placa")].toString());
        }
        // Judges the last seek made: the second key's if there was one, otherwise the plate's.
        if (TabelaVeiculo.noMatch()) return Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        return Resposta::SemResposta;
    }
    LblDescVeiculo->setText(TabelaVeiculo[QStringLiteral("caminhao")].toString());
    return Resposta::Encontrado;
}

// The plate chosen in the lookup; an empty choice leaves the box empty.
void SelecaoVeiculo::escolheVeiculo() {
    Session& sessao = Sessao();
    // Cleared beforehand so that closing the lookup without a choice reads as empty and not as the
    // plate of an earlier one.
    sessao.CodigoSelecionadoVeiculo.clear();
    ui::showModalForm(QStringLiteral("PesquisaVeiculoT"));
    TxtVeiculo->setText(sessao.CodigoSelecionadoVeiculo);
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setFocus();
        return;
    }
    if (procuraVeiculo(CodigoDaCaixa(*TxtVeiculo)) == Resposta::Encontrado)
        aposVeiculo()->setFocus();
    else
        TxtVeiculo->setFocus();
}

void SelecaoVeiculo::TxtVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Zero swallows the Enter, which has been dealt with here.
    keyAscii = 0;
    if (TxtVeiculo->text().isEmpty()) {
        escolheVeiculo();
        return;
    }
    const Resposta resposta = procuraVeiculo(CodigoDaCaixa(*TxtVeiculo));
    if (resposta == Resposta::Encontrado) {
        // Moving the focus fires TxtVeiculo_LostFocus, which looks the plate up once more, finds
        // it and returns silently.
        aposVeiculo()->setFocus();
        return;
    }
    // Unread, the vehicle may well be stored: the plate stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    aviso(config_.naoCadastrado);
    TxtVeiculo->clear();
}

void SelecaoVeiculo::TxtVeiculo_LostFocus() {
    // An empty box may be left freely, and so may a plate that could not be read; only a definite
    // absence brings the user back.
    if (TxtVeiculo->text().isEmpty() || procuraVeiculo(CodigoDaCaixa(*TxtVeiculo)) != Resposta::NaoEncontrado) return;
    aviso(config_.naoCadastrado);
    TxtVeiculo->clear();
    TxtVeiculo->setFocus();
}

void SelecaoVeiculo::CmdVeiculo_Click() {
    TxtVeiculo->clear();
    // The button takes no focus, so gotFocus may not fire and the dates have to be emptied here.
    recomeca();
    escolheVeiculo();
}

void SelecaoVeiculo::aposRetorno() { LimpaCampos(); }
