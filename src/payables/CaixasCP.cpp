/*
 * Turns each payables code into the settings of a code box and links the bank, agency and account
 * boxes of a payment. ConfiguracaoCP takes the fixed part (table, index, lookup, registry window)
 * from registro and the wording from a TextosDaCaixa, which TextosQuePerguntam or TextosQueRecusam
 * can build. The result goes to CriaCaixaCP, which hands it to CaixaLigada with the neighbouring
 * boxes. LigaCadeiaBancaria comes last, since it needs the three boxes already built.
 */
#include "payables/CaixasCP.h"

#include "registries/CaixaLigada.h"

#include "core/Session.h"
#include "platform/ui/TextBox.h"

namespace {

// The rows in registro fill these fields by position, so a field added or moved here must be added
// or moved in each row there.
struct Registro {
    const char* tabela;
    const char* indice;
    const char* campo;
    // Zero for the agency and the account, 3 to 5 for the other codes.
    int largura;
    const char* pesquisa;
    // A pointer to a member names the Session field without reading it, so the table needs no live
    // session.
    QString Session::*variavel;
    const char* cadastro;
    const char* dicaDaPesquisa;
};

Registro registro(CodigoCP codigo) {
    using S = Session;
    switch (codigo) {
    case CodigoCP::Empresa:
        return {"Empresa", "Empresa1", "Abreviacao", 3, "PesquisaEmpresa", &S::CodigoSelecionadoEmpresa, "FrmEmpresa",
                "Abre uma janela de consulta de empresas cadastradas."};
    case CodigoCP::TipoDocumento:
        return {"TipoDocumento",    "TipoDocumento1", "Descricao", 3, "PesquisaTipoDocumento",
                &S::CodigoSelecionadoTipoDocumento, "FrmTipoDocumento", "Abre uma janela de consulta de tipos de documentos cadastrados."};
    case CodigoCP::Fornecedor:
        return {"Fornecedores", "Fornecedor1", "Fantasia", 5, "PesquisaFornecedor", &S::CodigoSelecionadoFornecedor,
                "FrmFornecedor", "Abre uma janela de consulta de fornecedores cadastrados."};
    case CodigoCP::GrupoFA:
        return {"GrupoF", "GrupoF1", "Descricao", 4, "PesquisaGrupoFA", &S::CodigoSelecionadoGrupoFA, "FrmGrupoFA",
                "Abre uma janela de consulta de grupos cadastrados."};
    case CodigoCP::SubGrupoFA:
        return {"SubGrupof",  "SubGrupof3", "DescSubGrupo", 4, "PesquisaSubGrupoFA", &S::CodigoSelecionadoSubGrupoFA,
                "FrmSubGrupoFA", "Abre uma janela de consulta de sub-grupos cadastrados."};
    case CodigoCP::PlanoConta:
        return {"PlanoConta", "PlanoConta1", "Descricao", 4, "PesquisaPlanoConta", &S::CodigoSelecionadoPlanoConta,
                "FrmPlanoConta", "Abre uma janela de consulta de grupos cadastrados."};
    case CodigoCP::Autorizador:
        return {"Autorizacao", "Autorizacao1", "Nome", 3, "PesquisaAutorizador", &S::CodigoSelecionadoAutorizador,
                "FrmAutorizadores", "Abre uma janela de consulta de autorizadores cadastrados."};
    case CodigoCP::Banco:
        return {"Banco", "Banco1", "Abreviacao", 3, "PesquisaBanco", &S::CodigoSelecionadoBanco, "FrmBanco",
                "Abre uma janela de consulta de bancos cadastrados."};
    case CodigoCP::Agencia:
        return {"Agencia", "Agencia2", "Nome", 0, "PesquisaAgencia", &S::CodigoSelecionadoAgencia, "FrmAgencia",
                "Abre uma janela de consulta de agências cadastradas."};
    case CodigoCP::Conta:
        return {"ContaCorrente",    "ContaCorrente3", "Correntista", 0, "PesquisaConta",
                &S::CodigoSelecionadoContaCorrente, "FrmContaCorrente", "Abre uma janela de consulta de contas correntes cadastradas."};
    case CodigoCP::Historico:
        return {"Historico", "Historico1", "Descricao", 3, "PesquisaHistorico", &S::CodigoSelecionadoHistorico,
                "FrmHistorico", "Abre uma janela de consulta de históricos cadastrados."};
    }
    // Reached by a value outside the enum: the pointers are null and the width is zero. A code
    // added to CodigoCP needs its own case above.
    return {};
}

}  // namespace

