#include "banking/QuadroDeLancamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/RegistroBase.h"

#include <QFont>

QuadroDeLancamento::QuadroDeLancamento(RegistroBase& janela, QWidget* quadro, AoSair aoSair)
    : janela_(janela), quadro_(quadro), aoSair_(aoSair) {}

ui::Label* QuadroDeLancamento::legenda(const QString& texto, int esquerda, int topo, int largura) const {
    ui::Label* rotulo = janela_.criaRotulo(quadro_, texto, esquerda, topo, largura);
    rotulo->setFont(QFont(QStringLiteral("Courier New"), 9));
    return rotulo;
}

ui::Label* QuadroDeLancamento::dado(const QString& nome, int esquerda, int topo, int largura,
                                    const QString& dica) const {
    ui::Label* rotulo = janela_.criaRotuloDeDados(quadro_, nome, esquerda, topo - 30, largura);
    if (!dica.isEmpty()) ui::setHint(*rotulo, dica);
    return rotulo;
}

ui::TextBox* QuadroDeLancamento::caixa(const QString& nome, int maximo, const QString& dica, int esquerda, int topo,
                                       int largura) const {
    ui::TextBox* nova = janela_.criaCaixa(quadro_, nome, maximo, dica, esquerda, topo - 30, largura);
    nova->setDiscardLeadingSpace(true);
    if (aoSair_ == AoSair::Branca) nova->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    return nova;
}

ui::CommandButton* QuadroDeLancamento::pesquisa(const QString& nome, const QString& dica, int esquerda,
                                                int topo) const {
    return janela_.criaBotaoPesquisa(quadro_, nome, dica, esquerda, topo - 30);
}

ui::CommandButton* QuadroDeLancamento::botaoLargo(const QString& nome, const QString& texto, int esquerda,
                                                  int topo) const {
    auto* botao = new ui::CommandButton(quadro_);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setAutoDefault(false);
    ui::setGeometryTwips(*botao, esquerda, topo - 45, 1920, 345);
    return botao;
}

void QuadroDeLancamento::conta(const Conta& c, int topoBanco, int topoAgencia, int topoConta) const {
    legenda(QStringLiteral("Banco....:"), Legenda, topoBanco, 1800);
    c.banco = caixa(QStringLiteral("TxtBanco"), 3,
                    QStringLiteral("Digite aqui o banco ou Pressione <Enter> p/ consultar."), Campo, topoBanco, 495);
    c.pesquisaBanco = pesquisa(QString::fromLatin1(c.nomePesquisaBanco),
                               QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), 2550, topoBanco);
    c.descBanco = dado(QStringLiteral("LblDescBanco"), 3000, topoBanco, 2640);
    c.pesquisaContas =
        botaoLargo(QStringLiteral("CmdPesquisaContaC"), QStringLiteral("Pesquisa Contas"), 5760, topoBanco);

    legenda(QStringLiteral("Agência..:"), Legenda, topoAgencia, 1800);
    c.agencia =
        caixa(QStringLiteral("TxtAgencia"), 10,
              QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), Campo, topoAgencia, 1335);
    c.pesquisaAgencia =
        pesquisa(QString::fromLatin1(c.nomePesquisaAgencia),
                 QStringLiteral("Abre uma janela de consulta de agências cadastradas."), 3390, topoAgencia);
    c.descAgencia = dado(QStringLiteral("LblDescAgencia"), 3840, topoAgencia, 3840);

    legenda(QStringLiteral("Conta....:"), Legenda, topoConta, 1800);
    c.conta = caixa(QStringLiteral("TxtConta"), 15,
                    QStringLiteral("Digite aqui o nº da conta corrente ou Pressione <Enter> p/ consultar."), Campo,
                    topoConta, 1935);
    c.pesquisaConta =
        pesquisa(QString::fromLatin1(c.nomePesquisaConta),
                 QStringLiteral("Abre uma janela de consulta de contas correntes cadastradas."), 3990, topoConta);
    c.descConta = dado(QStringLiteral("LblDescConta"), 4440, topoConta, 3240);
}

void QuadroDeLancamento::vencimento(const Vencimento& v, int topo) const {
    legenda(QString::fromUtf8(v.legenda), Legenda, topo, 1800);
    v.moldura = janela_.criaRotulo(quadro_, QString(), Campo - 45, topo - 75, 1425);
    v.moldura->setObjectName(QString::fromLatin1(v.nomeMoldura));
    ui::setGeometryTwips(*v.moldura, Campo - 45, topo - 75, 1425, 405);
    ui::setHint(*v.moldura, QStringLiteral("Digite aqui a data de vencimento."));
    v.data =
        janela_.criaMascara(quadro_, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), Campo, topo - 30, 1335);
    v.calendario = pesquisa(QStringLiteral("CmdCalendario1"),
                            QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3450, topo);
}
