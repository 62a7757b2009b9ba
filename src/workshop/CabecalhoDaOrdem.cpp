/*
 * Builds the header of a service order, ties its boxes to the fields of OrdemDeServico and checks
 * vehicle, customer and salesman against their tables. linhas and linhasDaData describe the boxes
 * once; the columns, the check for missing fields and the copying to and from an order are derived
 * from them. abre opens the tables and liga connects the boxes to the window that holds the
 * header. A customer, however chosen, has to pass clienteAceito, which also leaves that customer's
 * limit in LimiteVenda for dentroDoLimite to hold the order's total against.
 */
#include "workshop/CabecalhoDaOrdem.h"

#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "receivables/CaixasDeCliente.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "registries/Numeracao.h"
#include "workshop/Avisos.h"

#include <QFont>

namespace {

constexpr int Largura = 15600;
constexpr int AlturaDoCabecalho = 1320;

EntradaDeRegistro VeiculoDaOrdem() {
    EntradaDeRegistro v = EntradaDoVeiculo();
    v.codigo.pesquisa = v.nome.pesquisa = QStringLiteral("PesquisaVeiculo");
    v.codigo.dicaCaixa = QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar.");
    // A vehicle's name typed into the plate box finds it, in place of its
    // fleet number.
    v.codigo.indiceAlternativo = QStringLiteral("Veiculo4");
    v.nome.indiceAlternativo.clear();
    return v;
}

}  // namespace

// Callers vary only the refusal and the box's hint; table, index, lookup window and session field
// are the same for each of them.
ConfiguracaoCaixa CodigoDeVendedor(const QString& recusa, const QString& dica) {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Vendedor");
    c.indice = QStringLiteral("vendedor1");
    c.campo = QStringLiteral("nome");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaVendedor");
    c.variavel = &Session::CodigoSelecionadoVendedor;
    c.recusa = recusa;
    c.dicaCaixa = dica;
    c.dicaBotao = QStringLiteral("Abre uma tela de consulta de vendedores cadastrados.");
    c.bipaNaRecusa = true;
    c.letraEsvazia = true;
    return c;
}

namespace {

EntradaDeRegistro VendedorDaOrdem() {
    EntradaDeRegistro v;
    v.codigo = CodigoDeVendedor(QStringLiteral("Atenção!!! Este vendedor não está cadastrado."),
                                QStringLiteral("Digite aqui o código do vendedor."));
    // The name is searched on vendedor2 and the code on vendedor1. Lookup window and session field
    // match those of the code box, so a salesman picked from either box comes back the same way.
    v.nome = {.tabela = QStringLiteral("Vendedor"), .indiceNome = QStringLiteral("vendedor2"),
              .campoNome = QStringLiteral("nome"), .indiceChave = QStringLiteral("vendedor1"),
              .campoChave = QStringLiteral("codigo"), .largura = 3, .pesquisa = QStringLiteral("PesquisaVendedor"),
              .variavel = &Session::CodigoSelecionadoVendedor,
              .recusa = QStringLiteral("Atenção!!! Não existe vendedor cadastrado com este nome."),
              .dica = QStringLiteral("Digite aqui o nome do vendedor ou pressione <Enter> p/ consultar.")};
    return v;
}

// The kilometres as a stored order shows them: six digits when a number.
QString kilometragemMostrada(const QString& kilometragem) {
    const auto km = Currency::parse(kilometragem);
    // The integer division drops the decimals and the result is padded with zeros: 1234.5 becomes
    // 001234. Six is a minimum width, so a longer number is not cut, and text that is no number is
    // shown as it was stored.
    return km ? QStringLiteral("%1").arg(km->raw() / Currency::Scale, 6, 10, QChar(u'0')) : kilometragem;
}

}  // namespace

