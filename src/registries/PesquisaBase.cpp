#include "registries/PesquisaBase.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/db/FirstRow.h"
#include "platform/db/TableRows.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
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
#include <QSignalBlocker>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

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

// The alphabet's place of each printable ASCII character, letter case aside,
// as the collator ranks them in its first pass, where each weighs alone; an
// accented Latin letter takes its plain letter's place there, the accent only
// counting between texts that are otherwise alike. Other characters are left
// to the collator. Every UTF-16 unit has an entry, so that a line's
// characters are looked up without testing their range first.
constexpr quint16 Acentuada = 0x100;  // added to the place of an accented letter

struct Alfabeto {
    std::vector<quint16> lugar = std::vector<quint16>(0x10000, 0);  // the place; 0: left to the collator
};

Alfabeto alfabetoDo(const QCollator& collator) {
    std::vector<QString> letras;
    for (char16_t c = u' '; c < 127; ++c) letras.emplace_back(QChar(c));
    std::stable_sort(letras.begin(), letras.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    Alfabeto alfabeto;
    quint16 posicao = 0;
    for (size_t i = 0; i < letras.size(); ++i) {
        if (i == 0 || collator.compare(letras[i - 1], letras[i]) != 0) ++posicao;
        alfabeto.lugar[letras[i][0].unicode()] = posicao;
    }
    for (char16_t c = 0xC0; c < 0x180; ++c) {
        const QChar letra(c);
        const QString decomposta = letra.decomposition();
        if (letra.decompositionTag() != QChar::Canonical || decomposta.size() != 2) continue;
        const char16_t base = decomposta[0].unicode();
        if (base >= 127 || !QChar(base).isLetter()) continue;
        alfabeto.lugar[c] = alfabeto.lugar[base] | Acentuada;
    }
    return alfabeto;
}

// A line's places up to its first character the table does not cover. The
// places of all the lines lie in one block, so that a long list costs no
// allocation per line and the sort moves small keys.
struct ChaveDeLinha {
    quint64 inicio = 0;    // the first eight places, the first in the highest byte
    quint64 seguinte = 0;  // the eight after them
    quint32 desde = 0;     // where its places start in the block
    quint32 tamanho = 0;   // how many places it has
    quint32 linha = 0;
    bool inteira = true;   // the places cover the whole line
    bool semAcento = true; // and they alone order it
};

ChaveDeLinha chaveDaLinha(const Alfabeto& alfabeto, QStringView texto, quint32 linha, std::vector<quint8>& bloco) {
    ChaveDeLinha chave;
    chave.linha = linha;
    chave.desde = quint32(bloco.size());
    const QChar* letras = texto.constData();
    const qsizetype tamanho = texto.size();
    bloco.resize(bloco.size() + size_t(tamanho));
    quint8* posicoes = bloco.data() + chave.desde;
    const quint16* lugar = alfabeto.lugar.data();
    quint16 marcas = 0;
    qsizetype n = 0;
    for (; n < tamanho; ++n) {
        const quint16 letra = lugar[letras[n].unicode()];
        if ((letra & 0xFF) == 0) break;
        posicoes[n] = quint8(letra);
        marcas |= letra;
    }
    const bool acentos = marcas & Acentuada;
    bloco.resize(chave.desde + size_t(n));
    chave.tamanho = quint32(n);
    for (qsizetype i = 0; i < 8; ++i) chave.inicio = (chave.inicio << 8) | (i < n ? posicoes[i] : 0u);
    for (qsizetype i = 8; i < 16; ++i) chave.seguinte = (chave.seguinte << 8) | (i < n ? posicoes[i] : 0u);
    chave.inteira = n == tamanho;
    chave.semAcento = !acentos && chave.inteira;
    return chave;
}

// The option checked again without reading the list again.
void marcaSemReler(ui::OptionButton& opcao) {
    const QSignalBlocker semReler(opcao);
    opcao.setChecked(true);
}

// The chosen filter's caption is underlined, the others not.
void sublinhaFiltro(const std::vector<ui::OptionButton*>& filtros, int escolhido) {
    for (size_t i = 0; i < filtros.size(); ++i) {
        QFont fonte = filtros[i]->font();
        fonte.setUnderline(int(i) == escolhido);
        filtros[i]->setFont(fonte);
    }
}

}  // namespace

