#include "receivables/CabecalhoDaFatura.h"

#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/FrmFatura.h"
#include "receivables/GradeDaFatura.h"
#include "receivables/PesquisaFatura.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

#include <QApplication>
#include <QRegularExpression>

using namespace desenhoDaFatura;

CabecalhoDaFatura::CabecalhoDaFatura(QWidget* janela) : QWidget(janela) {
    const QString dicaCliente = QStringLiteral("Digite aqui o código do cliente ou Pressione <Enter> p/ consultar.");
    const QString dicaConsulta = QStringLiteral("Abre uma janela de consulta de clientes cadastrados.");
    rotulo(this, QStringLiteral("Codigo Fatura.:"), 120, 120, 1680);
    TxtFatura = caixa(this, "TxtFatura", 6, QStringLiteral("Digite aqui o nº da Fatura."), 1800, 120, 900);
    CmdFatura = botaoPequeno(this, "CmdFatura", QString(), 2715, 120);
    rotulo(this, QStringLiteral("Fonte Pagadora:"), 3300, 120, 1680);
    TxtClienteP = caixa(this, "TxtClienteP", 4, dicaCliente, 4980, 120, 600);
    CmdClienteP = botaoPequeno(this, "CmdClienteP", dicaConsulta, 5595, 120);
    LbldescClienteP = nome(this, "LbldescClienteP", 5970, 120, Largura - 6090);

    rotulo(this, QStringLiteral("Cliente.......:"), 120, 540, 1680);
    auto* partes = new QWidget(this);
    ui::setGeometryTwips(*partes, 1800, 540, 2280, AlturaLinha);
    OptOrigem = opcao(partes, "OptOrigem", QStringLiteral("Origem"), 0, 1060);
    OptDestino = opcao(partes, "OptDestino", QStringLiteral("Destino"), 1080, 1200);
    OptOrigem->setChecked(true);
    TxtCliente = caixa(this, "TxtCliente", 4, dicaCliente, 4140, 540, 600);
    CmdCliente = botaoPequeno(this, "CmdCliente", dicaConsulta, 4755, 540);
    LblDescCliente = nome(this, "LblDescCliente", 5130, 540, Largura - 5250);

    Mov1 = rotulo(this, QStringLiteral("Data..........:"), 120, 960, 1680);
    Mov1->setObjectName(QStringLiteral("Mov1"));
    ui::setHint(*Mov1, QStringLiteral("Digite aqui a data."));
    TxtData = caixaDeData(this, "TxtData", 1800, 960);
    CmdCalendario = botaoPequeno(this, "CmdCalendario",
                                 QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3015, 960);
    Mov2 = rotulo(this, QStringLiteral("Vencimento.:"), 3600, 960, 1380);
    Mov2->setObjectName(QStringLiteral("Mov2"));
    ui::setHint(*Mov2, QStringLiteral("Digite aqui o vencimento."));
    TxtVencimento = caixaDeData(this, "TxtVencimento", 4980, 960);
    CmdCalendario2 = botaoPequeno(this, "CmdCalendario2", QString(), 6195, 960);
    LblVencimento = rotulo(this, QStringLiteral("C. Apresentação"), 6600, 960, 2000);
    LblVencimento->setObjectName(QStringLiteral("LblVencimento"));
    LblVencimento->setVisible(false);
    sobreAJanela(*this);
}

ColunasDoRegistro CabecalhoDaFatura::colunas() const {
    return {
        colunaDe::codigo("Numero", TxtFatura).guarda(Guarda::Mostrado).enterDaJanela(),
        colunaDe::opcao("OptOrigem", OptOrigem),
        colunaDe::opcao("OptDestino", OptDestino),
        colunaDe::codigo("Cliente", TxtCliente).portao(TxtFatura).enterDaJanela(),
        colunaDe::texto("DescCliente", LblDescCliente),
        colunaDe::data("Data", TxtData)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtCliente)
            .enterDaJanela(),
        colunaDe::data("Vencimento", TxtVencimento)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtData)
            .enterDaJanela(),
    };
}

