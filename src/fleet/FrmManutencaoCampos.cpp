#include "fleet/FrmManutencao.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"

#include <QSignalBlocker>

namespace {

const QString Formato = QStringLiteral("dd/MM/yyyy");

bool ehNumero(const QString& texto) { return Currency::parse(texto).has_value(); }

}  // namespace

// ---- code and name boxes ----------------------------------------------------------------------------

void FrmManutencao::criaCaixasDeRegistro() {
    auto codigo = [this](ui::TextBox* caixa, ui::CompletingTextBox* nome, ui::CommandButton* botao,
                         ConfiguracaoCaixa cfg) {
        auto membro = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{caixa, nullptr, botao, nome},
                                                        std::move(cfg));
        membro->vaziaVaiPara = nome;
        membro->liga();
        codigos_.push_back(std::move(membro));
        return codigos_.back().get();
    };
    CaixaDeRegistro* fornecedor = codigo(
        TxtFornecedor, TxtDescFornecedor, CmdFornecedor,
        {QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor1"), QStringLiteral("Fantasia"), 5,
         QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor, QStringLiteral("FrmFornecedor"),
         QStringLiteral("Atenção!!! Este fornecedor não está cadastrado. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Este fornecedor não está cadastrado."),
         QStringLiteral("Digite aqui o código do fornecedor."),
         QStringLiteral("Abre uma tela de consulta de fornecedores cadastrados."), true, {}, {}});
    fornecedor->proximas = {TxtDocumento};

    CaixaDeRegistro* veiculo = codigo(
        TxtVeiculo, TxtDescVeiculo, CmdVeiculo,
        {QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"), QStringLiteral("caminhao"), 0,
         QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo, QStringLiteral("FrmVeiculoT"),
         QStringLiteral("Atenção!!! Não existe veículo cadastrado com esta placa. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Este veículo não está cadastrado."),
         QStringLiteral("Digite aqui o veiculo do funcionário ou pressione <Enter> p/ consultar."),
         QStringLiteral("Abre um tela de consulta de veículos cadastrados."), false, QStringLiteral("Veiculo3"),
         QStringLiteral("placa")});
    veiculo->anterior = TxtData;
    veiculo->anteriorVazia = [this] { return TxtData->text() == TxtData->emptyText(); };
    veiculo->proximas = {TxtKilometragem};

    CaixaDeRegistro* historico = codigo(
        TxtHistorico, TxtDescHistorico, CmdHistorico,
        {QStringLiteral("Historico"), QStringLiteral("Historico1"), QStringLiteral("Descricao"), 3,
         QStringLiteral("PesquisaHistorico"), &Session::CodigoSelecionadoHistorico, QStringLiteral("FrmHistorico"),
         QStringLiteral("Atenção!!! Este histórico não está cadastrado. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Este histórico não está cadastrado."),
         QStringLiteral("Digite aqui o código do histórico."),
         QStringLiteral("Abre uma tela de consulta de históricos cadastrados."), false, {}, {}});
    historico->anterior = TxtVeiculo;
    historico->proximas = {TxtProduto};

    CaixaDeRegistro* produto =
        codigo(TxtProduto, TxtDescProduto, nullptr,
               {QStringLiteral("ProdutoM"), QStringLiteral("Produto1"), QStringLiteral("Descricao"), 8,
                QStringLiteral("PesquisaProdutoM"), &Session::CodigoSelecionadoProduto, QStringLiteral("FrmProdutoM"),
                QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"),
                QStringLiteral("Atenção!!! Este produto não está cadastrado."),
                QStringLiteral("Digite aqui o código do produto."), {}, false, {}, {}});
    produto->anterior = TxtHistorico;
    produto->proximas = {TxtMarca};
    produto->aoEncontrar = [this] { produtoEncontrado(); };

    auto nome = [this](ui::CompletingTextBox* caixa, QLineEdit* chave, ConfiguracaoNome cfg, QWidget* proxima) {
        auto membro = std::make_unique<CaixaDeNome>(caixa, chave, std::move(cfg));
        membro->proxima = proxima;
        membro->aposCadastro = proxima;
        membro->liga();
        nomes_.push_back(std::move(membro));
        return nomes_.back().get();
    };
    CaixaDeNome* nomeFornecedor = nome(
        TxtDescFornecedor, TxtFornecedor,
        {QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor3"), QStringLiteral("Fantasia"),
         QStringLiteral("Fornecedor1"), QStringLiteral("Codigo"), 5, QStringLiteral("PesquisaFornecedor"),
         QStringLiteral("FrmFornecedor"), &Session::CodigoSelecionadoFornecedor,
         QStringLiteral("Atenção!!! Não existe fornecedor cadastrado com este nome. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Não existe fornecedor cadastrado com este nome."),
         QStringLiteral("Digite aqui o nome do fornecedor ou pressione <Enter> para consultar."), {}},
        TxtDocumento);
    nomeFornecedor->aposCadastro = TxtFornecedor;

    CaixaDeNome* nomeVeiculo = nome(
        TxtDescVeiculo, TxtVeiculo,
        {QStringLiteral("Veiculo"), QStringLiteral("Veiculo4"), QStringLiteral("caminhao"), QStringLiteral("Veiculo1"),
         QStringLiteral("placa"), 0, QStringLiteral("PesquisaVeiculoT"), QStringLiteral("FrmVeiculoT"),
         &Session::CodigoSelecionadoVeiculo,
         QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome."),
         QStringLiteral("Digite aqui o nome do veículo ou pressione <Enter> para consultar."), QStringLiteral("Veiculo3")},
        TxtKilometragem);
    nomeVeiculo->guarda = TxtData;
    // A plate already chosen for a vehicle of this description stays; another
    // plate gives way to the vehicle the name found.
    nomeVeiculo->aoEncontrar = [this](const QString& placa) {
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT caminhao FROM Veiculo WHERE placa = ?"), {TxtVeiculo->text()});
        if (rs.eof() || rs[QStringLiteral("caminhao")].toString() != TxtDescVeiculo->text()) TxtVeiculo->setText(placa);
    };

    CaixaDeNome* nomeHistorico = nome(
        TxtDescHistorico, TxtHistorico,
        {QStringLiteral("Historico"), QStringLiteral("Historico2"), QStringLiteral("Descricao"),
         QStringLiteral("Historico1"), QStringLiteral("Codigo"), 3, QStringLiteral("PesquisaHistorico"),
         QStringLiteral("FrmHistorico"), &Session::CodigoSelecionadoHistorico,
         QStringLiteral("Atenção!!! Não existe histórico cadastrado com este nome. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Não existe histórico cadastrado com este nome."),
         QStringLiteral("Digite aqui o nome do histórico ou pressione <Enter> para consultar."), {}},
        TxtProduto);
    nomeHistorico->guarda = TxtVeiculo;

    CaixaDeNome* nomeProduto = nome(
        TxtDescProduto, TxtProduto,
        {QStringLiteral("ProdutoM"), QStringLiteral("Produto2"), QStringLiteral("Descricao"),
         QStringLiteral("Produto1"), QStringLiteral("Codigo"), 8, QStringLiteral("PesquisaProdutoM"),
         QStringLiteral("FrmProdutoM"), &Session::CodigoSelecionadoProduto,
         QStringLiteral("Atenção!!! Não existe produto cadastrado com este nome. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Não existe produto cadastrado com este nome."),
         QStringLiteral("Digite aqui o nome do produto ou pressione <Enter> para consultar."), {}},
        TxtMarca);
    nomeProduto->aoEncontrar = [this](const QString& codigo) {
        TxtProduto->setText(codigo);
        produtoEncontrado();
        TxtDescProduto->setCursorPosition(0);
    };

    CaixaDeNome* embalagem = nome(
        TxtEmbalagem, nullptr,
        {QStringLiteral("Embalagem"), QStringLiteral("Embalagem1"), QStringLiteral("Abreviacao"),
         QStringLiteral("Embalagem1"), QStringLiteral("Abreviacao"), 0, QStringLiteral("PesquisaEmbalagem"),
         QStringLiteral("FrmEmbalagem"), &Session::CodigoSelecionadoEmbalagem,
         QStringLiteral("Atenção!!! Não existe embalagem cadastrada com esta abreviação. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Não existe embalagem cadastrada com esta abreviação."),
         QStringLiteral("Digite aqui a abreviação da embalagem ou pressione <Enter> para consultar."), {}},
        TxtValorUnitario);
    embalagem->guarda = TxtProduto;
    embalagem->semEscolha = TxtValorUnitario;
    embalagem->aoEncontrar = [this](const QString&) { TxtEmbalagem->setCursorPosition(0); };

    CaixaDeNome* marca = nome(
        TxtMarca, nullptr,
        {QStringLiteral("Marca"), QStringLiteral("Marca2"), QStringLiteral("Descricao"), QStringLiteral("Marca1"),
         QStringLiteral("Codigo"), 3, QStringLiteral("PesquisaMarca"), QStringLiteral("FrmMarca"),
         &Session::CodigoSelecionadoMarca,
         QStringLiteral("Atenção!!! Não existe marca cadastrada com este nome. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Não existe marca cadastrada com este nome."),
         QStringLiteral("Digite aqui o nome da marca ou pressione <Enter> para consultar."), {}},
        TxtEmbalagem);
    marca->aposCadastro = nullptr;
    marca->semEscolha = TxtEmbalagem;
    marca->aoEncontrar = [this](const QString& codigo) {
        marcaDoItem = codigo;
        TxtMarca->setCursorPosition(0);
    };
    marca->aoEsvaziar = [this] { marcaDoItem.clear(); };

    // Every change of the supplier empties the document: a note is its
    // supplier and document together.
    connect(TxtFornecedor, &QLineEdit::textChanged, this, [this] {
        if (!TxtDocumento->text().isEmpty()) TxtDocumento->clear();
    });
    connect(TxtProduto, &QLineEdit::textChanged, this, &FrmManutencao::TxtProduto_Change);
    connect(&ui::MouseEvents::of(*TxtProduto), &ui::MouseEvents::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { TxtProduto->clear(); });
}

