#include "receivables/BaixaDeNotas.h"

#include "core/DevidoDaNota.h"
#include "core/DiaFeito.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FormRegistry.h"
#include "platform/value/Quantity.h"
#include "receivables/LancamentoCliente.h"
#include "receivables/ReajusteDebitos.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"

#include <algorithm>

namespace {

constexpr int LarguraDoCodigo = 6;
constexpr int Sim = 6;

// A picked note another desk settled, changed or deleted since it was listed.
struct NotaMudou : std::runtime_error {
    explicit NotaMudou(const QString& codigo) : std::runtime_error("nota mudou"), codigo(codigo) {}
    QString codigo;
};

// A step of the settlement that did not reach the database: the sentence
// that says which, and the engine's error.
struct FalhaNaBaixa : std::runtime_error {
    FalhaNaBaixa(const QString& frase, const db::Error& erro)
        : std::runtime_error(erro.what()), frase(frase), erro(erro) {}
    QString frase;
    db::Error erro;
};

template <typename Passo>
auto executa(const QString& frase, Passo passo) {
    try {
        return passo();
    } catch (const db::Error& erro) {
        throw FalhaNaBaixa{frase, erro};
    }
}

int pergunta(int estilo, const QString& texto, bool bipe = false) {
    if (bipe) Beep();
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    MostraMensagem();
    return Sessao().MsgResposta;
}

Currency ou0(const std::optional<Currency>& valor) { return valor.value_or(Currency()); }
bool acimaDeZero(const std::optional<Currency>& valor) { return valor && *valor > Currency(); }

class Postagem {
public:
    Postagem(const db::Database& banco, const DadosDaBaixa& dados) : banco_(banco), dados_(dados) {
        const DadosDoCliente cliente = BuscaDadosDoCliente(banco, dados.cliente);
        nome_ = cliente.nome;
        cidade_ = cliente.cidade;
    }

    // The customer's name as the settlement read it.
    const QString& nomeDoCliente() const { return nome_; }

    // The customer, the person responsible and the history of the "other"
    // part, as their boxes hold them: a code a box kept unread while another
    // desk held the file, or one deleted since, stores nothing.
    void confereCodigos() {
        const auto exige = [this](const char* tabela, const char* indice, const QString& codigo, const char* aviso) {
            db::Recordset rs = banco_.openTable(QString::fromLatin1(tabela));
            ExigeCadastrado(rs, QString::fromLatin1(indice), {codigo}, QString::fromUtf8(aviso));
        };
        exige("Clientes", "Cliente1", dados_.cliente, "Atenção!!! Este cliente não está cadastrado.");
        exige("Autorizacao", "Autorizacao1", dados_.autoriza, "Atenção!!! Este autorizador não está cadastrado.");
        if (dados_.comOutros)
            exige("Historico", "Historico1", dados_.historicoOutros, "Atenção!!! Este histórico não está cadastrado.");
    }

    // Another desk may have settled, changed or deleted a picked note since it
    // was listed here; money applied to old figures would pay it twice.
    void confereNotas() {
        executa(QStringLiteral("Ocorreu um erro no baixa de notas."), [&] {
            db::Recordset tabela = abreNotas();
            std::optional<QString> venda;
            for (const NotaEmAberto& nota : dados_.notas) {
                if (!NotaComoMostrada(tabela, nota)) throw NotaMudou{nota.codigo};
                const QString daNota = vendaDaNota(tabela);
                venda = !venda || *venda == daNota ? daNota : QString();
            }
            venda_ = venda.value_or(QString());
        });
    }