ColunasDoRegistro CabecalhoDaFatura::colunasDoPagador() const {
    return {
        colunaDe::codigo("ClienteP", TxtClienteP).portao(TxtFatura).enterDaJanela(),
        colunaDe::texto("DescClienteP", LbldescClienteP),
    };
}

// ---- the window's handlers of the header -------------------------------------------------

namespace {

const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// A two-digit year typed into a date takes the current century; three digits
// are left as typed, to be refused.
QString dataCompleta(const QString& texto) {
    const QString curto = texto.mid(6, 2);
    if (texto.mid(8) != QStringLiteral("__") || curto.size() != 2 || !curto[0].isDigit() || !curto[1].isDigit())
        return texto;
    return texto.left(6) + QString::number(br::completeYear(curto.toInt(), 100));
}

bool dataValida(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return forma.match(texto).hasMatch() && br::parseDate(texto).has_value();
}

}  // namespace

void FrmFatura::ligaCabecalho() {
    for (auto [caixa, rotulo] : {std::pair{cabecalho->TxtClienteP, cabecalho->LbldescClienteP},
                                 std::pair{cabecalho->TxtCliente, cabecalho->LblDescCliente}}) {
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa, rotulo] { codigoMudou(caixa, rotulo); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa, rotulo] { saiDoCliente(caixa, rotulo); });
    }
    // The picking and typing dates wait for the box they need, where it is on screen.
    const std::pair<ui::MaskEdBox*, QWidget*> esperas[] = {{grade->TxtDataInicial, cabecalho->TxtCliente},
                                                           {grade->TxtDataFinal, grade->TxtDataInicial},
                                                           {grade->TxtDataD, cabecalho->TxtData}};
    for (auto [caixa, exigido] : esperas)
        connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa, exigido] { guarda(caixa, exigido); });
    struct Data {
        ui::MaskEdBox* caixa;
        bool hoje;
    };
    for (const Data& d :
         {Data{cabecalho->TxtData, true}, Data{cabecalho->TxtVencimento, false}, Data{grade->TxtDataInicial, true},
          Data{grade->TxtDataFinal, true}, Data{grade->TxtDataD, true}}) {
        connect(d.caixa, &ui::TextBox::keyPress, this, [this, d](int& tecla) {
            if (tecla != ui::vbKeyReturn) return;
            tecla = 0;
            QWidget* proximo = d.caixa == cabecalho->TxtData          ? cabecalho->TxtVencimento
                               : d.caixa == cabecalho->TxtVencimento  ? aposVencimento()
                               : d.caixa == grade->TxtDataInicial ? static_cast<QWidget*>(grade->TxtDataFinal)
                               : d.caixa == grade->TxtDataFinal   ? static_cast<QWidget*>(grade->TxtPAdiantamento)
                                                           : grade->TxtNumeroD;
            enterNaData(d.caixa, proximo, d.hoje);
        });
    }
    connect(cabecalho->TxtVencimento, &ui::TextBox::lostFocus, this,
            [this] { cabecalho->LblVencimento->setVisible(vazio(cabecalho->TxtVencimento)); });
}

// Coming back to the number starts a new invoice: the next free number,
// after clearing the window (and asking about an assembly left under it).
void FrmFatura::TxtFatura_GotFocus() {
    if (escolhendoFatura_) return;
    escolhendoFatura_ = true;
    // The assembly under the old number is settled before a number is
    // offered, so that abandoning it does not free the new one.
    if (Sessao().CodigoSelecionadoFatura.isEmpty()) {
        CmdLimpar_Click();
        BuscaCodigo();
    }
    cabecalho->TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    cabecalho->TxtFatura->selectAll();
    escolhendoFatura_ = false;
}