CabecalhoDaOrdem::CabecalhoDaOrdem(QWidget* janela) : QWidget(janela) {
    setObjectName(QStringLiteral("CabecalhoDaOrdem"));
    ui::setGeometryTwips(*this, 0, 0, Largura, AlturaDoCabecalho);
    LblOrcamento = RotuloEm(this, QStringLiteral("Ordem de Serviço"), 120, 60, 4000, "LblOrcamento");
    LblOrcamento->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    ui::setGeometryTwips(*LblOrcamento, 120, 60, 4000, 360);
    LblCodigo2 = RotuloEm(this, QStringLiteral("Número....:"), 11700, 90, 1300, "LblCodigo2");
    LblCodigo = RotuloEm(this, QString(), 13050, 90, 1200, "LblCodigo");
    LblCodigo->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
    ui::setHint(*LblCodigo, QStringLiteral("Código de ordem de serviço gerado automaticamente pelo sistema."));

    const int y1 = 540;
    LblVeiculo = RotuloEm(this, QStringLiteral("Veículo:"), 120, y1, 1000, "LblVeiculo");
    TxtVeiculo = CaixaEm(this, "TxtVeiculo", 7, 1200, y1, 1000,
                         QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar."));
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtVeiculo->setDiscardLeadingSpace(true);
    CmdVeiculo = BotaoEm(this, "CmdVeiculo", {}, 2215, y1, 375,
                         QStringLiteral("Abre um tela de consulta de veículos cadastrados."));
    TxtDescVeiculo = CaixaQueCompletaEm(this, "TxtDescVeiculo", 40, QStringLiteral("Veiculo"),
                                        QStringLiteral("caminhao"), 2610, y1, 4500);
    LblKilometragem = RotuloEm(this, QStringLiteral("Kilometragem:"), 7300, y1, 1300, "LblKilometragem");
    TxtKilometragem = CaixaEm(this, "TxtKilometragem", 6, 8650, y1, 1000,
                              QStringLiteral("Digite a quilometragem do veículo."));
    MovData = RotuloEm(this, QString(), 11620, y1 - 60, 1680, "MovData");
    ui::setGeometryTwips(*MovData, 11620, y1 - 30, 1680, 375);
    ui::setHint(*MovData, QStringLiteral("Dia, mês e ano atuais."));
    LblData = RotuloEm(this, QStringLiteral("Data.....:"), 10500, y1, 1050, "LblData");
    TxtData = DataEm(this, 11700, y1);
    CmdData = BotaoEm(this, "CmdData", {}, 12915, y1, 375,
                      QStringLiteral("Clique aqui para selecionar uma data do calendário."));

    const int y2 = 930;
    LblCliente = RotuloEm(this, QStringLiteral("Cliente...:"), 120, y2, 1000, "LblCliente");
    TxtCliente = CaixaEm(this, "TxtCliente", 6, 1200, y2, 1000, QStringLiteral("Digite aqui o código do cliente."));
    CmdCliente = BotaoEm(this, "CmdCliente", {}, 2215, y2, 375,
                         QStringLiteral("Abre uma tela de consulta de clientes cadastrados."));
    TxtDescCliente = CaixaQueCompletaEm(this, "TxtDescCliente", 40, QStringLiteral("Clientes"), QStringLiteral("Nome"),
                                        2610, y2, 4500);
    ui::setHint(*TxtDescCliente, QStringLiteral("Digite aqui o nome do cliente ou pressione <Enter> p/ consultar."));
    LblVendedor = RotuloEm(this, QStringLiteral("Vendedor..:"), 7300, y2, 1300, "LblVendedor");
    TxtVendedor = CaixaEm(this, "TxtVendedor", 3, 8650, y2, 600, QStringLiteral("Digite aqui o código do vendedor."));
    CmdVendedor = BotaoEm(this, "CmdVendedor", {}, 9265, y2, 375,
                          QStringLiteral("Abre uma tela de consulta de vendedores cadastrados."));
    TxtDescVendedor = CaixaQueCompletaEm(this, "TxtDescVendedor", 40, QStringLiteral("Vendedor"),
                                         QStringLiteral("nome"), 9660, y2, 4000);
    ui::setHint(*TxtDescVendedor,
                QStringLiteral("Digite aqui o nome do vendedor ou pressione <Enter> p/ consultar."));
    for (ui::TextBox* c : {static_cast<ui::TextBox*>(TxtCliente), static_cast<ui::TextBox*>(TxtDescCliente),
                           static_cast<ui::TextBox*>(TxtDescVeiculo)})
        c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    // Made last because it holds on to TxtCliente, which must exist by then. TxtCliente_LostFocus
    // and VerificaCampos both go through this object, and confereCliente does the actual check.
    cliente_ = std::make_unique<ConferidaAoSair>(*TxtCliente,
                                                 ConferidaAoSair::Regra{.aoSair = [this] { return confereCliente(); }});
}

CabecalhoDaOrdem::~CabecalhoDaOrdem() = default;

// The order's own boxes hold its columns and lock with a finished order.
std::vector<CabecalhoDaOrdem::Linha> CabecalhoDaOrdem::linhas() const {
    // VerificaCampos asks for missing fields in this order. A row without .membro, such as a
    // button or a name box, is neither stored nor loaded, and a row without .falta may stay empty;
    // the order's number has a member but is not demanded, as it is a label the user cannot fill.
    return {
        {.coluna = colunaDe::texto("Codigo", LblCodigo), .membro = &OrdemDeServico::codigo},
        {.coluna = colunaDe::texto("Veiculo", TxtVeiculo).portao(TxtData).enterDaJanela(),
         .membro = &OrdemDeServico::veiculo,
         .falta = "Por favor, selecione um veículo."},
        {.coluna = colunaDe::botao(CmdVeiculo)},
        {.coluna = colunaDe::avulsa(TxtDescVeiculo).portao(TxtData)},
        {.coluna = colunaDe::texto("Kilometragem", TxtKilometragem).enterDaJanela(),
         .membro = &OrdemDeServico::kilometragem,
         .mostrado = kilometragemMostrada,
         .falta = "Por favor, digite a kilometragem do veículo."},
        {.coluna = colunaDe::texto("Cliente", TxtCliente).portao(TxtData).enterDaJanela(),
         .membro = &OrdemDeServico::cliente,
         .falta = "Por favor, selecione um cliente."},
        {.coluna = colunaDe::botao(CmdCliente)},
        {.coluna = colunaDe::avulsa(TxtDescCliente).portao(TxtData)},
        {.coluna = colunaDe::texto("Vendedor", TxtVendedor).enterDaJanela(),
         .membro = &OrdemDeServico::vendedor,
         .falta = "Por favor, selecione um vendedor."},
        {.coluna = colunaDe::botao(CmdVendedor)},
        {.coluna = colunaDe::avulsa(TxtDescVendedor)},
    };
}

// The date has its own table because mostra walks linhas alone and so leaves the stored date out,
// while preenche and VerificaCampos walk both tables.
std::vector<CabecalhoDaOrdem::Linha> CabecalhoDaOrdem::linhasDaData() const {
    return {
        {.coluna = colunaDe::data("Data", TxtData).enterDaJanela(),
         .membro = &OrdemDeServico::data,
         .falta = "Por favor, selecione um data."},
        {.coluna = colunaDe::botao(CmdData)},
    };
}

namespace {

// A box's or label's text; a masked box's keeps its literals and prompts.
QString textoDe(const QWidget* controle) {
    if (const auto* mascara = qobject_cast<const ui::MaskEdBox*>(controle)) return mascara->text();
    // Labels and line edits both expose Qt's "text" property, so a row need not say which kind it
    // holds. A control without that property gives an empty string.
    return controle->property("text").toString();
}

ColunasDoRegistro soColunas(const std::vector<CabecalhoDaOrdem::Linha>& linhas) {
    ColunasDoRegistro colunas;
    for (const CabecalhoDaOrdem::Linha& l : linhas) colunas.push_back(l.coluna);
    return colunas;
}

}  // namespace

ColunasDoRegistro CabecalhoDaOrdem::colunas() const { return soColunas(linhas()); }

ColunasDoRegistro CabecalhoDaOrdem::colunasDaData() const { return soColunas(linhasDaData()); }

void CabecalhoDaOrdem::exigeCadastrados() {
    ExigeCadastradosEm(*this);
    ExigeECompletaCadastrado(clientes_, QStringLiteral("Cliente1"), *TxtCliente, 4,
                             QStringLiteral("Atenção!!! Este cliente não está cadastrado"),
                             [this] { TxtDescCliente->setText(clientes_[QStringLiteral("Nome")].toString()); });
}

bool CabecalhoDaOrdem::VerificaCampos() {
    // The customer is settled before any empty box is looked for; when leGuardado answers false,
    // the check ends here without a further message.
    if (!cliente_->leGuardado()) return false;
    // The date is asked for first, wherever Tab reaches it.
    for (const std::vector<Linha>& tabela : {linhasDaData(), linhas()}) {
        for (const Linha& l : tabela) {
            if (!l.falta) continue;
            const auto* mascara = qobject_cast<const ui::MaskEdBox*>(l.coluna.controle);
            const QString texto = textoDe(l.coluna.controle);
            // A masked box with nothing typed still returns its literals and prompts, so isEmpty
            // would never be true for it and the text is compared with emptyText instead. The test
            // only asks whether something was entered, not whether it is valid.
            if (mascara ? texto != mascara->emptyText() : !texto.isEmpty()) continue;
            Avisa(QString::fromUtf8(l.falta), 64, false);
            l.coluna.controle->setFocus();
            return false;
        }
    }
    return true;
}

void CabecalhoDaOrdem::preenche(OrdemDeServico& ordem) const {
    for (const std::vector<Linha>& tabela : {linhas(), linhasDaData()}) {
        for (const Linha& l : tabela) {
            // The type of the member pointer decides how the text is stored: as it stands for a
            // QString, converted for a QDate, where a null from DataOuNulo becomes an invalid
            // date. Rows without a member match neither branch, so their text is dropped.
            const QString texto = textoDe(l.coluna.controle);
            if (const auto* membro = std::get_if<QString OrdemDeServico::*>(&l.membro))
                ordem.**membro = texto;
            else if (const auto* data = std::get_if<QDate OrdemDeServico::*>(&l.membro))
                ordem.**data = DataOuNulo(texto).toDate();
        }
    }
}

// Putting a different text into a box fires its textChanged, so after liga the window also
// receives ordemAlterada while an order is merely being shown. A caller that tracks changes has to
// reset its mark after this call, not before.
void CabecalhoDaOrdem::mostra(const OrdemDeServico& ordem) {
    for (const Linha& l : linhas()) {
        if (const auto* membro = std::get_if<QString OrdemDeServico::*>(&l.membro)) {
            const QString& valor = ordem.**membro;
            l.coluna.controle->setProperty("text", l.mostrado ? l.mostrado(valor) : valor);
        }
    }
    // ordem.data is not read here. If the user leaves the box alone, preenche later stores today's
    // date in the order.
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    const struct {
        ui::TextBox* nome;
        const char *campo, *tabela, *chave;
        QString OrdemDeServico::*codigo;
    } nomes[] = {
        {TxtDescVeiculo, "Caminhao", "Veiculo", "Placa", &OrdemDeServico::veiculo},
        {TxtDescCliente, "Nome", "Clientes", "Codigo", &OrdemDeServico::cliente},
        {TxtDescVendedor, "Nome", "Vendedor", "Codigo", &OrdemDeServico::vendedor},
    };
    // The names come after the codes because emptying TxtCliente also clears TxtDescCliente. Names
    // are not part of the order; they are looked up by code each time, and a code that is not
    // found gives an empty name.
    for (const auto& n : nomes)
        n.nome->setText(BuscaCampo(QString::fromLatin1(n.campo), QString::fromLatin1(n.tabela),
                                   QString::fromLatin1(n.chave), ordem.*n.codigo, QString())
                            .toString());
}

void CabecalhoDaOrdem::ativaLegendas(bool ativa) {
    for (QWidget* rotulo : std::initializer_list<QWidget*>{LblVeiculo, LblKilometragem, LblData, MovData, LblCliente,
                                                           LblVendedor})
        rotulo->setEnabled(ativa);
}

void CabecalhoDaOrdem::abre() {
    caixas_.abre();
    // Opened without an index, since each search names its own: Cliente1 for the code, Cliente2
    // for the name.
    Sessao().BancoDados.openTableOrDefer(clientes_, QStringLiteral("Clientes"));
}

// ---- vehicle, salesman, date and kilometres -----------------------------------------------------------

void CabecalhoDaOrdem::liga(Janela& janela) {
    // Set before anything is connected, because the textChanged handlers below call janela_
    // without testing it. The window must already have created the control that aposVendedor
    // returns, as it is read only once, here.
    janela_ = &janela;
    QWidget* aposVendedor = janela.aposVendedor();
    auto [veiculo, nomeVeiculo] = caixas_.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, VeiculoDaOrdem());
    veiculo->anterior = TxtData;
    // The date box needs its own test for emptiness: its text holds the mask even when nothing was
    // typed.
    veiculo->anteriorVazia = [this] { return TxtData->text() == TxtData->emptyText(); };
    veiculo->proximas = {TxtKilometragem};
    nomeVeiculo->proxima = nomeVeiculo->aposCadastro = TxtKilometragem;
    // A plate already chosen for a vehicle of exactly this name stays; any
    // other gives way to the first vehicle of the name.
    nomeVeiculo->aoEncontrar = [this](const QString& placa) {
        const QVariant nome = BuscaCampo(QStringLiteral("caminhao"), QStringLiteral("Veiculo"), QStringLiteral("placa"),
                                         CodigoDaCaixa(*TxtVeiculo), QVariant());
        // Suppose plates P1 and P2 belong to vehicles of the same name and the search finds P1.
        // With P2 in the box, the name read for P2 equals the one typed and P2 stays; with an
        // empty box, or the plate of a vehicle named otherwise, P1 is put in.
        if (TxtVeiculo->text().isEmpty() || nome.toString() != TxtDescVeiculo->text()) TxtVeiculo->setText(placa);
    };

    auto [vendedor, nomeVendedor] = caixas_.liga(TxtVendedor, TxtDescVendedor, CmdVendedor, VendedorDaOrdem());
    vendedor->anterior = TxtCliente;
    vendedor->proximas = {aposVendedor};
    nomeVendedor->guarda = TxtCliente;
    nomeVendedor->proxima = aposVendedor;

    LigaData(*TxtData, TxtCliente);
    connect(CmdData, &QPushButton::clicked, this, [this] {
        // When no date is chosen the focus returns from the button to the date box.
        if (!EscolheDataEVaiPara(*TxtData, TxtCliente)) TxtData->setFocus();
    });
    LigaKilometragem(*TxtKilometragem, TxtCliente);
    ExigeAnterior(*TxtKilometragem, TxtVeiculo);
    ligaFluxoDeEntrada(*this, colunas());
    // What is typed into the order's columns is a change; the date is offered
    // anew whenever an order is shown.
    for (const ColunaDoRegistro& c : colunas())
        if (auto* caixa = qobject_cast<ui::TextBox*>(c.controle); caixa && c.tipo == TipoColuna::Texto)
            connect(caixa, &QLineEdit::textChanged, this, [this] { janela_->ordemAlterada(); });
    // Qt calls slots in the order they were connected, so when the customer's code is emptied the
    // window hears ordemAlterada before the name and the limit are cleared.
    ligaCliente();
    // Handlers such as TxtCliente_KeyPress and CmdCliente_Click are found by name, so each must
    // keep matching the object name given to its control in the constructor.
    ui::connectHandlersByName(*this);
}