    void lancamentos(bool creditaSaldo, LancamentosDaBaixa& l) {
        Currency valorBaixa = dados_.valorBaixado;
        if (dados_.comOutros) valorBaixa -= ou0(dados_.outros);
        if (dados_.comDeposito) valorBaixa -= ou0(dados_.deposito);
        if (dados_.saldo > Currency()) valorBaixa -= dados_.saldo;

        using namespace HistoricosFixos;
        // The settlement of one sale's notes leads the customer sheet to that sale.
        if (valorBaixa > Currency())
            l.baixa = lanca(BaixaDeNotas, valorBaixa, true,
                            "Ocorreu um erro no lançamento da 'baixa de notas' na ficha financeira do cliente.", venda_);
        if (dados_.cobraJuros)
            l.juros = lanca(Juros, dados_.totalJuros, false,
                            "Ocorreu um erro no lançamento dos 'juros' na ficha financeira do cliente.");
        if (dados_.desconto > Currency())
            l.desconto = lanca(Desconto, dados_.desconto, false,
                               "Ocorreu um erro no lançamento do 'desconto' na ficha financeira do cliente.");
        const QString outroHistorico =
            QStringLiteral("Ocorreu um erro no lançamento de 'outro histórico' na ficha financeira do cliente.");
        if (dados_.comDeposito) l.deposito = lanca(Deposito, ou0(dados_.deposito), true, outroHistorico);
        if (dados_.comOutros)
            l.outros = lanca({dados_.historicoOutros, dados_.descHistoricoOutros, {}}, ou0(dados_.outros), true,
                             outroHistorico);
        if (creditaSaldo)
            l.credito = lanca(CreditoDePagamento, dados_.saldo, false,
                              "Ocorreu um erro no lançamento de 'crédito' na ficha financeira do cliente.");
    }

    void baixa(bool creditaSaldo, LancamentosDaBaixa& l) {
        const Currency naoCreditado = dados_.saldo > Currency() && !creditaSaldo ? dados_.saldo : Currency();
        l.codigoBaixa = executa(QStringLiteral("Ocorreu um erro no baixa de notas."),
                                [&] { return gravaBaixa(dados_.valorBaixado + dados_.desconto - naoCreditado, l); });
    }

    void distribui(const QString& codigoBaixa) {
        executa(QStringLiteral("Ocorreu um erro na gravação de um item da baixa de notas."),
                [&] { distribuiPagamento(codigoBaixa); });
    }

private:
    // A closed service order's note carries its sale's number and no ledger
    // entry; an invoice's or an entry's note carries the entry that made it.
    static QString vendaDaNota(const db::Recordset& nota) {
        if (!nota[QStringLiteral("CodigoL")].toString().isEmpty()) return {};
        return nota[QStringLiteral("CodigoVenda")].toString();
    }

    QString lanca(const HistoricoFixo& historico, Currency valor, bool comObservacao, const char* frase,
                  const QString& venda = {}) {
        return lanca(historico, valor, comObservacao, QString::fromUtf8(frase), venda);
    }
    QString lanca(const HistoricoFixo& historico, Currency valor, bool comObservacao, const QString& frase,
                  const QString& venda = {}) {
        LinhaCliente linha;
        linha.cliente = dados_.cliente;
        linha.descCliente = nome_;
        linha.cidade = cidade_;
        linha.valor = valor;
        linha.processamento = dados_.data;
        linha.responsavel = dados_.autoriza;
        linha.descResponsavel = dados_.descAutoriza;
        linha.historico = historico.Codigo.toString();
        linha.descHistorico = historico.Descricao.toString();
        if (comObservacao) linha.observacoes = dados_.observacao;
        linha.codigoVenda = venda;
        return executa(frase, [&] { return LancaNoCliente(banco_, linha); });
    }

    QString gravaBaixa(Currency valor, const LancamentosDaBaixa& l) {
        return InsereComProximoCodigo(banco_, QStringLiteral("NotaBaixa"), QStringLiteral("Codigo"), LarguraDoCodigo, 1,
                                      [&](db::Recordset& rs) { preencheBaixa(rs, valor, l); });
    }

