#include "shell/Calculadora.h"

#include "platform/value/BrazilianText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace {

const QString NaoSuportado = QStringLiteral("Resultado não suportado");
const Calculadora::Falha DivisaoPorZero{
    NaoSuportado, QStringLiteral("O resultado deste cálculo é \u00D8 (vazio). Você deve ter dividido um valor por zero.")};
const Calculadora::Falha Estouro{
    NaoSuportado, QStringLiteral("O resultado deste cálculo é menor que -1,79769313486232e+308 ou maior que "
                                 "1,79769313486232e+308.")};
const Calculadora::Falha Subfluxo{
    NaoSuportado,
    QStringLiteral("O resultado deste cálculo é menor que 4,94065645841247e-324 ou -4,94065645841247e-324.")};
const Calculadora::Falha RaizNegativa{
    QStringLiteral("Resultado Nulo"),
    QStringLiteral("O resultado deste calculo é nulo, pois não existe raiz de numero negativo.")};

// A display text read as a double. Out of range it is not ok, and the value
// is infinite when the text lies above the largest double, 0 below the least.
struct Leitura {
    double valor = 0;
    bool ok = false;
};

Leitura le(const QString& texto) {
    static const QRegularExpression forma(R"(^-?(\d+,?\d*|,\d+)(e[+-]?\d+)?$)",
                                          QRegularExpression::CaseInsensitiveOption);
    Leitura leitura;
    if (!forma.match(texto).hasMatch()) return leitura;
    QString ponto = texto;
    ponto.replace(',', '.');
    leitura.valor = QLocale::c().toDouble(ponto, &leitura.ok);
    return leitura;
}

}  // namespace

Calculadora::Calculadora(Aviso aviso) : aviso_(std::move(aviso)) {}

QString Calculadora::TextoDoNumero(double valor) {
    QString texto = QString::number(valor, 'g', 15);
    texto.replace('.', ',');
    texto.replace('e', 'E');
    return texto;
}

std::optional<double> Calculadora::ValorDoTexto(const QString& texto) {
    const Leitura leitura = le(texto);
    if (!leitura.ok) return std::nullopt;
    return leitura.valor;
}

double Calculadora::valorVisor() const { return ValorDoTexto(visor_).value_or(0); }

// The number shown, as the start of the text a typed digit extends. A plain
// display stays plain: 0,00001 followed by 2 is 0,000012, not the exponent
// form of 0,00001 followed by 2. An exponent form takes the digit into its
// exponent.
QString Calculadora::textoParaDigitar() const {
    const double valor = valorVisor();
    return visor_.contains('e') ? TextoDoNumero(valor) : br::formatGeneral(valor);
}

// Every text goes into the display in lower case. A text that can no longer
// be read back as a double (an exponent typed beyond the range, the rounded
// text of the largest double) ends as an unsupported result rather than a
// display nothing can read.
bool Calculadora::mostra(const QString& texto) {
    const QString minusculo = texto.toLower();
    const Leitura leitura = le(minusculo);
    if (!leitura.ok) {
        falhaDeCalculo(std::isinf(leitura.valor) ? Estouro : Subfluxo);
        return false;
    }
    visor_ = minusculo;
    return true;
}

bool Calculadora::mostraNumero(double valor) {
    if (!std::isfinite(valor)) {
        falhaDeCalculo(Estouro);
        return false;
    }
    return mostra(TextoDoNumero(valor));
}

void Calculadora::CompletaVirgula() {
    if (!visor_.contains(',') && !visor_.contains('e')) visor_ += ',';
}

void Calculadora::falhaDeCalculo(const Falha& falha) {
    Limpa();
    if (aviso_) aviso_(falha);
}

void Calculadora::DigitaNumero(int digito) {
    if (visor_.size() > 16 && !NovoNumero) return;
    Calculado = false;
    if (NovoNumero) {
        visor_ = "0,";
        NovoNumero = false;
    }
    const QString algarismo = QString::number(digito);
    QString texto;
    // In an exponent form the comma cannot open a decimal part: the digit
    // goes to the exponent as any other digit typed there.
    if (VirgulaPendente && !visor_.chopped(1).contains(',') && !visor_.contains('e'))
        texto = textoParaDigitar() + ',' + algarismo;
    else if (visor_ == "0,")
        texto = algarismo;
    else if (visor_.endsWith('0') || valorVisor() == 0)
        texto = visor_ + algarismo;  // zeros typed after the comma remain
    else
        texto = textoParaDigitar() + algarismo;
    mostra(texto);
    if (SinalPendente) mostraNumero(-valorVisor());
    SinalPendente = false;
    CompletaVirgula();
    VirgulaPendente = false;
    UltimoOperador = Nenhuma;
}

