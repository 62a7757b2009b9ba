#include "payables/FrmLancCPDireto.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "core/ValidaData.h"
#include "payables/CaixasCP.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QApplication>

namespace {

constexpr int Largura = 10875;
constexpr int Altura = 4020;
constexpr int SubidaAoCentrar = 210;
constexpr int Linha[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3180};
constexpr int Legenda = 240;
constexpr int Campo = 1860;
constexpr int LarguraControle = 5;

const QString DataVazia = QStringLiteral("__/__/____");
const QString Zero = QStringLiteral("0,00");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

ConfiguracaoJanela configuracao() {
    ConfiguracaoJanela c;
    c.nome = QStringLiteral("FrmLancCPDireto");
    c.titulo = QStringLiteral("Lançamento Direto no Contas a Pagar");
    c.largura = Largura;
    c.altura = Altura;
    c.dicaJanela = QStringLiteral("Tela para lançamento em contas a pagar.");
    c.dicaFechar = QStringLiteral("Fecha a janela atual.");
    return c;
}

QString hoje() { return Clock::today().toString(QStringLiteral("dd/MM/yyyy")); }

// A year typed in part is completed in the current century, and a date that
// is still no date is refused with this window's own message.
bool dataDoSeculo(ui::MaskEdBox& caixa) { return ValidaData(caixa, AnoDigitado::SeculoAtual, MensagemData); }

// Enter on a code not stored asks to register it; leaving the box with one
// empties it without a word.
TextosDaCaixa perguntaSeCadastra(const char* pergunta, const char* dica, const char* dicaBotao) {
    return {QString::fromUtf8(pergunta), QString(), QString::fromUtf8(dica), QString::fromUtf8(dicaBotao)};
}

}  // namespace

FrmLancCPDireto::FrmLancCPDireto(QWidget* parent) : RegistroBase(configuracao(), parent) {
    Frame1->hide();
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, CmdLimpar}) b->hide();
    criaCampos();
    criaCaixasDeRegistro();
    ligaCampos();
    ordenaTabulacao({TxtEmpresa, TxtDocumento, TxTTipoDoc, TxtFornecedor, TxTGrupo, TxtAutoriza, TxtObservacao,
                     TxtEmissao, TxtData, TxtParcela, TxtVencimento, TxtQtdParcelas, TxtValor, CmdGravar,
                     TxtControle, CmdFechar});
}

FrmLancCPDireto::~FrmLancCPDireto() = default;

// ---- controls -------------------------------------------------------------------------

