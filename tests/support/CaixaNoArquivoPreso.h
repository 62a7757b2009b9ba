#pragma once

#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Typing.h"

#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/RegistroBase.h"

#include <functional>

#include <gtest/gtest.h>

// One code box of a ledger tried while another desk holds the file: a
// stored code and one not stored, each typed on the held file.
struct CaixaNoArquivoPreso {
    ui::TextBox* caixa;
    ui::Label* nome;
    QWidget* proxima;
    const char* digitado;
    const char* guardado;
    const char* nomeGuardado;
    const char* naoCadastrado;
    const char* recusa;
};

// Enter on a code typed while the file is held says the file is busy and
// nothing more: no window opens, the code and the focus stay. Once the file
// is free, Enter on the stored code shows its name and moves on. The code not
// stored, left on the held file by Gravar, is refused by the write's own check
// of the window's boxes in the box's own words, and `tabela` stays empty.
// `novoLancamento` starts a new entry with every box filled.
inline void ConfereCaixaNoArquivoPreso(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, RegistroBase& janela,
                                       const char* tabela, const CaixaNoArquivoPreso& c,
                                       const std::function<void()>& novoLancamento) {
    const QString ocupado =
        QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    SCOPED_TRACE(c.guardado);
    for (const char* digitado : {c.digitado, c.naoCadastrado}) {
        novoLancamento();
        c.caixa->clear();
        c.caixa->setFocus();
        ASSERT_TRUE(c.caixa->hasFocus());
        const qsizetype vistas = mesa.messageTexts().size();
        ArquivoPreso preso(teste);
        typing::type(QString::fromLatin1(digitado));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ocupado});
        EXPECT_EQ(mesa.modalWindows(), QStringList());
        EXPECT_TRUE(c.caixa->hasFocus());
        EXPECT_TRUE(c.nome->text().isEmpty());
        if (digitado == c.digitado) {
            preso.solta();
            typing::press(Qt::Key_Return);
            EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.guardado));
            EXPECT_EQ(c.nome->text(), QString::fromUtf8(c.nomeGuardado));
            EXPECT_TRUE(c.proxima->hasFocus());
            continue;
        }
        // Gravar clicked while the file is still held: the box, left, keeps the code unread.
        janela.CmdGravar->setFocus();
        preso.solta();
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.naoCadastrado));
        QString recusada;
        try {
            ExigeCadastradosEm(janela);
        } catch (const CodigoNaoCadastrado& recusa) {
            recusada = recusa.mensagem();
        }
        EXPECT_EQ(recusada, QString::fromUtf8(c.recusa));
        const qsizetype antesDaGravacao = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(antesDaGravacao), QStringList{QString::fromUtf8(c.recusa)});
        EXPECT_EQ(teste.banco().openTable(QString::fromLatin1(tabela)).recordCount(), 0);
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.naoCadastrado));
    }
}