// A null `dicaBotao` becomes an empty string, which ConfiguracaoCP replaces with the code's own
// lookup hint. `recusa` stays empty, so leaving the box says nothing.
TextosDaCaixa TextosQuePerguntam(const char* pergunta, const char* dica, const char* dicaBotao) {
    return {QString::fromUtf8(pergunta), QString(), QString::fromUtf8(dica), QString::fromUtf8(dicaBotao), true};
}

// The question is the refusal with " Deseja cadastrar?" added, so both open with the same
// sentence. The beep keeps its default, off.
TextosDaCaixa TextosQueRecusam(const char* frase, const char* dica) {
    const QString aviso = QStringLiteral("Atenção!!! ") + QString::fromUtf8(frase);
    return {aviso + QStringLiteral(" Deseja cadastrar?"), aviso, QString::fromUtf8(dica), QString()};
}

ConfiguracaoCaixa ConfiguracaoCP(CodigoCP codigo, TextosDaCaixa textos) {
    const Registro r = registro(codigo);
    ConfiguracaoCaixa c;
    c.tabela = QString::fromLatin1(r.tabela);
    c.indice = QString::fromLatin1(r.indice);
    c.campo = QString::fromLatin1(r.campo);
    c.largura = r.largura;
    c.pesquisa = QString::fromLatin1(r.pesquisa);
    c.variavel = r.variavel;
    c.cadastro = QString::fromLatin1(r.cadastro);
    c.pergunta = std::move(textos.pergunta);
    c.recusa = std::move(textos.recusa);
    c.dicaCaixa = std::move(textos.dicaCaixa);
    // The window's hint wins when there is one. The registry's hint is read as UTF-8, unlike the
    // names above, because it holds accented letters.
    c.dicaBotao = textos.dicaBotao.isEmpty() ? QString::fromUtf8(r.dicaDaPesquisa) : std::move(textos.dicaBotao);
    c.bipaNaPergunta = textos.bipaNaPergunta;
    return c;
}

std::unique_ptr<CaixaDeRegistro> CriaCaixaCP(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas) {
    return CaixaLigada(controles, std::move(configuracao), anterior, std::move(proximas));
}

void LigaCadeiaBancaria(QObject* contexto, CaixaDeRegistro& banco, CaixaDeRegistro& agencia, CaixaDeRegistro& conta) {
    ui::TextBox* txtBanco = banco.caixa();
    ui::TextBox* txtAgencia = agencia.caixa();
    ui::TextBox* txtConta = conta.caixa();
    // textChanged also fires when the program sets the text, so the chain holds for a title loaded
    // on screen. The account is cleared here as well, because clearing an agency that is already
    // empty emits nothing and would leave the account behind.
    QObject::connect(txtBanco, &QLineEdit::textChanged, contexto, [txtBanco, txtAgencia, txtConta] {
        if (!txtBanco->text().isEmpty()) return;
        txtAgencia->clear();
        txtConta->clear();
    });
    QObject::connect(txtAgencia, &QLineEdit::textChanged, contexto, [txtAgencia, txtConta] {
        if (txtAgencia->text().isEmpty()) txtConta->clear();
    });
    // The bank is read at the moment of the search, not when the boxes are linked. Its place
    // before the code has to follow the order of the index that registro names for the agency.
    agencia.chave = [txtBanco](const QString& codigo) { return QVariantList{CodigoDaCaixa(*txtBanco), codigo}; };
    agencia.antesDeAbrir = [txtBanco] { Sessao().CodigoSelecionadoBanco = CodigoDaCaixa(*txtBanco); };
    conta.chave = [txtBanco, txtAgencia](const QString& codigo) {
        return QVariantList{CodigoDaCaixa(*txtBanco), CodigoDaCaixa(*txtAgencia), codigo};
    };
    // Both codes are stored in the session just before the window opens, so a bank or agency
    // retyped since the last opening is the one used.
    conta.antesDeAbrir = [txtBanco, txtAgencia] {
        Sessao().CodigoSelecionadoBanco = CodigoDaCaixa(*txtBanco);
        Sessao().CodigoSelecionadoAgencia = CodigoDaCaixa(*txtAgencia);
    };
}
