#include "parties/FrmMotoristaFamilia.h"

#include "parties/FrmMotorista.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace {

constexpr int Linha = 390;


}  // namespace

FrmMotoristaFamilia::FrmMotoristaFamilia(FrmMotorista& motorista, QWidget* parent)
    : ui::Form(parent), motorista_(motorista) {
    setObjectName("FrmMotoristaFamilia");
    setWindowTitle(QStringLiteral("Dados Familiares"));
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, 4200);
    const QFont fixa(QStringLiteral("Courier New"), 9);
    auto rotulo = [this](const QString& texto, int esquerda, int topo, int largura) {
        auto* r = new ui::Label(this);
        r->setText(texto);
        ui::setGeometryTwips(*r, esquerda, topo + 30, largura, 255);
    };
    auto prepara = [&fixa](ui::TextBox* caixa, int esquerda, int topo, int largura) {
        caixa->setFont(fixa);
        caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
        ui::setGeometryTwips(*caixa, esquerda, topo, largura, 315);
    };
    const QString titulos[] = {QStringLiteral("Esposo(a)"), QStringLiteral("Filho(a) 1"), QStringLiteral("Filho(a) 2"),
                               QStringLiteral("Filho(a) 3"), QStringLiteral("Filho(a) 4"), QStringLiteral("Filho(a) 5")};
    rotulo(QStringLiteral("Data Nasc"), 6000, 60, 1200);
    for (int i = 0; i < 6; ++i) {
        const int topo = 360 + i * Linha;
        rotulo(titulos[i], 120, topo, 1100);
        TxtNomes[size_t(i)] = new ui::TextBox(this);
        TxtNomes[size_t(i)]->setMaxLength(50);
        TxtNomes[size_t(i)]->setCaseMode(ui::TextBox::CaseMode::Proper);
        TxtNomes[size_t(i)]->setDiscardLeadingSpace(true);
        prepara(TxtNomes[size_t(i)], 1260, topo, 4620);
        TxtDatas[size_t(i)] = new ui::MaskEdBox(this);
        TxtDatas[size_t(i)]->setMask(QStringLiteral("##/##/####"));
        prepara(TxtDatas[size_t(i)], 6000, topo, 1140);
    }
    const int topoTrabalho = 360 + 6 * Linha + 120;
    rotulo(QStringLiteral("Trabalho"), 120, topoTrabalho, 1100);
    TxtTrabalho = new ui::TextBox(this);
    TxtTrabalho->setMaxLength(50);
    TxtTrabalho->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtTrabalho->setDiscardLeadingSpace(true);
    prepara(TxtTrabalho, 1260, topoTrabalho, 4620);
    TxtTelefoneT = new ui::MaskEdBox(this);
    TxtTelefoneT->setMask(QStringLiteral("(##)####-####"));
    prepara(TxtTelefoneT, 6000, topoTrabalho, 1680);
    CmdOk = new ui::CommandButton(this);
    CmdOk->setObjectName("CmdOk");
    CmdOk->setText(QStringLiteral("&Ok"));
    CmdOk->setAutoDefault(false);
    ui::setGeometryTwips(*CmdOk, 6600, topoTrabalho + 540, 975, 375);
    connect(CmdOk, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdOk_Click);
}

FrmMotoristaFamilia::~FrmMotoristaFamilia() = default;

namespace {

std::array<ui::TextBox*, 6> nomesDe(FrmMotorista& m) {
    return {m.TxtEsposoa, m.TxtFilho1, m.TxtFilho2, m.TxtFilho3, m.TxtFilho4, m.TxtFilho5};
}

std::array<ui::MaskEdBox*, 6> datasDe(FrmMotorista& m) {
    return {m.TxtDataNasc1, m.TxtDataNasc2, m.TxtDataNasc3, m.TxtDataNasc4, m.TxtDataNasc5, m.TxtDataNasc6};
}

}  // namespace

void FrmMotoristaFamilia::Form_Load() {
    const auto nomes = nomesDe(motorista_);
    const auto datas = datasDe(motorista_);
    for (size_t i = 0; i < 6; ++i) {
        TxtNomes[i]->setText(nomes[i]->text());
        TxtDatas[i]->setText(datas[i]->text());
    }
    TxtTrabalho->setText(motorista_.TxtTrabalho->text());
    TxtTelefoneT->setText(motorista_.TxtTelefoneT->text());
    centreOnScreen();
}

void FrmMotoristaFamilia::CmdOk_Click() {
    const auto nomes = nomesDe(motorista_);
    const auto datas = datasDe(motorista_);
    for (size_t i = 0; i < 6; ++i) {
        nomes[i]->setText(TxtNomes[i]->text());
        datas[i]->setText(TxtDatas[i]->text());
    }
    motorista_.TxtTrabalho->setText(TxtTrabalho->text());
    motorista_.TxtTelefoneT->setText(TxtTelefoneT->text());
    unload();
}
