/*
 * Looks customers up by code or name for the boxes of the receivables windows. The lookups come
 * down to ProcuraCliente, which leaves the caller's record set on the customer it found, and the
 * fields are then read from that current row. A read error is reported there and travels on as
 * SemResposta, so that it is not mistaken for a customer who does not exist. The list window hands
 * its pick over through the session's CodigoSelecionadoCliente.
 */
#include "receivables/CaixasDeCliente.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/Numeracao.h"
#include "registries/CaixaDeRegistro.h"

Resposta ProcuraCliente(db::Recordset& clientes, const QString& indice, const QString& chave) {
    try {
        clientes.setIndex(indice);
        clientes.seek({chave});
        return clientes.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        return Resposta::SemResposta;
    }
}

CodigoDoNomeDeixado CodigoAoSairDoNome(db::Recordset& clientes, const QString& codigo, const QString& nome) {
    const Resposta peloNome = ProcuraCliente(clientes, QStringLiteral("Cliente2"), nome);
    if (peloNome != Resposta::Encontrado) return {peloNome, QString()};
    // Taken now, because the seek by code below moves the record set off the customer found by
    // name.
    const QString achado = CodigoDigitado(clientes["Codigo"].toString(), 4);
    switch (ProcuraCliente(clientes, QStringLiteral("Cliente1"), codigo)) {
    case Resposta::SemResposta: return {Resposta::SemResposta, QString()};
    case Resposta::Encontrado:
        // Several customers may share a name. With 0003 and 0008 both "Ana" and 0008 in the box,
        // the name seek stops at 0003, yet 0008 is kept because it bears the name too.
        if (clientes["Nome"].toString() == nome) return {Resposta::Encontrado, codigo};
        break;
    case Resposta::NaoEncontrado: break;
    }
    return {Resposta::Encontrado, achado};
}

CodigoDigitadoCliente ProcuraCodigoDoCliente(db::Recordset& clientes, ui::TextBox& codigo, ui::TextBox& nome) {
    if (codigo.text().isEmpty()) return CodigoDigitadoCliente::Vazio;
    const auto seek = [&clientes](const QString& cliente) {
        return ProcuraCliente(clientes, QStringLiteral("Cliente1"), cliente);
    };
    switch (ProcuraDispondo(codigo, CodigoDigitado(codigo.text(), 4), seek)) {
    case Resposta::NaoEncontrado: return CodigoDigitadoCliente::NaoCadastrado;
    case Resposta::SemResposta: return CodigoDigitadoCliente::SemResposta;
    case Resposta::Encontrado: break;
    }
    nome.setText(clientes["Nome"].toString());
    return CodigoDigitadoCliente::Achado;
}

ClienteEscolhido EscolheCliente(db::Recordset& clientes, ui::TextBox& codigo, ui::TextBox& nome) {
    Session& sessao = Sessao();
    // Emptied before the list opens, so that a code left by an earlier pick is not taken for this
    // one when the user picks nothing.
    sessao.CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    const QString escolhido = sessao.CodigoSelecionadoCliente;
    sessao.CodigoSelecionadoCliente.clear();
    if (escolhido.isEmpty()) return ClienteEscolhido::Nenhum;
    if (ProcuraCliente(clientes, QStringLiteral("Cliente1"), escolhido) != Resposta::Encontrado)
        return ClienteEscolhido::NaoCadastrado;
    codigo.setText(escolhido);
    nome.setText(clientes["Nome"].toString());
    return ClienteEscolhido::Achado;
}

bool ClienteDaPesquisa(db::Recordset& clientes, ui::TextBox& codigo, ui::TextBox& nome) {
    return EscolheCliente(clientes, codigo, nome) == ClienteEscolhido::Achado;
}

ui::CommandButton* CriaBotao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                             int altura) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    ui::setGeometryTwips(*b, x, y, largura, altura);
    return b;
}
