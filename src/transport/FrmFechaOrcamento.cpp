#include "transport/FrmFechaOrcamento.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/FrmOrcamento.h"
#include "transport/GravacaoOrcamento.h"

#include <QApplication>

using namespace documento;

namespace {

const QString Finalizado = QStringLiteral("Finalizado");
const QString Cancelado = QStringLiteral("Cancelado");

}  // namespace

FrmFechaOrcamento::~FrmFechaOrcamento() = default;

FrmFechaOrcamento::FrmFechaOrcamento(FrmOrcamento& orcamento, QWidget* parent)
    : JanelaDeTransporte(parent), orcamento_(orcamento) {
    setObjectName(QStringLiteral("FrmFechaOrcamento"));
    setWindowTitle(QStringLiteral("Finalização do Orçamento"));
    criaControles();
}

void FrmFechaOrcamento::criaControles() {
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, 4200);
    auto* legendaPagamento = rotulo(this, QStringLiteral("Forma de &Pagamento:"), 120, 150, 2100);
    TxtPagamento = caixa(this, "TxtPagamento", 2,
                         QStringLiteral("Digite aqui a forma de pagamento ou pressione <Enter> para consultar"), 2220,
                         120, 450);
    CmdPagamento = pesquisa(this, "CmdPagamento",
                            QStringLiteral("Abre uma tela de consulta de formas de pagamento cadastradas"), 2685, 120);
    LblDescPagamento = descricao(this, "LblDescPagamento", 3060, 120, 2700);
    ui::setHint(*LblDescPagamento, QStringLiteral("Descrição da forma de pagamento"));
    rotulo(this, QStringLiteral("Número de Parcelas:"), 5880, 150, 1900);
    LblParcelas = descricao(this, "LblParcelas", 7780, 120, 450);

    legendaPagamento->setBuddy(TxtPagamento);
    auto* legendaObs = rotulo(this, QStringLiteral("&Observações:"), 120, 540, 2100);
    TxtObs = new ui::MultiLineTextBox(this);
    legendaObs->setBuddy(TxtObs);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    ui::setGeometryTwips(*TxtObs, 2220, 510, 6000, 900);

    struct Linha {
        const char* legenda;
        ui::TextBox*& caixa;
        const char* nome;
        int maximo;
        const char* dica;
        ui::CommandButton*& botao;
        const char* nomeBotao;
        const char* dicaBotao;
        ui::Label*& rotulo;
        const char* nomeRotulo;
    };
    const Linha linhas[] = {
        {"&Banco........:", TxtBanco, "TxtBanco", 3, "Digite aqui o código do banco ou pressione <Enter> para consultar.",
         CmdBanco, "CmdBanco", "Abre uma tela de consulta de bancos cadastrados.", LblDescBanco, "LblDescBanco"},
        {"&Agência......:", TxtAgencia, "TxtAgencia", 10,
         "Digite aqui o código do agência ou pressione <Enter> para consultar.", CmdAgencia, "CmdAgencia",
         "Abre uma tela de consulta de agências cadastradas.", LblDescAgencia, "LblDescAgencia"},
        {"&C.Corrente...:", TxtConta, "TxtConta", 15, "Digite aqui o código do conta ou pressione <Enter> para consultar.",
         CmdConta, "CmdConta", "Abre uma tela de conta correntes cadastradas.", LblDescConta, "LblDescConta"},
    };
    int y = 1530;
    for (const Linha& l : linhas) {
        auto* legenda = rotulo(this, QString::fromUtf8(l.legenda), 120, y + 30, 2100);
        l.caixa = caixa(this, l.nome, l.maximo, QString::fromUtf8(l.dica), 2220, y, 1700);
        legenda->setBuddy(l.caixa);
        l.botao = pesquisa(this, l.nomeBotao, QString::fromUtf8(l.dicaBotao), 3935, y);
        l.rotulo = descricao(this, l.nomeRotulo, 4310, y, 3910);
        y += 390;
    }
    TxtAgencia->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtConta->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaBotoes({{CmdFinalizar, "CmdFinalizar", "Finalizar", "Finaliza o orçamento"},
                {cmdVoltar, "cmdVoltar", "Voltar", "Retorna à tela de elaboração de orçamentos"}},
               3240);

    codigos_ = {
        {TxtPagamento, LblDescPagamento, CmdPagamento, &TabelaPagamento, "Pagamento1", "Tipo", 2,
         QStringLiteral("Atenção!!! Esta forma de pagamento não está cadastrada."), TxtObs, "PesquisaPagamento",
         &Session::CodigoSelecionadoFormaPagamento, [](const QString& c) { return QVariantList{c}; }, nullptr, {}},
        {TxtBanco, LblDescBanco, CmdBanco, &TabelaBanco, "Banco1", "Nome", 3,
         QStringLiteral("Atenção!!! Este banco não está cadastrado."), TxtAgencia, "PesquisaBanco",
         &Session::CodigoSelecionadoBanco, [](const QString& c) { return QVariantList{c}; }, TxtPagamento,
         {TxtAgencia, TxtConta}},
        {TxtAgencia, LblDescAgencia, CmdAgencia, &TabelaAgencia, "Agencia2", "nome", 0,
         QStringLiteral("Atenção!!! Esta agência não está cadastrada."), TxtConta, "PesquisaAgencia",
         &Session::CodigoSelecionadoAgencia,
         [this](const QString& c) { return QVariantList{TxtBanco->text(), c}; }, TxtBanco, {TxtConta}},
        {TxtConta, LblDescConta, CmdConta, &TabelaContaCorrente, "ContaCorrente3", "correntista", 0,
         QStringLiteral("Atenção!!! Esta conta não está cadastrada."), CmdFinalizar, "PesquisaConta",
         &Session::CodigoSelecionadoContaCorrente,
         [this](const QString& c) { return QVariantList{TxtBanco->text(), TxtAgencia->text(), c}; }, TxtAgencia, {}},
    };
    tags_.resize(codigos_.size());
    for (Codigo& c : codigos_) liga(c);

    setHintLabel(orcamento_.Mensagem);
    ui::setHint(*this, QStringLiteral("Tela de elaboração de orçamentos"));
    connect(TxtObs, &ui::MultiLineTextBox::gotFocus, this, [this] {
        if (TxtPagamento->text().isEmpty()) TxtPagamento->setFocus();
    });
    connect(TxtObs, &ui::MultiLineTextBox::ctrlEnter, this, [this] { TxtBanco->setFocus(); });
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) FinalizaOrcamento();
    });
    connect(CmdFinalizar, &QPushButton::clicked, this,
            [this] { orcamento_.Mensagem->setText(QStringLiteral("Clique o mouse ou pressione <Esc>")); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { unload(); });
}