void FrmManutencao::produtoEncontrado() {
    const int indice = ProcuraItem(TxtProduto->text());
    if (indice >= 0) MostraItem(indice);
}

void FrmManutencao::limpaItem() {
    for (ui::TextBox* c : {static_cast<ui::TextBox*>(TxtMarca), static_cast<ui::TextBox*>(TxtEmbalagem),
                           TxtValorUnitario, TxtQuantidade, TxtDesconto})
        c->clear();
    marcaDoItem.clear();
    LblPercD->setText(QStringLiteral("%"));
    TxtValorTotal->clear();
}

void FrmManutencao::TxtProduto_Change() {
    if (TxtProduto->text().isEmpty()) {
        TxtDescProduto->clear();
        LstProduto->setCurrentRow(-1);
        limpaItem();
        return;
    }
    if (!TxtValorUnitario->text().isEmpty()) limpaItem();
}

// ---- value boxes -----------------------------------------------------------------------------------

// The box takes the focus only when the box before it holds text.
void FrmManutencao::portao(ui::TextBox* caixa, QWidget* anterior, QWidget* destino) {
    connect(caixa, &ui::TextBox::gotFocus, this, [caixa, anterior, destino] {
        const auto* antes = qobject_cast<QLineEdit*>(anterior);
        if (antes && !antes->text().isEmpty()) return;
        (destino ? destino : anterior)->setFocus();
        caixa->deselect();
    });
}

