#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// What an invoice hands to the customer ledger entry that makes its
// receivables: the invoice number, the paying customer with the name shown,
// and the invoice total.
struct FaturaAReceber {
    QString Numero;
    QString ClienteP;
    QString DescClienteP;
    Currency TotalFatura;
};

// A supplier's bill handed to the direct payables entry (OrigemChamada
// "ManutencaoVeiculo" from a closed maintenance note, "EntradaProduto" from a
// stock entry): the document, the supplier with the name shown, the bill's
// date and its total.
struct NotaAPagar {
    QString Documento;
    QString Fornecedor;
    QString DescFornecedor;
    QDate Data;
    Currency Total;
    // The bill's total as its note is stored now (none: the note is gone),
    // read again inside the payable's write: another desk may have changed
    // the note since it was handed over.
    std::function<std::optional<Currency>(const db::Database&)> TotalAtual;
};

// What the payables entry hands the cheque window (OrigemChamada "CPagar")
// to issue the cheque of a payment's bank part: the codes and captions of
// that window's boxes by their names, the amount and the date as values the
// cheque window shows in its own way. The payment has posted the bank entry
// and the account's balances itself.
struct ChequeDaBaixa {
    QString Banco, DescBanco, Agencia, DescAgencia, Conta, DescConta;
    QString Cheque;                 // the bank part's document number
    std::optional<Currency> Valor;  // the bank part; none when its box held no amount
    QDate Data;                     // the payment's
    QString Empresa, DescEmpresa, Grupo, DescGrupo, Autoriza, DescAutoriza;
    QString Observacao;
    QString Nominal;  // the supplier's registered name
};

// What the payables entry hands the received-cheques window to pick cheques
// for a payment: selection mode, with its settlement date and destination.
// The received-cheques window takes it when it loads and sets ParaSelecao
// back, so that its next opening settles again.
struct SelecaoDeCheques {
    bool ParaSelecao = false;
    QDate DataBaixa;
    QString Destino;
};

// What a note settlement hands to the windows it opens once it is posted,
// with OrigemChamada "BaixaNota": the direct bank entry (the observation and
// the customer's name), the cheque registration (the cheque amount) and the
// employee-ledger entry (the "other" part with its history, date, authoriser
// and observation).
struct BaixaDeNotasEntregue {
    QString Cliente;
    QString DescCliente;
    QString Observacao;
    QString Data;  // "dd/mm/yyyy"
    QString Autoriza;
    QString DescAutoriza;
    QString Historico;
    QString DescHistorico;
    QString ValorOutros;   // "##,##0.00"
    QString ValorCheques;  // the cheque amount as text
};

// The values every window of one running program shares: the open database,
// the message-box convention, the logged-in user and the hand-overs between
// windows. One instance per program (Sessao()); nothing else is global.
struct Session {
    db::Database BancoDados;
    db::Recordset TabelaParametros;

    QString MsgTitulo;
    QString MsgTexto;
    qint16 MsgEstilo = 0;
    qint16 MsgResposta = 0;

    QString UsuarioAtual;
    QString NivelAtual;
    QString SenhaConfirmada;
    QString UsuarioSelecionado;

    QString PermiteIncluir;
    QString PermiteAlterar;
    QString PermiteExcluir;

    QString OrigemChamada;
    QString DataSelecionada;
    QString DataInicialRelatorio;
    QString DataFinalRelatorio;
    QString ClienteRelatorio;
    QString OcorrenciaSelecionada;
    bool BaixaOcorrencia = false;
    QString ValorSugerido;
    QString ValorALancar;
    qint16 MostrandoDados = 0;
    // Set by the invoice window before it opens the ledger entry with
    // OrigemChamada "Fatura".
    FaturaAReceber FaturaEntregue;
    // Set by the maintenance note and the stock entry before they open the
    // direct payables entry.
    NotaAPagar NotaAPagarEntregue;
    // Set by the payables entry before it opens the cheque window or the
    // received-cheques window.
    ChequeDaBaixa ChequeEntregue;
    SelecaoDeCheques SelecaoCheques;
    // Set by the note settlement before it opens its follow-up windows.
    BaixaDeNotasEntregue BaixaNotaEntregue;
    // The sale number the customer sheet hands to the sale view.
    QString VendaSelecionada;
    // Scratch search key of the ledger sheets.
    QString ChaveFicha;
    // The price chooser's answer to the service order: "Cancel", "Zero" or
    // the price chosen, "##,##0.0000".
    QString PrecoEscolhido;
    // Whether the service order just closed is printed.
    bool EmiteOS = false;

    // The code chosen in a lookup or just saved in a registry, one per entity.
    QString CodigoSelecionadoAgencia;
    QString CodigoSelecionadoAutorizador;
    QString CodigoSelecionadoBairro;
    QString CodigoSelecionadoBanco;
    QString CodigoSelecionadoCargo;
    QString CodigoSelecionadoCartaFrete;
    QString CodigoSelecionadoCheque;
    QString CodigoSelecionadoCidade;
    QString CodigoSelecionadoCliente;
    QString CodigoSelecionadoConhecimento;
    QString CodigoSelecionadoContaCorrente;
    QString CodigoSelecionadoCor;
    QString CodigoSelecionadoDepartamento;
    QString CodigoSelecionadoDocumento;
    QString CodigoSelecionadoEmbalagem;
    QString CodigoSelecionadoEmpresa;
    QString CodigoSelecionadoEspecie;
    QString CodigoSelecionadoEstado;
    QString CodigoSelecionadoFatura;
    QString CodigoSelecionadoFormaPagamento;
    QString CodigoSelecionadoFornecedor;
    QString CodigoSelecionadoFuncionario;
    QString CodigoSelecionadoGrupoFA;
    QString CodigoSelecionadoGrupoM;
    QString CodigoSelecionadoHistorico;
    QString CodigoSelecionadoLocalEC;
    QString CodigoSelecionadoMarca;
    QString CodigoSelecionadoModeloChassi;  // the chassis-model pick list answers here
    QString CodigoSelecionadoMotorista;
    QString CodigoSelecionadoNatureza;
    QString CodigoSelecionadoNota;
    QString CodigoSelecionadoOrcamento;
    QString CodigoSelecionadoOS;
    QString CodigoSelecionadoPlanoConta;
    QString CodigoSelecionadoProduto;
    QString CodigoSelecionadoRecibo;
    QString CodigoSelecionadoSistema;
    QString CodigoSelecionadoSubGrupoFA;
    QString CodigoSelecionadoSubGrupoM;
    QString CodigoSelecionadoTipoContato;
    QString CodigoSelecionadoTipoDocumento;
    QString CodigoSelecionadoTipoVeiculo;
    QString CodigoSelecionadoVeiculo;
    QString CodigoSelecionadoVendedor;
};

Session& Sessao();
// Back to a program that has just started (tests start each case from here).
void ReiniciaSessao();