// As a sorted list box orders its lines: alphabetically, letter case aside.
// Comparing places settles most pairs of a long list without the collator,
// which is slow on a hundred thousand lines; the rest go to it.
std::vector<size_t> OrdemAlfabetica(const std::vector<QString>& textos) {
    return OrdemAlfabetica(textos.size(), [&textos](size_t i) { return QStringView(textos[i]); });
}

std::vector<size_t> OrdemAlfabetica(size_t quantos, const std::function<QStringView(size_t)>& texto) {
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const Alfabeto alfabeto = alfabetoDo(collator);
    size_t letras = 0;
    for (size_t i = 0; i < quantos; ++i) letras += size_t(texto(i).size());
    std::vector<quint8> bloco;
    bloco.reserve(letras);
    std::vector<ChaveDeLinha> chaves;
    chaves.reserve(quantos);
    for (size_t i = 0; i < quantos; ++i) chaves.push_back(chaveDaLinha(alfabeto, texto(i), quint32(i), bloco));
    const quint8* posicoes = bloco.data();
    auto antes = [&](const ChaveDeLinha& a, const ChaveDeLinha& b) {
        const quint32 comum = std::min(a.tamanho, b.tamanho);
        // Most pairs differ within the first places, kept at hand in the key.
        if (a.inicio != b.inicio) {
            const quint32 primeiraDiferenca = quint32(std::countl_zero(a.inicio ^ b.inicio) / 8);
            if (primeiraDiferenca < comum) return a.inicio < b.inicio;
        } else if (a.seguinte != b.seguinte) {
            const quint32 primeiraDiferenca = 8 + quint32(std::countl_zero(a.seguinte ^ b.seguinte) / 8);
            if (primeiraDiferenca < comum) return a.seguinte < b.seguinte;
        }
        const int ordem = std::memcmp(posicoes + a.desde, posicoes + b.desde, comum);
        if (ordem != 0) return ordem < 0;
        if (a.inteira && b.inteira && a.tamanho != b.tamanho) return a.tamanho < b.tamanho;
        if (a.semAcento && b.semAcento) return false;
        return collator.compare(texto(a.linha), texto(b.linha)) < 0;
    };
    std::stable_sort(chaves.begin(), chaves.end(), antes);
    std::vector<size_t> ordem;
    ordem.reserve(chaves.size());
    for (const ChaveDeLinha& chave : chaves) ordem.push_back(chave.linha);
    return ordem;
}

// A list of a hundred thousand customers takes about 90 MB while it is
// built. Fresh memory costs a page fault a page on its first touch, a third
// of the time of the whole open; memory freed back to the heap does not.
void PreparaPesquisas() {
#if defined(__GLIBC__)
    constexpr size_t Memoria = size_t(96) << 20;
    constexpr size_t Pedaco = size_t(1) << 20;
    constexpr size_t Pagina = 4096;
    // Blocks up to 32 MB come from the heap and the heap keeps what is freed,
    // so that the memory touched here is the memory the lists get.
    mallopt(M_MMAP_THRESHOLD, int(32) << 20);
    mallopt(M_TRIM_THRESHOLD, int(256) << 20);
    std::vector<void*> pedacos;
    for (size_t feito = 0; feito < Memoria; feito += Pedaco) {
        auto* pedaco = static_cast<volatile char*>(std::malloc(Pedaco));
        if (!pedaco) break;
        for (size_t i = 0; i < Pedaco; i += Pagina) pedaco[i] = 0;
        pedacos.push_back(const_cast<char*>(pedaco));
    }
    for (void* pedaco : pedacos) std::free(pedaco);
#endif
}

