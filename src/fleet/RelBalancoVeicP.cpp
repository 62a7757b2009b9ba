#include "fleet/RelBalancoVeicP.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "fleet/BalancoVeiculo.h"
#include "fleet/RelBalancoVeicPV.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QApplication>
#include <QFont>

namespace {

constexpr int Altura = 3255;

// The box was left with Enter: an empty box then takes today's date.
const char* const SaiuComEnter = "saiuComEnter";

}  // namespace

RelBalancoVeicP::RelBalancoVeicP(QWidget* parent)
    : SelecaoVeiculo(QStringLiteral("RelBalancoVeicP"), QStringLiteral("Balancete de Veículo por Período"), Altura,
                     parent) {
    auto data = [this](const char* nomeRotulo, const QString& texto, const char* nome, const char* nomeBotao, int topo,
                       ui::Label*& rotulo, ui::CommandButton*& botao) {
        rotulo = new ui::Label(this);
        rotulo->setObjectName(QString::fromLatin1(nomeRotulo));
        rotulo->setText(texto);
        rotulo->setFont(QFont(QStringLiteral("Courier New"), 9));
        ui::setGeometryTwips(*rotulo, 240, topo + 45, 1575, 255);
        auto* caixa = new ui::MaskEdBox(this);
        caixa->setObjectName(QString::fromLatin1(nome));
        caixa->setFont(QFont(QStringLiteral("Courier New"), 9));
        caixa->setMask(QStringLiteral("##/##/####"));
        caixa->setText(caixa->emptyText());
        caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        ui::setGeometryTwips(*caixa, 1800, topo, 1215, 330);
        botao = new ui::CommandButton(this);
        botao->setObjectName(QString::fromLatin1(nomeBotao));
        botao->setText(QStringLiteral("..."));
        botao->setAutoDefault(false);
        botao->setFocusPolicy(Qt::NoFocus);
        ui::setGeometryTwips(*botao, 3060, topo, 375, 330);
        return caixa;
    };
    TxtDataInicial = data("LblDataInicial", QStringLiteral("Data Inicial.:"), "TxtDataInicial", "CmdDataInicial", 1200,
                          LblDataInicial, CmdDataInicial);
    TxtDataFinal = data("LblDataFinal", QStringLiteral("Data Final...:"), "TxtDataFinal", "CmdDataFinal", 1680,
                        LblDataFinal, CmdDataFinal);
    setTabOrder(TxtVeiculo, TxtDataInicial);
    setTabOrder(TxtDataInicial, TxtDataFinal);
    setTabOrder(TxtDataFinal, CmdVideo);
    setTabOrder(CmdVideo, CmdLimpar);
    setTabOrder(CmdLimpar, CmdFechar);
    ligaData(TxtDataInicial, TxtVeiculo, TxtDataFinal);
    ligaData(TxtDataFinal, TxtDataInicial, CmdVideo);
    connect(CmdDataInicial, &ui::CommandButton::clicked, this, &RelBalancoVeicP::CmdDataInicial_Click);
    connect(CmdDataFinal, &ui::CommandButton::clicked, this, &RelBalancoVeicP::CmdDataFinal_Click);
}

RelBalancoVeicP::~RelBalancoVeicP() = default;

void RelBalancoVeicP::Form_Load() {
    try {
        AbreBancoDados();
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        unload();
        return;
    }
    SelecaoVeiculo::Form_Load();
}

QWidget* RelBalancoVeicP::aposVeiculo() const { return TxtDataInicial; }

// A new vehicle always starts a new period.
void RelBalancoVeicP::recomeca() {
    for (ui::MaskEdBox* caixa : {TxtDataInicial, TxtDataFinal}) caixa->setText(caixa->emptyText());
}

void RelBalancoVeicP::LimpaCampos() {
    recomeca();
    SelecaoVeiculo::LimpaCampos();
}

bool RelBalancoVeicP::vazia(const ui::MaskEdBox* caixa) const { return caixa->text() == caixa->emptyText(); }