bool CabecalhoDaOrdem::teclaDeFuncao(int keyCode, Qt::KeyboardModifiers shift) {
    // F2 counts only without a modifier and with the focus in the date box; any other key returns
    // false and is left to the caller. The key is reported as handled even when no date is chosen.
    if (shift != Qt::NoModifier || keyCode != ui::vbKeyF2 || window()->focusWidget() != TxtData) return false;
    EscolheDataEVaiPara(*TxtData, TxtCliente);
    return true;
}

// ---- customer ----------------------------------------------------------------------------------------------

void CabecalhoDaOrdem::ligaCliente() {
    AceitaNumeros(*TxtCliente, false);
    // The two boxes empty each other. Clearing the name clears the code, whose handler then finds
    // the name already empty and resets LimiteVenda; clearing an empty box emits no signal, so the
    // exchange ends there. Emptying either box therefore also drops the limit, while changing a
    // code to another one leaves it until the new customer is checked.
    connect(TxtCliente, &QLineEdit::textChanged, this, [this] {
        if (!TxtCliente->text().isEmpty()) return;
        TxtDescCliente->clear();
        LimiteVenda = Currency();
    });
    connect(TxtDescCliente, &QLineEdit::textChanged, this, [this] {
        if (TxtDescCliente->text().isEmpty()) TxtCliente->clear();
    });
}

