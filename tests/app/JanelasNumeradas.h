#pragma once

#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Numeracao.h"
#include "registries/RegistroPadrao.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// A numbered window: the code box where its number is proposed and typed,
// the table and field of its series and the number's width; the rows its
// entry needs stored first, the row stored under the number, the boxes a
// clerk fills for an entry, and the box changed in a stored entry with the
// column that keeps it.
struct JanelaNumerada {
    QString nome;
    QString caixa;
    QString tabela;
    QString campo;
    int largura = 0;
    std::vector<std::pair<QString, QVariantMap>> cadastros;
    QVariantMap guardada;
    std::vector<std::pair<QString, QString>> entrada;
    QString caixaMudada;
    QString colunaMudada;
    // What the entry takes besides its boxes and what the window asks the
    // clerk as it saves, answered, right before each save; none: nothing.
    std::function<void(ui::Form&, ui::ScriptedDesktop&)> aoGravar;
    // Entering the number box again with an entry typed asks whether to drop it.
    bool perguntaAoDescartar = false;
    // The boxes a second entry types otherwise, besides the changed one,
    // which the window refuses to store twice.
    std::vector<std::pair<QString, QString>> outra = {};
    // Why the sweeps and the tests that go through a stored entry leave the
    // window out (a stored number never typed in it, or a stored entry never
    // changed as one); none: they try it.
    const char* soEntradasNovas = nullptr;
};

// A quote saves what its item list holds, through its closing window, and
// then offers its printout: one item keyed in where the list is empty, the
// closing finished on cash, the printout declined.
void itemEFechamentoDoOrcamento(ui::Form& janela, ui::ScriptedDesktop& mesa);

// What a registry of one key and one description keeps of its numbering.
struct RegistroPadraoVisto : RegistroPadrao {
    using RegistroPadrao::config;
    using RegistroPadrao::numerada;
};

// Every window that proposes a number in a box: those above, and every
// registry of one key and one description whose key the window proposes,
// found through its base.
std::vector<JanelaNumerada> todasAsNumeradas();

// The numbered windows whose stored number the clerk types and whose stored
// entry is changed as one: all but those kept to new entries.
std::vector<JanelaNumerada> janelasNumeradas();

// The windows that propose a number and are in no table above, and why.
const std::map<QString, const char*>& numeradasForaDaTabela();

// The number a numbered window's entry is stored under before a test.
inline constexpr int NumeroGuardado = 5;

// The rows a numbered window's entry needs and its entry stored under
// NumeroGuardado, for a user who may do everything.
inline void guardaANumerada(BancoDeTeste& teste, const JanelaNumerada& j) {
    Session& sessao = Sessao();
    sessao.NivelAtual = QStringLiteral("1");
    sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = QStringLiteral("S");
    for (const auto& [tabela, campos] : j.cadastros) grava(teste.banco(), tabela, campos);
    QVariantMap guardada = j.guardada;
    guardada[j.campo] = FormataCodigo(NumeroGuardado, j.largura);
    grava(teste.banco(), j.tabela, guardada);
}

// One numbered window on a new database with the rows its entry needs and
// one entry stored under NumeroGuardado.
class NumeradaAberta {
public:
    NumeradaAberta(const JanelaNumerada& j, BancoDeTeste& teste) : j_(j), teste_(teste) {
        guardaANumerada(teste, j);
        janela = ui::createForm(j.nome);
    }
    ~NumeradaAberta() {
        if (janela && janela->isVisible()) janela->unload();
    }
    NumeradaAberta(const NumeradaAberta&) = delete;
    NumeradaAberta& operator=(const NumeradaAberta&) = delete;

    QString numero() const { return FormataCodigo(NumeroGuardado, j_.largura); }
    // The window's control of that name; a name the window lacks throws, naming it.
    template <class Controle = QWidget>
    Controle& controle(const QString& nome) const {
        auto* achado = janela->findChild<Controle*>(nome);
        if (!achado) throw std::logic_error(nome.toStdString() + " is no control of the window");
        return *achado;
    }
    ui::TextBox& codigo() const { return controle<ui::TextBox>(j_.caixa); }
    ui::CommandButton& botao(const char* nome) const { return controle<ui::CommandButton>(nome); }
    // Number 5 typed in the code box and confirmed.
    void digitaONumero() const {
        codigo().setFocus();
        codigo().selectAll();
        typing::type(QStringLiteral("5"));
        typing::press(Qt::Key_Return);
    }
    // The boxes of an entry filled as a clerk fills them.
    void preencheAEntrada() const {
        for (const auto& [caixa, texto] : j_.entrada) controle(caixa).setProperty("text", texto);
    }
    void antesDeGravar(ui::ScriptedDesktop& mesa) const {
        if (j_.aoGravar) j_.aoGravar(*janela, mesa);
    }
    int entradas() const { return teste_.banco().openTable(j_.tabela).recordCount(); }
    QVariant guardado(const QString& coluna) const {
        db::Recordset rs = teste_.banco().openRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(coluna, j_.tabela, j_.campo, numero()));
        return rs.eof() ? QVariant() : rs[coluna].value();
    }

    std::unique_ptr<ui::Form> janela;

private:
    const JanelaNumerada& j_;
    BancoDeTeste& teste_;
};