void FrmLancCPDireto::criaCampos() {
    auto legenda = [this](const char* t, int esquerda, int topo, int largura) {
        return criaRotulo(this, QString::fromUtf8(t), esquerda, topo + 30, largura);
    };
    auto caixa = [this](const char* nome, int maximo, const char* dica, int esquerda, int topo, int largura) {
        return criaCaixa(this, QString::fromLatin1(nome), maximo, QString::fromUtf8(dica), esquerda, topo, largura);
    };
    // A registry code: caption, box, lookup button and its description up to the command column.
    auto codigo = [&](const char* rotulo, int esquerdaLegenda, int larguraLegenda, const char* nome, int maximo,
                      int esquerda, int largura, int topo, ui::TextBox*& c, ui::CommandButton*& b, ui::Label*& d) {
        legenda(rotulo, esquerdaLegenda, topo, larguraLegenda);
        c = caixa(nome, maximo, "", esquerda, topo, largura);
        b = criaBotaoPesquisa(this, QStringLiteral("CmdPesquisa"), QString(), esquerda + largura + 45, topo);
        const int esquerdaDescricao = esquerda + largura + 465;
        d = criaRotuloDeDados(this, QStringLiteral("LblDesc"), esquerdaDescricao, topo, 9540 - esquerdaDescricao);
    };
    auto data = [this](const char* nome, const char* borda, const char* dica, int esquerda, int topo,
                       ui::MaskEdBox*& caixa, ui::Label*& rotulo) {
        caixa = criaMascara(this, QString::fromLatin1(nome), QStringLiteral("##/##/####"), esquerda, topo, 1215);
        rotulo = new ui::Label(this);
        rotulo->setObjectName(QString::fromLatin1(borda));
        ui::setHint(*rotulo, QString::fromUtf8(dica));
        ui::setGeometryTwips(*rotulo, esquerda - 60, topo - 60, 1215 + 120, 315 + 120);
        rotulo->lower();
    };
    const QString calendario = QStringLiteral("Abre um calendário p/ seleção ou visualização de datas.");

    legenda("Controle.......:", Legenda, Linha[0], 1560);
    TxtControle = caixa("TxtControle", 5, "Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória.",
                        Campo, Linha[0], 735);
    // The number is proposed, never typed; the box still takes the focus and its keys.
    TxtControle->setReadOnly(true);
    codigo("Empresa.:", 3000, 900, "TxtEmpresa", 3, 3960, 495, Linha[0], TxtEmpresa, CmdPesquisa1, LblDescEmpresa);

    legenda("Documento nº...:", Legenda, Linha[1], 1560);
    TxtDocumento = caixa("TxtDocumento", 10, "Digite aqui o número do documento.", Campo, Linha[1], 1335);
    TxtDocumento->setAlignment(Qt::AlignRight);
    TxtDocumento->setDiscardLeadingSpace(true);
    CmdGeraCodigo2 = criaBotaoPesquisa(this, QStringLiteral("CmdGeraCodigo2"), QString(), 3240, Linha[1]);
    CmdGeraCodigo2->setText(QStringLiteral("&N#"));
    CmdGeraCodigo2->setFixedWidth(ui::twipsToPixels(495));
    codigo("Tipo Doc.:", 3840, 1000, "TxTTipoDoc", 3, 4860, 495, Linha[1], TxTTipoDoc, CmdPesquisa2, LblDescTipoDoc);
    codigo("Fornecedor.....:", Legenda, 1560, "TxtFornecedor", 5, Campo, 735, Linha[2], TxtFornecedor, CmdPesquisa3,
           LblDescFornecedor);
    codigo("Conta..........:", Legenda, 1560, "TxTGrupo", 4, Campo, 615, Linha[3], TxTGrupo, CmdPesquisa4, LblDescGrupo);
    codigo("Autoriza Compra:", Legenda, 1560, "TxtAutoriza", 3, Campo, 495, Linha[4], TxtAutoriza, CmdPesquisa7,
           LblDescAutoriza);
    const std::pair<QWidget*, const char*> nomes[] = {
        {CmdPesquisa1, "CmdPesquisa1"},   {LblDescEmpresa, "LblDescEmpresa"},   {CmdPesquisa2, "CmdPesquisa2"},
        {LblDescTipoDoc, "LblDescTipoDoc"}, {CmdPesquisa3, "CmdPesquisa3"},     {LblDescFornecedor, "LblDescFornecedor"},
        {CmdPesquisa4, "CmdPesquisa4"},   {LblDescGrupo, "LblDescGrupo"},       {CmdPesquisa7, "CmdPesquisa7"},
        {LblDescAutoriza, "LblDescAutoriza"}};
    for (const auto& [controle, nome] : nomes) controle->setObjectName(QString::fromLatin1(nome));

    legenda("Observação.....:", Legenda, Linha[5], 1560);
    TxtObservacao = caixa("TxtObservacao", 60, "Digite aqui quaisquer informações sobre o lançamento.", Campo,
                          Linha[5], 7680);
    TxtObservacao->setDiscardLeadingSpace(true);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);

    legenda("Emissão...:", Legenda, Linha[6], 1100);
    data("TxtEmissao", "Label18", "Digite aqui a data de emissão do documento.", 1380, Linha[6], TxtEmissao, Label18);
    CmdCalendario1 = criaBotaoPesquisa(this, QStringLiteral("CmdCalendario1"), calendario, 2640, Linha[6]);
    legenda("Processamento:", 3120, Linha[6], 1400);
    data("TxtData", "Label12", "Digite aqui a data de processamento do documento.", 4560, Linha[6], TxtData, Label12);
    CmdCalendario2 = criaBotaoPesquisa(this, QStringLiteral("CmdCalendario2"), calendario, 5820, Linha[6]);
    legenda("Qtd. de Parcelas...:", 6300, Linha[6], 2160);
    TxtParcela = caixa("TxtParcela", 2, "Informe a qtd. de parcelas para este título.", 8520, Linha[6], 375);
    TxtParcela->setAlignment(Qt::AlignCenter);
    TxtParcela->setText(QStringLiteral("01"));

    legenda("Vencimento:", Legenda, Linha[7], 1100);
    data("TxtVencimento", "Label19", "Digite aqui a data de vencimento do documento.", 1380, Linha[7], TxtVencimento,
         Label19);
    CmdCalendario3 = criaBotaoPesquisa(this, QStringLiteral("CmdCalendario3"), calendario, 2640, Linha[7]);
    LblQtdParcelas = legenda("Qtd. Dias p/ demais Parcelas:", 3120, Linha[7], 2900);
    LblQtdParcelas->setObjectName(QStringLiteral("LblQtdParcelas"));
    TxtQtdParcelas = caixa("TxtQtdParcelas", 2, "Informe a qtd. de dias p/ vencimento das demais parcelas.", 6060,
                           Linha[7], 375);
    TxtQtdParcelas->setAlignment(Qt::AlignCenter);
    TxtQtdParcelas->setText(QStringLiteral("30"));
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    legenda("Valor...:", 6600, Linha[7], 900);
    TxtValor = caixa("TxtValor", 10, "Digite aqui o valor do documento.", 7560, Linha[7], 1335);
    TxtValor->setAlignment(Qt::AlignRight);

    CmdGravar->setText(QStringLiteral("&Grava"));
    ui::setHint(*CmdGravar, QStringLiteral("Grava o registro contido nos campos."));
    ui::setGeometryTwips(*CmdGravar, 9780, 120, 975, 855);
    CmdFechar->setText(QStringLiteral("Fecha"));
    ui::setGeometryTwips(*CmdFechar, 9780, Linha[5], 975, 855);
    ui::setGeometryTwips(*Mensagem, 120, Linha[7] + 480, 10650, 255);
}