void FrmFatura::TxtFatura_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!cabecalho->TxtFatura->text().isEmpty()) {
        cabecalho->TxtClienteP->setFocus();
        return;
    }
    Sessao().CodigoSelecionadoFatura.clear();
    escolhendoFatura_ = true;
    PesquisaFatura pesquisa;
    pesquisa.showModal();
    escolhendoFatura_ = false;
    const QString escolhida = CodigoDigitado(Sessao().CodigoSelecionadoFatura, 6);
    Sessao().CodigoSelecionadoFatura.clear();
    if (escolhida.isEmpty() || !faturaGuardada(escolhida)) return;
    cabecalho->TxtFatura->setText(escolhida);
    cabecalho->TxtClienteP->setFocus();
}

void FrmFatura::TxtFatura_LostFocus() {
    if (escolhendoFatura_) return;
    cabecalho->TxtFatura->setText(numeroFatura());
    QApplication::processEvents();
    if (faturaGuardada(numeroFatura())) {
        MostraFatura();
        comandosDaFatura(true);
        return;
    }
    mostrada_.clear();
    // A number above the next free one is not given out; a gap below it may be filled.
    if (cabecalho->TxtFatura->text() > FormataCodigo(NovoNumero, 6))
        cabecalho->TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    comandosDaFatura(false);
}

void FrmFatura::codigoMudou(ui::TextBox* caixa, ui::Label* rotulo) {
    if (!caixa->text().isEmpty() && !br::isNumeric(caixa->text())) caixa->clear();
    if (caixa->text().isEmpty()) rotulo->clear();
}

bool FrmFatura::mostraCliente(const QString& codigo, ui::TextBox* caixa, ui::Label* rotulo) {
    if (codigo.isEmpty() || !procura(TabelaClientes, QStringLiteral("Cliente1"), {codigo})) return false;
    caixa->setText(codigo);
    rotulo->setText(TabelaClientes["Nome"].toString());
    return true;
}

void FrmFatura::focoAposClienteP() {
    (cabecalho->OptOrigem->isEnabled() ? static_cast<QWidget*>(cabecalho->OptOrigem) : cabecalho->TxtData)->setFocus();
}

// The paying customer never becomes the customer whose documents are picked.
void FrmFatura::TxtClienteP_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Session& sessao = Sessao();
    if (cabecalho->TxtClienteP->text().isEmpty()) {
        sessao.CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("PesquisaCliente"));
        if (mostraCliente(CodigoDigitado(sessao.CodigoSelecionadoCliente, 4), cabecalho->TxtClienteP,
                          cabecalho->LbldescClienteP))
            focoAposClienteP();
        sessao.CodigoSelecionadoCliente.clear();
        return;
    }
    const QString codigo = CodigoDigitado(cabecalho->TxtClienteP->text(), 4);
    cabecalho->TxtClienteP->setText(codigo);
    if (mostraCliente(codigo, cabecalho->TxtClienteP, cabecalho->LbldescClienteP)) {
        focoAposClienteP();
        return;
    }
    if (!pergunta(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"))) {
        cabecalho->TxtClienteP->clear();
        return;
    }
    cabecalho->TxtClienteP->clear();
    sessao.CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("FrmCliente"));
    if (sessao.CodigoSelecionadoCliente.isEmpty()) return;
    sessao.CodigoSelecionadoCliente = CodigoDigitado(sessao.CodigoSelecionadoCliente, 4);
    if (mostraCliente(sessao.CodigoSelecionadoCliente, cabecalho->TxtClienteP, cabecalho->LbldescClienteP))
        focoAposClienteP();
}

void FrmFatura::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Session& sessao = Sessao();
    if (cabecalho->TxtCliente->text().isEmpty()) {
        cabecalho->LblDescCliente->clear();
        sessao.CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("PesquisaCliente"));
        cabecalho->TxtCliente->setText(sessao.CodigoSelecionadoCliente);
        if (mostraCliente(CodigoDigitado(cabecalho->TxtCliente->text(), 4), cabecalho->TxtCliente,
                          cabecalho->LblDescCliente))
            cabecalho->TxtData->setFocus();
        return;
    }
    const QString codigo = CodigoDigitado(cabecalho->TxtCliente->text(), 4);
    cabecalho->TxtCliente->setText(codigo);
    if (mostraCliente(codigo, cabecalho->TxtCliente, cabecalho->LblDescCliente)) {
        sessao.CodigoSelecionadoCliente = codigo;
        cabecalho->TxtData->setFocus();
        return;
    }
    mensagem(QStringLiteral("Cliente não cadastrado. Verifique!!!"), 16, true);
    cabecalho->TxtCliente->clear();
}