void FrmFechaOrcamento::liga(Codigo& c) {
    const size_t i = size_t(&c - codigos_.data());
    connect(c.caixa, &QLineEdit::textChanged, this, [this, &c](const QString& t) {
        if (c.digitos > 0 && !br::isNumeric(t)) c.caixa->clear();
        if (c.caixa->text().isEmpty()) {
            c.rotulo->clear();
            if (c.caixa == TxtPagamento) LblParcelas->clear();
        }
    });
    connect(c.caixa, &ui::TextBox::gotFocus, this, [this, &c, i] { tags_[i] = c.caixa->text(); });
    connect(c.caixa, &ui::TextBox::keyPress, this, [this, &c](int& k) {
        if (k == ui::vbKeySpace && c.caixa->text().isEmpty()) k = 0;
        if (enter(k)) enterEm(c);
    });
    connect(c.caixa, &ui::TextBox::lostFocus, this, [this, &c, i] {
        confere(c, true);
        if (c.caixa->text() == tags_[i]) return;
        for (ui::TextBox* d : c.dependentes) d->clear();
    });
    connect(c.botao, &QPushButton::clicked, this, [this, &c] { botao(c); });
}

Resposta FrmFechaOrcamento::procuraCodigo(Codigo& c, const QString& codigo) {
    try {
        c.tabela->setIndex(c.indice);
        c.tabela->seek(c.chave(codigo));
        return c.tabela->noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return Resposta::SemResposta;
    }
}

void FrmFechaOrcamento::mostra(Codigo& c) {
    c.rotulo->setText((*c.tabela)[c.campo].toString());
    if (c.caixa == TxtPagamento) LblParcelas->setText(CodigoDigitado((*c.tabela)["Parcela"].toString(), 2));
}

bool FrmFechaOrcamento::confere(Codigo& c, bool foco) {
    if (c.caixa->text().isEmpty()) return true;
    if (c.digitos > 0) c.caixa->setText(CodigoDigitado(c.caixa->text(), c.digitos));
    if (const Resposta resposta = procuraCodigo(c, c.caixa->text()); resposta != Resposta::Encontrado) {
        // Unread, the code may well be stored: it stays, unjudged.
        if (resposta == Resposta::SemResposta) return false;
        mensagem(c.aviso, 16);
        c.caixa->clear();
        if (foco) c.caixa->setFocus();
        return false;
    }
    mostra(c);
    return true;
}

// The lookup of one box, with the codes it depends on handed in.
QString FrmFechaOrcamento::escolhaDe(Codigo& c) {
    Session& s = Sessao();
    if (c.caixa == TxtAgencia || c.caixa == TxtConta) s.CodigoSelecionadoBanco = TxtBanco->text();
    if (c.caixa == TxtConta) s.CodigoSelecionadoAgencia = TxtAgencia->text();
    s.*c.variavel = QString();
    ui::showModalForm(c.pesquisa);
    QString escolha = s.*c.variavel;
    if (c.digitos > 0) escolha = CodigoDigitado(escolha.trimmed(), c.digitos);
    for (QString Session::*v : {&Session::CodigoSelecionadoBanco, &Session::CodigoSelecionadoAgencia,
                                &Session::CodigoSelecionadoContaCorrente, &Session::CodigoSelecionadoFormaPagamento})
        s.*v = QString();
    return escolha;
}