// Digits only, or digits with one decimal comma ("." types it too); a text
// that is no number is emptied as it is typed.
void FrmManutencao::caixaDeValor(ui::TextBox* caixa, bool decimal) {
    connect(caixa, &ui::TextBox::keyPress, this, [caixa, decimal](int& k) {
        if (k == ui::vbKeyReturn || k == ui::vbKeyBack || (k >= '0' && k <= '9')) return;
        if (decimal && (k == '.' || k == ',')) {
            QString fora = caixa->text();
            if (caixa->hasSelectedText()) fora.remove(caixa->selectionStart(), caixa->selectedText().size());
            k = fora.contains(u',') ? 0 : ',';
            return;
        }
        if (k >= 32) k = 0;
    });
    connect(caixa, &QLineEdit::textChanged, this, [caixa, decimal] {
        const QString t = caixa->text();
        if (t.isEmpty() || (decimal && t == QStringLiteral(","))) return;
        if (!ehNumero(t) || (!decimal && t.contains(u','))) caixa->clear();
    });
}

void FrmManutencao::enterVai(ui::TextBox* caixa, QWidget* destino, bool soComTexto) {
    connect(caixa, &ui::TextBox::keyPress, this, [caixa, destino, soComTexto](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (!soComTexto || !caixa->text().isEmpty()) destino->setFocus();
    });
}