void FrmLancCPDireto::criaCaixasDeRegistro() {
    auto cria = [](ui::TextBox* caixa, ui::Label* descricao, ui::CommandButton* botao, ConfiguracaoCaixa c,
                   QWidget* anterior, QWidget* proxima) {
        return CriaCaixaCP({caixa, descricao, botao}, std::move(c), anterior, {proxima});
    };
    ConfiguracaoCaixa empresa = ConfiguracaoCP(
        CodigoCP::Empresa, perguntaSeCadastra("ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?",
                                              "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar.",
                                              "Abre uma janela de consulta de empresas cadastradas."));
    empresa.botaoSemAnterior = true;
    Empresa = cria(TxtEmpresa, LblDescEmpresa, CmdPesquisa1, std::move(empresa), nullptr, TxtDocumento);
    TipoDoc = cria(TxTTipoDoc, LblDescTipoDoc, CmdPesquisa2,
                   ConfiguracaoCP(CodigoCP::TipoDocumento,
                                  perguntaSeCadastra(
                                      "ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?",
                                      "Digite aqui o código do tipo de documento ou Pressione <Enter> p/ consultar.",
                                      "Abre uma janela de consulta de tipos de documentos cadastrados.")),
                   TxtDocumento, TxtFornecedor);
    Fornecedor = cria(TxtFornecedor, LblDescFornecedor, CmdPesquisa3,
                      ConfiguracaoCP(CodigoCP::Fornecedor,
                                     perguntaSeCadastra(
                                         "ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?",
                                         "Digite aqui o código do fornecedor ou Pressione <Enter> p/ consulta.",
                                         "Abre uma janela de consulta de fornecedores cadastrados.")),
                      TxTTipoDoc, TxTGrupo);
    // The account is refused aloud, and keeps the focus until it is right.
    const QString conta = QStringLiteral("Atenção!!! Esta conta não está cadastrada.");
    Grupo = cria(TxTGrupo, LblDescGrupo, CmdPesquisa4,
                 ConfiguracaoCP(CodigoCP::PlanoConta,
                                {conta + QStringLiteral(" Deseja cadastrar?"), conta,
                                 QStringLiteral("Digite aqui o plano de conta ou pressione <Enter> para consultar."),
                                 QStringLiteral("Abre uma janela de consulta de grupos cadastrados.")}),
                 TxtFornecedor, TxtAutoriza);
    Autoriza = cria(TxtAutoriza, LblDescAutoriza, CmdPesquisa7,
                    ConfiguracaoCP(CodigoCP::Autorizador,
                                   perguntaSeCadastra(
                                       "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?",
                                       "Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar.",
                                       "Abre uma janela de consulta de autorizadores cadastrados.")),
                    TxTGrupo, TxtObservacao);
    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
}

