#pragma once

#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"


// Everything that sets one registry of subgroups apart: its tables, the
// width of its codes, the variables it hands groups and subgroups through,
// the windows it opens and the texts where they differ.
struct ConfiguracaoSubgrupo {
    SoPorNome porNome{};
    ConfiguracaoJanela janela;
    QString tabela;          // "SubGrupof"
    QString indicePar;       // group and subgroup code
    QString indiceNome;      // group and description
    QString tabelaGrupos;    // "GrupoF"
    QString indiceGrupos;    // the group code
    int largura = 3;         // digits of both codes
    QString Session::*grupoSelecionado = nullptr;
    QString Session::*subgrupoSelecionado = nullptr;
    QString pesquisaGrupos;     // "PesquisaGrupoFA"
    QString registroGrupos;     // "FrmGrupoFA", for a group registered on the spot
    QString pesquisaSubgrupos;  // "PesquisaSubGrupoFA"
    bool verificaAcesso = true;  // save, change and delete pass the permission gate
    bool tomaGrupoEntregue = false;  // opens on the group the opener left in grupoSelecionado
    // Object names and captions of the group row and the subgroup row.
    QString nomeRotuloGrupo = QStringLiteral("Label1");
    QString rotuloGrupo = QStringLiteral("Grupo");
    QString nomeBotaoGrupos = QStringLiteral("CmdPesquisa");
    QString nomeDescricaoGrupo = QStringLiteral("LblGrupo");
    QString nomeRotuloSubgrupo = QStringLiteral("Label2");
    QString rotuloSubgrupo = QStringLiteral("Subgrupo");
    QString descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do subgrupo não deve ficar vazio.");
    QString perguntaExclusao = QStringLiteral("Elimina o registro atual?");
};

// The registry of subgroups, each filed under a stored group, with a code
// that the window gives (codes run across all groups, so a code alone names a
// subgroup) and a name unique within its group. Nothing is typed before a
// stored group is in the group box; the boxes switch the buttons as the user
// moves on.
class RegistroDeSubgrupo : public RegistroBase {
    Q_OBJECT
public:
    ~RegistroDeSubgrupo() override;

    ui::Label* Label1;
    ui::TextBox* TxtCodGrupo;
    ui::CommandButton* CmdPesquisa;
    ui::Label* LblGrupo;
    ui::Label* Label2;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdPesquisa1;
    ui::TextBox* TxtDescricao;

    // The next free code, as last computed; SemProposta while it was never read.
    qint64 NovoCodigo = SemProposta;

    bool AbreTabela();
    void BuscaCodigo();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    Q_SLOT void TxtCodGrupo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodGrupo_Change();
    Q_SLOT void TxtCodGrupo_Click();
    Q_SLOT void TxtCodGrupo_GotFocus();
    Q_SLOT void TxtCodGrupo_LostFocus();
    Q_SLOT void TxtCodigo_Change();
    Q_SLOT void TxtCodigo_Click();
    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtDescricao_Change();
    Q_SLOT void TxtDescricao_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescricao_GotFocus();
    void CmdPesquisa_Click();
    Q_SLOT void CmdPesquisa1_Click();
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

protected:
    RegistroDeSubgrupo(ConfiguracaoSubgrupo configuracao, QWidget* parent);

    void Form_Load() override;

private:
    void criaControles();
    void conecta();
    QString& grupoSelecionado() const;
    QString& subgrupoSelecionado() const;
    QString comZeros(const QString& texto) const;
    QString proposta() const;
    // The proposal as the box takes it: a next code never read (the file
    // held) is read again first.
    QString propostaLida();
    bool permitido(QString Session::*permissao);
    void limpa(bool cores);
    // Gravar and Limpar on, the other two as they were.
    void grupoAceito();
    Resposta buscaGrupo(const QString& codigo);
    Resposta buscaGrupoDigitado();
    void aceitaGrupoDigitado();
    void cadastraGrupo();
    QString escolheGrupo();
    Resposta buscaPar(const QString& grupo, const QString& codigo);
    Resposta buscaNome(const QString& grupo, const QString& descricao);
    void mostraSubgrupo();
    void aposGravacao();
    void recusaGravacao(const QString& motivo);

    ConfiguracaoSubgrupo config_;
    db::Recordset tabela_;
    db::Recordset grupos_;
    // The subgroup on screen, as stored, under its group and code.
    LinhaMostrada mostrada_;
};