QString ColunaFixa(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', true); }

QString LinhaDeColunas(std::initializer_list<ColunaDaLinha> colunas, const QString& separador) {
    qsizetype tamanho = separador.size() * qsizetype(colunas.size() > 0 ? colunas.size() - 1 : 0);
    for (const ColunaDaLinha& coluna : colunas) tamanho += coluna.largura > 0 ? coluna.largura : coluna.texto.size();
    QString linha(tamanho, Qt::Uninitialized);
    QChar* escrita = linha.data();
    bool primeira = true;
    for (const ColunaDaLinha& coluna : colunas) {
        if (!primeira) escrita = std::copy_n(separador.constData(), separador.size(), escrita);
        primeira = false;
        if (coluna.largura <= 0) {
            escrita = std::copy_n(coluna.texto.constData(), coluna.texto.size(), escrita);
            continue;
        }
        const qsizetype usado = std::min<qsizetype>(coluna.texto.size(), coluna.largura);
        escrita = std::copy_n(coluna.texto.constData(), usado, escrita);
        escrita = std::fill_n(escrita, coluna.largura - usado, QChar(u' '));
    }
    return linha;
}

QString CodigoComZeros(const QString& codigo, int digitos) {
    // Codes are mostly stored as plain digits, with their zeros already: the
    // number is read and written again only where that changes the text.
    const bool soAlgarismos = !codigo.isEmpty() && codigo.size() <= 18
        && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (soAlgarismos && (codigo.size() == digitos || (codigo.size() > digitos && codigo[0] != u'0'))) return codigo;
    if (soAlgarismos && codigo.size() < digitos) return QString(digitos - codigo.size(), u'0') + codigo;
    bool numero = false;
    const qint64 valor = codigo.toLongLong(&numero);
    if (!numero) return codigo;
    // Zeros go after the sign, as QString::arg puts them.
    const QString algarismos = QString::number(valor).remove(u'-');
    const QString sinal = valor < 0 ? QStringLiteral("-") : QString();
    return sinal + algarismos.rightJustified(digitos - int(sinal.size()), u'0');
}

void TextosSeguidos::reserva(size_t textos, qsizetype letras) {
    todos_.reserve(letras);
    fins_.reserve(textos);
    nulos_.reserve(textos);
}

void TextosSeguidos::anexa(QStringView texto) {
    todos_.append(texto);
    fins_.push_back(todos_.size());
    nulos_.push_back(texto.isNull());
}

QStringView TextosSeguidos::texto(size_t posicao) const {
    if (nulos_[posicao]) return {};
    const qsizetype inicio = posicao == 0 ? 0 : fins_[posicao - 1];
    // Never a null view: an empty text stays apart from a null one.
    const QStringView todos = todos_.isNull() ? QStringView(u"") : QStringView(todos_);
    return todos.mid(inicio, fins_[posicao] - inicio);
}

size_t TextosSeguidos::procura(QStringView texto) const {
    for (size_t posicao = 0; posicao < fins_.size(); ++posicao)
        if (this->texto(posicao) == texto) return posicao;
    return fins_.size();
}

void TextosSeguidos::clear() {
    todos_.clear();
    fins_.clear();
    nulos_.clear();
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

    const QFont fixa = fonteFixa(config_.pontosDaLista);
    Edicao = new ui::TextBox(this);
    Edicao->setObjectName(config_.lista + QStringLiteral("Edicao"));
    Edicao->setFont(fixa);
    Edicao->setFocusHighlight(false);
    ui::setGeometryTwips(*Edicao, 120, topoLista, larguraLista, 315);

    Lista = new ui::LongListBox(this);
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
    connect(Lista, &ui::LongListBox::Click, this, &PesquisaBase::Lista_Click);
    connect(Lista, &ui::LongListBox::DblClick, this, &PesquisaBase::Lista_DblClick);
    setTabOrder(Lista, Edicao);
    criaTitulos();
    criaOrdens();
    criaFiltros();
}

void PesquisaBase::criaTitulos() {
    for (const TituloPesquisa& t : config_.titulos) {
        auto* titulo = new ui::Label(this);
        titulo->setObjectName(t.nome);
        titulo->setText(t.texto);
        estiloDeTitulo(*titulo);
        ui::setGeometryTwips(*titulo, t.esquerda, t.topo, t.largura, t.altura);
        if (!t.dica.isEmpty()) ui::setHint(*titulo, t.dica);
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
    for (ui::OptionButton* opcao : Ordens)
        connect(opcao, &QAbstractButton::toggled, this, [this](bool ligada) {
            if (ligada) Ordem_Click();
        });
}

void PesquisaBase::criaFiltros() {
    QWidget* anterior = nullptr;
    for (const FiltroPesquisa& f : config_.filtros) {
        auto* opcao = new ui::OptionButton(this);
        opcao->setObjectName(f.nome);
        opcao->setText(f.legenda);
        estiloDeTitulo(*opcao);
        ui::setGeometryTwips(*opcao, f.esquerda, f.topo, f.largura, f.altura);
        ui::setHint(*opcao, f.dica);
        if (anterior) setTabOrder(anterior, opcao);
        anterior = opcao;
        Filtros.push_back(opcao);
    }
    if (Filtros.empty()) return;
    setTabOrder(anterior, Lista);
    Filtros.front()->setChecked(true);
    sublinhaFiltro(Filtros, 0);
    for (int i = 0; i < int(Filtros.size()); ++i)
        connect(Filtros[size_t(i)], &QAbstractButton::toggled, this, [this, i](bool ligada) {
            if (ligada) Filtro_Click(i);
        });
}

void PesquisaBase::Filtro_Click(int escolhido) {
    sublinhaFiltro(Filtros, escolhido);
    releLista();
}

bool PesquisaBase::releLista() {
    if (!listaPronta()) return false;
    if (!AbreTabela()) {
        mostraFiltroDaLista();
        return false;
    }
    preencheLista();
    return true;
}

// The rows could not be read again: the list keeps the rows it had, and its
// filter shows which they are.
void PesquisaBase::mostraFiltroDaLista() {
    if (Filtros.empty()) return;
    marcaSemReler(*Filtros[size_t(filtroDasLinhas_)]);
    sublinhaFiltro(Filtros, filtroDasLinhas_);
}

int PesquisaBase::filtro() const {
    for (size_t i = 0; i < Filtros.size(); ++i)
        if (Filtros[i]->isChecked()) return int(i);
    return 0;
}

void PesquisaBase::Form_Load() {
    try {
        AbreBancoDados();
    } catch (const db::Error& erro) {
        ContaErro(erro);
    }
    if (AbreTabela()) preencheLista();
    centreOnScreen(0, config_.acimaDoCentro);
    Lista->setFocus();
}

// The chosen option moves over the first column and the other over the
// second; the list is read anew, so that rows saved meanwhile appear, and the
// line the user had picked stays picked. A list that could not be read again
// keeps its rows in their order, and its option shows which.
void PesquisaBase::Ordem_Click() {
    const QString escolhido = valorEscolhido();
    if (AbreTabela()) {
        preencheLista();
        voltaAEscolha(escolhido);
    } else {
        marcaSemReler(*Ordens[size_t(ordem())]);
    }
    dispoeOrdens(ordem());
    if (config_.ordemLevaFocoALista) Lista->setFocus();
}

void PesquisaBase::dispoeOrdens(int escolhida) {
    for (size_t i = 0; i < Ordens.size(); ++i) {
        const OrdemPesquisa& o = config_.ordens[i];
        ui::setLeftTwips(*Ordens[i], int(i) == escolhida ? o.esquerdaEscolhida : o.esquerdaSegunda);
    }
    if (!config_.ordemLevaFocoALista) return;
    setTabOrder(Lista, Ordens[size_t(escolhida)]);
    for (size_t i = 0; i < Ordens.size(); ++i)
        if (int(i) != escolhida) setTabOrder(Ordens[size_t(escolhida)], Ordens[i]);
}

// One attempt: the engine has waited its time for a held file already, and
// another at once would wait it again and tell it again.
bool PesquisaBase::AbreTabela() {
    try {
        trocaTabela(config_.consulta.isEmpty()
                        ? db::openTableRows(Sessao().BancoDados, config_.tabela, config_.indice, config_.campos)
                        : Sessao().BancoDados.openRecordset(config_.consulta, parametrosDaConsulta()));
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro);
        releAoVoltar(erro);
        return false;
    }
}

// Rows a file another desk held kept from being read are read again when the
// clerk comes back to the list, in the order and filter then in force.
void PesquisaBase::releAoVoltar(const db::Error& erro) {
    if (!erro.heldByAnotherDesk()) return;
    readAgainOnReturn([this] {
        if (AbreTabela()) preencheLista();
    });
}

// Rows that could not be read as the list was filled: what it shows is no
// answer (a list left empty by a held file is not a list of no rows).
void PesquisaBase::naoListada(const db::Error& erro) {
    lida_ = false;
    ContaErro(erro);
    releAoVoltar(erro);
}

// The lines made on demand come from the record set: it is not replaced
// while the list still shows them.
void PesquisaBase::trocaTabela(db::Recordset tabela) {
    Lista->clear();
    registros_.clear();
    lidas_.clear();
    lidaDoRegistro_.clear();
    tabela_ = std::move(tabela);
    lugar_ = -1;
}

// The list is given its number of lines at once; one by one, it would redo
// its layout after each.
void PesquisaBase::preencheLista() {
    Lista->clear();
    registros_.clear();
    lidas_.clear();
    lidaDoRegistro_.clear();
    textos_.clear();
    valores_.clear();
    Edicao->clear();
    ordemDasLinhas_ = 0;
    for (size_t i = 0; i < Ordens.size(); ++i)
        if (Ordens[i]->isChecked()) ordemDasLinhas_ = int(i);
    filtroDasLinhas_ = filtro();
    lida_ = true;
    if (!config_.ordens.empty() && !config_.ordens[size_t(ordem())].alfabetica) listaArrumada();
    else listaSobDemanda();
    for (const QString& final : linhasFinais()) {
        valores_.anexa(QStringView());
        textos_.anexa(final);
    }
    Lista->setLines(linhasSobDemanda() + int(textos_.size()), [this](int linha) { return textoDe(linha); });
    listou();
}

// The rows are all at hand: the rows to list are only noted here, and put in
// alphabetical order where the list has one. The first row's lines are made
// at once, so that a field they cannot read is reported as the list opens
// rather than left out of sight.
void PesquisaBase::listaSobDemanda() {
    try {
        int lugar = 0;
        for (db::moveFirstIfAny(tabela_); !tabela_.eof(); tabela_.moveNext(), ++lugar)
            if (listaLinha(tabela_)) registros_.push_back(lugar);
    } catch (const db::Error& erro) {
        naoListada(erro);
    }
    lugar_ = -1;
    if (registros_.empty()) return;
    try {
        linhasDaPosicao(0);
        valorDaLinha(tabela_);
        if (!config_.ordens.empty()) ordenaRegistros();
    } catch (const db::Error& erro) {
        registros_.clear();
        lidas_.clear();
        lidaDoRegistro_.clear();
        naoListada(erro);
    }
}

// As a sorted list box keeps them: a row's lines stay together, in the
// alphabetical place of its first line. Every line is made to sort them, and
// kept where it was made, so that a line looked for by its text (a typed
// letter) is at hand; the rows are still in the order read, so the record
// set steps from one to the next.
void PesquisaBase::ordenaRegistros() {
    const size_t porRegistro = size_t(config_.linhasPorRegistro);
    const size_t registros = registros_.size();
    for (size_t r = 0; r < registros; ++r) {
        QStringList linhas = linhasDaPosicao(int(r));
        linhas.resize(qsizetype(porRegistro));
        // The first row's lines tell how much room they all take.
        if (r == 0) lidas_.reserva(registros * porRegistro, qsizetype(registros) * linhas.join(QString()).size());
        for (const QString& linha : linhas) lidas_.anexa(linha);
    }
    std::vector<int> ordenados;
    ordenados.reserve(registros);
    lidaDoRegistro_.reserve(registros);
    for (size_t r : OrdemAlfabetica(registros, [&](size_t i) { return lidas_.texto(i * porRegistro); })) {
        ordenados.push_back(registros_[r]);
        lidaDoRegistro_.push_back(quint32(r));
    }
    registros_ = std::move(ordenados);
}

int PesquisaBase::linhasSobDemanda() const { return int(registros_.size()) * config_.linhasPorRegistro; }

// The rows are all at hand: the record set reaches a row by moving from the
// nearest of the row it stands on, the first and the last.
void PesquisaBase::vaiAoLugar(int lugar) {
    const int ultimo = tabela_.recordCount() - 1;
    const int doComeco = lugar, doFim = ultimo - lugar;
    if (lugar_ < 0 || std::abs(lugar - lugar_) > std::min(doComeco, doFim)) {
        doComeco <= doFim ? tabela_.moveFirst() : tabela_.moveLast();
        lugar_ = doComeco <= doFim ? 0 : ultimo;
    }
    for (; lugar_ < lugar; ++lugar_) tabela_.moveNext();
    for (; lugar_ > lugar; --lugar_) tabela_.movePrevious();
}

QStringList PesquisaBase::linhasDaPosicao(int registro) {
    vaiAoLugar(registros_[size_t(registro)]);
    return linhasDoRegistro(tabela_);
}

// A line asked for while it is painted: a field that fails shows nothing,
// as it was reported when the list opened.
QString PesquisaBase::textoDe(int linha) {
    const int sobDemanda = linhasSobDemanda();
    if (linha >= sobDemanda) return textos_.texto(size_t(linha - sobDemanda)).toString();
    if (!lidaDoRegistro_.empty()) {
        const size_t porRegistro = size_t(config_.linhasPorRegistro);
        return lidas_.texto(lidaDoRegistro_[size_t(linha) / porRegistro] * porRegistro + size_t(linha) % porRegistro)
            .toString();
    }
    try {
        return linhasDaPosicao(linha / config_.linhasPorRegistro).value(linha % config_.linhasPorRegistro);
    } catch (const db::Error&) {
        return QString();
    }
}

QString PesquisaBase::valorDe(int linha) {
    const int sobDemanda = linhasSobDemanda();
    if (linha >= sobDemanda) return valores_.texto(size_t(linha - sobDemanda)).toString();
    if (config_.inicioDaLinha > 0) return textoDe(linha).left(config_.inicioDaLinha);
    try {
        vaiAoLugar(registros_[size_t(linha / config_.linhasPorRegistro)]);
        return valorDaLinha(tabela_);
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return QString();
    }
}

// Every line of a row, and what it hands back.
void PesquisaBase::anexaLinhas(const QStringList& linhas, QStringView valor) {
    for (const QString& texto : linhas) {
        valores_.anexa(config_.inicioDaLinha > 0 ? QStringView(texto).left(config_.inicioDaLinha) : valor);
        textos_.anexa(texto);
    }
}

// An order the window lays out itself gets every row's lines as the rows
// came, and its lines are kept as it leaves them.
void PesquisaBase::listaArrumada() {
    std::vector<std::pair<QStringList, QString>> registros;
    try {
        for (db::moveFirstIfAny(tabela_); !tabela_.eof(); tabela_.moveNext())
            if (listaLinha(tabela_)) registros.emplace_back(linhasDoRegistro(tabela_), valorDaLinha(tabela_));
    } catch (const db::Error& erro) {
        naoListada(erro);
    }
    arrumaLinhas(registros);
    for (const auto& [linhas, valor] : registros) anexaLinhas(linhas, valor);
}

QString PesquisaBase::valorEscolhido() {
    const int linha = Lista->selectedRow();
    return linha < 0 ? QString() : valorDe(linha);
}

// The first line that hands back the value; -1 if none. The listed rows are
// read in the order the record set holds them, and the one found is looked
// for in the list after.
int PesquisaBase::linhaDoValor(const QString& valor) {
    std::vector<int> lidos = registros_;
    std::sort(lidos.begin(), lidos.end());
    try {
        for (int lugar : lidos) {
            vaiAoLugar(lugar);
            const int linhaDoRegistro = linhaComValor(valor);
            if (linhaDoRegistro < 0) continue;
            const auto registro = std::find(registros_.begin(), registros_.end(), lugar);
            return int(registro - registros_.begin()) * config_.linhasPorRegistro + linhaDoRegistro;
        }
    } catch (const db::Error&) {
        // The value was reported when it could not be read as the list opened.
    }
    const size_t feita = valores_.procura(valor);
    return feita == valores_.size() ? -1 : linhasSobDemanda() + int(feita);
}

// Which of the current row's lines hands back the value; -1 for none.
int PesquisaBase::linhaComValor(const QString& valor) const {
    if (config_.inicioDaLinha <= 0) return valorDaLinha(tabela_) == valor ? 0 : -1;
    const QStringList linhas = linhasDoRegistro(tabela_);
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].left(config_.inicioDaLinha) == valor) return int(i);
    return -1;
}

