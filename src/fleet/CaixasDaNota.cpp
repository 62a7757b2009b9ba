#include "fleet/CaixasDaNota.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaQueCompleta.h"

#include <tuple>

namespace {

constexpr int AlturaCaixa = 315;

}  // namespace

EntradaDaNota FornecedorDaNota() {
    return {{QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor1"), QStringLiteral("Fantasia"), 5,
             QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor, QStringLiteral("FrmFornecedor"),
             QStringLiteral("Atenção!!! Este fornecedor não está cadastrado. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Este fornecedor não está cadastrado."),
             QStringLiteral("Digite aqui o código do fornecedor."),
             QStringLiteral("Abre uma tela de consulta de fornecedores cadastrados."), true, {}, {}},
            {QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor3"), QStringLiteral("Fantasia"),
             QStringLiteral("Fornecedor1"), QStringLiteral("Codigo"), 5, QStringLiteral("PesquisaFornecedor"),
             QStringLiteral("FrmFornecedor"), &Session::CodigoSelecionadoFornecedor,
             QStringLiteral("Atenção!!! Não existe fornecedor cadastrado com este nome. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Não existe fornecedor cadastrado com este nome."),
             QStringLiteral("Digite aqui o nome do fornecedor ou pressione <Enter> para consultar."), {}}};
}

EntradaDaNota VeiculoDaNota() {
    return {{QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"), QStringLiteral("caminhao"), 0,
             QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo, QStringLiteral("FrmVeiculoT"),
             QStringLiteral("Atenção!!! Não existe veículo cadastrado com esta placa. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Este veículo não está cadastrado."),
             QStringLiteral("Digite aqui o veiculo do funcionário ou pressione <Enter> p/ consultar."),
             QStringLiteral("Abre um tela de consulta de veículos cadastrados."), false, QStringLiteral("Veiculo3"),
             QStringLiteral("placa")},
            {QStringLiteral("Veiculo"), QStringLiteral("Veiculo4"), QStringLiteral("caminhao"),
             QStringLiteral("Veiculo1"), QStringLiteral("placa"), 0, QStringLiteral("PesquisaVeiculoT"),
             QStringLiteral("FrmVeiculoT"), &Session::CodigoSelecionadoVeiculo,
             QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome."),
             QStringLiteral("Digite aqui o nome do veículo ou pressione <Enter> para consultar."),
             QStringLiteral("Veiculo3")}};
}

EntradaDaNota HistoricoDaNota() {
    EntradaDaNota historico{{QStringLiteral("Historico"), QStringLiteral("Historico1"), QStringLiteral("Descricao"), 3,
             QStringLiteral("PesquisaHistorico"), &Session::CodigoSelecionadoHistorico, QStringLiteral("FrmHistorico"),
             QStringLiteral("Atenção!!! Este histórico não está cadastrado. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Este histórico não está cadastrado."),
             QStringLiteral("Digite aqui o código do histórico."),
             QStringLiteral("Abre uma tela de consulta de históricos cadastrados."), false, {}, {}},
            {QStringLiteral("Historico"), QStringLiteral("Historico2"), QStringLiteral("Descricao"),
             QStringLiteral("Historico1"), QStringLiteral("Codigo"), 3, QStringLiteral("PesquisaHistorico"),
             QStringLiteral("FrmHistorico"), &Session::CodigoSelecionadoHistorico,
             QStringLiteral("Atenção!!! Não existe histórico cadastrado com este nome. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Não existe histórico cadastrado com este nome."),
             QStringLiteral("Digite aqui o nome do histórico ou pressione <Enter> para consultar."), {}}};
    historico.codigo.bipaNaRecusa = true;
    historico.codigo.letraEsvazia = true;
    return historico;
}

std::pair<CaixaDeRegistro*, CaixaDeNome*> CaixasDaNota::liga(ui::TextBox* codigo, ui::CompletingTextBox* nome,
                                                             ui::CommandButton* botao, EntradaDaNota entrada) {
    auto caixa = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{codigo, nullptr, botao, nome},
                                                   std::move(entrada.codigo));
    caixa->vaziaVaiPara = nome;
    caixa->liga();
    codigos.push_back(std::move(caixa));
    CaixaDeNome* nomeLigado = nullptr;
    if (nome) {
        auto n = std::make_unique<CaixaDeNome>(nome, codigo, std::move(entrada.nome));
        n->liga();
        nomes.push_back(std::move(n));
        nomeLigado = nomes.back().get();
    }
    return {codigos.back().get(), nomeLigado};
}

void CaixasDaNota::abre() {
    for (auto& c : codigos) c->abre();
    for (auto& n : nomes) n->abre();
}

void CaixasDaNota::abreNaCarga() {
    AbreBancoDados();
    try {
        abre();
    } catch (const db::Error& erro) {
        if (TrataErro(erro)) return;
        Sessao().MsgEstilo = 48;
        Sessao().MsgTexto = erro.description();
        MostraMensagem();
    }
}

