/*
 * Builds the rows of a bank entry frame from the top that the caller gives for each row. The rows
 * for company, group, history and account describe themselves as a Codigo and pass through codigo,
 * which places caption, box, lookup button and description from left to right. The controls go
 * back to the window as return values or through references to its own pointers, and the builder
 * keeps none of them.
 */
#include "banking/QuadroDeLancamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/RegistroBase.h"

#include <QFont>

#include <utility>

// Window and frame are only referred to, not owned, so both must outlive the builder.
QuadroDeLancamento::QuadroDeLancamento(RegistroBase& janela, QWidget* quadro, AoSair aoSair)
    : janela_(janela), quadro_(quadro), aoSair_(aoSair) {}

ui::Label* QuadroDeLancamento::legenda(const QString& texto, int esquerda, int topo, int largura) const {
    ui::Label* rotulo = janela_.criaRotulo(quadro_, texto, esquerda, topo, largura);
    // The fixed pitch makes the dotted captions line up: "Valor..........:" and "Histórico......:"
    // both have 16 characters, so their colons stand in one column.
    rotulo->setFont(QFont(QStringLiteral("Courier New"), 9));
    return rotulo;
}

ui::Label* QuadroDeLancamento::dado(const QString& nome, int esquerda, int topo, int largura,
                                    const QString& dica) const {
    // Callers pass the same row top for every control; the shift of 30 twips, two pixels at 96
    // dpi, is applied here and in caixa and pesquisa, so it must not be added again outside.
    ui::Label* rotulo = janela_.criaRotuloDeDados(quadro_, nome, esquerda, topo - 30, largura);
    if (!dica.isEmpty()) ui::setHint(*rotulo, dica);
    return rotulo;
}

ui::TextBox* QuadroDeLancamento::caixa(const QString& nome, int maximo, const QString& dica, int esquerda, int topo,
                                       int largura) const {
    ui::TextBox* nova = janela_.criaCaixa(quadro_, nome, maximo, dica, esquerda, topo - 30, largura);
    nova->setDiscardLeadingSpace(true);
    // With AoSair::DoRegistro the colours that the window gave the box are left alone.
    if (aoSair_ == AoSair::Branca) nova->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    return nova;
}

ui::CommandButton* QuadroDeLancamento::pesquisa(const QString& nome, const QString& dica, int esquerda,
                                                int topo) const {
    return janela_.criaBotaoPesquisa(quadro_, nome, dica, esquerda, topo - 30);
}

ui::CommandButton* QuadroDeLancamento::botaoLargo(const QString& nome, const QString& texto, int esquerda,
                                                  int topo) const {
    // Made directly rather than through the window, so name, caption and place are set here. The
    // frame is its parent and deletes it.
    auto* botao = new ui::CommandButton(quadro_);
    botao->setObjectName(nome);
    botao->setText(texto);
    // Keeps Enter in a dialog from pressing this button in place of what the focused box does with
    // the key.
    botao->setAutoDefault(false);
    ui::setGeometryTwips(*botao, esquerda, topo - 45, 1920, 345);
    return botao;
}

ui::TextBox* QuadroDeLancamento::codigo(const Codigo& c, int topo) const {
    return codigo(c, topo, Legenda, 1800, Campo);
}

