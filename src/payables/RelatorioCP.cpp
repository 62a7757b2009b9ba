#include "payables/RelatorioCP.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

using namespace relatorio;

namespace relcp {

namespace {

const QString Contagem = QStringLiteral("##,###0");
const QString Soma = QStringLiteral("##,###,##0.00");
const QString Quantia = QStringLiteral("###,##0.00");
const QString Data = QStringLiteral("dd/mm/yyyy");
constexpr int Largura = 119;
constexpr int LinhasPorPagina = 75;

Membro::Coluna col(int coluna, const char* texto) { return {coluna, QString::fromUtf8(texto)}; }

std::vector<Membro> criaMembros() {
    std::vector<Membro> membros(4);
    Membro& v = membros[0];
    v.relatorio = Relatorio::Vencimento;
    v.selecao = QStringLiteral("RelTituloPagarCP");
    v.video = QStringLiteral("RelTituloPagarVideoCP");
    v.rotulo = QStringLiteral("Títulos a Pagar por Vencimento");
    v.palavra = QStringLiteral("vencimento.");
    v.indiceCarga = v.indiceExistencia = v.indicePercurso = QStringLiteral("ContaPagar3");
    v.campoData = QStringLiteral("Data");
    v.baixado = QStringLiteral("N");
    v.tituloPapel = QStringLiteral("Relatório de Títulos a Pagar por Data de Vencimento. ");
    v.tituloTela = QStringLiteral("Relatório de Títulos a Vencer. De ");
    v.trabalho = QStringLiteral("Títulos a Pagar por Vencimento");
    v.colunas = {col(2, "Ctrl"),     col(10, "Documento"), col(28, "Tipo Doc"), col(55, "Fornecedor"),
                 col(85, "Empresa"), col(100, "Emissão"),  col(113, "Valor")};

    Membro& e = membros[1];
    e = v;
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
    e.colunas = {col(2, "Ctrl"),     col(10, "Documento"),  col(35, "Fornecedor"),
                 col(76, "Empresa"), col(93, "Vencimento"), col(113, "Valor")};
    e.larguraTela = 110;
    e.vazioTela = QStringLiteral(" ");

    Membro& p = membros[2];
    p = v;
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
    p.colunas = {col(2, "Ctrl"),        col(10, "Documento"), col(41, "Fornecedor"), col(71, "Empresa"),
                 col(87, "Vencimento"), col(101, "Juros"),    col(109, "Valor Pago")};

    Membro& g = membros[3];
    g = v;
    g.relatorio = Relatorio::Grupo;
    g.selecao = QStringLiteral("RelGrupoABCP");
    g.video = QStringLiteral("RelGrupoAbVideoCP");
    g.rotulo = QStringLiteral("Títulos a Pagar por Grupo");
    g.indiceCarga = QStringLiteral("ContaPagar1");
    g.indiceExistencia = QStringLiteral("ContaPagar12");
    g.indicePercurso = QStringLiteral("ContaPagar18");
    g.tituloPapel = QStringLiteral("Relátorio de Titulos a Pagar por Grupo. ");
    g.tituloTela = QStringLiteral("Relatório de Contas a Pagar por Grupo. Período ");
    g.trabalho = QStringLiteral("Títulos a Pagar por Grupo");
    g.colunaData = 50;
    g.colunas = {col(1, "Ctrl"),     col(10, "Documento"),  col(26, "Tipo Doc"), col(50, "Fornecedor"),
                 col(80, "Empresa"), col(99, "Vencimento"), col(114, "Valor")};
    g.larguraTela = 101;

    v.rotulosTela = {"Ctrl", "Documento", "Tipo Doc", "Fornecedor", "Empresa", "Emissão", "Valor"};
    e.rotulosTela = {"Ctrl", "Documento", "Fornecedor", "Empresa", "Vencimento", "Valor"};
    p.rotulosTela = {"Ctrl", "Documento", "Fornecedor", "Empresa", "Vencimento", "Juros", "Valor Pago "};
    g.rotulosTela = {"Ctrl", "Documento", "Tipo Doc", "Fornecedor", "Vencimento", "Valor"};
    return membros;
}

QString texto(const db::Recordset& linha, const char* campo) { return linha[QString::fromLatin1(campo)].toString(); }

// Dates and amounts as the columns show them: an empty date stays blank, an
// empty amount shows 0,00.
QString data(const db::Recordset& linha, const char* campo) {
    const db::Field f = linha[QString::fromLatin1(campo)];
    return CelulaTexto(f.isNull() ? QString() : FormataCampo(f.value(), Data), 10);
}

QString quantia(const db::Recordset& linha, const char* campo, const QString& padrao, int largura) {
    return CelulaNumero(linha[QString::fromLatin1(campo)].value(), padrao, largura);
}

// The sums add each amount as its column shows it, to the cent.
Currency comoMostrada(const db::Recordset& linha, const char* campo) {
    const db::Field f = linha[QString::fromLatin1(campo)];
    return f.isNull() ? Currency() : f.toCurrency().rounded(2);
}

QString codigo(const db::Recordset& linha, const char* campo) {
    return FormataCampo(linha[QString::fromLatin1(campo)].value(), QStringLiteral("0000"));
}

QString detalhe(const Membro& m, const db::Recordset& l, bool papel) {
    const QString controle = texto(l, "Controle");
    const QString documento = CelulaDireita(texto(l, "Documento"), 15);
    switch (m.relatorio) {
    case Relatorio::Vencimento:
        return controle + "  " + documento + "  " + CelulaTexto(texto(l, "DescTipoDoc"), 15) + "  " +
               CelulaTexto(texto(l, "DescFornecedor"), papel ? 38 : 27) + "  " +
               CelulaTexto(texto(l, "DescEmpresa"), 15) + "  " + data(l, "Emissao") + " " +
               quantia(l, "Valor", Quantia, 10);
    case Relatorio::Entrada:
        return controle + "  " + documento + "  " + CelulaTexto(texto(l, "DescFornecedor"), 40) + "  " +
               CelulaTexto(texto(l, "DescEmpresa"), papel ? 26 : 15) + "  " + data(l, "Data") + "  " +
               quantia(l, "Valor", papel ? Soma : Quantia, 13);
    case Relatorio::Pagamento:
        return controle + "  " + documento + "  " + CelulaTexto(texto(l, "DescFornecedor"), papel ? 38 : 27) + "  " +
               CelulaTexto(texto(l, "DescEmpresa"), 20) + "  " + data(l, "Data") + " " +
               quantia(l, "Juros", Quantia, 10) + "  " + quantia(l, "ValorPago", Quantia, 10);
    case Relatorio::Grupo:
        return controle + " " + documento + " " + CelulaTexto(texto(l, "DescTipoDoc"), 15) + " " +
               CelulaTexto(texto(l, "DescFornecedor"), 40) + " " +
               (papel ? CelulaTexto(texto(l, "DescEmpresa"), 18) + " " : QStringLiteral(" ")) + data(l, "Data") + " " +
               quantia(l, "Valor", Quantia, 10);
    }
    return {};
}

void soma(const Membro& m, const db::Recordset& l, Totais& t) {
    ++t.titulos;
    if (m.relatorio == Relatorio::Pagamento) {
        t.juros += comoMostrada(l, "Juros");
        t.valor += comoMostrada(l, "ValorPago");
    } else {
        t.valor += comoMostrada(l, "Valor");
    }
}

QString total(const Membro& m, const Totais& t, bool papel) {
    const QString titulos = CelulaNumero(t.titulos, Contagem, 7);
    const auto brancos = [](int n) { return QString(n, u' '); };
    switch (m.relatorio) {
    case Relatorio::Vencimento:
        return "Títulos: " + titulos + brancos(papel ? 77 : 66) + "Valor Total: " + CelulaValor(t.valor, 13);
    case Relatorio::Entrada:
        return papel ? "Títulos:" + titulos + brancos(78) + "Valor Total: " + CelulaValor(t.valor, 13)
                     : "Títulos: " + titulos + brancos(54) + "Valor Total: " + CelulaValor(t.valor, 13);
    case Relatorio::Pagamento:
        return "Títulos: " + titulos + brancos(papel ? 25 : 20) + "Juros Total: " + CelulaValor(t.juros, 13) +
               brancos(papel ? 26 : 20) + "Valor Total: " + CelulaValor(t.valor, 13);
    case Relatorio::Grupo:
        return "Títulos: " + titulos + brancos(papel ? 80 : 62) + "Valor Total: " + CelulaValor(t.valor, 10);
    }
    return {};
}

Linha grupoDe(const db::Recordset& l) {
    return {QStringLiteral(" Grupo »»»»»» "), codigo(l, "Grupo") + " - " + texto(l, "DescGrupo")};
}

// The heading of a group of the inner level, with the line under it.
std::vector<Linha> cabecalho(const Membro& m, const db::Recordset& l, bool papel) {
    const QString vazia = papel ? QString() : QStringLiteral(" ");
    switch (m.relatorio) {
    case Relatorio::Vencimento:
        return {{"     Vencimento >>> " + data(l, "Data"), {}}, {QStringLiteral(" "), {}}};
    case Relatorio::Entrada:
        return {{"Processamento >>> " + data(l, "Processamento"), {}}, {vazia, {}}};
    case Relatorio::Pagamento:
        return {{"     Pagamento >>> " + data(l, "DataPagamento"), {}}, {vazia, {}}};
    case Relatorio::Grupo:
        return {{QStringLiteral(" SubGrupo »»» "), codigo(l, "SubGrupo") + " - " + texto(l, "DescSubGrupo")}, {}};
    }
    return {};
}

QString chave(const Membro& m, const db::Recordset& l) {
    switch (m.relatorio) {
    case Relatorio::Vencimento: return data(l, "Data");
    case Relatorio::Entrada: return data(l, "Processamento");
    case Relatorio::Pagamento: return data(l, "DataPagamento");
    case Relatorio::Grupo: return codigo(l, "SubGrupo");
    }
    return {};
}

// One walk of the table: the running values and the closing lines.
class Percurso {
public:
    Percurso(const Membro& m, const Escolha& escolha, Destino& destino)
        : m_(m), escolha_(escolha), d_(destino),
          doisNiveis_(m.relatorio == Relatorio::Grupo && !escolha.grupo),
          umGrupo_(m.relatorio == Relatorio::Grupo && escolha.grupo) {}

