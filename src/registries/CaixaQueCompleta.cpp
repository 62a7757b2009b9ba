/*
 * Creates text boxes that complete what is typed, with the registries' fixed look. The overload
 * for a table and field wraps them into a candidate source and passes it to the general one, which
 * sets up the box and guards the source against database errors.
 */
#include "registries/CaixaQueCompleta.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/QBColor.h"
#include "registries/Numeracao.h"

#include <QFont>

void PreparaCaixaFixa(ui::TextBox& caixa) {
    caixa.setFont(QFont(QStringLiteral("Courier New"), 9));
    caixa.setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    caixa.setBackColor(ui::qbColor(15));
    caixa.setForeColor(ui::qbColor(0));
}

ui::CompletingTextBox* CriaCaixaQueCompleta(QWidget* pai, const QString& nome, int maximo,
                                            ui::CompletingTextBox::Candidates candidatos) {
    // The box is a child of pai, which destroys it under Qt's ownership rules; the pointer
    // returned is not for the caller to delete.
    auto* caixa = new ui::CompletingTextBox(pai);
    caixa->setObjectName(nome);
    caixa->setMaxLength(maximo);
    caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
    caixa->setDiscardLeadingSpace(true);
    PreparaCaixaFixa(*caixa);
    caixa->setCandidates([candidatos = std::move(candidatos)](const QString& prefixo) {
        try {
            return candidatos(prefixo);
        } catch (const db::Error&) {
            return QStringList();  // the typed text stays usable without completion
        }
    });
    return caixa;
}

ui::CompletingTextBox* CriaCaixaQueCompleta(QWidget* pai, const QString& nome, int maximo, const QString& tabela,
                                            const QString& campo) {
    // Table and field are captured by value because the box keeps this function long after the
    // call returns. Sessao() is asked at each completion, not once here.
    return CriaCaixaQueCompleta(pai, nome, maximo, [tabela, campo](const QString& prefixo) {
        return NomesComPrefixo(Sessao().BancoDados, tabela, campo, prefixo);
    });
}