    void preencheBaixa(db::Recordset& rs, Currency valor, const LancamentosDaBaixa& l) {
        auto quantia = [](const std::optional<Currency>& v) { return v ? QVariant::fromValue(*v) : QVariant(); };
        rs["Cliente"] = dados_.cliente;
        rs["Responsavel"] = dados_.autoriza;
        rs["Valor"] = valor;
        rs["Processamento"] = dados_.data;
        DataComoFeitoHoje(rs);
        rs["Desconto"] = dados_.desconto;
        rs["Dinheiro"] = quantia(dados_.dinheiro);
        rs["Cheque"] = quantia(dados_.cheque);
        rs["Cartao"] = quantia(dados_.cartao);
        rs["Deposito"] = quantia(dados_.deposito);
        rs["Outros"] = quantia(dados_.outros);
        rs["CodigoL1"] = l.baixa;
        rs["CodigoL2"] = l.juros;
        rs["CodigoL3"] = l.desconto;
        rs["CodigoL4"] = l.outros;
        rs["CodigoL5"] = l.credito;
        rs["Usuario"] = dados_.usuario;
    }

    // The money goes to the oldest due date first, a note's amount due
    // (open principal and the interest charged) at a time, until it runs out.
    void distribuiPagamento(const QString& codigoBaixa) {
        std::vector<NotaEmAberto> notas = dados_.notas;
        std::stable_sort(notas.begin(), notas.end(), [](const NotaEmAberto& a, const NotaEmAberto& b) {
            return std::pair(a.vencimento, a.codigo) < std::pair(b.vencimento, b.codigo);
        });
        aDistribuir_ = dados_.valorBaixado + dados_.desconto;
        descontoRestante_ = dados_.desconto;
        db::Recordset tabela = abreNotas();
        db::Recordset itens = banco_.openTable(QStringLiteral("NotaBaixaItens"));
        for (const NotaEmAberto& nota : notas) {
            if (aDistribuir_ <= Currency()) break;
            atualizaNota(tabela, itens, nota, codigoBaixa);
        }
    }

    db::Recordset abreNotas() {
        db::Recordset tabela = banco_.openTable(QStringLiteral("Nota"));
        tabela.setIndex(QStringLiteral("Nota1"));
        return tabela;
    }

    // The note was found as it was listed, in this same transaction. The
    // interest charged is the one listed, as the customer's sheet takes it:
    // another settlement may have brought the stored one up to date since.
    void atualizaNota(db::Recordset& tabela, db::Recordset& itens, const NotaEmAberto& nota,
                      const QString& codigoBaixa) {
        const QString& codigo = nota.codigo;
        tabela.seek({codigo});
        const SomasDaNota somas = SomasDaNotaNaLinha(tabela);
        const Currency desconto = tabela[QStringLiteral("Desconto")].toCurrency();
        const Currency jurosCobrado = dados_.cobraJuros ? nota.juros : Currency();
        const Currency devido = SomasDaNota{somas.valor, somas.pago, jurosCobrado}.devido();
        Currency aplicado;
        tabela.edit();
        if (devido <= aDistribuir_) {
            tabela["Baixado"] = "S";
            // A note settled in whole keeps as its interest the interest it paid.
            if (dados_.retiraJuros)
                tabela["Juros"] = Currency();
            else if (jurosCobrado != somas.juros)
                tabela["Juros"] = jurosCobrado;
            tabela["ValorPago"] = somas.pago + devido;
            aplicado = devido;
        } else {
            // The interest is taken from the money first; only the rest pays principal.
            tabela["Baixado"] = "N";
            tabela["ValorPago"] = somas.pago + aDistribuir_ - jurosCobrado;
            aplicado = aDistribuir_;
        }
        aDistribuir_ -= aplicado;
        const Currency parte = std::min(aplicado, descontoRestante_);
        descontoRestante_ -= parte;
        tabela["Desconto"] = desconto + parte;
        tabela.update();

        itens.addNew();
        itens["Codigo"] = codigoBaixa;
        itens["Nota"] = codigo;
        itens["Valor"] = aplicado;
        itens["Desconto"] = parte;
        itens.update();
    }

