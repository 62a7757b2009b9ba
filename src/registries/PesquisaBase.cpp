#include "registries/PesquisaBase.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCollator>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace {

// Tables held by another desk are usually free again after a moment.
constexpr int TentativasDeAbertura = 3;
constexpr int ValorDaLinha = Qt::UserRole;

QPixmap figuraFechar() {
    QPixmap figura(ui::twipsToPixels(240), ui::twipsToPixels(240));
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setPen(QPen(Qt::darkRed, 2));
    p.drawLine(3, 3, figura.width() - 4, figura.height() - 4);
    p.drawLine(3, figura.height() - 4, figura.width() - 4, 3);
    return figura;
}

QFont fonteFixa(qreal pontos) {
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setPointSizeF(pontos);
    return fonte;
}

// Headings and order options are bold white captions on the window's grey.
void estiloDeTitulo(QWidget& titulo) {
    QFont fonte = fonteFixa(9.75);
    fonte.setBold(true);
    titulo.setFont(fonte);
    titulo.setStyleSheet(QStringLiteral("color: white;"));
}

// As a sorted list box orders its lines: alphabetically, letter case aside.
void ordenaAlfabeticamente(std::vector<std::pair<QString, QString>>& linhas) {
    QCollator alfabeto(QLocale(QLocale::Portuguese, QLocale::Brazil));
    alfabeto.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(linhas.begin(), linhas.end(),
                     [&alfabeto](const auto& a, const auto& b) { return alfabeto.compare(a.first, b.first) < 0; });
}

}  // namespace

QString ColunaFixa(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', true); }

QString CodigoComZeros(const QString& codigo, int digitos) {
    bool numero = false;
    const qint64 valor = codigo.toLongLong(&numero);
    return numero ? QStringLiteral("%1").arg(valor, digitos, 10, QChar(u'0')) : codigo;
}

PesquisaBase::PesquisaBase(ConfiguracaoPesquisa configuracao, QWidget* parent)
    : ui::Form(parent), config_(std::move(configuracao)) {
    setObjectName(config_.nome);
    setWindowTitle(QStringLiteral("Tela de Consulta"));
    criaControles();
}

PesquisaBase::~PesquisaBase() = default;

void PesquisaBase::criaControles() {
    ui::setWidthTwips(*this, config_.largura);
    ui::setHeightTwips(*this, config_.altura);
    setStyleSheet(QStringLiteral("PesquisaBase { background-color: rgb(192, 192, 192); }"));
    const int larguraLista = config_.largura - 240;
    const int baseDaFaixa = config_.topoFaixa > 0 ? config_.topoFaixa : config_.altura - 330;
    const int topoLista = config_.topoLista;

    Label1 = new ui::Label(this);
    Label1->setObjectName("Label1");
    Label1->setAutoFillBackground(true);
    ui::setGeometryTwips(*Label1, 0, topoLista - 120, config_.largura, baseDaFaixa - 45 - (topoLista - 120));
    ui::setHint(*Label1, config_.dicaLista);

    const QFont fixa = fonteFixa(9);
    Edicao = new ui::TextBox(this);
    Edicao->setObjectName(config_.lista + QStringLiteral("Edicao"));
    Edicao->setFont(fixa);
    Edicao->setFocusHighlight(false);
    ui::setGeometryTwips(*Edicao, 120, topoLista, larguraLista, 315);

    Lista = new ui::ListBox(this);
    Lista->setObjectName(config_.lista);
    Lista->setFont(fixa);
    ui::setGeometryTwips(*Lista, 120, topoLista + 315, larguraLista, baseDaFaixa - 120 - (topoLista + 315));

    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    Mensagem->setAlignment(Qt::AlignCenter);
    Mensagem->setStyleSheet(
        QStringLiteral("color: white; background-color: rgb(0, 0, 128); font-weight: bold; border: 1px solid black;"));
    ui::setGeometryTwips(*Mensagem, 120, baseDaFaixa, config_.largura - 480, 255);
    setHintLabel(Mensagem);

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(config_.nomeFechar);
    Image1->setPicture(figuraFechar());
    ui::setGeometryTwips(*Image1, config_.largura - 330, baseDaFaixa, 240, 240);
    if (!config_.dicaFechar.isEmpty()) ui::setHint(*Image1, config_.dicaFechar);

    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(config_.dicaJanela); });
    connect(&ui::MouseEvents::of(*Image1), &ui::MouseEvents::click, this, &PesquisaBase::Image1_Click);
    // A pick is a selection by the mouse or the arrow keys; the list taking
    // the focus makes its first line current without picking it.
    connect(Lista, &QListWidget::itemSelectionChanged, this, &PesquisaBase::Lista_Click);
    connect(Lista, &QListWidget::itemClicked, this, &PesquisaBase::Lista_Click);
    connect(Lista, &QListWidget::itemDoubleClicked, this, &PesquisaBase::Lista_DblClick);
    setTabOrder(Lista, Edicao);
    criaTitulos();
    criaOrdens();
}