void Calculadora::Virgula() { VirgulaPendente = true; }

void Calculadora::Calcula() {
    double resultado = 0;
    switch (OperadorPendente) {
    case Divisao: resultado = Operando1 / Operando2; break;
    case Multiplicacao: resultado = Operando2 * Operando1; break;
    case Subtracao: resultado = Operando1 - Operando2; break;
    case Adicao: resultado = Operando2 + Operando1; break;
    default: return;
    }
    if (!std::isfinite(resultado)) {
        falhaDeCalculo(Operando2 == 0 ? DivisaoPorZero : Estouro);
        return;
    }
    if (resultado == 0 && Operando1 != 0 && Operando2 != 0 && std::abs(Operando1) != std::abs(Operando2)) {
        falhaDeCalculo(Subfluxo);
        return;
    }
    if (!mostraNumero(resultado)) return;
    Operando1 = Operando2;  // kept for a repeated equals
    CompletaVirgula();
}

void Calculadora::Operador(int indice) {
    const int operacao = indice + 1;
    if (!Calculado) {
        if (EstadoIgual != 0) {
            UltimoOperador = operacao;
            Operando1 = valorVisor();
            Operando2 = 0;
        } else if (OperadorPendente != Nenhuma && OperadorPendente != UltimoOperador) {
            Operando2 = valorVisor();
            Calcula();
            UltimoOperador = OperadorPendente;
            Operando1 = valorVisor();
            Calculado = true;
            Operando2 = 0;
        } else {
            // The same operator again with no digit in between calculates nothing.
            if (Operando1 == 0) UltimoOperador = operacao;
            Operando1 = valorVisor();
            Operando2 = 0;
        }
    }
    EstadoIgual = 0;
    OperadorPendente = operacao;
    if (Operando1 == 0 && operacao == Subtracao) {
        // "-" on an empty calculation starts a negative number.
        SinalPendente = true;
        OperadorPendente = Nenhuma;
    }
    NovoNumero = true;
}

void Calculadora::Igual() {
    if (OperadorPendente == Nenhuma) return;
    Operando2 = valorVisor();
    // A repeated equals repeats the last operation on the result shown.
    if (EstadoIgual != 0) std::swap(Operando1, Operando2);
    Calcula();
    NovoNumero = true;
    EstadoIgual = EstadoIgual == 0 ? 1 : 2;
}

void Calculadora::Percento() {
    if (OperadorPendente == Nenhuma) {
        Limpa();
        return;
    }
    Operando2 = valorVisor();
    mostraNumero(Operando1 * Operando2 / 100);
    Operando2 = valorVisor();
    CompletaVirgula();
}

void Calculadora::Raiz() {
    if (valorVisor() < 0) {
        // The negative number stays in view while the message is read.
        if (aviso_) aviso_(RaizNegativa);
        Limpa();
        return;
    }
    mostraNumero(std::sqrt(valorVisor()));
    CompletaVirgula();
}

void Calculadora::MaisMenos() {
    mostraNumero(-valorVisor());
    CompletaVirgula();
}

void Calculadora::Limpa() {
    Operando1 = 0;
    Operando2 = 0;
    OperadorPendente = Nenhuma;
    EstadoIgual = 0;
    Calculado = false;
    VirgulaPendente = false;
    SinalPendente = false;
    visor_ = "0,";
}

void Calculadora::LimpaEntrada() {
    VirgulaPendente = false;
    visor_ = "0,";
}

void Calculadora::Apaga() {
    QString texto = visor_;
    texto.chop(texto.endsWith(',') ? 2 : 1);
    if (!ValorDoTexto(texto)) texto = "0";
    visor_ = texto;
    OperadorPendente = Nenhuma;
    CompletaVirgula();
}
