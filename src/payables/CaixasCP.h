#pragma once

#include "registries/CaixaDeRegistro.h"

#include <QString>

#include <memory>
#include <vector>

class QObject;
class QWidget;

// The registry codes the payables windows type. Each is sought in its own
// table, listed by its own lookup and registered by its own window, whatever
// the window; only what the box says differs between them.
enum class CodigoCP {
    Empresa,
    TipoDocumento,
    Fornecedor,
    GrupoFA,
    SubGrupoFA,
    PlanoConta,
    Autorizador,
    Banco,
    Agencia,
    Conta,
    Historico,
};

// What a code box says: Enter on an unknown code asks `pergunta` (after a
// beep, with `bipaNaPergunta`), leaving the box with one says `recusa` (none:
// the code is emptied without a word), and the hints of the box and of its
// lookup button (none: the one every payables window gives the code's lookup).
struct TextosDaCaixa {
    QString pergunta;
    QString recusa;
    QString dicaCaixa;
    QString dicaBotao;
    bool bipaNaPergunta = false;
};

ConfiguracaoCaixa ConfiguracaoCP(CodigoCP codigo, TextosDaCaixa textos);

// A box that asks, after a beep, to register a code not stored on Enter, and
// empties it without a word when left with one.
TextosDaCaixa TextosQuePerguntam(const char* pergunta, const char* dica, const char* dicaBotao = nullptr);
// A box that asks on Enter ("Atenção!!! <frase> Deseja cadastrar?") and
// refuses aloud when left with a code not stored.
TextosDaCaixa TextosQueRecusam(const char* frase, const char* dica);

// A code box placed between the box before it and the boxes it moves on to,
// its handlers wired.
std::unique_ptr<CaixaDeRegistro> CriaCaixaCP(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas);

// The bank chain of a payment: an agency is sought under its bank and an
// account under its bank and agency, and their lookups and registries are
// handed those; an emptied bank empties its agency and account, an emptied
// agency its account.
void LigaCadeiaBancaria(QObject* contexto, CaixaDeRegistro& banco, CaixaDeRegistro& agencia, CaixaDeRegistro& conta);
