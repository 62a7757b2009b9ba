#pragma once

#include "payables/CabecalhoCP.h"
#include "payables/ParcelasCP.h"
#include "payables/TituloCP.h"
#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The payable title as the windows that type one field by field show it:
// control number, company, document with its drawn number, document type,
// supplier, account, authoriser, observation, the three dates with their
// calendars, the instalments and the amount. Each window places these rows
// where its layout wants them, adds its own, and says what its control
// number and its save do.
class LancamentoCP : public RegistroBase, public ChamadorParcelasCP, protected CabecalhoCP::Janela {
    Q_OBJECT
public:
    ~LancamentoCP() override;

    // The title's boxes, held by the part at the window's top, with their
    // lookups and calendars; the window keeps the lookups of the account
    // and of the authoriser, which it reaches of its own.
    CabecalhoCP* const Cabecalho;
    ui::CommandButton* CmdPesquisa4 = nullptr;
    ui::CommandButton* CmdPesquisa7 = nullptr;

    std::unique_ptr<CaixaDeRegistro> Empresa, TipoDoc, Fornecedor, Grupo, Autoriza;

    db::Recordset TabContaPagar;

    TituloDigitado tituloDigitado() const override;
    QLabel* linhaDeDicas() const override;
    // Every code box of the window.
    void exigeCodigosDoTitulo() override;
    // The instalments are stored: the proposal goes past the last of them,
    // and `aviso` is told.
    void gravouParcelas(const QString& controle, const QString& aviso) override;

    // How the windows that lay their title out alike dress it: a window
    // dressed otherwise starts from it.
    static CabecalhoCP::Estilo estiloDoLancamento();

protected:
    // `estilo`: how the window dresses its title's boxes; by default as the
    // windows that lay their title out alike.
    LancamentoCP(ConfiguracaoJanela configuracao, QWidget* parent, CabecalhoCP::Estilo estilo = estiloDoLancamento());

    // What the windows that type a title share: their width, the columns
    // where their captions and boxes start, and the empty date.
    static constexpr int Largura = 10875;
    static constexpr int Legenda = CabecalhoCP::Legenda;
    static constexpr int Campo = CabecalhoCP::Campo;
    static const QString DataVazia;
    // The frame of such a window: its name, caption and height, the hints
    // of the window and of its close button.
    static ConfiguracaoJanela configuracaoDoLancamento(const QString& nome, const QString& titulo, int altura);
    // Centred a little above the middle of the screen, unless minimised or maximised.
    void centraNaTela();
    // The instalment grid over this window: its answer.
    QString parcela();
    // The next free control number, read again (another desk may have saved
    // titles since); while the file is busy, the last one read.
    qint64 proximoControle();
    // The number last proposed, past every number this window stored.
    qint64 proximoControle_ = SemProposta;
    // The digits of a control number.
    static constexpr int DigitosDoControle = 5;
    // The control box whose proposal met a held file (the box perhaps keeping
    // the focus all along): the next free number proposed there now, as a
    // save begins; still held, the write takes it.
    void propoeControleNaoLido();

    // A registry code's row: caption, box, lookup button and the
    // description up to the command column. `nomes`: box, button, label.
    using Codigo = CabecalhoCP::Codigo;
    Codigo criaCodigo(const char* rotulo, std::array<const char*, 3> nomes, int maximo, int esquerdaLegenda,
                      int larguraLegenda, int esquerda, int largura, int topo);
    void criaControle(int topo);
    // The document with its number button, and the document type beside it.
    void criaDocumento(int topo);
    void criaObservacao(int topo);
    // Issue and processing dates with the count on one row; due date, days
    // and amount on the next.
    void criaDatasEValor(int linhaDatas, int linhaVencimento);

    // What the title's boxes ask, as the windows on the shared layout
    // answer: the dates wait for the account, Enter from the observation
    // leads to the issue date alone, and the document's number is taken
    // from the counter as it is drawn.
    QWidget* aposObservacao() const override;
    QLineEdit* antesDaEmissao() const override;
    std::optional<qint64> numeroDoDocumento() override;

    // The window's field table: the title's rows and the window's own.
    virtual ColunasDoRegistro colunas() const = 0;
    // The text boxes of the window's table back to their colours at rest,
    // but for `emUso`.
    void repousaCampos(const QWidget* emUso = nullptr) const;

    // Every box of the window's table emptied, the processing date and the
    // count back to their start.
    void limpaCamposDoTitulo();

    // What the title shown wrote elsewhere, read as it is shown
    // (RetratoDosLigadosAoTitulo); none, told as busy, when a held file
    // keeps it unread: the writes that would go over it refuse then.
    std::optional<QString> leLigadosAoTitulo(const QString& controle);
};