void RelBalancoVeicP::ligaData(ui::MaskEdBox* caixa, QWidget* guarda, QWidget* aposEnter) {
    connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa, guarda] {
        const auto* texto = qobject_cast<ui::MaskEdBox*>(guarda);
        if (texto ? vazia(texto) : static_cast<ui::TextBox*>(guarda)->text().isEmpty()) {
            guarda->setFocus();
            return;
        }
        Sessao().DataSelecionada.clear();
        caixa->setProperty(SaiuComEnter, false);
        // A changed start date asks for a new end date.
        if (caixa == TxtDataInicial) TxtDataFinal->setText(TxtDataFinal->emptyText());
    });
    connect(caixa, &ui::TextBox::keyPress, this, [caixa, aposEnter](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        caixa->setProperty(SaiuComEnter, true);
        aposEnter->setFocus();
    });
    connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { saiData(caixa); });
}

// A year typed short is completed in the current century.
void RelBalancoVeicP::saiData(ui::MaskEdBox* caixa) {
    if (vazia(caixa)) {
        if (caixa->property(SaiuComEnter).toBool()) caixa->setText(br::formatDate(Clock::today()));
        return;
    }
    if (ValidaData(*caixa, AnoDigitado::SeculoAtual, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'")))
        return;
    caixa->setText(caixa->emptyText());
    caixa->setFocus();
}

void RelBalancoVeicP::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    const bool f2 = keyCode == ui::vbKeyF2 && (foco == TxtDataInicial || foco == TxtDataFinal);
    if (f2) Sessao().DataSelecionada.clear();
    SelecaoVeiculo::Form_KeyDown(keyCode, shift);
    if (!f2 || Sessao().DataSelecionada.isEmpty()) return;
    auto* caixa = static_cast<ui::MaskEdBox*>(foco);
    caixa->setText(Sessao().DataSelecionada);
    if (caixa == TxtDataInicial) TxtDataFinal->setFocus();
}

void RelBalancoVeicP::calendario(ui::MaskEdBox* caixa, QWidget* guarda) {
    const bool escolheu = EscolheData(*caixa);
    (escolheu || caixa == TxtDataFinal ? static_cast<QWidget*>(TxtDataFinal) : guarda)->setFocus();
}

void RelBalancoVeicP::CmdDataInicial_Click() {
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setFocus();
        return;
    }
    calendario(TxtDataInicial, TxtDataInicial);
}

void RelBalancoVeicP::CmdDataFinal_Click() {
    if (vazia(TxtDataInicial)) {
        TxtDataInicial->setFocus();
        return;
    }
    calendario(TxtDataFinal, TxtDataFinal);
}

bool RelBalancoVeicP::recusa(const QString& texto, QWidget* foco) {
    aviso(texto);
    foco->setFocus();
    return false;
}

void RelBalancoVeicP::CmdVideo_Click() {
    QApplication::processEvents();
    if (TxtVeiculo->text().isEmpty()) {
        recusa(QStringLiteral("ATENÇÃO!!! Você deve selecionar um veículo."), TxtVeiculo);
        return;
    }
    if (vazia(TxtDataInicial)) {
        recusa(QStringLiteral("ATENÇÃO!!! Você deve preencher a data inicial de processamento."), TxtDataInicial);
        return;
    }
    if (vazia(TxtDataFinal)) {
        recusa(QStringLiteral("ATENÇÃO!!! Você deve preencher a data final de processamento."), TxtDataFinal);
        return;
    }
    const Periodo periodo{br::parseDate(TxtDataInicial->text()).value_or(QDate()),
                          br::parseDate(TxtDataFinal->text()).value_or(QDate())};
    if (periodo.inicio > periodo.fim) {
        TxtDataFinal->setText(TxtDataFinal->emptyText());
        recusa(QStringLiteral("A Data Final não deve ser menor que a Data Inicial."), TxtDataFinal);
        return;
    }
    bool existe = false;
    try {
        existe = ExisteLancamento(Sessao().BancoDados, TxtVeiculo->text(), periodo);
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        return;
    }
    if (!existe) {
        recomeca();
        recusa(QStringLiteral("Não existe registros para este intervalo de datas."), TxtDataInicial);
        return;
    }
    RelBalancoVeicPV relatorio(*this);
    mostraRelatorio(relatorio);
}
