#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "receivables/ItensFatura.h"

#include <gtest/gtest.h>

namespace {

Currency reais(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }
Quantity quantos(const char* texto) { return *Quantity::parse(QString::fromUtf8(texto)); }

}  // namespace

// A document's value sits on the half cent, or nearer, more often than not:
// it is rounded once, from the exact figure, to the cent the item list shows,
// halves away from zero; a fraction of a kilogram is valued as measured.
TEST(ValorDoDocumento, IsTheCentTheItemListShows) {
    struct Caso {
        const char* quilos;
        const char* frete;
        const char* valor;
    };
    const Caso casos[] = {
        {"27350", "45,67", "1.249,0700"},  // 1.249,07450
        {"12345", "50,71", "626,0100"},    // 626,01495: four places first would give 626,02
        {"1", "5,00", "0,0100"},           // half a cent goes up
        {"3", "1,50", "0,0000"},           // below the half cent, however near
        {"99", "0,05", "0,0000"},          // 0,00495
        {"7", "12,3456", "0,0900"},        // a rate of four places: 0,0864192
        {"0", "45,67", "0,0000"},
        {"1,5", "100,00", "0,1500"},
        {"27350,6", "45,67", "1.249,1000"},  // 1.249,101902
        {"0,5", "10,00", "0,0100"},
        {"-0,5", "10,00", "-0,0100"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValorDoDocumento(quantos(c.quilos), reais(c.frete)).toString(4), c.valor) << c.quilos << " x " << c.frete;
}

// A charge is a percentage of the value as shown, to the cent, halves away
// from zero.
TEST(ValorDoDocumento, AChargeIsAPercentageOfTheValueShown) {
    struct Caso {
        const char* valor;
        const char* porCento;
        const char* cobrado;
    };
    const Caso casos[] = {
        {"1.249,07", "50", "624,5400"},     // 624,535
        {"1.249,07", "100", "1.249,0700"},
        {"0,99", "0,5", "0,0000"},          // 0,00495
        {"1,00", "0,5", "0,0100"},          // the half cent
        {"1.249,07", "33,33", "416,3200"},  // 416,315031
        {"626,01", "50", "313,0100"},       // 313,005
        {"500,00", "0", "0,0000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CobrancaDoValor(reais(c.valor), quantos(c.porCento)).toString(4), c.cobrado) << c.valor << c.porCento;
}