void FrmManutencao::ligaValores() {
    caixaDeValor(TxtDocumento, false);
    caixaDeValor(TxtKilometragem, false);
    caixaDeValor(TxtValorUnitario, true);
    caixaDeValor(TxtQuantidade, true);
    caixaDeValor(TxtDesconto, true);
    caixaDeValor(TxtAjuste, true);

    portao(TxtDocumento, TxtFornecedor);
    portao(TxtData, TxtDocumento);
    portao(TxtKilometragem, TxtVeiculo);
    portao(TxtValorUnitario, TxtProduto);
    portao(TxtQuantidade, TxtValorUnitario);
    portao(TxtDesconto, TxtValorUnitario);
    portao(TxtValorTotal, TxtDesconto);
    for (ui::TextBox* t : {TxtSubTotal, TxtDescontos, TxtTotal})
        connect(t, &ui::TextBox::gotFocus, this, [this] { TxtProduto->setFocus(); });

    enterVai(TxtDocumento, TxtData, true);
    enterVai(TxtKilometragem, TxtHistorico, false);
    enterVai(TxtValorUnitario, TxtQuantidade, true);
    enterVai(TxtQuantidade, TxtDesconto, true);

    connect(TxtDocumento, &ui::TextBox::lostFocus, this, &FrmManutencao::TxtDocumento_LostFocus);
    connect(TxtData, &ui::TextBox::keyPress, this, &FrmManutencao::TxtData_KeyPress);
    connect(TxtData, &ui::TextBox::lostFocus, this, &FrmManutencao::TxtData_LostFocus);
    connect(TxtKilometragem, &ui::TextBox::lostFocus, this, [this] {
        if (const auto km = Currency::parse(TxtKilometragem->text()))
            TxtKilometragem->setText(QStringLiteral("%1").arg(km->raw() / Currency::Scale, 6, 10, QChar(u'0')));
    });
    connect(TxtValorUnitario, &ui::TextBox::lostFocus, this, &FrmManutencao::TxtValorUnitario_LostFocus);
    connect(TxtQuantidade, &ui::TextBox::lostFocus, this, &FrmManutencao::TxtQuantidade_LostFocus);
    connect(TxtQuantidade, &QLineEdit::textChanged, this, [this] {
        if (TxtQuantidade->text().isEmpty()) TxtValorTotal->clear();
    });
    connect(TxtDesconto, &ui::TextBox::keyDown, this, &FrmManutencao::TxtDesconto_KeyDown);
    connect(TxtDesconto, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (TxtDesconto->text().isEmpty()) TxtDesconto->setText(QStringLiteral("0,00"));
        TxtValorTotal->setFocus();
    });
    connect(TxtDesconto, &ui::TextBox::lostFocus, this, &FrmManutencao::TxtDesconto_LostFocus);
    connect(TxtValorTotal, &ui::TextBox::keyDown, this, [](int& k, Qt::KeyboardModifiers) {
        if (k != ui::vbKeyReturn && k != ui::vbKeyTab && k != ui::vbKeyEscape) k = 0;
    });
    connect(TxtValorTotal, &ui::TextBox::keyPress, this, &FrmManutencao::TxtValorTotal_KeyPress);
    connect(TxtAjuste, &ui::TextBox::keyDown, this, &FrmManutencao::TxtAjuste_KeyDown);
    connect(TxtAjuste, &ui::TextBox::keyPress, this, &FrmManutencao::TxtAjuste_KeyPress);
    connect(TxtAjuste, &ui::TextBox::lostFocus, this, &FrmManutencao::TxtAjuste_LostFocus);
}

