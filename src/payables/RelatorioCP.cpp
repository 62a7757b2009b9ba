/*
 * Describes the nine payables reports as data and runs them all through one walk of ContaPagar.
 * criaMembros builds a Membro per report, with its indexes, filter, columns and cells, and
 * membro() hands it out by enumerator. Percorre sets the report's index and passes each row to
 * Percurso, which skips those Listado refuses and sends headings, titles and totals to a Destino,
 * the screen list or NoPapel. A group is recognised only by a change of key between one listed row
 * and the next, so the index must keep a group's titles together. The tables are function statics,
 * shared by reference after first use.
 */
#include "payables/RelatorioCP.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/ConfiguracaoDoCodigo.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

using namespace relatorio;

namespace relcp {

namespace {

const QString Contagem = QStringLiteral("##,###0");
const QString Quantia = QStringLiteral("###,##0.00");
const QString Data = QStringLiteral("dd/mm/yyyy");
// Width of a printed line in characters. It sets the dashed separators and also the text NoPapel
// measures to scale the page, so changing it changes the size of the print.
constexpr int Largura = 119;
constexpr int LinhasPorPagina = 75;

using C = Celula;
using T = Celula::Tipo;
using Colunas = std::vector<Membro::Coluna>;

// Controle has no width and is copied as stored, so its length shifts the cells after it. The date
// cells name no width either, because celula() gives each date 10 characters.
const C Controle{"", "Controle", T::Cru};
const C Documento{"  ", "Documento", T::Direita, 15};
const C Vencimento{"  ", "Data", T::Data};
const C Pagamento{"  ", "DataPagamento", T::Data};

// The paid titles end their lines with the interest and the amount paid.
std::vector<Celula> pagos(std::vector<Celula> celulas, int largura) {
    // Juros always goes in just before ValorPago, both with the same width. porDia relies on this
    // order when it changes the Juros cell by its position.
    celulas.push_back({"  ", "Juros", T::Quantia, largura});
    celulas.push_back({"  ", "ValorPago", T::Quantia, largura});
    return celulas;
}

Parte parte(const char* campo, ConfiguracaoCaixa registro, const char* legenda, const char* todos, const char* uma,
            const char* semCodigo, const char* rotulo, int coluna, const char* juncao, bool negrito = true) {
    // The field name also yields the control names: "Empresa" gives TxtEmpresa and LblDescEmpresa,
    // while "Grupo" gives TxTGrupo with its capital T. The same name reads the code from
    // ContaPagar, and with "Desc" before it the description, so it must match the table's fields.
    // The captions are decoded as UTF-8 because some hold accented letters, which Latin-1 decoding
    // would garble.
    const QString nome = QString::fromLatin1(campo);
    return {nome,
            std::move(registro),
            (nome == QStringLiteral("Grupo") ? QStringLiteral("TxT") : QStringLiteral("Txt")) + nome,
            "LblDesc" + nome,
            QString::fromUtf8(legenda),
            QString::fromUtf8(todos),
            QString::fromUtf8(uma),
            QString::fromUtf8(semCodigo),
            QString::fromUtf8(rotulo),
            coluna,
            QString::fromLatin1(juncao),
            negrito};
}

// The open titles' header names the group in plain type, the paid ones' in bold.
const Parte& grupo(bool negrito) {
    static const auto cria = [](bool emNegrito) {
        return parte("Grupo",
                     CaixaDoCodigo(QStringLiteral("GrupoF"), QStringLiteral("GrupoF1"), QStringLiteral("Descricao"), 4,
                                   QStringLiteral("PesquisaGrupoFA"), &Session::CodigoSelecionadoGrupoFA,
                                   QStringLiteral("Atenção!!! Este Grupo não existe no arquivo.")),
                     "Grupo.........:", "Todos os Grupos ", "Selecionar  Grupo",
                     "Atenção!!! Você deve selecionar um grupo.", "Grupo.: ", 9, "  ", emNegrito);
    };
    // Both variants are built once and live until the program ends, which matters because each
    // group report's Membro keeps a pointer to one of them.
    static const Parte aberto = cria(false), pago = cria(true);
    return negrito ? pago : aberto;
}

// The reports by date: the open titles by due date and by entry date, the
// paid ones by payment date.
std::vector<Membro> porDia() {
    // Makes a supplier cell of the given width, since paper and screen show the same field at
    // different widths.
    const auto fornecedorE = [](int largura) { return C{"  ", "DescFornecedor", T::Texto, largura}; };
    Membro v{
        .relatorio = Relatorio::Vencimento,
        .selecao = QStringLiteral("RelTituloPagarCP"),
        .video = QStringLiteral("RelTituloPagarVideoCP"),
        .rotulo = QStringLiteral("Títulos a Pagar por Vencimento"),
        .palavra = QStringLiteral("vencimento."),
        .indiceCarga = QStringLiteral("ContaPagar3"),
        .indiceExistencia = QStringLiteral("ContaPagar3"),
        .indicePercurso = QStringLiteral("ContaPagar3"),
        .campoData = QStringLiteral("Data"),
        .baixado = QStringLiteral("N"),
        .tituloPapel = QStringLiteral("Relatório de Títulos a Pagar por Data de Vencimento. "),
        .tituloTela = QStringLiteral("Relatório de Títulos a Vencer. De "),
        .trabalho = QStringLiteral("Títulos a Pagar por Vencimento"),
        .colunas = {{2, "Ctrl"}, {10, "Documento"}, {28, "Tipo Doc"}, {55, "Fornecedor"}, {85, "Empresa"},
                    {100, "Emissão"}, {113, "Valor"}},
        .colunasTela = {{1, "Ctrl"}, {8, "Documento"}, {25, "Tipo Doc"}, {42, "Fornecedor"}, {71, "Empresa"},
                        {88, "Emissão"}, {99, "Valor"}},
        .linhaPapel = {Controle, Documento, {"  ", "DescTipoDoc", T::Texto, 15}, fornecedorE(38),
                       {"  ", "DescEmpresa", T::Texto, 15}, {"  ", "Emissao", T::Data}, {" ", "Valor", T::Quantia, 10}},
        .totalPapel = {0, 77, 13},
        .totalTela = {0, 66, 13},
    };
    // The screen line is the paper line with the supplier cut from 38 to 27 characters. Index 3 is
    // the supplier's place after Controle, Documento and DescTipoDoc, so a cell added before it
    // moves that index.
    v.linhaTela = v.linhaPapel;
    v.linhaTela[3] = fornecedorE(27);

    // Copied once v is complete: whatever is not set again below, such as the "N" in baixado,
    // comes from the due-date report, and a change to v reaches this report too.
    Membro e = v;
    e.relatorio = Relatorio::Entrada;
    e.selecao = QStringLiteral("RelEntDiaCP");
    e.video = QStringLiteral("RelEntDiaVideoCP");
    e.rotulo = QStringLiteral("Entradas do Dia");
    e.palavra = QStringLiteral("processamento.");
    e.indiceCarga = e.indiceExistencia = e.indicePercurso = QStringLiteral("ContaPagar4");
    e.campoData = QStringLiteral("Processamento");
    e.tituloPapel = QStringLiteral("Relatório de Títulos a Pagar por Data de Entrada. ");
    e.tituloTela = QStringLiteral("Relatório de Títulos por Data de Entrada. Período de ");
    e.trabalho = QStringLiteral("Títulos a Pagar por Data de Entrada");
    e.colunas = {{2, "Ctrl"}, {10, "Documento"}, {35, "Fornecedor"}, {76, "Empresa"}, {93, "Vencimento"}, {113, "Valor"}};
    e.colunasTela = {{1, "Ctrl"}, {8, "Documento"}, {25, "Fornecedor"}, {67, "Empresa"}, {84, "Vencimento"}, {96, "Valor"}};
    // Paper and screen differ here only in the company's width, 26 against 15 characters.
    const auto entrada = [&](int empresa) {
        return std::vector<Celula>{Controle, Documento, fornecedorE(40), {"  ", "DescEmpresa", T::Texto, empresa},
                                   Vencimento, {"  ", "Valor", T::Quantia, 13}};
    };
    e.linhaPapel = entrada(26);
    e.linhaTela = entrada(15);
    e.totalPapel = {0, 78, 13, QStringLiteral("Títulos:")};
    e.totalTela = {0, 54, 13};
    e.larguraTela = 110;
    e.vazioTela = QStringLiteral(" ");
    e.textoFechar = QStringLiteral("Fecha");

    // Also starts from v, not from e. The indexes for loading and for the existence test stay
    // ContaPagar3, and only the walk uses ContaPagar8, since the day headings need the titles in
    // payment order.
    Membro p = v;
    p.relatorio = Relatorio::Pagamento;
    p.selecao = QStringLiteral("RelTituloPagoCP");
    p.video = QStringLiteral("RelTituloPagoVideoCP");
    p.rotulo = QStringLiteral("Títulos Pagos por Pagamento");
    p.palavra = QStringLiteral("pagamento.");
    p.indicePercurso = QStringLiteral("ContaPagar8");
    p.campoData = QStringLiteral("DataPagamento");
    p.baixado = QStringLiteral("S");
    p.tituloPapel = QStringLiteral("Relatório de Títulos Pagos por Data de Pagamento. ");
    p.tituloTela = QStringLiteral("Relatório de Títulos Vencidos. De ");
    p.trabalho = QStringLiteral("Títulos Pagos por Data de Pagamento");
    p.colunas = {{2, "Ctrl"},        {10, "Documento"}, {41, "Fornecedor"}, {71, "Empresa"},
                 {87, "Vencimento"}, {101, "Juros"},    {109, "Valor Pago"}};
    p.colunasTela = {{1, "Ctrl"}, {8, "Documento"}, {25, "Fornecedor"}, {54, "Empresa"}, {76, "Vencimento"},
                     {87, "Juros"}, {99, "Valor Pago "}};
    const auto pagamento = [&](int fornecedor) {
        std::vector<Celula> l = pagos({Controle, Documento, fornecedorE(fornecedor),
                                       {"  ", "DescEmpresa", T::Texto, 20}, Vencimento},
                                      10);
        // Index 5 is the Juros cell that pagos() appended after the five cells given. It gets one
        // blank before it instead of two.
        l[5].antes = " ";
        return l;
    };
    p.linhaPapel = pagamento(38);
    p.linhaTela = pagamento(27);
    p.totalPapel = {25, 26, 13};
    p.totalTela = {20, 20, 13};
    p.subidaAoCentrar = 200;
    return {v, e, p};
}

// What the reports by account group and subgroup share, open or paid:
// their names, indexes and titles.
Membro porGrupo(bool pago) {
    // The same text serves as the window's heading and as the name of the print job.
    const QString titulos = QStringLiteral("Títulos ") + (pago ? "Pagos" : "a Pagar") + " por Grupo";
    return {
        .relatorio = pago ? Relatorio::GrupoPago : Relatorio::Grupo,
        .selecao = pago ? QStringLiteral("RelGrupoBxCP") : QStringLiteral("RelGrupoABCP"),
        .video = pago ? QStringLiteral("RelGrupoBxVideoCP") : QStringLiteral("RelGrupoAbVideoCP"),
        .rotulo = titulos,
        .palavra = QStringLiteral("vencimento."),
        .indiceCarga = pago ? QStringLiteral("contapagar1") : QStringLiteral("ContaPagar1"),
        .indiceExistencia = pago ? QStringLiteral("Contapagar12") : QStringLiteral("ContaPagar12"),
        .indicePercurso = pago ? QStringLiteral("ContaPagar21") : QStringLiteral("ContaPagar18"),
        .campoData = pago ? QStringLiteral("DataPagamento") : QStringLiteral("Data"),
        .baixado = pago ? QStringLiteral("S") : QStringLiteral("N"),
        .tituloPapel = QStringLiteral("Relátorio de Titulos ") + (pago ? "Pagos" : "a Pagar") + " por Grupo. ",
        .tituloTela = QStringLiteral("Relatório de Contas ") + (pago ? "Pagas" : "a Pagar") + " por Grupo. Período ",
        .trabalho = titulos,
        .agrupamento = Agrupamento::PorGrupo,
        .parte = &grupo(pago),
    };
}

// The open titles by account group and subgroup.
Membro grupoAberto() {
    const auto linha = [](bool papel) {
        // The screen line drops the company. Erasing index 4 moves the date into its place, so the
        // next statement, which gives index 4 two leading blanks, reaches the date and must stay
        // after the erase.
        std::vector<Celula> l{{"", "Controle", T::Cru},          {" ", "Documento", T::Direita, 15},
                              {" ", "DescTipoDoc", T::Texto, 15}, {" ", "DescFornecedor", T::Texto, 40},
                              {" ", "DescEmpresa", T::Texto, 18}, {" ", "Data", T::Data},
                              {" ", "Valor", T::Quantia, 10}};
        if (!papel) {
            l.erase(l.begin() + 4);
            l[4].antes = "  ";
        }
        return l;
    };
    Membro m = porGrupo(false);
    m.colunaData = 50;
    m.colunas = {{1, "Ctrl"}, {10, "Documento"}, {26, "Tipo Doc"}, {50, "Fornecedor"}, {80, "Empresa"},
                 {99, "Vencimento"}, {114, "Valor"}};
    m.colunasTela = {{1, "Ctrl"}, {7, "Documento"}, {23, "Tipo Doc"}, {39, "Fornecedor"}, {81, "Vencimento"},
                     {92, "Valor"}};
    m.linhaPapel = linha(true);
    m.linhaTela = linha(false);
    m.totalPapel = {0, 80, 10};
    m.totalTela = {0, 62, 10};
    m.larguraTela = 101;
    m.focoEscolhe = false;
    return m;
}

// What the reports by company and by supplier share, open or paid: their
// names, indexes and titles, and how their windows answer.
Membro porParte(const Parte& parte, bool pago) {
    // Compares addresses, not contents. ParteDaEmpresa() returns the same static object each time,
    // so callers must pass that very reference; a copy of it would be taken for the supplier.
    const bool porEmpresa = &parte == &ParteDaEmpresa();
    const QString quem = parte.campo;
    // For the paid titles by company this gives "RelEmpBx", which becomes RelEmpBxCP for the
    // selection window and RelEmpBxVideoCP for the screen window.
    const QString janela = QStringLiteral("Rel") + (porEmpresa ? "Emp" : "Forn") + (pago ? "Bx" : "Ab");
    const QString titulos = QStringLiteral("Títulos ") + (pago ? "Pagos" : "a Pagar") + " por " + quem;
    // Both tables are read as [porEmpresa][pago], with false as 0 and true as 1, so the supplier
    // is the first row and the open titles the first column. Paid titles by company, [1][1], give
    // EmpresaPago and the index ContaPagar20. A change to the order of one table has to be made in
    // the other.
    const Relatorio porEmpresaOuFornecedor[2][2] = {{Relatorio::FornecedorAberto, Relatorio::FornecedorPago},
                                                    {Relatorio::EmpresaAberto, Relatorio::EmpresaPago}};
    const char* percurso[2][2] = {{"ContaPagar16", "ContaPagar19"}, {"ContaPagar17", "ContaPagar20"}};
    return {
        .relatorio = porEmpresaOuFornecedor[porEmpresa][pago],
        .selecao = janela + "CP",
        .video = janela + "VideoCP",
        .rotulo = titulos,
        .palavra = pago ? QStringLiteral("pagamento.") : QStringLiteral("vencimento."),
        .indiceCarga = QStringLiteral("ContaPagar1"),
        .indiceExistencia = !porEmpresa ? QStringLiteral("Contapagar6")
                                        : (pago ? QStringLiteral("Contapagar14") : QStringLiteral("Contapagar7")),
        .indicePercurso = QString::fromLatin1(percurso[porEmpresa][pago]),
        .campoData = pago ? QStringLiteral("DataPagamento") : QStringLiteral("Data"),
        .baixado = pago ? QStringLiteral("S") : QStringLiteral("N"),
        .tituloPapel = "Relátorio de " + titulos + ". ",
        .tituloTela = QStringLiteral("Relatório de Contas ") + (pago ? "Pagas" : "a Pagar") + " por " + quem +
                      ". Período de ",
        .trabalho = titulos,
        .agrupamento = Agrupamento::PorParte,
        .parte = &parte,
        .brancosAntesDaFolha = 1,
        .pontosDaSegundaLinha = 9,
        .textoFechar = porEmpresa ? QStringLiteral("Fecha") : QStringLiteral("Fechar"),
        .subidaAoCentrar = porEmpresa ? 200 : 0,
        .abreBanco = porEmpresa && !pago,
        .enterNaCaixa = !porEmpresa ? EnterNaCaixa::Segue : (pago ? EnterNaCaixa::SaiAntes : EnterNaCaixa::Consome),
        .achadaAoSairAvanca = porEmpresa,
        .dataEsperaCodigo = !(porEmpresa && pago),
    };
}

// The open titles of one company or supplier, or of all grouped by them.
Membro abertoPor(const Parte& parte) {
    const bool porEmpresa = &parte == &ParteDaEmpresa();
    // A report by company names the supplier on each title, and a report by supplier names the
    // company; the one grouped by already stands in the heading.
    const QString outro = porEmpresa ? QStringLiteral("Fornecedor") : QStringLiteral("Empresa");
    const C outraParte{"  ", porEmpresa ? "DescFornecedor" : "DescEmpresa", T::Texto, 30};
    const C valor{"  ", "Valor", T::Quantia, 10};
    const C tipo{"  ", "DescTipoDoc", T::Texto, 15};
    Membro m = porParte(parte, false);
    m.colunaFolha = porEmpresa ? 105 : 108;
    m.colunas = {{1, "Ctrl"},   {10, "Documento"},  {28, "Tipo Doc"}, {porEmpresa ? 50 : 54, outro},
                 {porEmpresa ? 81 : 80, "Grupo"}, {98, "Vencimento"}, {113, "Valor"}};
    m.colunasTela = {{1, "Ctrl"}, {8, "Documento"}, {25, "Tipo Doc"}, {42, outro}, {74, "Vencimento"}, {86, "Valor"}};
    // Only the paper line has room for the group's description. The screen line leaves it out, so
    // its headings have no "Grupo" column either.
    m.linhaPapel = {Controle, Documento, tipo, outraParte, {"  ", "DescGrupo", T::Texto, 22}, Vencimento, valor};
    m.linhaTela = {Controle, Documento, tipo, outraParte, Vencimento, valor};
    m.totalPapel = {0, 80, 10};
    m.totalTela = {0, 56, 10};
    m.larguraTela = 95;
    return m;
}

// The titles paid in the period, of one company or supplier, or of all
// grouped by them.
Membro pagoPor(const Parte& parte) {
    const bool porEmpresa = &parte == &ParteDaEmpresa();
    Membro m = porParte(parte, true);
    // The last four screen headings of the report by company. The report by supplier sets its own
    // positions further down, since its shorter lines put the dates elsewhere.
    const Colunas datas = {{57, "Vencimento"}, {69, "Pagamento"}, {81, "Juros"}, {93, "Valor Pago"}};
    if (porEmpresa) {
        m.colunas = {{1, "Ctrl"}, {10, "Documento"}, {40, "Fornecedor"}, {67, "Vencimento"},
                     {79, "Pagamento"}, {98, "Juros"}, {109, "Valor Pago"}};
        m.colunasTela = {{1, "Ctrl"}, {8, "Documento"}, {25, "Fornecedor"}};
        m.colunasTela.insert(m.colunasTela.end(), datas.begin(), datas.end());
        // Paper takes 40 characters of supplier and amounts of 13, the screen 30 and 10. The
        // amount widths match the last figure of totalPapel and totalTela below.
        const auto linha = [](int fornecedor, int quantia) {
            return pagos({Controle, Documento, {"  ", "DescFornecedor", T::Texto, fornecedor}, Vencimento, Pagamento},
                         quantia);
        };
        m.linhaPapel = linha(40, 13);
        m.linhaTela = linha(30, 10);
        m.totalPapel = {25, 25, 13};
        m.totalTela = {20, 20, 10};
        m.larguraTela = 102;
        return m;
    }
    // From here on the supplier's report: each title names its company and, on paper, also its
    // account group.
    m.colunas = {{1, "Ctrl"},        {10, "Documento"}, {32, "Empresa"}, {54, "Grupo"},
                 {70, "Vencimento"}, {82, "Pagamento"}, {98, "Juros"},   {109, "Valor Pago"}};
    m.colunasTela = {{1, "Ctrl"},       {8, "Documento"}, {25, "Empresa"},     {47, "Vencimento"},
                     {59, "Pagamento"}, {71, "Juros"},    {83, "Valor Pago "}};
    m.linhaPapel = pagos({Controle, Documento, {"  ", "DescEmpresa", T::Texto, 21}, {"  ", "DescGrupo", T::Texto, 20},
                          Vencimento, Pagamento},
                         12);
    m.linhaTela = pagos({Controle, Documento, {"  ", "DescEmpresa", T::Texto, 20}, Vencimento, Pagamento}, 10);
    m.totalPapel = {27, 26, 12};
    m.totalTela = {15, 15, 10};
    m.larguraTela = 92;
    return m;
}

// The titles paid in the period by account group and subgroup.
Membro grupoPago() {
    const C fornecedor30{"  ", "DescFornecedor", T::Texto, 30};
    Membro m = porGrupo(true);
    m.colunas = {{1, "Ctrl"},        {10, "Documento"}, {34, "Fornecedor"}, {61, "Empresa"},
                 {74, "Vencimento"}, {86, "Pagamento"}, {99, "Juros"},      {109, "Valor Pago"}};
    m.colunasTela = {{1, "Ctrl"},       {8, "Documento"}, {25, "Fornecedor"}, {57, "Vencimento"},
                     {69, "Pagamento"}, {81, "Juros"},    {93, "Valor Pago "}};
    m.linhaPapel =
        pagos({Controle, Documento, fornecedor30, {"  ", "DescEmpresa", T::Texto, 15}, Vencimento, Pagamento}, 10);
    // The screen line leaves out the company that the paper line shows, which is why colunasTela
    // has no "Empresa" either.
    m.linhaTela = pagos({Controle, Documento, fornecedor30, Vencimento, Pagamento}, 10);
    m.totalPapel = {29, 28, 10};
    m.totalTela = {20, 20, 10};
    m.larguraTela = 102;
    m.enterNaCaixa = EnterNaCaixa::SaiAntes;
    m.dataEsperaCodigo = false;
    return m;
}

// membro() uses the enumerator's value as an index into this list, so the order here must be the
// order of relcp::Relatorio. The three reports by date come first, at 0 to 2, the open ones by
// group, company and supplier follow at 3 to 5, and the paid ones by company, supplier and group
// close the list at 6 to 8. A new report needs its enumerator and its entry at the same place.
std::vector<Membro> criaMembros() {
    std::vector<Membro> membros = porDia();
    // m is taken by value because the elements of an initializer list are const; the move then
    // empties only that copy.
    for (Membro m : {grupoAberto(), abertoPor(ParteDaEmpresa()), abertoPor(ParteDoFornecedor()),
                     pagoPor(ParteDaEmpresa()), pagoPor(ParteDoFornecedor()), grupoPago()})
        membros.push_back(std::move(m));
    return membros;
}

QString texto(const db::Recordset& linha, const QString& campo) { return linha[campo].toString(); }

// Formats one field by its type, without the blanks in c.antes, which detalhe() adds. That lets
// cabecalho() and chave() use it for a bare date.
QString celula(const db::Recordset& l, const Celula& c) {
    const QString campo = QString::fromLatin1(c.campo);
    switch (c.tipo) {
    case T::Cru: return texto(l, campo);
    case T::Texto: return CelulaTexto(texto(l, campo), c.largura);
    case T::Direita: return CelulaDireita(texto(l, campo), c.largura);
    case T::Data: {
        // An empty date stays blank.
        const db::Field f = l[campo];
        // The width is fixed at 10, the length of dd/mm/yyyy, whatever c.largura says. A null date
        // goes through the same call with an empty text, so the columns after it keep their place.
        return CelulaTexto(f.isNull() ? QString() : FormataCampo(f.value(), Data), 10);
    }
    case T::Quantia: return CelulaNumero(l[campo].value(), Quantia, c.largura);
    }
    return {};
}

QString detalhe(const Membro& m, const db::Recordset& l, bool papel) {
    QString linha;
    for (const Celula& c : papel ? m.linhaPapel : m.linhaTela) linha += QString::fromLatin1(c.antes) + celula(l, c);
    return linha;
}

// The sums add each amount as its column shows it, to the cent; an empty
// amount adds nothing.
Currency comoMostrada(const db::Recordset& linha, const char* campo) {
    // Two amounts of 10.004 count as 10.00 each and add up to 20.00, as a reader adding the
    // printed column would find. Rounding only the sum, 20.008, would give 20.01.
    return linha[QString::fromLatin1(campo)].toCurrency().rounded(2);
}

QString codigo(const db::Recordset& l, const QString& campo, int digitos) {
    // The mask has one zero per digit, so with four digits the code 7 reads 0007. Grouping
    // compares these texts, so codes that look the same on the report fall in the same group.
    return FormataCampo(l[campo].value(), QString(digitos, u'0'));
}

// visita() calls this once per level for each listed title. The count t.titulos also tells the
// closing methods whether the level has anything to total.
void soma(const Membro& m, const db::Recordset& l, Totais& t) {
    ++t.titulos;
    if (m.pago()) {
        t.juros += comoMostrada(l, "Juros");
        t.valor += comoMostrada(l, "ValorPago");
    } else {
        t.valor += comoMostrada(l, "Valor");
    }
}

QString total(const Membro& m, const Totais& t, bool papel) {
    const FormaDoTotal& f = papel ? m.totalPapel : m.totalTela;
    // The count takes 7 characters. For the paid titles by payment date on paper, {25, 26, 13}
    // then puts 25 blanks before the interest and 26 before the amount, both 13 wide. The open
    // titles skip the interest part along with its blanks.
    QString linha = f.rotulo + CelulaNumero(t.titulos, Contagem, 7);
    if (m.pago()) linha += QString(f.brancosAntesDosJuros, u' ') + "Juros Total: " + CelulaValor(t.juros, f.largura);
    return linha + QString(f.brancosAntesDoValor, u' ') + "Valor Total: " + CelulaValor(t.valor, f.largura);
}

Linha grupoDe(const db::Recordset& l) {
    // The first half of a Linha is printed plain and the second in bold, so on paper only the
    // group's code and description stand out.
    return {QStringLiteral(" Grupo »»»»»» "), codigo(l, "Grupo", 4) + " - " + texto(l, "DescGrupo")};
}

// The company or supplier that opens a group: in bold on paper, marked on screen.
Linha parteDe(const Membro& m, const db::Recordset& l, bool papel) {
    const QString campo = m.parte->campo;
    const QString nome = codigo(l, campo, m.parte->digitos()) + "  " + texto(l, "Desc" + campo);
    return papel ? Linha{{}, nome} : Linha{" »»»» " + nome, {}};
}

// The heading of a group of the inner level, with the line under it.
std::vector<Linha> cabecalho(const Membro& m, const db::Recordset& l, bool papel) {
    const QString vazia = papel ? QString() : QStringLiteral(" ");
    // The pointer from constData() lasts only until this statement ends, so the cell is built and
    // used within the one call and must not be kept.
    const QString dia = celula(l, {"", m.campoData.toLatin1().constData(), T::Data});
    switch (m.relatorio) {
    case Relatorio::Vencimento: return {{"     Vencimento >>> " + dia, {}}, {QStringLiteral(" "), {}}};
    case Relatorio::Entrada: return {{"Processamento >>> " + dia, {}}, {vazia, {}}};
    case Relatorio::Pagamento: return {{"     Pagamento >>> " + dia, {}}, {vazia, {}}};
    default: break;
    }
    // Reached by the reports that do not group by day. Here the company or supplier heads the
    // group; otherwise the heading is the subgroup's, as the account group is written apart by
    // grupoDe().
    if (m.agrupamento == Agrupamento::PorParte) return {parteDe(m, l, papel), {}};
    return {{QStringLiteral(" SubGrupo »»» "), codigo(l, "SubGrupo", 4) + " - " + texto(l, "DescSubGrupo")}, {}};
}

QString chave(const Membro& m, const db::Recordset& l) {
    switch (m.agrupamento) {
    case Agrupamento::PorDia: return celula(l, {"", m.campoData.toLatin1().constData(), T::Data});
    case Agrupamento::PorParte: return codigo(l, m.parte->campo, m.parte->digitos());
    // Only the subgroup is compared here. Two groups may use the same subgroup code, so when all
    // groups are listed agrupa() also watches the group itself.
    case Agrupamento::PorGrupo: return codigo(l, "SubGrupo", 4);
    }
    return {};
}

// One walk of the table: the running values and the closing lines.
class Percurso {
public:
    // The three flags pick the shape of the report: all groups have two levels of totals, one
    // chosen group has its subgroups, and one chosen company or supplier has no inner totals. The
    // reports by date, and those of all companies or suppliers, leave all three false and use one
    // level. The Membro, the choice and the destination are held by reference and must outlive the
    // walk.
    Percurso(const Membro& m, const Escolha& escolha, Destino& destino)
        : m_(m), escolha_(escolha), d_(destino),
          doisNiveis_(m.agrupamento == Agrupamento::PorGrupo && !escolha.codigo),
          umGrupo_(m.agrupamento == Agrupamento::PorGrupo && escolha.codigo),
          umaParte_(m.agrupamento == Agrupamento::PorParte && escolha.codigo) {}