void CabecalhoDaOrdem::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter only settles whether the code exists. Completeness and restrictions are checked when
    // the focus moves on and TxtCliente_LostFocus runs, so the branch for a customer found need
    // not call clienteAceito.
    switch (ProcuraCodigoDoCliente(clientes_, *TxtCliente, *TxtDescCliente)) {
    case CodigoDigitadoCliente::Vazio: TxtDescCliente->setFocus(); return;
    case CodigoDigitadoCliente::Achado: TxtVendedor->setFocus(); return;
    // Unread, the customer may well be stored: nothing is asked, the code stays.
    case CodigoDigitadoCliente::SemResposta: cliente_->naoLida(); return;
    case CodigoDigitadoCliente::NaoCadastrado: break;
    }
    // With nullptr as the next control, cadastraCliente fills the boxes but moves the focus
    // nowhere.
    if (Avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"), 36, false) == ui::vbYes)
        cadastraCliente(TxtCliente, nullptr);
    else
        TxtCliente->clear();
}

void CabecalhoDaOrdem::TxtCliente_LostFocus() {
    // An empty box can be left without a message; VerificaCampos asks for the customer later.
    if (!TxtCliente->text().isEmpty()) cliente_->confere();
}

ConferidaAoSair::Conferencia CabecalhoDaOrdem::confereCliente() {
    const CodigoDigitadoCliente achado = ProcuraCodigoDoCliente(clientes_, *TxtCliente, *TxtDescCliente);
    if (achado == CodigoDigitadoCliente::SemResposta) return ConferidaAoSair::Conferencia::NaoLida;
    if (achado == CodigoDigitadoCliente::NaoCadastrado) {
        Avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado"), 16, false);
        TxtCliente->clear();
        TxtCliente->setFocus();
        return ConferidaAoSair::Conferencia::Recusada;
    }
    clienteAceito(TxtCliente, TxtCliente);
    // clienteAceito empties the box it is given when it refuses, so the text left in TxtCliente
    // tells the outcome.
    return TxtCliente->text().isEmpty() ? ConferidaAoSair::Conferencia::Recusada : ConferidaAoSair::Conferencia::Aceita;
}

