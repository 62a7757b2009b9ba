#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Lancamentos.h"
#include "Razoes.h"
#include "Typing.h"

#include "fleet/FrmLancMotorista.h"
#include "fleet/FrmLancVeiculo.h"
#include "fleet/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"

#include <QDateTime>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

// What the driver and vehicle ledgers do alike, run on each: only the
// window's names and texts differ.

namespace {

// One ledger as these tests drive it: its boxes in the order the save checks
// them, the observation last, and the refusal of each of the first six.
struct Razao {
    const char* nome;
    std::unique_ptr<RegistroBase> janela;
    std::vector<ui::TextBox*> caixas;  // code, driver or vehicle, authoriser, history, amount, date, observation
    std::vector<ui::Label*> nomes;     // the driver's or vehicle's, the authoriser's and the history's
    bool nomesDoCadastro;  // an entry called up names its codes as the registries hold them now
    std::vector<QString> recusas;
    QString codigo;  // a free code, as the box writes it
    bool codigoBipa;  // the empty code's refusal beeps too
    QString tabela;
    QString indice;
    std::function<void()> preenche;
    // The columns of the holder's, the authoriser's and the history's code
    // and name, in the order of their boxes.
    std::vector<const char*> colunas;
};

Razao doMotorista() {
    auto janela = std::make_unique<FrmLancMotorista>();
    FrmLancMotorista& j = *janela;
    return {"driver ledger",
            std::move(janela),
            {j.TxtCodigo, j.TxtMotorista, j.TxtAutoriza, j.TxtHistorico, j.TxtValor, j.TxtData, j.TxtObservacao},
            {j.LblDescMotorista, j.LblDescAutoriza, j.LblDescHistorico},
            true,
            {"O campo referente ao código do lançamento não deve ficar vazio.",
             "O campo referente ao motorista não deve ficar vazio.",
             "O campo referente ao responsável pelo lançamento não deve ficar vazio.",
             "O campo referente ao histórico do lançamento não deve ficar vazio.",
             "O campo referente ao valor do lançamento não deve ficar vazio ou ser igual a zero.",
             "O campo referente a data do lançamento não deve ficar vazio."},
            "000001",
            false,
            "LancMotorista",
            "LancMotorista1",
            [&j] { razoes::preenche(j); },
            {"Motorista", "DescMotorista", "Responsavel", "DescResponsavel", "Historico", "DescHistorico"}};
}

Razao doVeiculo() {
    auto janela = std::make_unique<FrmLancVeiculo>();
    FrmLancVeiculo& j = *janela;
    return {"vehicle ledger",
            std::move(janela),
            {j.TxtControle, j.TxtVeiculo, j.TxtAutoriza, j.TxtHistorico, j.TxtValor, j.TxtData, j.TxtObservacao},
            {j.LblDescVeiculo, j.LblDescAutoriza, j.LblDescHistorico},
            false,
            {"O campo referente ao codigo do lançamento não deve ficar vazio.",
             "O campo referente ao veículo não deve ficar vazio.",
             "O campo referente ao responsável pelo lançamento não deve ficar vazio.",
             "O campo referente ao histórico não deve ficar vazio.",
             "O campo referente ao valor do lançamento não deve ficar vazio.",
             "O campo referente a data do lançamento não deve ficar vazio."},
            "00001",
            true,
            "LancVeiculo",
            "LancVeiculo1",
            [&j] { razoes::preenche(j); },
            {"Placa", "DescVeiculo", "Responsavel", "DescResponsavel", "Historico", "DescHistorico"}};
}

class Razoes : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasFrota();
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        // One desk's file holds both ledgers' rows; the authoriser is one row.
        razoes::cadastrosDoMotorista(teste.banco());
        lancamentos::veiculo(teste.banco(), "ABC1234", "Scania 113", "F07");
        lancamentos::historico(teste.banco(), "060", "Pneus", "D");
    }
    void TearDown() override { Clock::release(); }

    static void abre(Razao& r) {
        r.janela->showModeless();
        ASSERT_TRUE(typing::showActive(*r.janela)) << r.nome;
    }
    bool gravada(const Razao& r) {
        db::Recordset rs = teste.banco().openTable(r.tabela);
        rs.setIndex(r.indice);
        rs.seek({r.codigo});
        return !rs.noMatch();
    }

    // The holder's, the authoriser's and the history's code and name as the
    // entry under `codigo` stores them; none when it is not stored.
    QStringList codigosGuardados(const Razao& r, const QString& codigo) {
        db::Recordset rs = teste.banco().openTable(r.tabela);
        rs.setIndex(r.indice);
        rs.seek({codigo});
        QStringList guardados;
        for (size_t i = 0; !rs.noMatch() && i < r.colunas.size(); i += 2)
            guardados << rs[r.colunas[i]].toString() + ' ' + rs[r.colunas[i + 1]].toString();
        return guardados;
    }

    // What the boxes and the names show, in the boxes' order.
    static QStringList tela(const Razao& r) {
        QStringList textos;
        for (const ui::TextBox* caixa : r.caixas) textos << caixa->text();
        for (const ui::Label* nome : r.nomes) textos << nome->text();
        return textos;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// The save names the first box left empty (an amount of zero and a date of
// only its mask count as empty) with a beep, only the driver ledger's code
// refusal being silent, and sends the focus there; the code typed stays.
TEST_F(Razoes, RequiredFieldsInTheirOrder) {
    for (auto cria : {doMotorista, doVeiculo}) {
        Razao r = cria();
        abre(r);
        for (size_t i = 0; i < r.recusas.size(); ++i) {
            r.preenche();
            r.caixas[0]->setText(r.codigo);
            for (size_t j = i; j < r.recusas.size(); ++j) {
                if (j == 4) r.caixas[4]->setText("0,00");
                else if (j == 5) r.caixas[5]->setText(static_cast<ui::MaskEdBox*>(r.caixas[5])->emptyText());
                else r.caixas[j]->clear();
            }
            const int bipes = mesa.beeps();
            r.janela->CmdGravar_Click();
            ASSERT_FALSE(mesa.messages().empty()) << r.nome;
            EXPECT_EQ(mesa.messages().back().text, r.recusas[i]) << r.nome;
            EXPECT_EQ(mesa.messages().back().style, 64) << r.nome;
            EXPECT_EQ(mesa.beeps() - bipes, i > 0 || r.codigoBipa ? 1 : 0) << r.nome << " " << i;
            EXPECT_TRUE(r.caixas[i]->hasFocus()) << r.nome << " " << i;
            if (i > 0) { EXPECT_EQ(r.caixas[0]->text(), r.codigo) << r.nome << " " << i; }
        }
        EXPECT_FALSE(gravada(r)) << r.nome;
        r.janela->unload();
    }
}

// Esc closes the window from every box, the code boxes' digit filter
// notwithstanding, Shift held or not.
TEST_F(Razoes, EscClosesTheWindowFromEveryBox) {
    for (auto cria : {doMotorista, doVeiculo}) {
        Razao r = cria();
        for (ui::TextBox* caixa : r.caixas) {
            for (Qt::KeyboardModifiers modificador : {Qt::NoModifier, Qt::ShiftModifier}) {
                if (!r.janela->isVisible()) abre(r);
                r.preenche();
                caixa->setFocus();
                ASSERT_TRUE(caixa->hasFocus()) << r.nome << " " << caixa->objectName().toStdString();
                typing::press(Qt::Key_Escape, modificador);
                EXPECT_FALSE(r.janela->isVisible())
                    << r.nome << " " << caixa->objectName().toStdString() << " " << int(modificador);
            }
        }
    }
}

// An entry saved and called up again by its code shows every box as it was
// typed. The authoriser renamed meanwhile: the driver ledger shows the name
// the registry holds now, the vehicle ledger the one the entry kept; an
// authoriser gone from the registry leaves the driver ledger's name blank.
TEST_F(Razoes, AnEntrySavedComesBackWhenCalledUpByItsCode) {
    for (auto cria : {doMotorista, doVeiculo}) {
        Razao r = cria();
        abre(r);
        r.preenche();
        r.caixas[0]->setText(r.codigo);
        r.caixas[6]->setText(QStringLiteral("Pneu Dianteiro"));
        const QStringList digitado = tela(r);
        r.janela->CmdGravar_Click();
        ASSERT_TRUE(gravada(r)) << r.nome << " " << mesa.messageTexts().join('|').toStdString();

        const std::pair<const char*, const char*> autorizadores[] = {{"Ana Lima", "Ana Lima"}, {nullptr, ""}};
        for (auto [cadastro, mostrado] : autorizadores) {
            if (cadastro)
                teste.banco().execute("UPDATE Autorizacao SET nome = ? WHERE codigo = '001'", {QString::fromUtf8(cadastro)});
            else
                teste.banco().execute("DELETE FROM Autorizacao");
            r.caixas[0]->setFocus();
            r.caixas[0]->setText(r.codigo);
            typing::press(Qt::Key_Return);
            QStringList esperado = digitado;
            if (r.nomesDoCadastro) esperado[8] = QString::fromUtf8(mostrado);
            EXPECT_EQ(tela(r), esperado) << r.nome << " " << (cadastro ? cadastro : "gone");
        }
        lancamentos::codigoENome(teste.banco(), "Autorizacao", "001", "Ana Souza");
        EXPECT_TRUE(mesa.messages().empty()) << r.nome << " " << mesa.messageTexts().join('|').toStdString();
        r.janela->unload();
    }
}

// The same entry stores the same row whichever key left a registry code
// box: the driver or vehicle, the authoriser or the history left by Tab while another desk held the file
// (one busy message, the code kept unread), the file then let go, is stored
// by Gravar with its zeros and the name its registry holds, as Enter on the
// free file stores it.
TEST_F(Razoes, ACodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    for (auto cria : {doMotorista, doVeiculo}) {
        Razao r = cria();
        abre(r);
        r.preenche();
        QStringList esperados;
        for (size_t i = 1; i <= 3; ++i) esperados << r.caixas[i]->text() + ' ' + r.nomes[i - 1]->text();
        for (size_t i = 1; i <= 3; ++i) {
            for (const bool tabNoArquivoPreso : {true, false}) {
                ui::TextBox* caixa = r.caixas[i];
                SCOPED_TRACE(std::string(r.nome) + ' ' + caixa->objectName().toStdString() +
                             (tabNoArquivoPreso ? " Tab" : " Enter"));
                r.preenche();
                const QString codigo = r.caixas[0]->text();
                ASSERT_FALSE(codigo.isEmpty());
                const QString digitado = caixa->text().remove(QRegularExpression(QStringLiteral("^0+")));
                caixa->clear();
                caixa->setFocus();
                const qsizetype vistas = mesa.messageTexts().size();
                {
                    std::optional<ArquivoPreso> preso;
                    if (tabNoArquivoPreso) preso.emplace(teste);
                    typing::type(digitado);
                    typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
                }
                r.janela->CmdGravar_Click();
                EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
                EXPECT_EQ(codigosGuardados(r, codigo), esperados);
            }
        }
        r.janela->unload();
    }
}