void FrmFatura::saiDoCliente(ui::TextBox* caixa, ui::Label* rotulo) {
    if (caixa->text().isEmpty()) return;
    const QString codigo = CodigoDigitado(caixa->text(), 4);
    caixa->setText(codigo);
    if (mostraCliente(codigo, caixa, rotulo)) return;
    mensagem(QStringLiteral("Cliente não cadastrado. Verifique!!!"), 16, true);
    caixa->clear();
    caixa->setFocus();
}

void FrmFatura::CmdCliente_Click() {
    cabecalho->TxtCliente->clear();
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    cabecalho->TxtCliente->setText(Sessao().CodigoSelecionadoCliente);
    if (cabecalho->TxtCliente->text().isEmpty()) {
        cabecalho->TxtCliente->setFocus();
        return;
    }
    if (mostraCliente(CodigoDigitado(cabecalho->TxtCliente->text(), 4), cabecalho->TxtCliente,
                      cabecalho->LblDescCliente))
        cabecalho->TxtData->setFocus();
}

void FrmFatura::CmdClienteP_Click() {
    cabecalho->TxtClienteP->clear();
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    cabecalho->TxtClienteP->setText(Sessao().CodigoSelecionadoCliente);
    if (cabecalho->TxtClienteP->text().isEmpty()) {
        cabecalho->TxtClienteP->setFocus();
        return;
    }
    if (mostraCliente(CodigoDigitado(cabecalho->TxtClienteP->text(), 4), cabecalho->TxtClienteP,
                      cabecalho->LbldescClienteP))
        focoAposClienteP();
}

// A box that needs an earlier one sends the focus back to it.
bool FrmFatura::guarda(QWidget* caixa, QWidget* exigido) {
    if (!vazio(exigido) || !exigido->isVisible() || !exigido->isEnabled()) return true;
    if (caixa->hasFocus()) exigido->setFocus();
    return false;
}

QWidget* FrmFatura::aposVencimento() const {
    return grade->OptPesquisa->isChecked() ? static_cast<QWidget*>(grade->OptPesquisa) : grade->OptDigitacao;
}

void FrmFatura::enterNaData(ui::MaskEdBox* data, QWidget* proximo, bool hojeSeVazia) {
    if (vazio(data)) {
        if (hojeSeVazia)
            data->setText(br::formatDate(Clock::today()));
        else
            cabecalho->LblVencimento->setVisible(true);
        proximo->setFocus();
        return;
    }
    if (data == cabecalho->TxtVencimento) cabecalho->LblVencimento->setVisible(false);
    const QString completa = dataCompleta(data->text());
    if (!dataValida(completa)) {
        mensagem(MensagemData, 16, true);
        data->setText(data->emptyText());
        data->setFocus();
        return;
    }
    data->setText(completa);
    proximo->setFocus();
}

void FrmFatura::calendario(QWidget* exigido, ui::MaskEdBox* destino, QWidget* depois, QWidget* senao) {
    if (vazio(exigido)) {
        senao->setFocus();
        return;
    }
    if (!EscolheData(*destino)) return;
    if (depois->isVisible())
        depois->setFocus();
    else
        aposVencimento()->setFocus();
}

void FrmFatura::CmdCalendario_Click() {
    calendario(cabecalho->TxtCliente, cabecalho->TxtData, cabecalho->TxtVencimento, cabecalho->TxtCliente);
}

void FrmFatura::CmdCalendario2_Click() {
    calendario(cabecalho->TxtData, cabecalho->TxtVencimento, grade->TxtCartaFrete, cabecalho->TxtData);
}
