#pragma once

#include <QString>

// The city printed on cheques before the date of issue (Servidor.ini,
// [Cheques] CidadeEmissao); empty when none is set.
QString CidadeEmissao();
