/*
 * Copies the seven arguments into a box configuration; fields of ConfiguracaoCaixa not assigned
 * here keep whatever defaults that type gives them.
 */
#include "registries/ConfiguracaoDoCodigo.h"

ConfiguracaoCaixa ConfiguracaoDoCodigo(const QString& tabela, const QString& indice, const QString& campo, int largura,
                                       const QString& pesquisa, QString Session::*variavel, const QString& recusa) {
    ConfiguracaoCaixa c;
    c.tabela = tabela;
    c.indice = indice;
    c.campo = campo;
    c.largura = largura;
    c.pesquisa = pesquisa;
    c.variavel = variavel;
    c.recusa = recusa;
    return c;
}
