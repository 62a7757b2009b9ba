#include "payables/TituloCP.h"

#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/ValidaData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/value/Clock.h"
#include "registries/Numeracao.h"

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
// The accounts whose titles are kept off the supplier ledger.
const QStringList ForaDaFicha = {QStringLiteral("0011"), QStringLiteral("0012"), QStringLiteral("0253")};
constexpr int LarguraFicha = 6;
constexpr qint64 PrimeiraFicha = 500001;

bool vazia(const QLineEdit* caixa) {
    const auto* data = qobject_cast<const ui::MaskEdBox*>(caixa);
    return data ? data->text() == DataVazia : caixa->text().isEmpty();
}

}  // namespace

qint64 ProximoControleCP(const db::Database& banco) {
    return ProximoCodigo(banco, QStringLiteral("ContaPagar"), QStringLiteral("Controle"));
}

bool OutroTituloDoDocumento(db::Recordset& contaPagar, const QString& documento, const QString& tipoDoc,
                            const QString& fornecedor, const QString& controle) {
    contaPagar.setIndex(QStringLiteral("ContaPagar11"));
    contaPagar.seek({documento, tipoDoc, fornecedor});
    if (contaPagar.noMatch()) return false;
    return FormataCampo(contaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000")) != controle;
}

void LancaFichaFornecedor(const db::Database& banco, const FichaDoTitulo& ficha) {
    if (ForaDaFicha.contains(ficha.grupo)) return;
    auto preenche = [&ficha](db::Recordset& rs) {
        rs[QStringLiteral("Cliente")] = ficha.fornecedor;
        rs[QStringLiteral("DescCliente")] = ficha.descFornecedor;
        rs[QStringLiteral("Valor")] = Currency::parse(ficha.valor);
        rs[QStringLiteral("Processamento")] = DataOuNulo(ficha.vencimento);
        rs[QStringLiteral("Responsavel")] = ficha.autoriza;
        rs[QStringLiteral("DescResponsavel")] = ficha.descAutoriza;
        rs[QStringLiteral("Historico")] = QStringLiteral("020");
        rs[QStringLiteral("DescHistorico")] = QStringLiteral("Saldo a Receber");
        rs[QStringLiteral("CodigoVenda")] = ficha.controle;
        rs[QStringLiteral("Observacoes")] = ficha.observacao;
    };
    db::Recordset rs = banco.openTable(QStringLiteral("LancFornecedor"));
    rs.setIndex(QStringLiteral("LancFornecedor7"));
    rs.seek({ficha.controle});
    if (rs.noMatch()) {
        InsereComProximoCodigo(banco, QStringLiteral("LancFornecedor"), QStringLiteral("Codigo2"), LarguraFicha,
                               PrimeiraFicha, preenche);
        return;
    }
    rs.edit();
    preenche(rs);
    rs.update();
}

const Exigencia* PrimeiraFalta(std::initializer_list<Exigencia> exigencias) {
    for (const Exigencia& e : exigencias)
        if (e.falta) return &e;
    return nullptr;
}

bool GuardaCampo(QLineEdit* anterior) {
    if (!anterior || !vazia(anterior)) return false;
    if (anterior->isEnabled()) anterior->setFocus();
    return true;
}

void LigaCaixaDeData(QObject* contexto, ui::MaskEdBox* caixa, QLineEdit* anterior, bool hojeNoEnter,
                     std::function<void()> avanca) {
    QObject::connect(caixa, &ui::TextBox::gotFocus, contexto, [caixa, anterior] {
        if (!GuardaCampo(anterior)) caixa->selectAll();
    });
    QObject::connect(caixa, &ui::TextBox::keyPress, contexto, [caixa, hojeNoEnter, avanca](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        if (hojeNoEnter && caixa->text() == DataVazia)
            caixa->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        avanca();
    });
    QObject::connect(caixa, &ui::TextBox::lostFocus, contexto, [caixa] {
        if (caixa->text() == DataVazia || ValidaData(*caixa)) return;
        caixa->setText(DataVazia);
        caixa->setFocus();
    });
}

void LigaCalendario(QObject* contexto, ui::CommandButton* botao, QLineEdit* anterior, ui::MaskEdBox* destino,
                    std::function<void()> escolhido, std::function<void()> semEscolha) {
    QObject::connect(botao, &ui::CommandButton::clicked, contexto, [anterior, destino, escolhido, semEscolha] {
        if (GuardaCampo(anterior)) return;
        const bool dia = EscolheData(*destino);
        const std::function<void()>& segue = dia ? escolhido : semEscolha;
        if (segue) segue();
    });
}
