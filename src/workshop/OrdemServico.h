#pragma once

#include "core/RecusaDoPrograma.h"
#include "platform/db/Error.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
class Recordset;
}

// A workshop service order: the order window holds one, the closing turns it
// into a sale. Products and kits have eight-digit codes, services three.

enum class TipoItem { Produto = 0, Servico = 1, Sistema = 2 };

struct ItemDaOrdem {
    QString codigo;
    QString nome;
    QString aplicacao;
    std::optional<int> mecanico;  // the employee who did a service
    QString marca;                // the product's brand, shown where no mechanic is given
    Currency valorUnitario;
    Currency quantidade;
    Currency acrescimo;
    bool acrescimoReal = false;  // an amount, not a percentage
    Currency desconto;
    bool descontoReal = false;
    Currency valorTotal;

    bool ehServico() const { return codigo.size() != 8; }
};

// The item as one 138-character line of the order's list: fixed fields
// separated by one blank, texts cut to their widths.
QString LinhaDoItem(const ItemDaOrdem& item);

struct OrdemDeServico {
    QString codigo;  // six digits
    QDate data;
    QString veiculo;
    QString kilometragem;
    QString cliente;
    QString vendedor;
    bool acrescimoReal = false;
    Currency acrescimo;  // the order's addition: an amount or a percentage of the items
    bool descontoReal = false;
    Currency desconto;
    QString observacao;
    QString acessorios;
    std::vector<ItemDaOrdem> itens;
    // The stored order and its items as this desk read them (RetratoDaOrdem);
    // empty for an order never read back.
    QString retrato;
};

struct TotaisDaOrdem {
    Currency subTotal;
    // The order's addition and discount as amounts: a percentage of the sum
    // keeps four decimals here.
    Currency acrescimos;
    Currency descontos;
    // The sum plus the addition less the discount, each to the cent: the
    // total is what its shown parts add up to.
    Currency total;
    // The addition and discount as the screen shows them, to the cent: what
    // the order's row and its sale store.
    Currency acrescimosMostrados() const { return acrescimos.rounded(2); }
    Currency descontosMostrados() const { return descontos.rounded(2); }
    int produtos = 0;  // kits count as products
    int servicos = 0;
};
TotaisDaOrdem CalculaTotais(const OrdemDeServico& ordem);
// "Nenhum item incluído.", "1 produto e 2 serviços incluídos." ...
QString LegendaDosItens(int produtos, int servicos);

// The number a new order is offered: the highest stored plus one.
int ProximoCodigoOS(const db::Database& banco);

// How many whole kits the stock of their parts allows.
int QtdeDisponivelSistema(const db::Database& banco, const QString& kit);
// The whole kits a part's stock makes at so many pieces a kit (above zero);
// none from no stock.
qint64 KitsDoEstoque(Currency estoque, Currency porKit);
// Whether so many whole kits cover the quantity sold.
bool BastamKits(qint64 kits, Currency quantidade);

struct OrdemGravada {
    OrdemDeServico ordem;
    bool finalizada = false;
};
// The stored order with its items, or nothing when the number is not stored.
std::optional<OrdemGravada> LeOrdem(const db::Database& banco, const QString& codigo);
// The stored rows of an order and its items as one text: a write compares it
// with what was read to tell whether another desk changed the order since.
QString RetratoDaOrdem(const db::Database& banco, const QString& codigo);

// Why a write over a stored order was refused: it was finished, deleted or
// changed at another desk by the time the write came.
class OrdemIndisponivel : public RecusaDoPrograma {
public:
    explicit OrdemIndisponivel(const QString& motivo);
};
QString MensagemOrdemFinalizada(const QString& codigo);

// The writes of an order, each inside the caller's transaction, throwing
// db::Error. A new order whose number another desk took meanwhile is stored
// under the next free number, written back into `ordem.codigo`. Writing over
// a stored order, or deleting one, is refused while it is stored as finished,
// and when it no longer is as it was read (`retrato`, when one was taken).
void SalvaDados(const db::Database& banco, OrdemDeServico& ordem, bool novo, const QString& usuario);
void SalvaDadosItens(const db::Database& banco, const OrdemDeServico& ordem);
void ExcluiOrdem(const db::Database& banco, const QString& codigo, const QString& retrato);

// The rows of a table keyed on Codigo and Item, one an item under `codigo`,
// each edited in place or added and filled by `preenche`; the code's rows
// of items no longer listed are deleted. Inside the caller's transaction.
void GravaLinhasDosItens(const db::Database& banco, const QString& tabela, const QString& indice, const QString& codigo,
                         const std::vector<ItemDaOrdem>& itens,
                         const std::function<void(db::Recordset&, const ItemDaOrdem&)>& preenche);
// An item's price, quantity, addition, discount and total as its rows keep them.
void PreencheValoresDoItem(db::Recordset& rs, const ItemDaOrdem& item);