    const db::Database& banco_;
    const DadosDaBaixa& dados_;
    QString nome_;
    QString cidade_;
    // The sale every picked note came from; empty when they came from none or from several.
    QString venda_;
    Currency aDistribuir_;
    Currency descontoRestante_;
};

// The transaction is taken before the first read, so a file another desk
// holds ends the settlement before anything is read: told once, as busy.
FimDaBaixa posta(const db::Database& banco, const DadosDaBaixa& dados, bool creditaSaldo, LancamentosDaBaixa& l,
                 QString& nomeDoCliente) {
    for (;;) {
        try {
            db::Transaction transacao(banco);
            l = {};
            Postagem postagem(banco, dados);
            postagem.confereCodigos();
            postagem.confereNotas();
            postagem.lancamentos(creditaSaldo, l);
            postagem.baixa(creditaSaldo, l);
            postagem.distribui(l.codigoBaixa);
            transacao.commit();
            nomeDoCliente = postagem.nomeDoCliente();
            return FimDaBaixa::Baixada;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return FimDaBaixa::NaoBaixada;
        } catch (const NotaMudou& nota) {
            pergunta(48, QStringLiteral("Atenção!!! A nota nº %1 foi baixada, alterada ou excluída em outra estação "
                                        "depois de selecionada. Nenhuma nota foi baixada. Verifique.")
                             .arg(nota.codigo));
            return FimDaBaixa::NotaMudou;
        } catch (const FalhaNaBaixa& falha) {
            // Rolled back already: nobody else waits while the user reads.
            if (TentaDeNovo(falha.erro, {.texto = QStringLiteral("Atenção!!!\r\r") + falha.frase +
                                                  QStringLiteral("\r\r'%1'\r\rDeseja tentar novamente?"),
                                         .estilo = 52}) != RespostaAoErro::Repete)
                return FimDaBaixa::NaoBaixada;
        } catch (const db::Error& erro) {
            ContaErro(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um erro na baixa desta(s) nota(s).\r\r'%1'\r\r"
                                                     "Esta operação será cancelada.")});
            return FimDaBaixa::NaoBaixada;
        }
    }
}

bool perguntaSaldo(const DadosDaBaixa& dados) {
    if (dados.saldo <= Currency()) return false;
    return pergunta(36,
                    QStringLiteral("Atenção!!! Há um saldo na baixa de notas de R$ %1.\r\r"
                                   "Deseja reverter este saldo em CRÉDITO na ficha do cliente?")
                        .arg(dados.saldo.toString()),
                    true) == Sim;
}

void entrega(const DadosDaBaixa& dados, const QString& nomeCliente) {
    BaixaDeNotasEntregue& e = Sessao().BaixaNotaEntregue;
    e.Cliente = dados.cliente;
    e.DescCliente = nomeCliente;
    e.Observacao = dados.observacao;
    e.Data = dados.data.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    e.Autoriza = dados.autoriza;
    e.DescAutoriza = dados.descAutoriza;
    e.Historico = dados.historicoOutros;
    e.DescHistorico = dados.descHistoricoOutros;
    e.ValorOutros = dados.outros ? dados.outros->toString() : QString();
    e.ValorCheques = dados.cheque ? dados.cheque->toString() : QString();
}

void abreLancamentoEmConta(Currency valor) {
    Sessao().ValorALancar = valor.toString();
    Sessao().ValorSugerido = valor.toString();
    Sessao().OrigemChamada = QStringLiteral("BaixaNota");
    ui::showModalForm(QStringLiteral("FrmBaixaDepC"));
}

void lancaEmContaCorrente(const QString& pergunta_, Currency valor) {
    if (pergunta(36, pergunta_, true) == Sim) abreLancamentoEmConta(valor);
}