void PesquisaBase::voltaAEscolha(const QString& valor) {
    if (valor.isNull()) return;
    const int linha = linhaDoValor(valor);
    if (linha < 0) return;
    Lista->setCurrentRow(linha);
    Lista->scrollToRow(linha);
}

QVariantList PesquisaBase::parametrosDaConsulta() const { return {}; }

bool PesquisaBase::listaLinha(const db::Recordset&) const { return true; }

QStringList PesquisaBase::linhasDoRegistro(const db::Recordset& rs) const { return {textoDaLinha(rs)}; }

void PesquisaBase::arrumaLinhas(std::vector<std::pair<QStringList, QString>>&) const {}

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
    if (!config_.fatias.empty()) return textoDaLinha(rs);
    if (config_.larguraTexto == 0) return rs[config_.campoTexto].toString();
    if (config_.devolveTexto) return valorDigitado(rs[config_.campoTexto].toString());
    return chaveFormatada(rs);
}

// A typed line gives back what stands where a listed line has its value.
QString PesquisaBase::valorDigitado(const QString& texto) const {
    if (config_.inicioDaLinha > 0) return texto.left(config_.inicioDaLinha);
    if (config_.larguraTexto == 0 || !config_.fatias.empty()) return texto;
    if (config_.devolveTexto) return texto.left(config_.larguraTexto).trimmed();
    return texto.mid(config_.larguraTexto + config_.separador.size(), config_.tamanhoChave);
}