void FrmLancCPDireto::ligaCampos() {
    connect(TxtControle, &ui::TextBox::gotFocus, this, &FrmLancCPDireto::TxtControle_GotFocus);
    connect(TxtControle, &ui::TextBox::keyPress, this, &FrmLancCPDireto::TxtControle_KeyPress);
    connect(TxtControle, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtControle); });
    connect(TxtControle, &ui::TextBox::lostFocus, this, &FrmLancCPDireto::TxtControle_LostFocus);
    connect(&ui::MouseEvents::of(*TxtControle), &ui::MouseEvents::click, this, [this] { CmdGravar->setEnabled(false); });

    // The account takes digits only.
    connect(TxTGrupo, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        if (keyAscii >= 32 && !QChar(keyAscii).isDigit()) keyAscii = 0;
    });
    auto enterAvanca = [this](ui::TextBox* caixa) {
        connect(caixa, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            focusNextChild();
        });
    };
    protegeEntrada(TxtDocumento, {TxtEmpresa}, [this] { TxtDocumento->selectAll(); });
    enterAvanca(TxtDocumento);
    protegeEntrada(TxtObservacao, {TxtAutoriza}, [this] { TxtObservacao->selectAll(); });
    enterAvanca(TxtObservacao);

    LigaCaixaDeData(this, TxtEmissao, TxTGrupo, true, [this] { TxtData->setFocus(); }, dataDoSeculo);
    LigaCaixaDeData(this, TxtData, TxtEmissao, false, [this] { TxtParcela->setFocus(); }, dataDoSeculo);
    // Leaving an empty processing date takes today's.
    connect(TxtData, &ui::TextBox::lostFocus, this, [this] {
        if (TxtData->text() == DataVazia && TxtEmissao->text() != DataVazia) TxtData->setText(hoje());
    });
    LigaCaixaDeData(this, TxtVencimento, TxtEmissao, true, [this] {
        (TxtQtdParcelas->isVisible() ? static_cast<QWidget*>(TxtQtdParcelas) : TxtValor)->setFocus();
    }, dataDoSeculo);
    LigaCalendario(this, CmdCalendario1, TxTGrupo, TxtEmissao, {});
    LigaCalendario(this, CmdCalendario2, TxtEmissao, TxtData, {});
    LigaCalendario(this, CmdCalendario3, TxtEmissao, TxtVencimento, {});

    connect(TxtParcela, &ui::TextBox::gotFocus, this, [this] {
        if (TxtEmissao->text() == DataVazia) TxtEmissao->setFocus();
    });
    connect(TxtQtdParcelas, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtQtdParcelas); });
    protegeEntrada(TxtValor, {TxtVencimento}, [this] { TxtValor->selectAll(); });
    connect(TxtValor, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtValor); });
    LigaParcelasEValor(this, {TxtParcela, LblQtdParcelas, TxtQtdParcelas, TxtValor, TxtVencimento,
                              [this] {
                                  if (CmdGravar->isEnabled() && CmdGravar->isVisible())
                                      CmdGravar->setFocus();
                                  else
                                      CmdFechar->setFocus();
                              },
                              [this](const QString& texto) { mensagem(texto, 64, true); }});
    connect(CmdGeraCodigo2, &ui::CommandButton::clicked, this, &FrmLancCPDireto::CmdGeraCodigo2_Click);
}

// ---- opening ----------------------------------------------------------------------------

bool FrmLancCPDireto::AbreTabela() {
    return abreComTentativas([this] {
        TabContaPagar = Sessao().BancoDados.openTable(QStringLiteral("ContaPagar"));
        TabContaPagar.setIndex(QStringLiteral("ContaPagar1"));
        for (CaixaDeRegistro* caixa : {Empresa.get(), TipoDoc.get(), Fornecedor.get(), Grupo.get(), Autoriza.get()})
            caixa->abre();
    });
}

void FrmLancCPDireto::Form_Load() {
    CmdGravar->setEnabled(false);
    if (!abreBanco()) return;
    AbreTabela();
    TxtData->setText(hoje());
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) centreOnScreen(0, SubidaAoCentrar);
    TxtControle->setText(FormataCodigo(ProximoCodigo(), LarguraControle));
    CmdGravar->setEnabled(true);
    recebeNota();
}