    void visita(const db::Recordset& l) {
        d_.verifica();
        if (!Listado(m_, l, escolha_)) return;
        // Has to come before the sums, since a zero count is what marks the first listed title.
        if (!d_.papel() && relatorio_.titulos == 0) abreEscolhido(l);
        // Runs before the title is added, so that a change of key closes the previous group with
        // its own totals and this title counts in the new one.
        if (!umaParte_) agrupa(l);
        d_.linha({detalhe(m_, l, d_.papel()), {}});
        soma(m_, l, subgrupo_);
        soma(m_, l, grupo_);
        soma(m_, l, relatorio_);
    }

    void fecha() {
        // One company or supplier gets no subtotal, so a blank line parts its last title from the
        // report's total. The levels then close from the inside out: subgroup, group, report.
        if (umaParte_) d_.linha({});
        fechaSubgrupo();
        fechaGrupo();
        // The reports of one or all companies, suppliers or groups close
        // with their totals even when empty, the others only after a title.
        if (relatorio_.titulos > 0 || (m_.parte && !doisNiveis_)) totais(relatorio_);
    }

private:
    // The list names the one chosen before its first title; the page
    // header names it on paper.
    void abreEscolhido(const db::Recordset& l) {
        // The chosen group is named here once, and agrupa() still writes the subgroup headings
        // below it. For one company or supplier agrupa() is never called, so its only heading is
        // written here.
        if (umGrupo_) {
            d_.linha(grupoDe(l));
            separador();
        } else if (umaParte_) {
            abre(l);
        }
    }
    void agrupa(const db::Recordset& l) {
        // With all groups listed, take titles of group and subgroup 1/1, 1/2 and 2/2. The first
        // opens both headings and closes nothing. The second changes only the subgroup, which is
        // totalled and reopened. The third has the same subgroup key as the second but another
        // group, so the group test must come first: it closes subgroup and group, then opens both
        // again.
        const QString chaveDaLinha = chave(m_, l);
        const QString grupo = doisNiveis_ ? codigo(l, "Grupo", 4) : QString();
        if (doisNiveis_ && grupo != grupoAnterior_) {
            fechaSubgrupo();
            fechaGrupo();
            d_.verifica();
            d_.linha(grupoDe(l));
            abre(l);
        } else if (chaveDaLinha != anterior_) {
            fechaSubgrupo();
            // A page check before the new heading when all groups are listed. With one group it
            // happens only if the paper destination was told to.
            if (doisNiveis_ || (umGrupo_ && quebraAntesDoSubgrupo())) d_.verifica();
            abre(l);
        }
        anterior_ = chaveDaLinha;
        grupoAnterior_ = grupo;
    }
    bool quebraAntesDoSubgrupo() const {
        // The flag belongs to NoPapel, so for the screen list the cast gives null and the answer
        // is false.
        const auto* papel = dynamic_cast<const NoPapel*>(&d_);
        return papel && papel->quebraAntesDoSubgrupo;
    }
    void separador() { d_.linha({d_.papel() ? QString(Largura, u'-') : QString(m_.larguraTela, QChar(0x00AF)), {}}); }
    void totais(Totais& t) {
        d_.linha({total(m_, t, d_.papel()), {}});
        separador();
        // Starts the level again from zero. Without it the next group would carry these titles
        // along, and the test for an empty level would no longer stop a second closing.
        t = {};
    }
    void abre(const db::Recordset& l) {
        for (const Linha& linha : cabecalho(m_, l, d_.papel())) d_.linha(linha);
    }
    void fechaSubgrupo() {
        // Here the subgroup is whatever the inner level is: a day, a company or supplier, or an
        // account subgroup. With one company or supplier chosen its total would repeat the
        // report's, so none is written.
        if (umaParte_ || subgrupo_.titulos == 0) return;
        d_.linha({d_.papel() ? QString() : m_.vazioTela, {}});
        totais(subgrupo_);
    }
    void fechaGrupo() {
        // With one group chosen, the report's total is already the group's, so only the report of
        // all groups writes this line.
        if (!doisNiveis_ || grupo_.titulos == 0) return;
        totais(grupo_);
    }

