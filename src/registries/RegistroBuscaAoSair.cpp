#include "registries/RegistroBuscaAoSair.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TextBox.h"

#include <QCoreApplication>

RegistroBuscaAoSair::RegistroBuscaAoSair(ConfiguracaoRegistro configuracao, EstadoRegistro estadoLimpo, QWidget* parent)
    : RegistroPadrao(std::move(configuracao), parent), estadoLimpo_(estadoLimpo) {}

RegistroBuscaAoSair::~RegistroBuscaAoSair() = default;

void RegistroBuscaAoSair::LimpaCampos() {
    TxtChave->clear();
    limpaDescricaoEExtras();
    esqueceRegistro();
    setEstado(estadoLimpo_);
}

void RegistroBuscaAoSair::LimpaCamposFoco() {
    LimpaCampos();
    TxtChave->setFocus();
}

// Only digits reach the key box.
void RegistroBuscaAoSair::TxtChave_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        confirmaChave();
        return;
    }
    if (keyAscii >= ui::vbKeySpace && !QChar(keyAscii).isDigit()) keyAscii = 0;
}

// Every entry into the code box starts a new entry on the next free code.
void RegistroBuscaAoSair::TxtChave_GotFocus() {
    if (!numerada()) return;
    LimpaCampos();
    propoeCodigo();
    TxtChave->selectAll();
}

void RegistroBuscaAoSair::confirmaChave() { julgaESegue(); }

void RegistroBuscaAoSair::confirmaDescricao() { focaPrimeiroHabilitado({CmdGravar, CmdAlterar}); }

// A description that is stored shows its entry instead of a second one.
void RegistroBuscaAoSair::TxtDescricao_LostFocus() {
    if (!TxtDescricao->text().isEmpty() && buscaDescricao(TxtDescricao->text()) == Resposta::Encontrado)
        mostraRegistro();
}

void RegistroBuscaAoSair::pesquisaPelaDescricao() { mostraEscolhido(); }

void RegistroBuscaAoSair::CmdPesquisa_Click() {
    mostraEscolhido();
    TxtDescricao->setFocus();
}

bool RegistroBuscaAoSair::mostraEscolhido() {
    const QString escolha = escolheEm(config().pesquisa, config().codigoSelecionado);
    Sessao().*config().codigoSelecionado = QString();
    if (escolha.isEmpty() || buscaChave(escolha) != Resposta::Encontrado) return false;
    mostraRegistro();
    return true;
}

void RegistroBuscaAoSair::CmdGravar_Click() {
    // Leaving the description box may already have shown a stored entry,
    // and a key left unread is judged first, as leaving it judges it.
    if (CmdGravar->isEnabled() && julgaChaveDeixada())
        salva(Sessao().PermiteIncluir, [this] { return insereRegistro(); });
}

void RegistroBuscaAoSair::CmdAlterar_Click() {
    if (CmdAlterar->isEnabled()) salva(Sessao().PermiteAlterar, [this] { return alteraRegistro(); });
}

// `grava` stores the boxes as a new entry or over the entry shown: the two
// are apart, as only the change writes over a stored row.
void RegistroBuscaAoSair::salva(const QString& permissao, const std::function<bool()>& grava) {
    QCoreApplication::processEvents();
    if (!VerificaAcesso(permissao)) {
        LimpaCamposFoco();
        return;
    }
    if (!validaCampos(textos().descricaoVazia)) return;
    if (grava())
        LimpaCamposFoco();
    else
        TxtDescricao->setFocus();
}

// A new entry goes under the key on screen (a numbered one under the next free
// code when another desk took that one).
bool RegistroBuscaAoSair::insereRegistro() {
    Gravacao gravacao;
    do {
        gravacao = insere(
            tabela(), [this](db::Recordset& rs) { preencheLinha(rs, true); },
            [this](const db::Error& erro) { return perguntaNovaTentativa(erro); }, numeracao());
    } while (gravacao == Gravacao::Repetir);
    if (gravacao != Gravacao::Gravada) return false;
    entregaChave(TxtChave->text());
    return true;
}

// A change rewrites the entry shown.
bool RegistroBuscaAoSair::alteraRegistro() {
    const QString chave = chaveMostrada();
    if (chave.isEmpty()) {
        mensagem(textos().alteracaoIlegal, 16);
        return false;
    }
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterou = altera(tabela(), [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        situacao = comoEstaAMostrada();
        return situacao == LinhaMostrada::Situacao::Igual;
    });
    // What was typed stays on screen when another desk changed or deleted the entry.
    linhaMudou(situacao, Entrada::Registro);
    if (!alterou) return false;
    entregaChave(chave);
    return true;
}

bool RegistroBuscaAoSair::perguntaNovaTentativa(const db::Error& erro) {
    return TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um problema no salvamento deste registro.\r\r"
                                                      "%1\r\rDeseja tentar novamente?"),
                              .estilo = 52}) == RespostaAoErro::Repete;
}

// The entry shown is deleted by its stored key, whatever the box holds by now.
void RegistroBuscaAoSair::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled()) return;
    QCoreApplication::processEvents();
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCamposFoco();
        return;
    }
    mensagem(textos().perguntaExclusao, 36);
    if (Sessao().MsgResposta == ui::vbYes) {
        if (TxtChave->text().isEmpty())
            mensagem(textos().exclusaoIlegal, 16);
        else if (!excluiChaveMostrada())
            return;
    }
    LimpaCamposFoco();
}

void RegistroBuscaAoSair::CmdLimpar_Click() { LimpaCamposFoco(); }