void PesquisaBase::criaTitulos() {
    for (const TituloPesquisa& t : config_.titulos) {
        auto* titulo = new ui::Label(this);
        titulo->setObjectName(t.nome);
        titulo->setText(t.texto);
        estiloDeTitulo(*titulo);
        ui::setGeometryTwips(*titulo, t.esquerda, t.topo, t.largura, t.altura);
        Titulos.push_back(titulo);
    }
}

void PesquisaBase::criaOrdens() {
    for (const OrdemPesquisa& o : config_.ordens) {
        auto* opcao = new ui::OptionButton(this);
        opcao->setObjectName(o.nome);
        opcao->setText(o.legenda);
        estiloDeTitulo(*opcao);
        ui::setGeometryTwips(*opcao, o.esquerda, o.topo, o.largura, o.altura);
        ui::setHint(*opcao, o.dica);
        Ordens.push_back(opcao);
    }
    if (Ordens.empty()) return;
    Ordens.front()->setChecked(true);
    for (int i = 0; i < int(Ordens.size()); ++i)
        connect(Ordens[size_t(i)], &QAbstractButton::toggled, this, [this, i](bool ligada) {
            if (ligada) Ordem_Click(i);
        });
}

void PesquisaBase::Form_Load() {
    try {
        AbreBancoDados();
    } catch (const db::Error& erro) {
        TrataErro(erro);
    }
    if (AbreTabela()) preencheLista();
    centreOnScreen(0, config_.acimaDoCentro);
    Lista->setFocus();
}

int PesquisaBase::ordem() const {
    for (size_t i = 0; i < Ordens.size(); ++i)
        if (Ordens[i]->isChecked()) return int(i);
    return 0;
}

// The chosen option moves over the first column and the other over the
// second; the list is read anew, so that rows saved meanwhile appear.
void PesquisaBase::Ordem_Click(int escolhida) {
    for (size_t i = 0; i < Ordens.size(); ++i) {
        const OrdemPesquisa& o = config_.ordens[i];
        ui::setLeftTwips(*Ordens[i], int(i) == escolhida ? 120 : o.esquerdaSegunda);
    }
    if (config_.ordemLevaFocoALista) {
        setTabOrder(Lista, Ordens[size_t(escolhida)]);
        for (size_t i = 0; i < Ordens.size(); ++i)
            if (int(i) != escolhida) setTabOrder(Ordens[size_t(escolhida)], Ordens[i]);
    }
    if (AbreTabela()) preencheLista();
    if (config_.ordemLevaFocoALista) Lista->setFocus();
}

bool PesquisaBase::AbreTabela() {
    for (int tentativa = 1; tentativa <= TentativasDeAbertura; ++tentativa) {
        try {
            tabela_ = Sessao().BancoDados.openTable(config_.tabela);
            if (!config_.indice.isEmpty()) tabela_.setIndex(config_.indice);
            return true;
        } catch (const db::Error& erro) {
            TrataErro(erro);
        }
    }
    return false;
}