// Each place follows from the one before. For the group's box, 615 wide at 2040, the button stands
// at 2040+615+15 = 2670 and the description at 2670+450 = 3120, and it runs 7680-3120 = 4560 wide
// to the edge.
ui::TextBox* QuadroDeLancamento::codigo(const Codigo& c, int topo, int esquerdaLegenda, int larguraLegenda,
                                        int esquerda) const {
    constexpr int PassoDoBotao = 450;  // the button and the gap after it
    // The right edge up to which a description without a width of its own extends.
    constexpr int Borda = 7680;
    legenda(QString::fromUtf8(c.legenda), esquerdaLegenda, topo, larguraLegenda);
    ui::TextBox* nova = caixa(QString::fromLatin1(c.caixa), c.maximo, QString(), esquerda, topo, c.largura);
    const int esquerdaDoBotao = esquerda + c.largura + 15;
    // The Codigo is const, but its botao and descricao are references, so these assignments reach
    // the caller's own pointers.
    c.botao = pesquisa(QString::fromLatin1(c.nomeBotao), QString(), esquerdaDoBotao, topo);
    const int esquerdaDaDescricao = esquerdaDoBotao + PassoDoBotao;
    // A width of zero means that the description runs to the edge.
    c.descricao = dado(QString::fromLatin1(c.nomeDescricao), esquerdaDaDescricao, topo,
                       c.larguraDescricao ? c.larguraDescricao : Borda - esquerdaDaDescricao);
    return nova;
}

ui::TextBox* QuadroDeLancamento::empresa(ui::CommandButton*& botao, ui::Label*& descricao, int topo,
                                         LugarDaEmpresa lugar) const {
    const Codigo linha{.legenda = "Empresa.:",
                       .caixa = "TxtEmpresa",
                       .maximo = 3,
                       .largura = 495,
                       .botao = botao,
                       .nomeBotao = "CmdEmpresa",
                       .descricao = descricao,
                       .nomeDescricao = "LblDescEmpresa"};
    if (lugar == LugarDaEmpresa::NaColunaDasLegendas) return codigo(linha, topo);
    // The caption, 1080 wide from 3600, ends at 4680, where the box begins. The description then
    // starts at 4680+495+15+450 = 5640 and is 2040 wide.
    return codigo(linha, topo, 3600, 1080, 4680);
}

ui::TextBox* QuadroDeLancamento::grupo(ui::CommandButton*& botao, ui::Label*& descricao, int topo) const {
    return codigo({.legenda = "Conta..........:",
                   .caixa = "TxTGrupo",
                   .maximo = 4,
                   .largura = 615,
                   .botao = botao,
                   .nomeBotao = "CmdGrupo",
                   .descricao = descricao,
                   .nomeDescricao = "LblDescGrupo"},
                  topo);
}

ui::TextBox* QuadroDeLancamento::historico(ui::CommandButton*& botao, ui::Label*& descricao, int topo,
                                           int larguraDescricao) const {
    return codigo({.legenda = "Histórico......:",
                   .caixa = "TxtHistorico",
                   .maximo = 3,
                   .largura = 495,
                   .botao = botao,
                   .nomeBotao = "CmdHistorico",
                   .descricao = descricao,
                   .nomeDescricao = "LblDescHistorico",
                   .larguraDescricao = larguraDescricao},
                  topo);
}