void FrmManutencao::ligaItem() {
    connect(LstProduto, &QListWidget::itemClicked, this, [this] { LstProduto_Click(); });
    connect(LstProduto, &QListWidget::itemDoubleClicked, this, [this] { TxtValorUnitario->setFocus(); });
}

void FrmManutencao::TxtDocumento_LostFocus() {
    if (TxtDocumento->text().isEmpty()) return;
    try {
        const auto nota = LeNota(Sessao().BancoDados, TxtFornecedor->text(), TxtDocumento->text());
        if (nota) {
            retrato_ = RetratoDaNota(Sessao().BancoDados, TxtFornecedor->text(), TxtDocumento->text());
            MostraNota(*nota);
        } else if (CmdExcluirNota->isEnabled()) {
            LimpaNota(false);
        }
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) pergunta(erro.description(), 48);
    }
}

void FrmManutencao::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(Clock::today().toString(Formato));
    TxtVeiculo->setFocus();
}

void FrmManutencao::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText()) return;
    if (ValidaData(*TxtData, AnoDigitado::CompletaPeloDia,
                   QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")))
        return;
    TxtData->setText(TxtData->emptyText());
    TxtData->setFocus();
}

void FrmManutencao::TxtValorUnitario_LostFocus() {
    const auto valor = Currency::parse(TxtValorUnitario->text());
    if (!valor) {
        TxtValorUnitario->clear();
        return;
    }
    TxtValorUnitario->setText(valor->toString(4, true));
    CalculaValorItem();
}

void FrmManutencao::TxtQuantidade_LostFocus() {
    const auto valor = Currency::parse(TxtQuantidade->text());
    if (!valor) {
        TxtQuantidade->clear();
        return;
    }
    const Currency arredondada = valor->rounded(3);
    TxtQuantidade->setText(FormataQuantidade(arredondada));
    if (arredondada > Currency()) {
        CalculaValorItem();
        return;
    }
    pergunta(QStringLiteral("Você deve informar uma quantidade maior que zero."), 64);
    TxtQuantidade->clear();
    TxtQuantidade->setFocus();
}

void FrmManutencao::TxtDesconto_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
    keyCode = 0;
    LblPercD->setText(LblPercD->text() == QStringLiteral("%") ? QStringLiteral("$") : QStringLiteral("%"));
}

void FrmManutencao::TxtDesconto_LostFocus() {
    const auto valor = Currency::parse(TxtDesconto->text());
    if (!valor) {
        TxtDesconto->clear();
        return;
    }
    TxtDesconto->setText(valor->toString(2, true));
    CalculaValorItem();
}

void FrmManutencao::TxtValorTotal_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (gDesconto > Currency() &&
        pergunta(QStringLiteral("Atenção!!! Para incluir ou alterar este produto, é necessário zerar o desconto no "
                                "valor total da nota de manutenção."),
                 33) != ui::vbOK) {
        TxtProduto->setFocus();
        return;
    }
    IncluiItem();
}

void FrmManutencao::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyEscape && TxtAjuste->isVisible()) {
        keyCode = 0;
        fechaPainel(false);
        return;
    }
    if (keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && focusWidget() == TxtData) {
        keyCode = 0;
        if (EscolheData(*TxtData)) {
            Sessao().DataSelecionada.clear();
            TxtVeiculo->setFocus();
        }
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}