QString PesquisaBase::valorDaEdicao() {
    const QString texto = Edicao->text();
    const int escolhida = Lista->selectedRow();
    if (escolhida >= 0 && Lista->text(escolhida) == texto) return valorDe(escolhida);
    const int igual = Lista->findLine(texto);
    if (igual >= 0) return valorDe(igual);
    return valorDigitado(texto);
}

void PesquisaBase::entrega(const QString& valor) {
    if (config_.variavel) Sessao().*config_.variavel = valor;
    for (const FatiaPesquisa& fatia : config_.fatias) Sessao().*fatia.variavel = valor.mid(fatia.inicio, fatia.tamanho);
}

void PesquisaBase::Lista_Click() {
    const int linha = Lista->selectedRow();
    if (linha < 0) return;
    Edicao->setText(Lista->text(linha));
    if (config_.cliqueEscolhe) entrega(valorDe(linha));
}

void PesquisaBase::Lista_DblClick() {
    if (config_.soLeitura) return;
    Lista_Click();
    entrega(valorDaEdicao());
    unload();
}

void PesquisaBase::Image1_Click() { unload(); }

void PesquisaBase::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && foco && config_.caixasQueTomamEnter.contains(foco->objectName())) return;
    const bool naOrdem = std::find(Ordens.begin(), Ordens.end(), foco) != Ordens.end() ||
                         std::find(Filtros.begin(), Filtros.end(), foco) != Filtros.end();
    if (keyCode == ui::vbKeyReturn && naOrdem) {
        keyCode = 0;
        Lista->setFocus();
        return;
    }
    // As in a combo box's edit line, Down picks the first line while none is picked.
    const bool naLista = foco == Lista || foco == Edicao;
    if (keyCode == ui::vbKeyDown && naLista && Lista->selectedRow() < 0 && Lista->count() > 0) {
        keyCode = 0;
        Lista->setCurrentRow(0);
        return;
    }
    if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        if (config_.soLeitura) return;
        entrega(valorDaEdicao());
        unload();
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

void PesquisaBase::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (config_.teclasDeFuncao) ui::Form::onFunctionKey(keyCode, shift);
}