    void visita(const db::Recordset& l) {
        d_.verifica();
        if (!Listado(m_, l, escolha_)) return;
        if (umGrupo_ && !d_.papel() && relatorio_.titulos == 0) {
            d_.linha(grupoDe(l));
            separador();
        }
        const QString chaveDaLinha = chave(m_, l);
        const QString grupo = doisNiveis_ ? codigo(l, "Grupo") : QString();
        if (doisNiveis_ && grupo != grupoAnterior_) {
            fechaSubgrupo();
            fechaGrupo();
            d_.verifica();
            d_.linha(grupoDe(l));
            abre(l);
        } else if (chaveDaLinha != anterior_) {
            fechaSubgrupo();
            if (doisNiveis_ || (umGrupo_ && quebraAntesDoSubgrupo())) d_.verifica();
            abre(l);
        }
        d_.linha({detalhe(m_, l, d_.papel()), {}});
        soma(m_, l, subgrupo_);
        soma(m_, l, grupo_);
        soma(m_, l, relatorio_);
        anterior_ = chaveDaLinha;
        grupoAnterior_ = grupo;
    }

    void fecha() {
        fechaSubgrupo();
        fechaGrupo();
        // The report by one group closes with its totals even when empty.
        if (relatorio_.titulos > 0 || umGrupo_) totais(relatorio_);
    }

private:
    bool quebraAntesDoSubgrupo() const {
        const auto* papel = dynamic_cast<const NoPapel*>(&d_);
        return papel && papel->quebraAntesDoSubgrupo;
    }
    void separador() { d_.linha({d_.papel() ? QString(Largura, u'-') : QString(m_.larguraTela, QChar(0x00AF)), {}}); }
    void totais(Totais& t) {
        d_.linha({total(m_, t, d_.papel()), {}});
        separador();
        t = {};
    }
    void abre(const db::Recordset& l) {
        for (const Linha& linha : cabecalho(m_, l, d_.papel())) d_.linha(linha);
    }
    void fechaSubgrupo() {
        if (subgrupo_.titulos == 0) return;
        d_.linha({d_.papel() ? QString() : m_.vazioTela, {}});
        totais(subgrupo_);
    }
    void fechaGrupo() {
        if (!doisNiveis_ || grupo_.titulos == 0) return;
        totais(grupo_);
    }

