#pragma once

#include <QString>
#include <functional>
#include <optional>

// The desk calculator without its window: the display text and the working
// values, one action per key. The display text is at the same time what the
// user sees and the number being typed, so the current number is always read
// back from it.
//
// A calculation the calculator cannot hold (division by zero, overflow,
// underflow, the root of a negative number) is reported through the warning
// given at construction, as a critical message with a title of its own; the
// calculator clears itself around it.
class Calculadora {
public:
    struct Falha {
        QString titulo;
        QString texto;
    };
    using Aviso = std::function<void(const Falha&)>;

    explicit Calculadora(Aviso aviso = {});

    const QString& Visor() const { return visor_; }

    void DigitaNumero(int digito);
    void Virgula();
    // 0 divide, 1 multiply, 2 subtract, 3 add.
    void Operador(int indice);
    void Igual();
    void Percento();
    void Raiz();
    void MaisMenos();
    void Limpa();
    void LimpaEntrada();
    void Apaga();

    // The general number form of the regional settings: at most 15
    // significant digits, decimal comma, "E+XX" / "E-XX" from 10^15 up and
    // below 10^-4. Zero, also minus zero, is "0".
    static QString TextoDoNumero(double valor);
    // A display text as a number: decimal comma, trailing comma and exponent
    // allowed. Empty when it is no number or lies outside the double range.
    static std::optional<double> ValorDoTexto(const QString& texto);

private:
    enum Operacao { Nenhuma = 0, Divisao = 1, Multiplicacao = 2, Subtracao = 3, Adicao = 4 };

    double valorVisor() const;
    QString textoParaDigitar() const;
    // false when the text could not be shown and the calculator was cleared.
    bool mostra(const QString& texto);
    bool mostraNumero(double valor);
    void CompletaVirgula();
    void Calcula();
    void falhaDeCalculo(const Falha& falha);

    Aviso aviso_;
    QString visor_ = "0,";
    double Operando1 = 0;
    double Operando2 = 0;
    int OperadorPendente = Nenhuma;
    int UltimoOperador = Nenhuma;
    bool VirgulaPendente = false;
    bool NovoNumero = false;
    int EstadoIgual = 0;
    bool Calculado = false;
    bool SinalPendente = false;
};
