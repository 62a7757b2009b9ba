#include "CaixasAlcancadas.h"

#include "Typing.h"

#include "platform/db/TableInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "registries/CaixaDeRegistro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>

#include <stdexcept>


// What the box shows beside its code: its name box or its label; none when it shows nothing.
std::optional<QString> descricaoAoLado(const ui::TextBox& caixa) {
    const CaixaDeRegistro* registro = RegistroDaCaixa(caixa);
    if (registro && registro->nome()) return registro->nome()->text();
    if (registro && registro->descricao()) return registro->descricao()->text();
    return std::nullopt;
}

std::optional<Guardado> guardaNaTabela(const db::Database& banco, const QString& nomeDaTabela, const QString& nomeDoIndice,
                                       const QString& campo, const QString& codigo) {
    const db::TableInfo* tabela = banco.table(nomeDaTabela);
    const db::IndexInfo* indice = tabela ? tabela->index(nomeDoIndice) : nullptr;
    if (!indice || indice->columns.size() != 1) return std::nullopt;
    const QString campoDoCodigo = tabela->columns[std::size_t(indice->columns.back())].name;
    db::Recordset rs = banco.openTable(nomeDaTabela);
    rs.setIndex(nomeDoIndice);
    rs.seek({codigo});
    if (rs.noMatch()) {
        rs.addNew();
        rs[campoDoCodigo] = codigo;
        if (!campo.isEmpty()) rs[campo] = QStringLiteral("GUARDADO");
        rs.update();
        rs.seek({codigo});
        if (rs.noMatch()) return std::nullopt;
    }
    return Guardado{codigo, campo.isEmpty() ? QString() : rs[campo].toString()};
}

std::optional<Guardado> guardaUmRegistro(const db::Database& banco, const ui::TextBox& caixa, const QString& digitado) {
    const CaixaDeRegistro* registro = RegistroDaCaixa(caixa);
    if (!registro || registro->chave) return std::nullopt;
    const ConfiguracaoCaixa& cfg = registro->configuracao();
    return guardaNaTabela(banco, cfg.tabela, cfg.indice, cfg.campo, registro->completa(digitado));
}

namespace {

// Fills a gate, the box that takes the focus back while it is empty, as a
// clerk fills it before the box behind it: a date in a masked box, a stored
// code in a box a registry box keeps, each confirmed by Enter. False when
// the sweep cannot tell what the gate takes.
bool preencheOPortao(const db::Database& banco, ui::TextBox& portao) {
    const bool mascara = qobject_cast<ui::MaskEdBox*>(&portao);
    if (!mascara && !guardaUmRegistro(banco, portao, QStringLiteral("1"))) return false;
    portao.selectAll();
    typing::type(mascara ? QStringLiteral("01022026") : QStringLiteral("1"));
    typing::press(Qt::Key_Return);
    return true;
}

// The control of that name in the window; a name the window lacks throws, naming it.
template <class Controle>
Controle& controleDa(ui::Form& janela, const char* nome) {
    auto* achado = janela.findChild<Controle*>(QString::fromLatin1(nome));
    if (!achado) throw std::logic_error(std::string(nome) + " is no control of the window");
    return *achado;
}

// A command pressed as its window answers it, also one the window keeps
// disabled until a step the sweep cannot take (notes picked from a list).
void aperta(ui::Form& janela, const char* comando) {
    const QByteArray handler = QByteArray(comando) + "_Click";
    if (!QMetaObject::invokeMethod(&janela, handler.constData()))
        throw std::logic_error(handler.toStdString() + " is no handler of the window");
}

}  // namespace

bool alcanca(const db::Database& banco, ui::Form& janela, ui::TextBox& caixa) {
    if (QApplication::focusWidget() == &caixa) caixa.clearFocus();
    for (int portoes = 0; portoes < 4; ++portoes) {
        caixa.setFocus();
        auto* portao = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
        if (portao == &caixa) return true;
        if (!portao || portao->window() != &janela || !preencheOPortao(banco, *portao)) return false;
    }
    return false;
}

const std::map<std::string, std::function<void(ui::Form&)>>& passosQueHabilitam() {
    static const std::map<std::string, std::function<void(ui::Form&)>> todos = {
        // The payment part opens once the notes picked are to be settled.
        {"FrmBaixaNota", [](ui::Form& j) { aperta(j, "CmdEfetuarBaixa"); }},
        // The code and the name are sought once a mode is chosen.
        {"FrmPreco", [](ui::Form& j) { controleDa<QAbstractButton>(j, "OptGeral").click(); }},
        // The second instalment's days open for two instalments.
        {"FrmFormaPagamento", [](ui::Form& j) { controleDa<ui::TextBox>(j, "TxtParcela").setText("2"); }},
    };
    return todos;
}