// The "other" part under the history of money that went to the bank: the
// question is its own and comes before the transaction, the bank entry after
// the commit, as every window the settlement opens.
bool perguntaOutrosEmContaCorrente(const DadosDaBaixa& dados) {
    if (!dados.comOutros || dados.historicoOutros != HistoricosFixos::OutrosEmContaCorrente) return false;
    return pergunta(36, QStringLiteral("ATENÇÃO!!! Deseja lançar esta baixa em conta corrente?"), true) == Sim;
}

// The follow-ups of a posted settlement; none of them can undo it. The
// "other" part's amount goes to the bank once: once its own question sent it
// there, the general offer is not made for it again.
void depoisDaBaixa(const db::Database& banco, const DadosDaBaixa& dados, const QString& nomeDoCliente,
                   bool outrosEmContaCorrente) {
    if (!ReajustarDebitos(banco, dados.cliente))
        pergunta(64, QStringLiteral("A baixa das notas foi realizada com sucesso. Mas não foi possível realizar com "
                                    "sucesso o reajuste das notas deste cliente."));
    entrega(dados, nomeDoCliente);
    if (outrosEmContaCorrente)
        abreLancamentoEmConta(ou0(dados.outros));
    else if (dados.comOutros)
        lancaEmContaCorrente(QStringLiteral("Atenção!!! Deseja lançar este depósito na conta corrente?"),
                             ou0(dados.outros));
    if (acimaDeZero(dados.cheque) &&
        pergunta(36, QStringLiteral("Deseja cadastrar os cheques referentes a esta baixa agora?")) == Sim) {
        Sessao().OrigemChamada = QStringLiteral("BaixaNota");
        ui::showModalForm(QStringLiteral("FrmChequeC"));
    }
    if (acimaDeZero(dados.deposito))
        lancaEmContaCorrente(QStringLiteral("ATENÇÃO!!! Deseja lançar esta baixa em conta corrente?"),
                             *dados.deposito);
    if (dados.outros && dados.historicoOutros == HistoricosFixos::LancamentoFuncionario)
        ui::showModalForm(QStringLiteral("FrmLancFuncionario"));
    Sessao().BaixaNotaEntregue = {};
}

}  // namespace

Currency ValorDoDesconto(std::optional<Currency> digitado, bool emReais, Currency totalNotas) {
    if (!acimaDeZero(digitado)) return Currency();
    if (emReais) return *digitado;
    // Taken to four places first, then to the cent it shows in the ledger and
    // on the settlement's printout: what is left to pay is the notes less
    // those cents.
    return totalNotas.percent(Quantity::fromCurrencyColumn(*digitado), Rounding::asCurrency())
        .value_or(Currency())
        .rounded(2);
}

TotaisDaBaixaDeNotas CalculaTotaisDaBaixa(Currency totalNotas, Currency desconto,
                                          const std::vector<std::optional<Currency>>& pagamentos) {
    TotaisDaBaixaDeNotas t;
    t.aBaixar = totalNotas - desconto;
    for (const auto& p : pagamentos) t.baixado += ou0(p);
    t.saldo = t.baixado - t.aBaixar;
    return t;
}

FimDaBaixa EfetuaBaixa(const db::Database& banco, const DadosDaBaixa& dados, LancamentosDaBaixa* gravados) {
    const bool creditaSaldo = perguntaSaldo(dados);
    const bool outrosEmContaCorrente = perguntaOutrosEmContaCorrente(dados);
    LancamentosDaBaixa l;
    QString nomeDoCliente;
    const FimDaBaixa fim = posta(banco, dados, creditaSaldo, l, nomeDoCliente);
    if (fim != FimDaBaixa::Baixada) return fim;
    if (gravados) *gravados = l;
    depoisDaBaixa(banco, dados, nomeDoCliente, outrosEmContaCorrente);
    return fim;
}