void CabecalhoDaOrdem::TxtDescCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescCliente->text().isEmpty()) {
        // Enter on an empty name opens the lookup instead of searching; if nobody is chosen the
        // focus stays here.
        if (ClienteDaPesquisa(clientes_, *TxtCliente, *TxtDescCliente)) TxtVendedor->setFocus();
        return;
    }
    const Resposta resposta = ProcuraCliente(clientes_, QStringLiteral("Cliente2"), TxtDescCliente->text());
    if (resposta == Resposta::Encontrado) {
        // The code is filled in before the focus moves, and leaving the box makes
        // TxtDescCliente_LostFocus search again and check the customer's restrictions.
        TxtCliente->setText(CodigoDigitado(clientes_["Codigo"].toString(), 4));
        TxtVendedor->setFocus();
        return;
    }
    // The search failed, which says nothing about the customer, so the typed name is kept and
    // registration is not offered.
    if (resposta == Resposta::SemResposta) return;
    const bool cadastra =
        Avisa(QStringLiteral("Atenção!!! Não existe cliente cadastrado com este nome. Deseja cadastrar?"), 36, false) ==
        ui::vbYes;
    // Cleared whatever the answer was; through textChanged this empties the code as well, so no
    // earlier customer's code stays beside a name that was not found.
    TxtDescCliente->clear();
    if (cadastra) cadastraCliente(TxtDescCliente, TxtVendedor);
}

