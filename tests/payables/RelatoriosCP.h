#pragma once

#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/TeclaAtalho.h"
#include "payables/RelTituloCP.h"
#include "payables/RelTituloVideoCP.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

// What the printed payables reports put on paper and in their lists, read
// back as lines, and the window that drives them.
namespace relatoriocp {

inline const QString Tracos(119, u'-');
inline QString macrons(int n) { return QString(n, QChar(0x00AF)); }

// The lines of a printed page as they read on paper: the items of one
// height joined, each at its character column.
// Empty lines draw nothing: they are the gaps between the lines drawn.
inline QStringList linhasDaPagina(const print::Document& papel, int pagina) {
    double caractere = 0, altura = 0;
    for (const print::Item& i : papel.pages[size_t(pagina)].items)
        if (i.text == Tracos) {
            caractere = i.rect.width() / 119;
            altura = i.rect.height();
        }
    std::map<long, QString> linhas;
    for (const print::Item& i : papel.pages[size_t(pagina)].items) {
        if (i.kind != print::Item::Kind::Text) continue;
        QString& linha = linhas[std::lround(i.rect.top())];
        const int coluna = int(std::lround(i.rect.left() / caractere));
        if (linha.size() < coluna) linha = linha.leftJustified(coluna, u' ');
        linha = linha.left(coluna) + i.text;
    }
    QStringList todas;
    std::optional<long> anterior;
    for (const auto& [topo, texto] : linhas) {
        if (anterior)
            for (long vazias = std::lround((topo - *anterior) / altura) - 1; vazias > 0; --vazias) todas << QString();
        todas << texto;
        anterior = topo;
    }
    return todas;
}

// The body of a page: what follows the header's second separator.
inline QStringList corpo(const print::Document& papel, int pagina) {
    const QStringList linhas = linhasDaPagina(papel, pagina);
    const qsizetype segundo = linhas.indexOf(Tracos, linhas.indexOf(Tracos) + 1);
    return linhas.mid(segundo + 1);
}

inline QString titulos(int n) { return QStringLiteral("Títulos: ") + QString::number(n).rightJustified(7); }

class Relatorios : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        InstalaTeclaAtalho();
        Clock::fix(QDateTime(QDate(2026, 2, 20), QTime(9, 30, 15)));
        pagar::cadastros(teste.banco());
    }
    void TearDown() override { Clock::release(); }

    // A title of company "Silva", supplier "Pneus Sul", due 10/02/2026.
    void titulo(const char* controle, Campos extra = {}, const char* valor = "100,00") {
        pagar::titulo(teste.banco(), controle, "0101", valor, extra);
    }

    QStringList tela(RelTituloCP& janela) {
        QStringList itens;
        mesa.onModal(janela.membro().video, [&](ui::Form& f) {
            auto& video = dynamic_cast<RelTituloVideoCP&>(f);
            for (int i = 0; i < video.LstDescricao->count(); ++i) itens << video.LstDescricao->item(i)->text();
        });
        janela.CmdVideo_Click();
        return itens;
    }
    std::optional<print::Document> papel(RelTituloCP& janela) {
        print::PrinterDiversion impressora;
        janela.CmdImpressora_Click();
        if (impressora.printed().size() != 1) return std::nullopt;
        return impressora.printed()[0];
    }
    // Open and focused as the user finds it, before anything is typed.
    static void abre(RelTituloCP& janela) {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    static void periodo(RelTituloCP& janela, const char* inicio, const char* fim) {
        janela.TxtDataInicial->setText(inicio);
        janela.TxtDataFinal->setText(fim);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace relatoriocp