    const Membro& m_;
    const Escolha& escolha_;
    Destino& d_;
    const bool doisNiveis_;
    const bool umGrupo_;
    const bool umaParte_;
    Totais subgrupo_, grupo_, relatorio_;
    // Nothing listed yet: the first title always opens its group, an empty
    // subgroup included.
    std::optional<QString> anterior_;
    std::optional<QString> grupoAnterior_;
};

QString periodo(const Escolha& e) { return "Período de " + br::formatDate(e.inicio) + " à " + br::formatDate(e.fim); }

}  // namespace

ConfiguracaoCaixa CaixaDoCodigo(const QString& tabela, const QString& indice, const QString& campo, int digitos,
                                const QString& pesquisa, QString Session::*variavel, const QString& recusa) {
    // The usual code box settings with bipaNaRecusa switched on; the company, supplier and group
    // boxes all take theirs from here. The member pointer says which Session text goes with the
    // lookup window.
    ConfiguracaoCaixa c = ConfiguracaoDoCodigo(tabela, indice, campo, digitos, pesquisa, variavel, recusa);
    c.bipaNaRecusa = true;
    return c;
}

const Parte& ParteDaEmpresa() {
    // Built once, so each call returns the same object. porParte() and its callers depend on that
    // address to tell company from supplier.
    static const Parte p = parte(
        "Empresa",
        CaixaDoCodigo(QStringLiteral("Empresa"), QStringLiteral("Empresa1"), QStringLiteral("Abreviacao"), 3,
                      QStringLiteral("PesquisaEmpresa"), &Session::CodigoSelecionadoEmpresa,
                      QStringLiteral("Atenção!!! Esta empresa não existe no arquivo.")),
        "Empresa.......:", "&Todas as Empresas", "&Selecionar  Empresa", "Atenção!!! Você deve selecionar uma empresa.",
        "Empresa..: ", 12, " - ");
    return p;
}

const Parte& ParteDoFornecedor() {
    // Column 14 follows the 13 characters of "Fornecedor.: ", just as 12 follows the 11 of
    // "Empresa..: ". A longer label needs a higher column, or the bold code would be printed over
    // it.
    static const Parte p = parte(
        "Fornecedor",
        CaixaDoCodigo(QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor1"), QStringLiteral("Fantasia"), 5,
                      QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor,
                      QStringLiteral("Atenção!!! Este fornecedor não existe no arquivo.")),
        "Fornecedor....:", "&Todos os Fornecedores", "&Selecionar  Fornecedor",
        "Atenção!!! Você deve selecionar um fornecedor.", "Fornecedor.: ", 14, " - ");
    return p;
}

const Membro& membro(Relatorio relatorio) {
    static const std::vector<Membro> membros = criaMembros();
    return membros[size_t(relatorio)];
}

// A title without its tested date falls in no period.
bool Listado(const Membro& m, const db::Recordset& linha, const Escolha& escolha) {
    // The state must match exactly, "N" for open titles and "S" for paid ones, so a title with an
    // empty Baixado is in no report. Both ends of the period count. The code is tested last, and
    // only in reports that have a Parte.
    if (linha["Baixado"].toString() != m.baixado) return false;
    const QDate dia = linha[m.campoData].toDate();
    if (!dia.isValid() || dia < escolha.inicio || dia > escolha.fim) return false;
    if (!escolha.codigo || !m.parte) return true;
    return MesmoCodigo(linha[m.parte->campo].value(), *escolha.codigo, m.parte->digitos());
}

bool MesmoCodigo(const QVariant& guardado, const QString& escolhido, int digitos) {
    // Both sides go through the same mask, so a stored 7 and a typed "007" are the same
    // three-digit code.
    const QString formato(digitos, u'0');
    return FormataCampo(guardado, formato) == FormataCampo(escolhido, formato);
}

NoPapel::NoPapel(print::Printer& impressora, const Membro& m, const Escolha& escolha)
    : impressora_(impressora), membro_(m), escolha_(escolha),
      pagina_(std::make_unique<PaginaDeRelatorio>(
          impressora, PaginaDeRelatorio::Quebra{QString(Largura, u'-'), LinhasPorPagina + 1}, [this] { cabecalho(); })) {
    // The lines are laid out for a wide printer; upright A4 inside a
    // printer's margins takes them only drawn a little smaller.
    const print::Font antes = impressora.font();
    // The separator is measured in the 8-point Courier New that cabecalho() sets for the lines; in
    // another font the scale would not fit them. The printer's font is put back afterwards.
    impressora.setFont({QStringLiteral("Courier New"), 8});
    impressora.fitToWidth(impressora.textWidth(QString(Largura, u'-')));
    impressora.setFont(antes);
    // A separate call, because cabecalho() uses pagina_, which is set only once make_unique has
    // returned. It also comes after the scaling, so the first page already has it.
    pagina_->inicia();
}

NoPapel::~NoPapel() = default;

void NoPapel::linha(const Linha& linha) {
    // A plain line goes to pagina_ whole. Otherwise the plain start is printed directly and stays
    // on the same line, and only the bold part goes through pagina_, so the two halves pass
    // through it as one line. Bold is switched off again for the next title.
    if (linha.negrito.isEmpty()) {
        pagina_->linha(linha.texto);
        return;
    }
    impressora_.print(linha.texto, print::Printer::Then::GoOn);
    impressora_.setFontBold(true);
    pagina_->linha(linha.negrito);
    impressora_.setFontBold(false);
}

void NoPapel::verifica() { pagina_->verifica(); }

// Seven lines: two blank ones, the title with the time, the period with the
// date and the sheet, the headings between two separators; the report of one
// company, supplier or group names it on an eighth.
void NoPapel::cabecalho() {
    print::Printer& p = impressora_;
    const QString tracos(Largura, u'-');
    // The font size set before each blank line decides its height: 10 points for the first, the
    // Membro's own size for the second. The text that follows is 8 points and not bold, whatever
    // was in force when the page turned.
    p.setFontSize(10);
    p.endLine();
    p.setFontSize(membro_.pontosDaSegundaLinha);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.setFontBold(false);
    p.printAt(1, membro_.tituloPapel + Clock::now().time().toString(QStringLiteral("HH:mm:ss")),
              print::Printer::Then::EndLine);
    p.printAt(1, periodo(escolha_));
    p.printAt(membro_.colunaData, "Data - " + br::formatDate(Clock::today()));
    p.printAt(membro_.colunaFolha, "Folha:" + QString(membro_.brancosAntesDaFolha, u' ') + QString::number(p.page()),
              print::Printer::Then::EndLine);
    // Told to pagina_ at the end as the lines already used, so it must equal what is printed here;
    // a line added to the header needs one more.
    int linhas = 7;
    if (escolha_.codigo && membro_.parte) {
        linhaDaEscolha();
        ++linhas;
    }
    p.print(tracos);
    for (const Membro::Coluna& c : membro_.colunas) p.printAt(c.coluna, c.texto);
    p.endLine();
    p.print(tracos);
    pagina_->defineLinhas(linhas);
}

void NoPapel::linhaDaEscolha() {
    print::Printer& p = impressora_;
    const Parte& parte = *membro_.parte;
    p.printAt(1, parte.rotuloNoCabecalho);
    p.setFontBold(parte.negrito);
    // The label stays plain, and the code with its description is bold unless the Parte says
    // otherwise, as it does for the open titles by group. Bold is cleared below so the column
    // headings stay plain.
    p.printAt(parte.coluna, *escolha_.codigo + parte.juncao + escolha_.descricao, print::Printer::Then::EndLine);
    p.setFontBold(false);
}

void Percorre(const Membro& m, db::Recordset& tabela, const Escolha& escolha, Destino& destino) {
    // The index is set before the first move because it decides the order in which Percurso meets
    // the groups. The walk does not stop at the end of the period: it reads to the end of the
    // table and leaves the choice to Listado. fecha() runs even if no row came, so an empty report
    // can still write its totals.
    tabela.setIndex(m.indicePercurso);
    Percurso percurso(m, escolha, destino);
    for (db::moveFirstIfAny(tabela); !tabela.eof(); tabela.moveNext()) percurso.visita(tabela);
    percurso.fecha();
}

bool Existe(const Membro& m, db::Recordset& tabela, const Escolha& escolha) {
    // Stops at the first title that passes Listado, the same test Percorre applies, so a true
    // result means the report will list at least that title as long as table and choice stay the
    // same.
    tabela.setIndex(m.indiceExistencia);
    for (db::moveFirstIfAny(tabela); !tabela.eof(); tabela.moveNext())
        if (Listado(m, tabela, escolha)) return true;
    return false;
}

}  // namespace relcp
