/*
 * Builds rows of captions, boxes, lookup buttons and date boxes on a widget that belongs to a
 * payables window. The window's own factory methods make most of the controls, with the part as
 * their parent; the part then dresses them and stretches itself over them. codigo ties the box,
 * button and description of a row together, and pesquisas and caixaDeRegistro find them again
 * through that tie, so a row has to be placed before either is asked about it.
 */
#include "payables/ParteCP.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/RegistroBase.h"

#include <algorithm>

namespace {

QString nomeDe(const char* nome) { return nome ? QString::fromLatin1(nome) : QString(); }

}  // namespace

ParteCP::ParteCP(RegistroBase& janela, const char* nome, Aparencia aparencia)
    : QWidget(&janela), janela_(janela), aparencia_(std::move(aparencia)) {
    setObjectName(QString::fromLatin1(nome));
    resize(0, 0);
}

void ParteCP::abrange(const QWidget& controle) {
    // QRect::right() is the last column inside the control, one less than left plus width: a
    // control at 100 that is 50 wide gives 149, and the part needs a width of 150. std::max lets
    // the part grow but not shrink, so controls may be placed in any order.
    const QRect g = controle.geometry();
    resize(std::max(width(), g.right() + 1), std::max(height(), g.bottom() + 1));
}

ui::Label* ParteCP::legenda(const char* nome, const char* texto, int esquerda, int topo, int largura) {
    // `topo` is the top of the row, the same value the box gets; the caption is set 30 twips lower
    // here, so callers must not add that themselves.
    ui::Label* rotulo = janela_.criaRotulo(this, QString::fromUtf8(texto), esquerda, topo + 30, largura);
    rotulo->setObjectName(nomeDe(nome));
    if (aparencia_.corDasLegendas) ui::setColour(*rotulo, QPalette::WindowText, *aparencia_.corDasLegendas);
    abrange(*rotulo);
    return rotulo;
}

ui::CommandButton* ParteCP::pesquisa(const char* nome, const QString& dica, int esquerda, int topo) {
    ui::CommandButton* botao = janela_.criaBotaoPesquisa(this, nomeDe(nome), dica, esquerda, topo);
    abrange(*botao);
    return botao;
}

ui::TextBox* ParteCP::caixa(const char* nome, int maximo, const QString& dica, int esquerda, int topo, int largura,
                            Qt::Alignment alinhamento) {
    ui::TextBox* nova = janela_.criaCaixa(this, nomeDe(nome), maximo, dica, esquerda, topo, largura);
    if (alinhamento != Qt::AlignLeft) nova->setAlignment(alinhamento);
    abrange(*nova);
    return nova;
}

// The row is laid out from the box's right edge. A box at 1860 that is 735 wide ends at 2595, so
// the button stands at 2640 and the description at 3060, with 6480 left up to FimDaDescricao. Box
// and left position together must leave room before that limit, or the description gets no width.
ParteCP::Codigo ParteCP::codigo(NomesDoCodigo nomes, const char* texto, int maximo, int esquerdaLegenda,
                                int larguraLegenda, int esquerda, int largura, int topo) {
    Codigo c;
    c.legenda = legenda(nomes[0], texto, esquerdaLegenda, topo, larguraLegenda);
    c.caixa = caixa(nomes[1], maximo, QString(), esquerda, topo, largura);
    c.botao = pesquisa(nomes[2], QString(), esquerda + largura + 45, topo);
    const int esquerdaDescricao = esquerda + largura + 465;
    c.descricao =
        janela_.criaRotuloDeDados(this, nomeDe(nomes[3]), esquerdaDescricao, topo, FimDaDescricao - esquerdaDescricao);
    abrange(*c.descricao);
    AmarraLinha({.caixa = c.caixa, .descricao = c.descricao, .botao = c.botao});
    return c;
}

std::vector<QWidget*> ParteCP::pesquisas() const {
    std::vector<QWidget*> botoes;
    // Only boxes placed straight on the part count, and those without a tied button, such as plain
    // text boxes, are passed over.
    for (ui::TextBox* caixa : findChildren<ui::TextBox*>(Qt::FindDirectChildrenOnly))
        if (ui::CommandButton* botao = LinhaDaCaixa(caixa).botao) botoes.push_back(botao);
    return botoes;
}

void ParteCP::protegeEntrada(ui::TextBox* caixa, std::initializer_list<ui::TextBox*> requeridas,
                             std::function<void()> aoEntrar) {
    janela_.protegeEntrada(caixa, requeridas, std::move(aoEntrar));
}

void ParteCP::apagaSeNaoForNumero(ui::TextBox& caixa) { RegistroBase::apagaSeNaoForNumero(caixa); }

void ParteCP::mensagem(const QString& texto, int estilo, bool bipa) const { janela_.mensagem(texto, estilo, bipa); }

bool ParteCP::bipaNasMensagens() const { return janela_.janela().bipaNasMensagens; }

void ParteCP::reportaErro(const db::Error& erro) const { janela_.reportaErro(erro); }

ParteCP::Codigo ParteCP::codigoEm(const Lugar& lugar, const char* botao, const CaixaDoCodigo& c) {
    const Codigo codigoDaLinha = codigo({lugar.legenda, c.caixa, botao, c.descricao}, lugar.texto, c.maximo,
                                        lugar.esquerdaLegenda, lugar.larguraLegenda, lugar.esquerda, c.largura,
                                        lugar.topo);
    // Writes the new box and description through the two pointers in `c`, so both must point at
    // members of the part that is being built.
    std::tie(*c.guardaCaixa, *c.guardaDescricao) = std::tie(codigoDaLinha.caixa, codigoDaLinha.descricao);
    return codigoDaLinha;
}

std::unique_ptr<CaixaDeRegistro> ParteCP::caixaDeRegistro(ui::TextBox* caixa, ConfiguracaoCaixa configuracao,
                                                          QWidget* anterior, std::vector<QWidget*> proximas) const {
    return CriaCaixaCP(LinhaDaCaixa(caixa), std::move(configuracao), anterior, std::move(proximas));
}

ui::MaskEdBox* ParteCP::data(const char* nome, const char* borda, const char* dica, int esquerda, int topo,
                             ui::Label*& rotulo) {
    ui::MaskEdBox* nova = janela_.criaMascara(this, nomeDe(nome), QStringLiteral("##/##/####"), esquerda, topo, 1215);
    if (aparencia_.dicaNasDatas) ui::setHint(*nova, QString::fromUtf8(dica));
    rotulo = new ui::Label(this);
    rotulo->setObjectName(nomeDe(borda));
    ui::setHint(*rotulo, QString::fromUtf8(dica));
    // The rim reaches 60 twips beyond the box on each side: for a box at 1860 it runs from 1800 to
    // 3135, while the box ends at 3075.
    ui::setGeometryTwips(*rotulo, esquerda - 60, topo - 60, 1215 + 120, 315 + 120);
    // Sent behind the box, which was made first and would otherwise lie under the label and lose
    // the mouse to it.
    rotulo->lower();
    abrange(*rotulo);
    return nova;
}