void FrmFechaOrcamento::enterEm(Codigo& c) {
    if (c.caixa->text().isEmpty()) {
        const QString escolha = escolhaDe(c);
        if (escolha.isEmpty() || procuraCodigo(c, escolha) != Resposta::Encontrado) return;
        c.caixa->setText(escolha);
        mostra(c);
        c.proximo->setFocus();
        return;
    }
    if (confere(c, false)) c.proximo->setFocus();
}

void FrmFechaOrcamento::botao(Codigo& c) {
    if (c.portaoDoBotao && c.portaoDoBotao->text().isEmpty()) {
        c.portaoDoBotao->setFocus();
        return;
    }
    const QString antes = c.caixa->text();
    const QString escolha = escolhaDe(c);
    if (escolha.isEmpty() || procuraCodigo(c, escolha) != Resposta::Encontrado) {
        c.caixa->setFocus();
        return;
    }
    c.caixa->setText(escolha);
    mostra(c);
    if (escolha != antes)
        for (ui::TextBox* d : c.dependentes) d->clear();
    const size_t i = size_t(&c - codigos_.data());
    tags_[i] = escolha;
    c.proximo->setFocus();
}

void FrmFechaOrcamento::Form_Load() {
    if (!abreTabelas({{TabelaPagamento, "Pagamento"},
                      {TabelaBanco, "Banco"},
                      {TabelaAgencia, "Agencia"},
                      {TabelaContaCorrente, "ContaCorrente"}})) {
        unload();
        return;
    }
    centreOnScreen(0, 210);
    const QString valores[] = {orcamento_.FormaPagamento, orcamento_.Banco, orcamento_.Agencia, orcamento_.Conta};
    TxtObs->setPlainText(orcamento_.Observacao);
    // Each code after the one it depends on, so that the emptying rule keeps them.
    for (size_t i = 0; i < codigos_.size(); ++i) {
        codigos_[i].caixa->setText(valores[i]);
        confere(codigos_[i], false);
        tags_[i] = codigos_[i].caixa->text();
    }
}

void FrmFechaOrcamento::onEscape() {
    if (TxtPagamento->text().isEmpty()) {
        unload();
        return;
    }
    if (pergunta(QStringLiteral("Atenção!!! Deseja finalizar o orçamento?")))
        FinalizaOrcamento();
    else
        unload();
}

void FrmFechaOrcamento::Form_Unload(bool&) {
    if (!orcamento_.Retorno.isEmpty()) return;
    orcamento_.FormaPagamento = TxtPagamento->text();
    orcamento_.Observacao = TxtObs->toPlainText();
    orcamento_.Banco = TxtBanco->text();
    orcamento_.Agencia = TxtAgencia->text();
    orcamento_.Conta = TxtConta->text();
    orcamento_.Retorno = Cancelado;
}

void FrmFechaOrcamento::FinalizaOrcamento() {
    if (TxtPagamento->text().isEmpty()) {
        mensagem(QStringLiteral("Por favor, selecione uma forma de pagamento."), 64);
        TxtPagamento->setFocus();
        return;
    }
    OrcamentoParaGravar dados = orcamento_.paraGravar();
    dados.formaPagamento = TxtPagamento->text();
    dados.observacao = TxtObs->toPlainText();
    dados.banco = TxtBanco->text();
    dados.agencia = TxtAgencia->text();
    dados.conta = TxtConta->text();
    const db::Database& banco = Sessao().BancoDados;
    QString retorno = Cancelado;
    for (;;) {
        OrcamentoParaGravar tentativa = dados;
        try {
            const ui::BusyCursor ampulheta;
            banco.beginTrans();
            const ResultadoFechamento r = GravaFechamento(banco, tentativa);
            if (r != ResultadoFechamento::Gravado) {
                banco.rollback();
                mensagem(r == ResultadoFechamento::Aprovado ? MensagemOrcamentoAprovado() : MensagemTotalDiferente(),
                         16);
                break;
            }
            banco.commitTrans();
            orcamento_.TxtCodigo->setText(tentativa.codigo);
            retorno = Finalizado;
            break;
        } catch (const db::Error& erro) {
            banco.rollback();
            // The question comes only once nothing of the attempt holds the database.
            const bool itens = dynamic_cast<const ErroNosItens*>(&erro) != nullptr;
            mensagem((itens ? QStringLiteral("Atenção!!! Ocorreu um problema na gravação de um dos itens deste orçamento.\r")
                            : QStringLiteral("Atenção!!! Ocorreu um erro na finalização deste orçamento.\r")) +
                         erro.description() + QStringLiteral("\rDeseja tentar novamente?"),
                     52);
            if (Sessao().MsgResposta != ui::vbYes) break;
        }
    }
    orcamento_.Retorno = retorno;
    unload();
}