void AceitaNumeros(ui::TextBox& caixa, bool decimal) {
    QObject::connect(&caixa, &ui::TextBox::keyPress, &caixa, [&caixa, decimal](int& k) {
        if (k == ui::vbKeyReturn || k == ui::vbKeyBack || (k >= '0' && k <= '9')) return;
        if (decimal && (k == '.' || k == ',')) {
            QString fora = caixa.text();
            if (caixa.hasSelectedText()) fora.remove(caixa.selectionStart(), caixa.selectedText().size());
            k = fora.contains(u',') ? 0 : ',';
            return;
        }
        if (k >= 32) k = 0;
    });
    QObject::connect(&caixa, &QLineEdit::textChanged, &caixa, [&caixa, decimal] {
        const QString t = caixa.text();
        if (t.isEmpty() || (decimal && t == QStringLiteral(","))) return;
        if (!Currency::parse(t) || (!decimal && t.contains(u','))) caixa.clear();
    });
}

void ExigeAnterior(ui::TextBox& caixa, QWidget* anterior, QWidget* destino) {
    QObject::connect(&caixa, &ui::TextBox::gotFocus, &caixa, [&caixa, anterior, destino] {
        const auto* antes = qobject_cast<QLineEdit*>(anterior);
        if (antes && !antes->text().isEmpty()) return;
        (destino ? destino : anterior)->setFocus();
        caixa.deselect();
    });
}

void EnterVaiPara(ui::TextBox& caixa, QWidget* destino, bool soComTexto) {
    QObject::connect(&caixa, &ui::TextBox::keyPress, &caixa, [&caixa, destino, soComTexto](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (!soComTexto || !caixa.text().isEmpty()) destino->setFocus();
    });
}

void LigaDataDaNota(ui::MaskEdBox& data, QWidget* proxima) {
    QObject::connect(&data, &ui::TextBox::keyPress, &data, [&data, proxima](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (data.text() == data.emptyText()) data.setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        proxima->setFocus();
    });
    QObject::connect(&data, &ui::TextBox::lostFocus, &data, [&data] {
        if (data.text() == data.emptyText()) return;
        if (ValidaData(data, AnoDigitado::CompletaPeloDia,
                       QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")))
            return;
        data.setText(data.emptyText());
        data.setFocus();
    });
}

bool EscolheDataDaNota(ui::MaskEdBox& data, QWidget* proxima) {
    if (!EscolheData(data)) return false;
    Sessao().DataSelecionada.clear();
    proxima->setFocus();
    return true;
}

void LigaKilometragem(ui::TextBox& kilometragem, QWidget* proxima) {
    kilometragem.setAlignment(Qt::AlignRight);
    AceitaNumeros(kilometragem, false);
    EnterVaiPara(kilometragem, proxima, false);
    QObject::connect(&kilometragem, &ui::TextBox::lostFocus, &kilometragem, [&kilometragem] {
        if (const auto km = Currency::parse(kilometragem.text()))
            kilometragem.setText(QStringLiteral("%1").arg(km->raw() / Currency::Scale, 6, 10, QChar(u'0')));
    });
}

ui::MaskEdBox* DataDaNota(QWidget* pai, int x, int y) {
    auto* data = new ui::MaskEdBox(pai);
    data->setObjectName(QStringLiteral("TxtData"));
    data->setMask(QStringLiteral("##/##/####"));
    ui::setGeometryTwips(*data, x, y, 1200, AlturaCaixa);
    return data;
}

ui::Label* RotuloDaNota(QWidget* pai, const QString& texto, int x, int y, int largura, const char* nome) {
    auto* r = new ui::Label(pai);
    if (nome) r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    ui::setGeometryTwips(*r, x, y + 30, largura, 255);
    return r;
}

ui::TextBox* CaixaDaNota(QWidget* pai, const char* nome, int maximo, int x, int y, int largura, const QString& dica) {
    auto* c = new ui::TextBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0) c->setMaxLength(maximo);
    ui::setGeometryTwips(*c, x, y, largura, AlturaCaixa);
    if (!dica.isEmpty()) ui::setHint(*c, dica);
    return c;
}

ui::CompletingTextBox* NomeDaNota(QWidget* pai, const char* nome, int maximo, const QString& tabela,
                                  const QString& campo, int x, int y, int largura) {
    auto* c = CriaCaixaQueCompleta(pai, QString::fromLatin1(nome), maximo, tabela, campo);
    ui::setGeometryTwips(*c, x, y, largura, AlturaCaixa);
    return c;
}

ui::CommandButton* BotaoDaNota(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                               const QString& dica) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setAutoDefault(false);
    ui::setGeometryTwips(*b, x, y, largura, texto.isEmpty() ? AlturaCaixa : 375);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    return b;
}

ui::Label* MensagemDaNota(QWidget* janela, int y, const QString& dicaJanela) {
    auto* mensagem = new ui::Label(janela);
    mensagem->setObjectName(QStringLiteral("Mensagem"));
    mensagem->setAlignment(Qt::AlignCenter);
    mensagem->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128); font-weight: bold;"));
    ui::setGeometryTwips(*mensagem, 120, y, ui::widthTwips(*janela) - 240, 255);
    if (auto* form = qobject_cast<ui::Form*>(janela)) form->setHintLabel(mensagem);
    QObject::connect(&ui::MouseEvents::of(*janela), &ui::MouseEvents::mouseMove, mensagem,
                     [mensagem, dicaJanela] { mensagem->setText(dicaJanela); });
    return mensagem;
}