void CabecalhoDaOrdem::TxtDescCliente_LostFocus() {
    if (TxtDescCliente->text().isEmpty()) return;
    // Two customers of one name: the first of them in name order.
    if (const Resposta resposta = ProcuraCliente(clientes_, QStringLiteral("Cliente2"), TxtDescCliente->text());
        resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        Avisa(QStringLiteral("Atenção!!! Não existe cliente cadastrado com este nome."), 16, false);
        TxtDescCliente->clear();
        TxtDescCliente->setFocus();
        return;
    }
    // The code must be in its box before clienteAceito is called, because both of its checks read
    // the customer from TxtCliente and not from the name.
    TxtCliente->setText(CodigoDigitado(clientes_["Codigo"].toString(), 4));
    clienteAceito(TxtDescCliente, TxtDescCliente);
}

void CabecalhoDaOrdem::CmdCliente_Click() {
    switch (EscolheCliente(clientes_, *TxtCliente, *TxtDescCliente)) {
    case ClienteEscolhido::Nenhum: TxtDescCliente->setFocus(); return;
    // Gone since the lookup listed it: the boxes keep what they held.
    case ClienteEscolhido::NaoCadastrado: TxtVendedor->setFocus(); return;
    case ClienteEscolhido::Achado: break;
    }
    // A customer picked from the lookup passes the same checks as a typed one; on refusal
    // clienteAceito has already put the focus back on the code box.
    if (clienteAceito(TxtCliente, TxtCliente)) TxtVendedor->setFocus();
}