// The bill handed over by the closed maintenance note or the stock entry;
// any other opener fills nothing.
void FrmLancCPDireto::recebeNota() {
    const Session& sessao = Sessao();
    if (sessao.OrigemChamada != QStringLiteral("ManutencaoVeiculo") &&
        sessao.OrigemChamada != QStringLiteral("EntradaProduto"))
        return;
    const NotaAPagar& nota = sessao.NotaAPagarEntregue;
    TxtDocumento->setText(nota.Documento);
    TxtFornecedor->setText(nota.Fornecedor);
    LblDescFornecedor->setText(nota.DescFornecedor);
    if (nota.Data.isValid()) TxtEmissao->setText(nota.Data.toString(QStringLiteral("dd/MM/yyyy")));
    TxtValor->setText(FormataCampo(QVariant::fromValue(nota.Total), QStringLiteral("##,###,##0.00")));
}

void FrmLancCPDireto::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    teclaDaJanela(keyCode, {TxtEmissao, TxtData, TxtVencimento});
}

// ---- the control number -------------------------------------------------------------------

qint64 FrmLancCPDireto::ProximoCodigo() {
    try {
        return ProximoControleCP(Sessao().BancoDados);
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return 1;
    }
}

void FrmLancCPDireto::TxtControle_GotFocus() {
    if (TxtControle->text().isEmpty()) TxtControle->setText(FormataCodigo(ProximoCodigo(), LarguraControle));
    CmdGravar->setEnabled(false);
    TxtControle->selectAll();
}

void FrmLancCPDireto::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    confereControle();
    focusNextChild();
}

void FrmLancCPDireto::TxtControle_LostFocus() { confereControle(); }