void PesquisaBase::preencheLista() {
    Lista->clear();
    Edicao->clear();
    std::vector<std::pair<QString, QString>> linhas;  // what the line shows, what it hands back
    try {
        for (tabela_.moveFirst(); !tabela_.eof(); tabela_.moveNext())
            if (listaLinha(tabela_)) linhas.emplace_back(textoDaLinha(tabela_), valorDaLinha(tabela_));
    } catch (const db::Error& erro) {
        TrataErro(erro);
    }
    if (!config_.ordens.empty()) ordenaAlfabeticamente(linhas);
    for (const auto& [texto, valor] : linhas) {
        auto* item = new QListWidgetItem(texto, Lista);
        item->setData(ValorDaLinha, valor);
    }
}

bool PesquisaBase::listaLinha(const db::Recordset&) const { return true; }

QString PesquisaBase::textoDaLinha(const db::Recordset& rs) const {
    const QString texto = rs[config_.campoTexto].toString();
    if (config_.larguraTexto == 0) return texto;
    return ColunaFixa(texto, config_.larguraTexto) + config_.separador + chaveFormatada(rs);
}

QString PesquisaBase::chaveFormatada(const db::Recordset& rs) const {
    const QString chave = rs[config_.campoChave].toString();
    return config_.digitosChave == 0 ? chave : CodigoComZeros(chave, config_.digitosChave);
}

QString PesquisaBase::valorDaLinha(const db::Recordset& rs) const {
    if (config_.larguraTexto == 0) return rs[config_.campoTexto].toString();
    if (config_.devolveTexto) return valorDigitado(rs[config_.campoTexto].toString());
    return chaveFormatada(rs);
}

// A typed line gives back what stands where a listed line has its value.
QString PesquisaBase::valorDigitado(const QString& texto) const {
    if (config_.larguraTexto == 0) return texto;
    if (config_.devolveTexto) return texto.left(config_.larguraTexto).trimmed();
    return texto.mid(config_.larguraTexto + config_.separador.size(), config_.tamanhoChave);
}

QString PesquisaBase::valorDaEdicao() const {
    const QString texto = Edicao->text();
    const QList<QListWidgetItem*> iguais = Lista->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    for (QListWidgetItem* escolhido : Lista->selectedItems())
        if (escolhido->text() == texto) return escolhido->data(ValorDaLinha).toString();
    if (!iguais.isEmpty()) return iguais.first()->data(ValorDaLinha).toString();
    return valorDigitado(texto);
}

void PesquisaBase::entrega(const QString& valor) {
    if (config_.variavel) Sessao().*config_.variavel = valor;
}

void PesquisaBase::Lista_Click() {
    const QList<QListWidgetItem*> escolhidos = Lista->selectedItems();
    if (escolhidos.isEmpty()) return;
    QListWidgetItem* item = escolhidos.first();
    Edicao->setText(item->text());
    if (config_.cliqueEscolhe) entrega(item->data(ValorDaLinha).toString());
}

void PesquisaBase::Lista_DblClick() {
    Lista_Click();
    entrega(valorDaEdicao());
    unload();
}

void PesquisaBase::Image1_Click() { unload(); }

void PesquisaBase::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool naOrdem = std::find(Ordens.begin(), Ordens.end(), QApplication::focusWidget()) != Ordens.end();
    if (keyCode == ui::vbKeyReturn && naOrdem) {
        keyCode = 0;
        Lista->setFocus();
        return;
    }
    // As in a combo box's edit line, Down picks the first line while none is picked.
    const bool naLista = QApplication::focusWidget() == Lista || QApplication::focusWidget() == Edicao;
    if (keyCode == ui::vbKeyDown && naLista && Lista->selectedItems().isEmpty() && Lista->count() > 0) {
        keyCode = 0;
        Lista->setCurrentRow(0);
        return;
    }
    if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        entrega(valorDaEdicao());
        unload();
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

void PesquisaBase::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (config_.teclasDeFuncao) ui::Form::onFunctionKey(keyCode, shift);
}
