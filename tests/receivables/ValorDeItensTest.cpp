#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "receivables/ItensFatura.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Currency reais(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }
Quantity quantos(const char* texto) { return *Quantity::parse(QString::fromUtf8(texto)); }

struct Item {
    qint64 quilos;
    const char* frete;
};

ValorDeItens soma(const std::vector<Item>& itens) {
    ValorDeItens total;
    for (const Item& i : itens) total += ValorDeItens::doItem(Quantity::fromUnits(i.quilos), reais(i.frete));
    return total;
}

}  // namespace

// An item's value sits on the half cent, or a half at the fifth place, more
// often than not: shown it rounds away from zero, as an amount it keeps four
// places and rounds to even, each from the exact figure, never one from the other.
TEST(ValorDeItens, AnItemIsRoundedOnceWhereItIsShownOrBecomesAnAmount) {
    struct Caso {
        qint64 quilos;
        const char* frete;
        const char* mostrado;
        const char* quantia;
    };
    const Caso casos[] = {
        {27350, "45,67", "1.249,07", "1.249,0745"},
        {1, "5,00", "0,01", "0,0050"},     // half a cent shown goes up
        {3, "1,50", "0,00", "0,0045"},     // below the half cent, however near
        {99, "0,05", "0,00", "0,0050"},    // 0,00495: four places first would show 0,01
        {1, "0,05", "0,00", "0,0000"},     // a half at the fifth place to the even 0
        {3, "0,05", "0,00", "0,0002"},     // and to the even 2
        {7, "12,3456", "0,09", "0,0864"},  // a rate of four places: 0,0864192
        {0, "45,67", "0,00", "0,0000"},
    };
    for (const Caso& c : casos) {
        const ValorDeItens valor = ValorDeItens::doItem(Quantity::fromUnits(c.quilos), reais(c.frete));
        EXPECT_EQ(valor.mostrado().toString(2), c.mostrado) << c.quilos << " x " << c.frete;
        EXPECT_EQ(valor.quantia().toString(4), c.quantia) << c.quilos << " x " << c.frete;
    }
}

// The sum of the items is kept exact and rounded once: rounding each item
// first would add up to a different cent.
TEST(ValorDeItens, TheSumOfItemsIsRoundedOnce) {
    struct Caso {
        std::vector<Item> itens;
        const char* outros;
        const char* total;
    };
    const Caso casos[] = {
        {{{1, "5,00"}, {1, "5,00"}}, "0", "0,01"},                  // each 0,01 shown, 0,02 if added so
        {{{3, "1,50"}, {3, "1,50"}, {3, "1,50"}}, "0", "0,01"},     // each 0,00 shown
        {{{99, "0,05"}, {1, "0,05"}}, "0", "0,01"},                 // 0,00495 + 0,00005
        {{{27350, "45,67"}}, "100,00", "1.349,07"},                  // the other additions join the sum
        {{{27350, "45,67"}, {27350, "45,67"}}, "0", "2.498,15"},    // 2.498,149
        {{}, "0", "0,00"},
    };
    for (const Caso& c : casos) {
        const ValorDeItens total = soma(c.itens) + reais(c.outros);
        EXPECT_EQ(total.mostrado().toString(2), c.total) << c.total;
    }
}

// A charge is a percentage of the exact value: shown to the cent, halves away
// from zero; kept as an amount to four places, halves to even.
TEST(ValorDeItens, AChargeIsAPercentageOfTheExactValue) {
    struct Caso {
        ValorDeItens valor;
        const char* porCento;
        const char* mostrada;
        const char* quantia;
    };
    const Caso casos[] = {
        {ValorDeItens::doItem(Quantity::fromUnits(27350), reais("45,67")), "50", "624,54", "624,5372"},  // 624,53725
        {ValorDeItens::doItem(Quantity::fromUnits(27350), reais("45,67")), "100", "1.249,07", "1.249,0745"},
        {ValorDeItens::daQuantia(reais("0,99")), "0,5", "0,00", "0,0050"},  // 0,00495
        {ValorDeItens::daQuantia(reais("1,00")), "0,5", "0,01", "0,0050"},  // the half cent
        {ValorDeItens::daQuantia(reais("1.249,07")), "33,33", "416,32", "416,3150"},  // 416,315031
        {ValorDeItens::daQuantia(reais("500,00")), "0", "0,00", "0,0000"},
    };
    for (const Caso& c : casos) {
        const ValorDeItens::Cobranca cobranca = c.valor.cobranca(quantos(c.porCento));
        EXPECT_EQ(cobranca.mostrada.toString(2), c.mostrada) << c.porCento;
        EXPECT_EQ(cobranca.quantia.toString(4), c.quantia) << c.porCento;
    }
}

// A weight with a fraction of a kilogram is valued as measured, to the cent.
TEST(ValorDeItens, AMeasuredWeightIsValuedToTheCent) {
    struct Caso {
        const char* quilos;
        const char* frete;
        const char* valor;
    };
    const Caso casos[] = {
        {"1,5", "100,00", "0,15"},
        {"27350,6", "45,67", "1.249,10"},  // 1.249,101902
        {"99", "0,05", "0,00"},            // 0,00495
        {"0,5", "10,00", "0,01"},          // the half cent
        {"-0,5", "10,00", "-0,01"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValorDeItens::aoPesoMedido(quantos(c.quilos), reais(c.frete)).toString(2), c.valor) << c.quilos;
}