// The registry opened for a customer not yet stored; a customer saved there
// fills both boxes, and from the name box the focus moves on.
void CabecalhoDaOrdem::cadastraCliente(ui::TextBox* origem, QWidget* depois) {
    origem->clear();
    Session& sessao = Sessao();
    // Cleared before the registry opens, so that a code found afterwards comes from this visit and
    // not from an earlier choice, and cleared again once read, so that it is not taken up
    // elsewhere.
    sessao.CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("FrmCliente"));
    const QString codigo = CodigoDigitado(sessao.CodigoSelecionadoCliente, 4);
    sessao.CodigoSelecionadoCliente.clear();
    // This search also places clientes_ on the new customer, whose name is read from it below. If
    // nothing was saved or the search fails, the boxes stay empty.
    if (codigo.isEmpty() || ProcuraCliente(clientes_, QStringLiteral("Cliente1"), codigo) != Resposta::Encontrado)
        return;
    TxtCliente->setText(codigo);
    TxtDescCliente->setText(clientes_["Nome"].toString());
    if (depois) depois->setFocus();
}

// The customer in the boxes stays only with a complete record and no sale
// restriction; a refused one empties `esvazia`, which takes the focus back.
bool CabecalhoDaOrdem::clienteAceito(ui::TextBox* esvazia, QWidget* foco) {
    // The record is checked first, and an incomplete one never reaches ClienteBloqueado. That call
    // does more than answer: it sets LimiteVenda even for a customer it accepts. On refusal,
    // clearing either box empties the other too and resets the limit.
    if (VerificaCadastroCliente() && !ClienteBloqueado(CodigoDaCaixa(*TxtCliente))) return true;
    esvazia->clear();
    foco->setFocus();
    return false;
}