// The account's boxes answer through their own lookups, so their hints are given here.
void QuadroDeLancamento::conta(const Conta& c, int topoBanco, int topoAgencia, int topoConta) const {
    // The description needs a width here because the row is shared: it starts at 3000 and ends at
    // 5640, which leaves 120 twips before "Pesquisa Contas".
    c.banco = codigo({.legenda = "Banco....:",
                      .caixa = "TxtBanco",
                      .maximo = 3,
                      .largura = 495,
                      .botao = c.pesquisaBanco,
                      .nomeBotao = c.nomePesquisaBanco,
                      .descricao = c.descBanco,
                      .nomeDescricao = "LblDescBanco",
                      .larguraDescricao = 2640},
                     topoBanco);
    // From 5760 and 1920 wide, it ends at 7680, the same edge as the descriptions in codigo.
    c.pesquisaContas =
        botaoLargo(QStringLiteral("CmdPesquisaContaC"), QStringLiteral("Pesquisa Contas"), 5760, topoBanco);
    c.agencia = codigo({.legenda = "Agência..:",
                        .caixa = "TxtAgencia",
                        .maximo = 10,
                        .largura = 1335,
                        .botao = c.pesquisaAgencia,
                        .nomeBotao = c.nomePesquisaAgencia,
                        .descricao = c.descAgencia,
                        .nomeDescricao = "LblDescAgencia"},
                       topoAgencia);
    c.conta = codigo({.legenda = "Conta....:",
                      .caixa = "TxtConta",
                      .maximo = 15,
                      .largura = 1935,
                      .botao = c.pesquisaConta,
                      .nomeBotao = c.nomePesquisaConta,
                      .descricao = c.descConta,
                      .nomeDescricao = "LblDescConta"},
                     topoConta);
    // The table copies the pointers, so it has to come after the three rows have filled them in.
    const std::pair<QWidget*, const char*> dicas[] = {
        {c.banco, "Digite aqui o banco ou Pressione <Enter> p/ consultar."},
        {c.pesquisaBanco, "Abre uma janela de consulta de bancos cadastrados."},
        {c.agencia, "Digite aqui a agência ou Pressione <Enter> p/ consultar."},
        {c.pesquisaAgencia, "Abre uma janela de consulta de agências cadastradas."},
        {c.conta, "Digite aqui o nº da conta corrente ou Pressione <Enter> p/ consultar."},
        {c.pesquisaConta, "Abre uma janela de consulta de contas correntes cadastradas."},
    };
    for (auto [controle, dica] : dicas) ui::setHint(*controle, QString::fromUtf8(dica));
}

void QuadroDeLancamento::vencimento(const Vencimento& v, int topo) const {
    legenda(QString::fromUtf8(v.legenda), Legenda, topo, 1800);
    // Made before the date box so that the box, a later sibling, is drawn over it. The frame runs
    // from 1995 to 3420 and the box from 2040 to 3375, which leaves a border of 45 twips on each
    // side.
    v.moldura = janela_.criaRotulo(quadro_, QString(), Campo - 45, topo - 75, 1425);
    v.moldura->setObjectName(QString::fromLatin1(v.nomeMoldura));
    // criaRotulo takes no height, so the geometry is set again to give the frame its 405.
    ui::setGeometryTwips(*v.moldura, Campo - 45, topo - 75, 1425, 405);
    ui::setHint(*v.moldura, QStringLiteral("Digite aqui a data de vencimento."));
    v.data =
        janela_.criaMascara(quadro_, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), Campo, topo - 30, 1335);
    v.calendario = pesquisa(QStringLiteral("CmdCalendario1"),
                            QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3450, topo);
    // A null processamento means that the window shows no processing date; neither its caption nor
    // its label is made, and the pointer is not followed.
    if (!v.processamento) return;
    // The caption ends at 3960+1680 = 5640, where the date's label begins.
    legenda(QStringLiteral("Processamento.:"), 3960, topo, 1680);
    *v.processamento = dado(QStringLiteral("LblProcessamento"), 5640, topo, 1320, v.dicaProcessamento);
}

ui::TextBox* QuadroDeLancamento::numero(const QString& nome, const QString& dica, ui::CommandButton*& botao,
                                        const QString& nomeBotao, int topo) const {
    ui::TextBox* numero = caixa(nome, 10, dica, Campo, topo, 1335);
    // 3390 is the box's right end plus the gap that codigo uses: 2040+1335+15. It must be changed
    // together with the box's width.
    botao = pesquisa(nomeBotao, QStringLiteral("Abre uma janela de consulta de documentos cadastrados."), 3390, topo);
    return numero;
}

ui::TextBox* QuadroDeLancamento::valor(int topo) const {
    legenda(QStringLiteral("Valor..........:"), Legenda, topo, 1800);
    // The box ends at 3495, short of the 3600 where empresa puts its caption when both share a
    // row.
    ui::TextBox* valor = caixa(QStringLiteral("TxtValor"), 10, QStringLiteral("Digite aqui o valor do documento."), Campo,
                               topo, 1455);
    valor->setAlignment(Qt::AlignRight);
    return valor;
}