bool ReescreveValor(ui::TextBox& caixa, int casas) {
    const auto valor = Currency::parse(caixa.text());
    if (!valor) {
        caixa.clear();
        return false;
    }
    caixa.setText(valor->toString(casas, true));
    return true;
}

void LigaFechar(ui::Form& janela, ui::CommandButton& fechar, ui::Label& mensagem) {
    QObject::connect(&fechar, &QPushButton::clicked, &mensagem, [&mensagem] {
        mensagem.setText(QStringLiteral("Por favor clique com o mouse ou pressione <Esc>."));
    });
    QObject::connect(&ui::MouseEvents::of(fechar), &ui::MouseEvents::mouseUp, &janela,
                     [&janela](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
                         if (b == Qt::LeftButton) janela.unload();
                     });
}

CabecalhoDaJanela::Caixas CabecalhoDaJanela::ligaCabecalho(CaixasDaNota& caixas, QWidget* aposHistorico) {
    Caixas c;
    std::tie(c.fornecedor, c.nomeFornecedor) = caixas.liga(TxtFornecedor, TxtDescFornecedor, CmdFornecedor, FornecedorDaNota());
    c.fornecedor->proximas = {TxtDocumento};
    c.nomeFornecedor->proxima = TxtDocumento;
    c.nomeFornecedor->aposCadastro = TxtFornecedor;

    std::tie(c.veiculo, c.nomeVeiculo) = caixas.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, VeiculoDaNota());
    c.veiculo->anterior = TxtData;
    c.veiculo->anteriorVazia = [this] { return TxtData->text() == TxtData->emptyText(); };
    c.veiculo->proximas = {TxtKilometragem};
    c.nomeVeiculo->guarda = TxtData;
    c.nomeVeiculo->proxima = c.nomeVeiculo->aposCadastro = TxtKilometragem;

    std::tie(c.historico, c.nomeHistorico) = caixas.liga(TxtHistorico, TxtDescHistorico, CmdHistorico, HistoricoDaNota());
    c.historico->anterior = TxtVeiculo;
    c.historico->proximas = {aposHistorico};
    c.nomeHistorico->guarda = TxtVeiculo;
    c.nomeHistorico->proxima = c.nomeHistorico->aposCadastro = aposHistorico;

    QObject::connect(TxtFornecedor, &QLineEdit::textChanged, TxtDocumento, [documento = TxtDocumento] {
        if (!documento->text().isEmpty()) documento->clear();
    });
    LigaDataDaNota(*TxtData, TxtVeiculo);
    LigaKilometragem(*TxtKilometragem, TxtHistorico);
    ExigeAnterior(*TxtDocumento, TxtFornecedor);
    ExigeAnterior(*TxtData, TxtDocumento);
    ExigeAnterior(*TxtKilometragem, TxtVeiculo);
    EnterVaiPara(*TxtDocumento, TxtData, true);
    return c;
}

CabecalhoDaNota CabecalhoDaJanela::cabecalhoDigitado() const {
    CabecalhoDaNota c;
    c.fornecedor = TxtFornecedor->text();
    c.descFornecedor = TxtDescFornecedor->text();
    c.documento = TxtDocumento->text();
    c.data = DataOuNulo(TxtData->text()).toDate();
    c.veiculo = TxtVeiculo->text();
    c.descVeiculo = TxtDescVeiculo->text();
    if (const auto km = Currency::parse(TxtKilometragem->text())) c.kilometragem = km->raw() / Currency::Scale;
    c.historico = TxtHistorico->text();
    c.descHistorico = TxtDescHistorico->text();
    return c;
}

ColunasDoRegistro CabecalhoDaJanela::chaveDaNota() const {
    return {
        colunaDe::texto(nullptr, TxtFornecedor),
        colunaDe::avulsa(TxtDescFornecedor),
        colunaDe::texto(nullptr, TxtDocumento),
    };
}

ColunasDoRegistro CabecalhoDaJanela::restoDoCabecalho() const {
    return {
        colunaDe::data(nullptr, TxtData),
        colunaDe::texto(nullptr, TxtVeiculo),
        colunaDe::avulsa(TxtDescVeiculo),
        colunaDe::texto(nullptr, TxtKilometragem),
        colunaDe::texto(nullptr, TxtHistorico),
        colunaDe::avulsa(TxtDescHistorico),
    };
}

void CabecalhoDaJanela::ordenaTabulacao(const std::vector<QWidget*>& ordem) {
    ui::chainTabOrder(ordem);
    for (QWidget* botao : std::initializer_list<QWidget*>{CmdFornecedor, CmdVeiculo, CmdHistorico, CmdData})
        botao->setFocusPolicy(Qt::NoFocus);
}