void FrmLancCPDireto::confereControle() {
    // Read again: another desk may have saved titles since the proposal.
    const QString proximo = FormataCodigo(ProximoCodigo(), LarguraControle);
    const QString digitado = CodigoDigitado(TxtControle->text(), LarguraControle);
    if (digitado.isEmpty() || digitado > proximo) {
        TxtControle->setText(proximo);
        CmdGravar->setEnabled(true);
        return;
    }
    TxtControle->setText(digitado);
    if (!procura(TabContaPagar, QStringLiteral("ContaPagar1"), {digitado})) {
        CmdGravar->setEnabled(true);
        return;
    }
    if (TabContaPagar[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) CmdGravar->hide();
}

// ---- document number and duplicates ----------------------------------------------------------

void FrmLancCPDireto::CmdGeraCodigo2_Click() {
    if (focaSeVazia(*TxtEmpresa) || !TxtDocumento->text().isEmpty()) return;
    try {
        const std::optional<qint64> valor = TiraGeraCodigo(Sessao().BancoDados);
        if (!valor) {
            mensagem(MensagemCodigosEsgotados(), 16, true);
            return;
        }
        TxtDocumento->setText(DocumentoGerado(Clock::today(), *valor));
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    if (TxTTipoDoc->isEnabled()) TxTTipoDoc->setFocus();
}

bool FrmLancCPDireto::ChecaDocumento() {
    try {
        if (!OutroTituloDoDocumento(TabContaPagar, TxtDocumento->text(), TxTTipoDoc->text(), TxtFornecedor->text(),
                                    TxtControle->text()))
            return false;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    mensagem(QStringLiteral("ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado em "
                            "nossos arquivos. VERIFIQUE!!!"),
             16, true);
    if (TabContaPagar[QStringLiteral("Baixado")].toString() == QStringLiteral("N"))
        CmdGravar->setEnabled(false);
    else
        CmdGravar->hide();
    return true;
}

// ---- saving -----------------------------------------------------------------------------------

bool FrmLancCPDireto::ValidaTitulo() {
    const Exigencia* falta = PrimeiraFalta({
        {TxtControle, TxtControle->text().isEmpty(), "O campo referente ao codigo do lançamento não deve ficar vazio."},
        {TxtEmpresa, TxtEmpresa->text().isEmpty(), "O campo referente a empresa não deve ficar vazio."},
        {TxtDocumento, TxtDocumento->text().isEmpty(), "O campo referente ao número do documento não deve ficar vazio."},
        {TxTTipoDoc, TxTTipoDoc->text().isEmpty(), "O campo referente ao tipo de documento não deve ficar vazio."},
        {TxtFornecedor, TxtFornecedor->text().isEmpty(), "O campo referente ao fornecedor não deve ficar vazio."},
        {TxTGrupo, TxTGrupo->text().isEmpty(), "O campo referente ao grupo não deve ficar vazio."},
        {TxtEmissao, TxtEmissao->text() == DataVazia,
         "O campo referente a data de emissao do documento não deve ficar vazio."},
        {TxtData, TxtData->text() == DataVazia, "O campo referente a data de processamento não deve ficar vazio."},
        {TxtVencimento, TxtVencimento->text() == DataVazia,
         "O campo referente a data de vencimento não deve ficar vazio."},
        {TxtValor, TxtValor->text().isEmpty() || TxtValor->text() == Zero,
         "O campo referente ao valor não pode ser zerado."},
        {TxtAutoriza, TxtAutoriza->text().isEmpty(),
         "O campo referente ao autorizador da compra não deve ficar vazio."},
    });
    if (falta) {
        mensagem(QString::fromUtf8(falta->texto), 64, true);
        if (falta->campo->isEnabled()) falta->campo->setFocus();
        return false;
    }
    return datasValidas();
}

// A date box left with no date in it would store nothing there: refused
// before anything is written.
bool FrmLancCPDireto::datasValidas() {
    for (ui::MaskEdBox* data : {TxtEmissao, TxtData, TxtVencimento}) {
        if (dataDoSeculo(*data)) continue;
        data->setText(DataVazia);
        if (data->isEnabled()) data->setFocus();
        return false;
    }
    return true;
}

void FrmLancCPDireto::GravaDados(db::Recordset& rs) {
    rs[QStringLiteral("Empresa")] = CodigoDigitado(TxtEmpresa->text(), 3);
    rs[QStringLiteral("DescEmpresa")] = LblDescEmpresa->text();
    rs[QStringLiteral("Documento")] = TxtDocumento->text();
    rs[QStringLiteral("TipoDoc")] = CodigoDigitado(TxTTipoDoc->text(), 3);
    rs[QStringLiteral("DescTipoDoc")] = LblDescTipoDoc->text();
    rs[QStringLiteral("Fornecedor")] = CodigoDigitado(TxtFornecedor->text(), 5);
    rs[QStringLiteral("DescFornecedor")] = LblDescFornecedor->text();
    rs[QStringLiteral("Grupo")] = CodigoDigitado(TxTGrupo->text(), 4);
    rs[QStringLiteral("DescGrupo")] = LblDescGrupo->text();
    rs[QStringLiteral("Emissao")] = DataOuNulo(TxtEmissao->text());
    rs[QStringLiteral("Processamento")] = DataOuNulo(TxtData->text());
    rs[QStringLiteral("Data")] = DataOuNulo(TxtVencimento->text());
    rs[QStringLiteral("Valor")] = Currency::parse(TxtValor->text().trimmed()).value_or(Currency());
    rs[QStringLiteral("Autoriza")] = CodigoDigitado(TxtAutoriza->text(), 3);
    rs[QStringLiteral("DescAutoriza")] = LblDescAutoriza->text();
    rs[QStringLiteral("Observacao")] = TxtObservacao->text();
    rs[QStringLiteral("QuantidadeParcelas")] = TxtParcela->text();
    rs[QStringLiteral("Baixado")] = QStringLiteral("N");
}

bool FrmLancCPDireto::GravaTitulo() {
    const db::Database& banco = Sessao().BancoDados;
    for (;;) {
        bool naFicha = false;
        try {
            db::Transaction escrita(banco);
            // Another desk may store the number first: the next one is taken.
            const QString controle =
                InsereComProximoCodigo(banco, QStringLiteral("ContaPagar"), QStringLiteral("Controle"),
                                       LarguraControle, 1, [this](db::Recordset& rs) { GravaDados(rs); });
            naFicha = true;
            LancaFichaFornecedor(banco, {controle, TxTGrupo->text(), TxtFornecedor->text(), LblDescFornecedor->text(),
                                         TxtValor->text(), TxtVencimento->text(), TxtAutoriza->text(),
                                         LblDescAutoriza->text(), TxtObservacao->text()});
            escrita.commit();
            TxtControle->setText(controle);
            return true;
        } catch (const db::Error& erro) {
            if (!naFicha) {
                if (!perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                                             erro))
                    return false;
                continue;
            }
            mensagem(PerguntaDaFicha(erro), 52);
            if (Sessao().MsgResposta != ui::vbYes) return false;
        }
    }
}

void FrmLancCPDireto::ofereceFichaDeCliente() {
    if (!pergunta(QStringLiteral("Deseja redirecionar este lançamento para a ficha de CLIENTE?"))) return;
    Sessao().OrigemChamada = QStringLiteral("CPagar");
    ui::showModalForm(QStringLiteral("FrmLancCliente"));
}

void FrmLancCPDireto::CmdGravar_Click() {
    if (!CmdGravar->isEnabled() || !CmdGravar->isVisible() || !ValidaTitulo()) return;
    // Checked again here: leaving the control box may have enabled the save
    // over a document already stored.
    if (ChecaDocumento()) return;
    TxtControle->setText(FormataCodigo(ProximoCodigo(), LarguraControle));
    if (DigitosIniciais(TxtParcela->text()) > 1) {
        ParcelasCP modo(*this);
        FrmParcelas grade(modo);
        grade.showModal();
        const QString retorno = grade.Retorno;
        // The grid stored the instalments: nothing more here. A grid that
        // could not store them leaves the bill on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) {
            LimpaCampos();
            CmdGravar->setEnabled(false);
            return;
        }
        if (retorno != QStringLiteral("Cancelado")) return;
        TxtParcela->setText(QStringLiteral("01"));
    }
    // A bill that did not reach the database stays on screen, with no offer.
    if (!GravaTitulo()) return;
    ofereceFichaDeCliente();
    LimpaCampos();
    CmdGravar->setEnabled(false);
}

// ---- clearing ---------------------------------------------------------------------------------

void FrmLancCPDireto::LimpaCampos() {
    LimpaCamposFoco();
    for (QWidget* botao : {CmdPesquisa1, CmdPesquisa2, CmdPesquisa3, CmdPesquisa4, CmdPesquisa7, CmdCalendario1,
                           CmdCalendario2, CmdCalendario3}) {
        botao->show();
        botao->setEnabled(true);
    }
    for (ui::TextBox* caixa : {TxtControle, TxtEmpresa, TxtDocumento, TxTTipoDoc, TxtFornecedor, TxTGrupo,
                               static_cast<ui::TextBox*>(TxtEmissao), static_cast<ui::TextBox*>(TxtData),
                               static_cast<ui::TextBox*>(TxtVencimento), TxtValor, TxtParcela, TxtAutoriza,
                               TxtObservacao})
        caixa->setEnabled(true);
    if (TxtControle->isEnabled()) TxtControle->setFocus();
}

void FrmLancCPDireto::LimpaCamposFoco() {
    for (ui::TextBox* caixa :
         {TxtControle, TxtEmpresa, TxtDocumento, TxTTipoDoc, TxtFornecedor, TxTGrupo, TxtValor, TxtAutoriza, TxtObservacao})
        caixa->clear();
    for (ui::Label* rotulo : {LblDescEmpresa, LblDescTipoDoc, LblDescFornecedor, LblDescGrupo, LblDescAutoriza})
        rotulo->clear();
    TxtEmissao->setText(DataVazia);
    TxtVencimento->setText(DataVazia);
    TxtData->setText(hoje());
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    TxtParcela->setText(QStringLiteral("01"));
    TxtParcela->setEnabled(true);
    poeEmRepouso({TxtControle, TxtEmpresa, TxtDocumento, TxTTipoDoc, TxtFornecedor, TxTGrupo, TxtAutoriza,
                  TxtObservacao, TxtEmissao, TxtData, TxtVencimento, TxtParcela, TxtQtdParcelas, TxtValor});
    CmdGravar->show();
    if (TxtControle->isEnabled()) TxtControle->setFocus();
}

// ---- what the instalment grid reads -------------------------------------------------------------

TituloParcelado FrmLancCPDireto::tituloParcelado() const {
    return {TxtParcela->text(),      TxtQtdParcelas->text(), TxtVencimento->text(),     TxtValor->text(),
            TxtDocumento->text(),    TxtEmpresa->text(),     LblDescEmpresa->text(),    TxTTipoDoc->text(),
            LblDescTipoDoc->text(),  TxtFornecedor->text(),  LblDescFornecedor->text(), TxTGrupo->text(),
            LblDescGrupo->text(),    TxtEmissao->text(),     TxtData->text(),           TxtAutoriza->text(),
            LblDescAutoriza->text(), TxtObservacao->text()};
}

QLabel* FrmLancCPDireto::linhaDeDicas() const { return Mensagem; }