bool CabecalhoDaOrdem::VerificaCadastroCliente() {
    // Each round reads the record again, so what was changed in the registry counts at once. The
    // loop ends when the city is acceptable, the user declines, the box is empty or the customer
    // cannot be found or read.
    for (;;) {
        if (ProcuraCliente(clientes_, QStringLiteral("Cliente1"), CodigoDaCaixa(*TxtCliente)) != Resposta::Encontrado)
            return false;
        const QVariant cidade = clientes_["Cidade"].value();
        const QString texto = cidade.toString().trimmed();
        // A null city is accepted; an empty one, one of spaces only or a lone "." counts as
        // incomplete and brings up the question.
        if (cidade.isNull() || (!texto.isEmpty() && texto != QStringLiteral("."))) return true;
        if (Avisa(QStringLiteral("Atenção!!!\r\rO cadastro deste cliente está incompleto. Atualize-o e preencha no "
                                 "mínimo os campos referente ao endereço e a cidade.\r\rDeseja atualizar os dados "
                                 "deste cliente agora?"),
                  36, false) != ui::vbYes)
            return false;
        Sessao().CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("FrmCliente"));
        if (TxtCliente->text().isEmpty()) return false;
    }
}

bool CabecalhoDaOrdem::dentroDoLimite(const Currency& total) const {
    // A limit of zero or less means there is none. The limit itself is still allowed: with 500.00,
    // a total of 500.00 passes and 500.01 is refused with the message.
    if (LimiteVenda <= Currency() || total <= LimiteVenda) return true;
    Avisa(QStringLiteral("Existe restrição de ordem de serviço para este cliente.\rO valor da ordem de serviço deve ser "
                         "no máximo de R$ ") +
              LimiteVenda.toString(2, true) + u'.',
          16, false);
    return false;
}

bool CabecalhoDaOrdem::ClienteBloqueado(const QString& cliente) {
    // Kept as a lambda because the row may be read twice, the second time after a message has been
    // on screen.
    const auto leBloqueio = [&cliente] {
        return Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT Liberado, Valor FROM Bloqueio WHERE Codigo = ?"), {cliente});
    };
    db::Recordset bloqueio = leBloqueio();
    // No limit found leaves none: a limit never passes to the next customer.
    LimiteVenda = Currency();
    if (bloqueio.eof()) return false;
    const auto limite = [](db::Recordset& rs) { return Currency::parse(rs["Valor"].toString().trimmed()); };
    if (!bloqueio["Liberado"].toBool()) {
        Avisa(QStringLiteral("Atenção!!! Exite restrições de venda para este cliente."), 16, false);
        // No release step is offered here: the row is read again as it stands.
        bloqueio = leBloqueio();
        if (bloqueio.eof()) return true;
        LimiteVenda = limite(bloqueio).value_or(Currency());
        return !bloqueio["Liberado"].toBool();
    }
    const auto valor = limite(bloqueio);
    // A released customer without a positive amount buys without limit; LimiteVenda is already
    // zero from above.
    if (!valor || *valor <= Currency()) return false;
    Avisa(QStringLiteral("Atenção!!! Devido a bloqueio na ficha do cliente o valor limite de venda para este cliente é "
                         "de R$ ") +
              valor->toString(2, true) + u'.',
          64, false);
    // The customer is accepted here, but the limit stays behind: with a Valor of 1000,
    // dentroDoLimite later refuses an order of 1200.
    LimiteVenda = *valor;
    return false;
}