    const Membro& m_;
    const Escolha& escolha_;
    Destino& d_;
    const bool doisNiveis_;
    const bool umGrupo_;
    Totais subgrupo_, grupo_, relatorio_;
    // Nothing listed yet: the first title always opens its group, an empty
    // subgroup included.
    std::optional<QString> anterior_;
    std::optional<QString> grupoAnterior_;
};

QString periodo(const Escolha& e) { return "Período de " + br::formatDate(e.inicio) + " à " + br::formatDate(e.fim); }

}  // namespace

const Membro& membro(Relatorio relatorio) {
    static const std::vector<Membro> membros = criaMembros();
    return membros[size_t(relatorio)];
}

// A title without its tested date falls in no period.
bool Listado(const Membro& m, const db::Recordset& linha, const Escolha& escolha) {
    if (linha["Baixado"].toString() != m.baixado) return false;
    const QDate dia = linha[m.campoData].toDate();
    if (!dia.isValid() || dia < escolha.inicio || dia > escolha.fim) return false;
    return !escolha.grupo || codigo(linha, "Grupo") == *escolha.grupo;
}

NoPapel::NoPapel(print::Printer& impressora, const Membro& m, const Escolha& escolha)
    : impressora_(impressora), membro_(m), escolha_(escolha),
      pagina_(std::make_unique<PaginaDeRelatorio>(
          impressora, PaginaDeRelatorio::Quebra{QString(Largura, u'-'), LinhasPorPagina + 1}, [this] { cabecalho(); })) {
    pagina_->inicia();
}

NoPapel::~NoPapel() = default;

void NoPapel::linha(const Linha& linha) {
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
// group names it on an eighth.
void NoPapel::cabecalho() {
    print::Printer& p = impressora_;
    const QString tracos(Largura, u'-');
    p.setFontSize(10);
    p.endLine();
    p.setFontSize(8);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontBold(false);
    p.printAt(1, membro_.tituloPapel + Clock::now().time().toString(QStringLiteral("HH:mm:ss")),
              print::Printer::Then::EndLine);
    p.printAt(1, periodo(escolha_));
    p.printAt(membro_.colunaData, "Data - " + br::formatDate(Clock::today()));
    p.printAt(105, "Folha:  " + QString::number(p.page()), print::Printer::Then::EndLine);
    int linhas = 7;
    if (escolha_.grupo) {
        p.printAt(1, QStringLiteral("Grupo.: "));
        p.printAt(9, *escolha_.grupo + "  " + escolha_.descricaoGrupo, print::Printer::Then::EndLine);
        ++linhas;
    }
    p.print(tracos);
    for (const Membro::Coluna& c : membro_.colunas) p.printAt(c.coluna, c.texto);
    p.endLine();
    p.print(tracos);
    pagina_->defineLinhas(linhas);
}

void Percorre(const Membro& m, db::Recordset& tabela, const Escolha& escolha, Destino& destino) {
    tabela.setIndex(m.indicePercurso);
    Percurso percurso(m, escolha, destino);
    for (tabela.moveFirst(); !tabela.eof(); tabela.moveNext()) percurso.visita(tabela);
    percurso.fecha();
}

bool Existe(const Membro& m, db::Recordset& tabela, const Escolha& escolha) {
    tabela.setIndex(m.indiceExistencia);
    for (tabela.moveFirst(); !tabela.eof(); tabela.moveNext())
        if (Listado(m, tabela, escolha)) return true;
    return false;
}

}  // namespace relcp
